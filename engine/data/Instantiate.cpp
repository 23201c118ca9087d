/*
 * Makes live copies of templates and of existing objects. Each overload obtains a detached root,
 * decides whether it needs a world placement, and hands both to Place, which converts the
 * placement to the parent's space and attaches the root to the current runtime.
 * InstantiateComponent copies the whole object and then finds the matching component in the copy.
 */
#include "engine/data/Instantiate.h"

#include <optional>
#include <typeinfo>

#include "engine/data/TemplateBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// World placement of a new root, applied before it is attached so Awake sees the final values.
struct WorldPlacement {
    Vec3 position;
    Quat rotation;
    std::optional<Vec3> scale;  // world scale; none keeps the local one
};

GameObject* Place(std::unique_ptr<GameObject> root, Transform* parent,
                  const std::optional<WorldPlacement>& world) {
    if (!root) return nullptr;
    Runtime* runtime = Runtime::TryCurrent();
    // The unique_ptr still owns the root here, so returning destroys the unattached copy.
    if (!runtime) {
        Log::Error("Instantiate: no runtime to attach '", root->name, "' to");
        return nullptr;
    }
    root->name += "(Clone)";
    if (world) {
        Transform& t = root->transform();
        Vec3 position = world->position;
        Quat rotation = world->rotation;
        Vec3 scale = world->scale ? *world->scale : t.localScale();
        // The setters below take local values, so world ones are converted first; without a parent
        // the two are the same.
        if (parent) {
            position = parent->InverseTransformPoint(position);
            rotation = parent->rotation().Inverse() * rotation;
            if (world->scale) {
                Vec3 ps = parent->lossyScale();
                // World scale 2 under a parent scale of 4 becomes 0.5. A zero parent axis gives 0
                // instead of infinity or NaN.
                auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
                scale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
            }
        }
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        t.SetLocalScale(scale);
    }
    return runtime->Attach(std::move(root), parent);
}

std::unique_ptr<GameObject> Build(const Ref<Template>& tpl) {
    if (!tpl) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    return TemplateBuilder::Build(*tpl);
}
}  // namespace

GameObject* Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays) {
    auto root = TemplateBuilder::Build(tpl);
    std::optional<WorldPlacement> world;
    // A detached root's local values are also its world values, so saving them lets Place keep the
    // template's world placement under the parent.
    if (root && parent && worldPositionStays) {
        Transform& t = root->transform();
        world = WorldPlacement{t.localPosition(), t.localRotation(), t.localScale()};
    }
    return Place(std::move(root), parent, world);
}

GameObject* Instantiate(const Ref<Template>& tpl, Transform* parent, bool worldPositionStays) {
    // A null Ref takes the second branch, where Build logs the error and Place passes the null on.
    return tpl ? Instantiate(*tpl, parent, worldPositionStays) : Place(Build(tpl), parent, std::nullopt);
}

GameObject* Instantiate(const Template& tpl, Vec3 position, Quat rotation, Transform* parent) {
    return Place(TemplateBuilder::Build(tpl), parent, WorldPlacement{position, rotation, std::nullopt});
}

GameObject* Instantiate(const Ref<Template>& tpl, Vec3 position, Quat rotation, Transform* parent) {
    return tpl ? Instantiate(*tpl, position, rotation, parent) : Place(Build(tpl), parent, std::nullopt);
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    const Transform& t = original.transform();
    std::optional<WorldPlacement> world;
    // Without its old parent, the copy would be placed by local values alone: local x 2 under an
    // unrotated, unscaled parent at x 10 has to become 12. Scale stays local in this case.
    if (!parent && t.parent())
        world = WorldPlacement{t.position(), t.rotation(), std::nullopt};
    else if (parent && worldPositionStays)
        world = WorldPlacement{t.position(), t.rotation(), t.lossyScale()};
    return Place(TemplateBuilder::Clone(original), parent, world);
}

GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    return Place(TemplateBuilder::Clone(original), parent, WorldPlacement{position, rotation, std::nullopt});
}

Component* InstantiateComponent(const Component& original, Transform* parent, bool worldPositionStays) {
    // The copy's component is the one of the same class at the same rank among its kind.
    const GameObject& go = original.gameObject();
    // Only exact class matches count, so a derived component does not shift the rank. The third of
    // its class has rank 2.
    size_t rank = 0;
    for (auto& c : go.components()) {
        if (c.get() == &original) break;
        if (typeid(*c) == typeid(original)) ++rank;
    }
    GameObject* copy = Instantiate(go, parent, worldPositionStays);
    if (!copy) return nullptr;
    // The decrement runs only on a class match. With rank 1, the first match lowers it to 0 and
    // the second is returned.
    for (auto& c : copy->components())
        if (typeid(*c) == typeid(original) && rank-- == 0) return c.get();
    return nullptr;
}

}  // namespace engine
