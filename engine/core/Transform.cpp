/*
 * Stores placement relative to the parent and derives world values by walking up the parent chain.
 * World setters convert their input into the parent's space and end in the local setters, which
 * call MarkChanged to make cached world values stale across the whole subtree. Each object is
 * owned by exactly one list, its parent's children or its scene's roots, and reparenting or
 * reordering moves that ownership.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mat4.h"
#include "engine/core/Quat.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::Transform(GameObject* owner) {
    _isTransform = true;
    _gameObject = owner;
    _awake = true;
}

Transform::~Transform() = default;

// A cached world value counts as current only while its stored version equals _worldVersion, so
// the recursion must reach every descendant: their world values depend on this transform too.
void Transform::MarkChanged() {
    _hasChanged = true;
    ++_worldVersion;
    // The pointer is cleared before the call, so a watcher that registers again from inside the
    // callback stays registered.
    if (_watcher) std::exchange(_watcher, nullptr)->OnTransformMoved(*this);
    for (auto& child : _children) child->transform()->MarkChanged();
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Keeps the stored quaternion at unit length, so rounding from repeated multiplications does
    // not build up.
    _localRotation = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkChanged();
}

Vector3 Transform::localEulerAngles() const { return Quat::EulerAngles(_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }

Vector3 Transform::position() const {
    if (!_parent) return _localPosition;
    // Versions start at 1 and the cached one at 0, so the first read always derives. If a parent
    // then moves, _worldVersion becomes 2 against a cached 1, and the next read derives again.
    if (_positionVersion != _worldVersion) {
        _worldPosition = _parent->TransformPoint(_localPosition);
        _positionVersion = _worldVersion;
    }
    return _worldPosition;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    if (!_parent) return _localRotation;
    // Has its own version, because reading the position does not refresh the cached rotation.
    if (_rotationVersion != _worldVersion) {
        _worldRotation = _parent->rotation() * _localRotation;
        _rotationVersion = _worldVersion;
    }
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent * local, so the local part is the parent's inverse applied on the
    // left.
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }

Vector3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0.0f, 0.0f, 1.0f); }
Vector3 Transform::right() const { return rotation() * Vector3(1.0f, 0.0f, 0.0f); }
Vector3 Transform::up() const { return rotation() * Vector3(0.0f, 1.0f, 0.0f); }

void Transform::SetForward(const Vector3& direction) {
    // A near-zero direction defines no orientation, so the current rotation stays.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(Quat::LookRotation(direction, Vector3(0.0f, 1.0f, 0.0f)));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Mat4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // Scale first, then rotation, then position. With scale 2, no rotation and position (5, 0, 0),
    // the point (1, 0, 0) becomes (7, 0, 0) in the parent's space.
    Vector3 local = _localRotation * (point * _localScale) + _localPosition;
    return _parent ? _parent->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse order, starting from the topmost ancestor: with the same
// numbers, 7 minus 5 is 2, divided by 2 is 1.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    Vector3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
    // A zero scale axis has no inverse; answer 0 there instead of infinities.
    auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDivide(unrotated.x, _localScale.x), safeDivide(unrotated.y, _localScale.y),
            safeDivide(unrotated.z, _localScale.z)};
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    Vector3 local = _localRotation * (vector * _localScale);
    return _parent ? _parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    Vector3 inParent = _parent ? _parent->InverseTransformVector(vector) : vector;
    Vector3 unrotated = glm::inverse(_localRotation) * inParent;
    auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDivide(unrotated.x, _localScale.x), safeDivide(unrotated.y, _localScale.y),
            safeDivide(unrotated.z, _localScale.z)};
}

void Transform::Translate(const Vector3& translation, bool worldSpace) {
    // The object's own axes are applied through rotation only, so its scale does not change the
    // distance moved.
    SetPosition(position() + (worldSpace ? translation : TransformDirection(translation)));
}

// Multiplying on the left turns about the world axes, on the right about the object's own axes.
void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion delta = Quat::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(delta * rotation());
    else
        SetLocalRotation(_localRotation * delta);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    // Rotates the offset from the pivot. With the pivot at (1, 0, 0) and the object at (3, 0, 0),
    // a half turn about Y moves it to (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 direction = target - position();
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(Quat::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

// Returns the owning list itself, not a copy, and depends on _parent, so SetParent must call it
// before changing the parent.
std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const {
    return _parent ? _parent->_children : _gameObject->scene()->_roots;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A cycle would make the walks up the parent chain endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error(fmt::format("Transform '{}': cannot be parented to itself or to one of its children", name()));
        return;
    }
    // Taken before relinking, since these values are derived through the old parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == _gameObject; });
    // Ownership is moved out first, so erasing the slot drops an empty pointer instead of
    // destroying the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(owned));
        _gameObject->SetSceneRecursive(parent->gameObject()->scene());
    } else {
        _gameObject->scene()->_roots.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        // Writes the fields directly, so the single MarkChanged below covers position, rotation
        // and scale together.
        _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        _localRotation = parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRotation) : worldRotation;
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
        // A zero parent scale cannot be divided out, so the world value is kept as the local one:
        // world 6 under parent 2 gives 3, under parent 0 gives 6.
        auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : v; };
        _localScale = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)};
    }
    // Needed even when the local values were left alone, because the new parent changes the world
    // placement.
    MarkChanged();
    _gameObject->RefreshActive();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)]->transform();
}

// Takes the first matching child at each level and never goes back to try a later one of the same
// name. Empty parts are skipped, so "A//B/" finds the same object as "A/B", while "" and "/" give
// null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : current->_children)
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == _gameObject) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> owned = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The index refers to the list after removal, so it is also the final one: moving A from 0 to
    // 2 in A, B, C, D gives B, C, A, D.
    siblings.insert(siblings.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

// Each SetParent call removes the last child from _children, which ends the loop. Children A, B, C
// are therefore appended to the scene's roots as C, B, A.
void Transform::DetachChildren() {
    while (!_children.empty()) _children.back()->transform()->SetParent(nullptr, true);
}

}  // namespace engine
