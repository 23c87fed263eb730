#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

/// Position, rotation and scale of a game object, local to its parent.
/// World values are composed from the parents on demand.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        Moved();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) {
        _localRotation = q.Normalized();
        Moved();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        Moved();
    }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    /// World position.
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    /// World scale, ignoring skew from rotated non-uniform parents.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    /// Kept until this transform or a parent moves.
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    /// Rotates by euler degrees about the local axes.
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }

    Transform* Parent() const { return _parent; }
    /// Re-parents; with `worldPositionStays` the world pose is kept, else the local one.
    /// Refuses (false, logged) a parent that is this transform or one of its descendants.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    /// Direct child by name, or a path "a/b/c"; null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    /// Marks this transform as one whose moves are counted (the UI's, whose drawing is
    /// kept while nothing under a canvas moves).
    void CountMoves() { _countMoves = true; }
    /// Rises when a counted transform, or a parent of one, moves after its world matrix
    /// was last asked for.
    static uint64_t CountedMoves() { return s_countedMoves; }

private:
    friend class World;
    friend class RendererRegistry;
    // Forgets the world values kept for this transform and every one below it.
    void Moved();
    static constexpr uint8_t MatrixKept = 1, RotationKept = 2;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4x4 _localToWorld;
    mutable Quaternion _rotation;
    mutable uint8_t _kept = 0;
    bool _countMoves = false;
    inline static uint64_t s_countedMoves = 0;
    uint16_t _watchers = 0;      // registered renderers on this object, told when it moves
    uint32_t _siblingOrder = 0;  // rises along the parent's children
};

}  // namespace engine
