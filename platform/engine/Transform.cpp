/*
 * Composes world poses through the parent chain and keeps the matrix and rotation until this
 * transform or one above it changes. Both are filled by asking the parent first, so a value kept
 * here is kept in every parent too, and Moved relies on that to stop early. Every change to a
 * local value must end in Moved, or stale world values would be served. SetParent leaves the links
 * to World::Reparent and does the pose bookkeeping around it.
 */
#include "platform/engine/Transform.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RendererRegistry.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace engine {

namespace {
float SafeDiv(float a, float b) { return b == 0.f ? 0.f : a / b; }
}  // namespace

void Transform::Moved() {
    // Whatever is kept below a transform was computed through it, so when nothing is kept
    // here nothing is kept below either, and every renderer below already heard of it.
    if (_kept == 0) return;
    _kept = 0;
    // Several moves with no world matrix or rotation read between them count once, as the first
    // clears _kept and the rest return above.
    if (_countMoves) ++s_countedMoves;
    if (_watchers > 0) World::Get().Renderers().Moved(this);
    for (Transform* child : _children) child->Moved();
}

Vector3 Transform::Position() const {
    if (!_parent) return _localPosition;
    return _parent->TransformPoint(_localPosition);
}

void Transform::SetPosition(Vector3 p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    Moved();
}

Quaternion Transform::Rotation() const {
    if (!(_kept & RotationKept)) {
        _rotation = _parent ? (_parent->Rotation() * _localRotation).Normalized() : _localRotation;
        _kept |= RotationKept;
    }
    return _rotation;
}

void Transform::SetRotation(Quaternion q) {
    q = q.Normalized();
    _localRotation = _parent ? (_parent->Rotation().Inverse() * q).Normalized() : q;
    Moved();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::LossyScale() const {
    return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    if (!(_kept & MatrixKept)) {
        const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorldMatrix() * local : local;
        _kept |= MatrixKept;
    }
    return _localToWorld;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return true;
    if (parent && (parent == this || parent->IsChildOf(this))) {
        core::Log(core::LogLevel::Error, "engine",
                  "cannot parent '" + GetGameObject()->Name() + "' under itself or its own child");
        return false;
    }
    // Read before Reparent swaps the parent, since all three are composed through the old one.
    const Vector3 pos = Position();
    const Quaternion rot = Rotation();
    const Vector3 scale = LossyScale();
    World::Get().Reparent(GetGameObject(), parent ? parent->GetGameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        const Vector3 ps = _parent ? _parent->LossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally; a parent axis of 0
        // gives 0 instead of a division by zero.
        _localScale = {SafeDiv(scale.x, ps.x), SafeDiv(scale.y, ps.y), SafeDiv(scale.z, ps.z)};
        Moved();
    }
    return true;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

// Follows one name per level and takes the first child that matches, without trying a later
// sibling of the same name if the rest of the path fails. For "a/b" it looks for a, then for b
// below it; an empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->_children) {
            if (c->GetGameObject()->Name() == part) {
                next = c;
                break;
            }
        }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& c = _parent->_children;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& c = _parent->_children;
    c.erase(std::find(c.begin(), c.end(), this));
    // Clamped after the removal: among 4 siblings the highest index is 3, which is also where the
    // large value from SetAsLastSibling ends up.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    // The whole list is renumbered, because _siblingOrder has to rise along it after the
    // insertion.
    for (size_t i = 0; i < c.size(); ++i) c[i]->_siblingOrder = static_cast<uint32_t>(i);
    World::TouchHierarchy();
}

}  // namespace engine
