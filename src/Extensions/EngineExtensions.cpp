/*
 * Places, parents and shows engine objects, wires buttons and texts, formats time spans and plays
 * animator clips to their end. Pointers that must be set pass through Require, directly or by way
 * of TransformOf, so a null one throws before the object is changed. Both GetRandomPositionAround
 * overloads end in the one that takes a generator. PlayAwaitable is the one coroutine: it looks up
 * the clip, starts it, then waits for a time worked out once.
 */
#include "Extensions/EngineExtensions.h"

#include "Extensions/ListExtensions.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <stdexcept>

namespace Extensions {

namespace {

template <class T>
T& Require(T* object, const char* operation, const char* parameter) {
    if (!object)
        throw std::invalid_argument(std::string("EngineExtensions.") + operation + ": parameter '" + parameter +
                                    "' is null");
    return *object;
}

// Takes the caller's operation and parameter names so that the exception points at the public
// method, not at this helper.
engine::Transform& TransformOf(engine::Component* component, const char* operation, const char* parameter) {
    return *Require(component, operation, parameter).GetTransform();
}

}  // namespace

std::string EngineExtensions::ToMinutesSeconds(float seconds) {
    if (!std::isfinite(seconds)) throw std::invalid_argument("ToMinutesSeconds: seconds must be a finite number");
    const double whole = std::trunc(std::fabs(static_cast<double>(seconds)));
    // The remainders are taken in double, so the casts only see 0 to 59 even for a huge span. For
    // 7325 seconds, 122 whole minutes leave 2 and the seconds leave 5, giving "02:05".
    const int minutes = static_cast<int>(std::fmod(std::floor(whole / 60.0), 60.0));
    const int secs = static_cast<int>(std::fmod(whole, 60.0));
    char buffer[16];
    // The sign depends on the truncated value too, so -0.5 prints "00:00" and not "-00:00".
    std::snprintf(buffer, sizeof buffer, "%s%02d:%02d", seconds < 0 && whole > 0 ? "-" : "", minutes, secs);
    return buffer;
}

void EngineExtensions::SetParentWithResetPosition(engine::Transform* transform, engine::Transform* parent) {
    auto& t = Require(transform, "SetParentWithResetPosition", "transform");
    // Parenting comes first because the local values set below are relative to the new parent.
    t.SetParent(parent);
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale(engine::Vector3::One());
    t.SetLocalPosition(engine::Vector3::Zero());
}

void EngineExtensions::SetParent(engine::Component* component, engine::Component* parent) {
    TransformOf(component, "SetParent", "component").SetParent(parent ? parent->GetTransform() : nullptr, true);
}

void EngineExtensions::SetPosition(engine::Component* component, engine::Vector3 position) {
    TransformOf(component, "SetPosition", "component").SetPosition(position);
}

void EngineExtensions::SetPosition(engine::Component* component, engine::Component* other) {
    auto& t = TransformOf(component, "SetPosition", "component");
    // The other component is checked while the argument is evaluated, so a null one throws before
    // anything moves.
    t.SetPosition(TransformOf(other, "SetPosition", "other").Position());
}

void EngineExtensions::SetPositionAndRotation(engine::Component* component, engine::Vector3 position,
                                              engine::Quaternion rotation) {
    auto& t = TransformOf(component, "SetPositionAndRotation", "component");
    t.SetPosition(position);
    t.SetRotation(rotation);
}

void EngineExtensions::SetPositionAndScaleToRadius(engine::Component* component, engine::Vector3 position,
                                                   float radius) {
    auto& t = TransformOf(component, "SetPositionAndScaleToRadius", "component");
    t.SetPosition(position);
    // The scale is local, so a parent's scale multiplies in: radius 2 under a parent scaled by 3
    // appears as 6.
    t.SetLocalScale({radius, radius, radius});
}

void EngineExtensions::SetActive(engine::Component* component, bool active) {
    Require(component, "SetActive", "component").GetGameObject()->SetActive(active);
}

void EngineExtensions::SetLayerRecursively(engine::GameObject* object, int layer) {
    auto& o = Require(object, "SetLayerRecursively", "object");
    o.SetLayer(layer);
    for (engine::Transform* child : o.GetTransform()->Children()) SetLayerRecursively(child->GetGameObject(), layer);
}

engine::Vector3 EngineExtensions::GetRandomPositionAround(const engine::Transform* transform, float radius,
                                                          int countPoints) {
    // Each call advances the same sequence that ListExtensions::Random draws from; pass a
    // generator to keep the draws apart.
    return GetRandomPositionAround(transform, radius, countPoints, ListExtensions::Generator());
}

engine::Vector3 EngineExtensions::GetRandomPositionAround(const engine::Transform* transform, float radius,
                                                          int countPoints, std::mt19937& random) {
    const auto& t = Require(transform, "GetRandomPositionAround", "transform");
    // With no points the angle would be 0/0 and the position NaN.
    if (countPoints < 1)
        throw std::invalid_argument("EngineExtensions.GetRandomPositionAround: countPoints must be at least 1");
    // Both ends of the distribution are included, hence countPoints - 1: k equal to countPoints
    // would be a full turn and make point 0 twice as likely.
    const int k = std::uniform_int_distribution<int>(0, countPoints - 1)(random);
    // With 4 points and k = 1 the angle is about 1.57, which puts the point at +radius on z; k = 0
    // lies at +radius on x. The height stays that of the transform.
    const float angle = 6.2831855f / static_cast<float>(countPoints) * static_cast<float>(k);
    return t.Position() + engine::Vector3{std::cos(angle) * radius, 0.f, std::sin(angle) * radius};
}

engine::ui::UiEvent<>::ListenerId EngineExtensions::AddListener(engine::ui::Button* button,
                                                                std::function<void()> callback) {
    // Keep the returned id: RemoveListener needs it to detach this callback.
    return Require(button, "AddListener", "button").OnClick().AddListener(std::move(callback));
}

void EngineExtensions::RemoveListener(engine::ui::Button* button, engine::ui::UiEvent<>::ListenerId listener) {
    Require(button, "RemoveListener", "button").OnClick().RemoveListener(listener);
}

void EngineExtensions::SetText(engine::ui::Text* text, std::string label) {
    Require(text, "SetText", "text").SetText(std::move(label));
}

tasks::Task<void> EngineExtensions::PlayAwaitable(engine::Animator* animator, std::string clipName,
                                                  tasks::CancellationToken token) {
    auto& a = Require(animator, "PlayAwaitable", "animator");
    const engine::Animator::ClipInfo* clip = nullptr;
    const auto clips = a.Clips();
    for (const auto& c : clips)
        if (c.name == clipName) {
            clip = &c;
            break;
        }
    // Thrown before Play, so a wrong name leaves the animator as it was.
    if (!clip) throw std::runtime_error("Not found clip : " + clipName + " in animator : " + a.GetGameObject()->Name());
    a.Play(clipName);
    // The wait follows how fast the state really plays; a stopped or reversed
    // animator waits the clip's own length instead of forever.
    float speed = a.Speed();
    // The two speeds multiply: animator 2 and state 0.75 play at 1.5, so a 3 second clip waits 2
    // seconds. Without a state found, the animator's speed counts alone.
    if (const auto* state = a.Controller()->FindState(clipName)) speed *= state->speed;
    const double seconds = speed > 0.f && std::isfinite(speed) ? clip->length / speed : clip->length;
    // A tiny speed can make the wait exceed what int holds, and casting such a double is
    // undefined, so it is capped first.
    const double ms = std::min(seconds * 1000.0, static_cast<double>(std::numeric_limits<int>::max()));
    // The token reaches only this wait; cancelling it does not stop the animation here. Speed
    // changes made during the wait do not alter its length.
    co_await tasks::DelayMs(static_cast<int>(ms), tasks::TimeKind::Scaled, token);
}

}  // namespace Extensions
