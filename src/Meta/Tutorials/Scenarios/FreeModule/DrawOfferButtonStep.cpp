/*
 * Records in the profile that the offer button may be shown, announces it on the signal bus and
 * completes, all within one call of Run.
 */
#include "Meta/Tutorials/Scenarios/FreeModule/DrawOfferButtonStep.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Offers/Signals/ShowOfferButtonSignal.h"
#include "platform/di/SignalBus.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::FreeModule {

DrawOfferButtonStep::DrawOfferButtonStep(std::shared_ptr<Configs::FreeModuleTutorialConfig> config,
                                         std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                         std::shared_ptr<di::SignalBus> signalBus)
    : TutorialStepBase(std::move(config)), _profile(std::move(profile)), _signalBus(std::move(signalBus)) {
    if (!_profile || !_signalBus) throw std::invalid_argument("DrawOfferButtonStep needs the profile and the signals");
}

void DrawOfferButtonStep::Run() {
    TutorialStepBase::Run();
    // Comes before the signal, so that a listener reading the profile while it handles the signal
    // finds the acceptance already made.
    _profile->AcceptShowOfferButton();
    _signalBus->Fire(Offers::Signals::ShowOfferButtonSignal{});
    // Nothing is awaited: the step does not check that a listener drew the button.
    SetCompleted();
}

}  // namespace Meta::Tutorials::Scenarios::FreeModule
