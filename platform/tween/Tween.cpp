/*
 * Lets callers configure and control a tween through a weak reference. Each call locks the core
 * first; once it is gone, changes have no effect and queries give zero or false. Setters work on
 * any live tween, though timing is limited to one that has not started and is not nested. Playback
 * controls go through Controllable, which turns away children of a sequence. Setters return the
 * handle even when they change nothing, so chains never break.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenCore.h"

#include <cmath>
#include <utility>

namespace tween {
namespace {

constexpr std::string_view kChannel = "Tween";

// Pausing or ending a child directly would put it out of step with the sequence that moves it,
// hence the refusal. A missing or ended core gives null without a warning.
std::shared_ptr<TweenCore> Controllable(const std::shared_ptr<TweenCore>& core) {
    if (!core || !core->Alive()) return nullptr;
    if (core->Nested()) {
        core::Log(core::LogLevel::Warning, kChannel, "A tween inside a sequence is controlled by its sequence");
        return nullptr;
    }
    return core;
}

}  // namespace

std::shared_ptr<TweenCore> Tween::Editable() const {
    auto core = _core.lock();
    return core && core->Alive() ? core : nullptr;
}

bool Tween::IsActive() const { return Editable() != nullptr; }

bool Tween::IsPlaying() const {
    auto core = Editable();
    // Reads only the tween's own flag, so a child of a paused sequence can still report that it is
    // playing.
    return core && !core->settings.paused;
}

float Tween::Elapsed() const {
    // Locks without asking whether the tween is alive, so an ended core that something still holds
    // can be queried.
    auto core = Lock();
    return core ? static_cast<float>(core->Elapsed()) : 0.f;
}

float Tween::Duration(bool includeLoops) const {
    auto core = Lock();
    if (!core) return 0.f;
    if (!includeLoops) return core->Duration();
    // The full duration includes the delay, which is taken off again: 7 s with a 1 s delay reports
    // 6. An endless tween has no finite total and reports -1.
    const double full = core->FullDuration() - core->settings.delay;
    return std::isfinite(full) ? static_cast<float>(full) : -1.f;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Editable()) {
        // Custom only makes sense with a function to call, so without one it falls back to Linear.
        // A function set earlier is kept when a named ease is chosen, and asking for Custom again
        // brings it back.
        core->settings.ease = ease == Ease::Custom && !core->settings.customEase ? Ease::Linear : ease;
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    // Sharing the curve means that copies of the ease function point to one set of keys instead of
    // duplicating them.
    auto shared = std::make_shared<const AnimationCurve>(std::move(curve));
    return SetEase([shared](float t) { return shared->Evaluate(t); });
}

Tween& Tween::SetEase(std::function<float(float)> ease) {
    // An empty function would throw when called, so the current ease stays.
    if (!ease) return *this;
    if (auto core = Editable()) {
        core->settings.customEase = std::move(ease);
        core->settings.ease = Ease::Custom;
    }
    return *this;
}

// Timing of a child is fixed once it has its place in a sequence.
static bool TimingEditable(const std::shared_ptr<TweenCore>& core) {
    return core && !core->Started() && !core->Nested();
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = Editable(); TimingEditable(core)) {
        // A negative or non-finite delay counts as none.
        core->settings.delay = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto core = Editable(); TimingEditable(core)) {
        // 0 and negatives other than -1 are not loop counts: one play, and endless.
        core->settings.loops = loops < 0 ? -1 : std::max(loops, 1);
        core->settings.loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto core = Editable()) core->settings.unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto core = Editable(); core && !core->Started()) core->settings.relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (auto core = Editable()) core->MakeFrom();
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> alive) {
    if (auto core = Editable()) core->settings.link = std::move(alive);
    return *this;
}

// The callback holds only a weak reference, so linking does not keep the owner alive. A pointer
// that never had an owner counts as expired from the start.
Tween& Tween::SetLink(std::weak_ptr<const void> owner) {
    return SetLink([owner = std::move(owner)] { return !owner.expired(); });
}

Tween& Tween::SetTarget(const void* target) {
    if (auto core = Editable()) core->settings.target = target;
    return *this;
}

// There is one slot per event: setting a callback again replaces the previous one, and an empty
// function clears it.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto core = Editable()) core->settings.onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Editable()) core->settings.onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Editable()) core->settings.onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto core = Editable()) core->settings.onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    // Passes the plain locked core, because Controllable does the alive check itself.
    if (auto core = Controllable(Lock())) core->settings.paused = true;
}

void Tween::Play() {
    if (auto core = Controllable(Lock())) core->settings.paused = false;
}

void Tween::Restart() {
    if (auto core = Controllable(Lock())) {
        // When the linked owner is gone, the tween ends with callbacks off instead of restarting,
        // since its functions may refer to that owner.
        if (!core->LinkAlive()) return core->End(TweenEnd::Killed, false);
        core->Restart();
    }
}

void Tween::Complete() {
    if (auto core = Controllable(Lock())) {
        if (!core->LinkAlive()) return core->End(TweenEnd::Killed, false);
        core->CompleteNow();
    }
}

void Tween::Kill(bool complete) {
    auto core = Controllable(Lock());
    if (!core) return;
    // Checked before looking at complete, so even a completing kill does not move the tween to its
    // end once the owner is gone.
    if (!core->LinkAlive()) return core->End(TweenEnd::Killed, false);
    if (complete) {
        core->CompleteNow();
    } else {
        // Unlike the dead-link case, an explicit kill ends the tween with callbacks on.
        core->End(TweenEnd::Killed, true);
    }
}

}  // namespace tween
