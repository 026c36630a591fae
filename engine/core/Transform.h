#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TransformWatcher.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a game object relative to its parent, and the parent/children
/// hierarchy (children in a kept order, the sibling index).
///
/// Local values are what is stored. World position and rotation are derived from the parent chain
/// and kept until the world version moves, so they are always current and a standing object's are
/// worked out once. Rotations are quaternions; Euler angles are in degrees (0..360 when read).
class Transform final : public Component {
public:
    ~Transform() override;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    /// The world scale, approximate when a parent is rotated and non-uniformly scaled.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    /// The object's +Z, +X and +Y in world space.
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    /// Turns the object so its forward points along `direction` (a zero direction changes nothing).
    void SetForward(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    /// Local point to world point (scale, rotation and position applied).
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Local direction to world direction (rotation only; length kept).
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    /// Local vector to world vector (rotation and scale, no position).
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    /// Moves by `translation`, in the object's own axes (`worldSpace` false) or the world's.
    void Translate(const Vector3& translation, bool worldSpace = false);
    /// Rotates by Euler degrees, about the object's own axes (`worldSpace` false) or the world's.
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// Turns the object so its forward points at `target`, keeping its up close to `worldUp`.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));

    Transform* parent() const { return _parent; }
    /// Moves the object under `parent` (null: a root of its scene) as the last child. With
    /// `worldPositionStays` the world position, rotation and scale are kept; otherwise the local ones.
    /// Refuses (with an error) a parent that is the object itself or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The topmost transform above this one (itself for a root).
    Transform* root() const;
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(_children.size()); }
    /// Child at `index` in order, or null outside 0..childCount-1.
    Transform* GetChild(int index) const;
    /// A descendant by name or by a path of names separated by '/' ("Wheels/FrontLeft"), or null.
    Transform* Find(std::string_view path) const;
    /// Position among the siblings (among the scene's roots for a root).
    int GetSiblingIndex() const;
    /// Moves to `index` among the siblings (clamped).
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Moves every child to the scene root, keeping their world placement.
    void DetachChildren();

    /// Set whenever position, rotation, scale or parent change; cleared only by whoever reads it.
    bool hasChanged() const { return _hasChanged; }
    void SetHasChanged(bool changed) { _hasChanged = changed; }
    /// Grows whenever the world placement changes (its own or a parent's, or a new parent). Unlike
    /// `hasChanged` nobody clears it, so any number of readers can keep what they derived from the
    /// transform (a renderer's world matrix) until it moves.
    std::uint64_t worldVersion() const { return _worldVersion; }
    /// The one watcher told of the next world move (null: none). It is cleared as it is told, so a
    /// watcher that wants the move after that watches again.
    TransformWatcher* watcher() const { return _watcher; }
    void SetWatcher(TransformWatcher* watcher) { _watcher = watcher; }

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    explicit Transform(GameObject* owner);
    void MarkChanged();
    // The list that holds this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    bool _hasChanged = true;
    std::uint64_t _worldVersion = 1;
    TransformWatcher* _watcher = nullptr;
    // World position and rotation as last derived, and the world version each was derived at
    // (0: never). Physics, traffic and people read them many times a frame for objects that stand.
    mutable std::uint64_t _positionVersion = 0;
    mutable std::uint64_t _rotationVersion = 0;
    mutable Vector3 _worldPosition{0.0f};
    mutable Quaternion _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
