/*
 * Counts play sessions: one at Initialize, and another whenever focus returns after an absence
 * longer than the configured delay. The absence is measured from a time stored in the profile,
 * which is saved both on focus loss and when the controller runs as a pre-save hook. Counting
 * updates the profile first and then sends the session event.
 */
#include "Analytics/Services/SessionCountController.h"

#include "packages/savesystem/PreSaveHooksManager.h"
#include "packages/userprofile/PlaytimeMonoTracker.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Analytics::Services {

SessionCountController::SessionCountController(std::shared_ptr<userprofile::PlaytimeMonoTracker> tracker,
                                               std::shared_ptr<IAnalyticsProfile> profile,
                                               std::shared_ptr<SaveSystem::PreSaveHooksManager> hooks,
                                               std::shared_ptr<IGameAnalytics> analytics,
                                               std::shared_ptr<Configs::SessionsConfig> config)
    : _tracker(std::move(tracker)), _profile(std::move(profile)), _hooks(std::move(hooks)),
      _analytics(std::move(analytics)), _config(std::move(config)) {
    if (!_tracker || !_profile || !_hooks || !_analytics || !_config)
        throw std::invalid_argument(
            "SessionCountController needs the focus tracker, the profile, the hooks manager, the statistics and the "
            "sessions config");
}

void SessionCountController::Initialize() {
    // Weak: a focus change after the controller is gone must not reach it.
    std::weak_ptr<SessionCountController> weak = weak_from_this();
    // Caught before subscribing, as a listener with an empty weak pointer would silently ignore
    // every focus change.
    if (weak.expired()) throw std::logic_error("SessionCountController must be owned by a std::shared_ptr");
    _focus = _tracker->FocusChanged().Subscribe([weak](bool hasFocus) {
        if (auto self = weak.lock()) self->OnFocusChangedListener(hasFocus);
    });
    _hooks->AddHook(shared_from_this());
    // A launch counts whatever the time away was; calling Initialize again would count one more.
    IncreaseSessionCounter();
}

void SessionCountController::Execute() { _profile->SaveLostFocusTime(); }

void SessionCountController::IncreaseSessionCounter() {
    _profile->IncreaseSessionStartQuestsProgressValue();
    _profile->IncreaseSessionCount();
    // Sent last, because the payload reads the count at this moment: raised from 4 to 5, it is
    // reported as 5.
    _analytics->SendNewSessionEvent();
}

void SessionCountController::OnFocusChangedListener(bool hasFocus) {
    if (hasFocus)
        CheckIsNewSessionForLostFocusTime();
    else
        _profile->SaveLostFocusTime();
}

void SessionCountController::CheckIsNewSessionForLostFocusTime() {
    // Wide difference: a stored time far in the past must not overflow.
    const int64_t away = static_cast<int64_t>(_profile->GetTimeNow()) - _profile->LostFocusTime();
    // Strictly greater: with a delay of 60, 60 seconds away continue the session and 61 start a
    // new one. A clock set back gives a negative value, which counts nothing unless the delay is
    // negative too.
    if (away > _config->NewSessionDelayTime()) IncreaseSessionCounter();
}

}  // namespace Analytics::Services
