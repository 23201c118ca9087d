#pragma once
// Position, rotation and scale in the hierarchy. Every game object has exactly one.
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

class Transform : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    // Euler angles in degrees as set; they are kept literally (e.g. 450 stays 450).
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Quat localRotation() const { return Quat::Euler(localEuler_); }
    void SetLocalRotation(Quat q) { SetLocalEulerAngles(q.ToEuler()); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 lossyScale() const;

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vec3 TransformVector(Vec3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vec3 InverseTransformVector(Vec3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    // Hierarchy.
    Transform* parent() const;
    // Null parent moves the object to the root of its scene (or of the active scene).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Path of child names separated by '/', e.g. "Panel/BtnClose".
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform* root() const;

    // localPosition, localEulerAngles, localScale; implemented by the data layer.
    void Fields(engine::Fields& f) override;

    // Bumped on every change of this transform; lets caches of world values notice.
    uint64_t version() const { return version_; }

protected:
    void Touch() { ++version_; }

private:
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 0;
};

}  // namespace engine
