#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <random>
#include <string>

namespace engine {
class Animator;
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace Extensions {

/// Placing, parenting and showing engine objects. A null object where one is needed
/// throws std::invalid_argument.
class EngineExtensions {
public:
    /// "mm:ss" of a span: hours dropped, fractions cut off (3661 -> "01:01", 59.9 -> "00:59").
    /// A negative span gets a leading "-". Throws std::invalid_argument for NaN or infinity.
    static std::string ToMinutesSeconds(float seconds);

    /// Parents `transform` under `parent`, then puts it on the parent's origin,
    /// unrotated and unscaled relative to it.
    static void SetParentWithResetPosition(engine::Transform* transform, engine::Transform* parent);
    /// Parents the component's transform under the other's, keeping the world
    /// position; a null parent moves it to the top level.
    static void SetParent(engine::Component* component, engine::Component* parent);
    static void SetPosition(engine::Component* component, engine::Vector3 position);
    /// Moves the component to the other's world position.
    static void SetPosition(engine::Component* component, engine::Component* other);
    /// World position first, then world rotation.
    static void SetPositionAndRotation(engine::Component* component, engine::Vector3 position,
                                       engine::Quaternion rotation);
    /// World position and a local scale of (radius, radius, radius).
    static void SetPositionAndScaleToRadius(engine::Component* component, engine::Vector3 position, float radius);
    /// Activates or deactivates the object of a component (a transform included).
    static void SetActive(engine::Component* component, bool active);
    /// The object's layer, then each child's in order, depth first.
    static void SetLayerRecursively(engine::GameObject* object, int layer);

    /// One of `countPoints` evenly spaced points on the horizontal circle of `radius`
    /// around the transform, drawn uniformly (the shared generator of ListExtensions
    /// unless one is given). Throws std::invalid_argument for fewer than one point.
    static engine::Vector3 GetRandomPositionAround(const engine::Transform* transform, float radius, int countPoints);
    static engine::Vector3 GetRandomPositionAround(const engine::Transform* transform, float radius, int countPoints,
                                                   std::mt19937& random);

    /// Plays the controller's first state named exactly `clipName` and completes once
    /// it has played for its length at the animator's speed (scaled time; whole
    /// milliseconds). Fails with "Not found clip : <name> in animator : <object>" when
    /// there is no such state.
    static tasks::Task<void> PlayAwaitable(engine::Animator* animator, std::string clipName,
                                           tasks::CancellationToken token = {});
};

}  // namespace Extensions
