/*
 * Plays a clip onto a transform tree by writing the value of each curve at a given time. Bind
 * stores the clip and root and sizes the per-curve caches; Sample then walks the curves, gets each
 * object from Target and writes to its transform, renderer, graphic or active flag. Sprites come
 * from Frame, which loads them on first use. The caches share the index of the clip's curves, so
 * the curve list must not change while a clip is bound.
 */
#include "engine/anim/ClipSampler.h"

#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
void SetAxis(Vec3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

// Relies on the enum listing x, y and z of each group in a row: RotationY minus RotationX is 1,
// the y axis. The whole vector is read and written back so the two other axes keep their values.
void ApplyTransform(Transform& t, ClipProperty p, float value) {
    int n = int(p);
    if (p <= ClipProperty::PositionZ) {
        Vec3 v = t.localPosition();
        SetAxis(v, n - int(ClipProperty::PositionX), value);
        t.SetLocalPosition(v);
    } else if (p <= ClipProperty::RotationZ) {
        Vec3 v = t.localEulerAngles();
        SetAxis(v, n - int(ClipProperty::RotationX), value);
        t.SetLocalEulerAngles(v);
    } else {
        Vec3 v = t.localScale();
        SetAxis(v, n - int(ClipProperty::ScaleX), value);
        t.SetLocalScale(v);
    }
}
}  // namespace

// Resets the caches together, so no target, warning or frame of the previous clip survives.
// Children are not looked up here but on the first Sample. A null clip leaves the caches empty,
// and Sample then does nothing.
void ClipSampler::Bind(AnimationClip* clip, Transform& root) {
    clip_ = clip;
    root_ = &root;
    size_t n = clip ? clip->curves.size() : 0;
    targets_.assign(n, Ref<Transform>());
    warned_.assign(n, false);
    frames_.assign(n, {});
}

// The key must be an element of this curve's own keys, since its slot is computed from its
// address. The first call loads a sprite for every key; missing ones stay null and are neither
// retried nor warned about again until the next Bind.
Sprite* ClipSampler::Frame(size_t i, const ClipKey& key) {
    auto& frames = frames_[i];
    const auto& keys = clip_->curves[i].keys;
    if (frames.empty()) {
        frames.resize(keys.size());
        // Every frame's picture decodes together on several threads first (a loading animation's dozen
        // pictures would stall the frame one by one); held until each sprite has its picture.
        std::vector<std::string> files;
        for (const ClipKey& k : keys)
            if (Resources::IsSafePath(k.text)) files.push_back(Resources::Root() + "/" + k.text + ".png");
        const auto pictures = Texture::LoadMany(files);
        for (size_t k = 0; k < keys.size(); ++k) {
            frames[k] = Resources::Load<Sprite>(keys[k].text);
            if (!frames[k])
                Log::Warning(clip_->source, ": no sprite '", keys[k].text, "' for a frame of '",
                             clip_->curves[i].path, "'");
        }
    }
    return frames[size_t(&key - keys.data())].get();
}

// Only a found target is cached. A null entry is searched again on each call, so a child that
// appears later is picked up, while warned_ limits the message to one per curve.
Transform* ClipSampler::Target(size_t i) {
    if (Transform* t = targets_[i].get()) return t;
    Transform* root = root_.get();
    if (!root) return nullptr;
    const std::string& path = clip_->curves[i].path;
    Transform* t = path.empty() ? root : root->Find(path);
    if (!t && !warned_[i]) {
        warned_[i] = true;
        Log::Warning(clip_->source, ": no child '", path, "' under '", root->name(), "' to animate");
    }
    targets_[i] = t;
    return t;
}

void ClipSampler::Sample(float time) {
    // Kept as a plain pointer to compare with clip_ later, when SetActive may have changed the
    // binding.
    AnimationClip* clip = clip_.get();
    if (!clip) return;
    for (size_t i = 0; i < clip->curves.size(); ++i) {
        const ClipCurve& c = clip->curves[i];
        Transform* t = Target(i);
        if (!t) continue;
        // These comparisons depend on the enum order: transform properties come first, then
        // colours, then the two held ones.
        if (c.property <= ClipProperty::ScaleZ) {
            ApplyTransform(*t, c.property, c.Evaluate(time));
        } else if (c.property == ClipProperty::Sprite) {
            const ClipKey* k = c.KeyAt(time);
            if (auto* r = t->GetComponent<SpriteRenderer>())
                r->sprite = Frame(i, *k);
            else if (auto* img = t->GetComponent<Image>())
                img->sprite = Frame(i, *k);
        } else if (c.property <= ClipProperty::ColorA) {
            // Each curve writes one channel, so channels without a curve keep the colour the
            // object already has. A sprite renderer takes precedence over a graphic on the same
            // object.
            Color* target = nullptr;
            if (auto* r = t->GetComponent<SpriteRenderer>())
                target = &r->color;
            else if (auto* g = t->GetComponent<Graphic>())
                target = &g->color;
            if (target) {
                float v = c.Evaluate(time);
                Color& col = *target;
                (c.property == ClipProperty::ColorR   ? col.r
                 : c.property == ClipProperty::ColorG ? col.g
                 : c.property == ClipProperty::ColorB ? col.b
                                                      : col.a) = v;
            }
        } else if (c.property == ClipProperty::Active) {
            // The root's own flag would switch the animation off with it.
            if (t != root_.get()) t->gameObject().SetActive(c.Evaluate(time) >= 0.5f);
            // Going on would use the old clip's curve numbers on caches sized for the new one.
            if (clip_.get() != clip) return;  // an OnEnable/OnDisable rebound us
        }
    }
}

}  // namespace engine
