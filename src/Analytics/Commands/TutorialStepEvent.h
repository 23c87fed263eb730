/*
 * Reports a tutorial step as one combined text value, which lets a single parameter identify both
 * the tutorial and the step.
 */
#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/EmptyPayload.h"
#include "packages/analytics/Commands/SendEventCommand.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <string>

namespace Analytics::Commands {

/// "tutorial" with "sequence_step" = "<tutorial id>_<step id>"; kept in the networks'
/// buffers until they start.
class TutorialStepEvent final : public SendEventCommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::Tutorial;
    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsService>>;
    explicit TutorialStepEvent(std::shared_ptr<Services::IAnalyticsService> service)
        : SendEventCommand(std::move(service), std::make_shared<EmptyPayload>()) {}

    void Execute(const std::string& tutorialId, int32_t stepId) {
        auto parameters = NewParameters();
        // Tutorial "intro" with step 3 becomes "intro_3"; a negative step is written as it is, so
        // -1 gives "intro_-1".
        parameters[Constants::Parameters::SequenceStep] = tutorialId + "_" + std::to_string(stepId);
        // The true flag is what lets steps sent before the networks start be kept.
        Send(EventName, std::move(parameters), true);
    }
};

}  // namespace Analytics::Commands
