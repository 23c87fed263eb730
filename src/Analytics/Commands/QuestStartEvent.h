/*
 * Gives QuestEvent the name of the start event and inherits Execute from it unchanged, so
 * "playtime" is the profile's total at the moment of sending.
 */
#pragma once

#include "Analytics/Commands/QuestEvent.h"
#include "Analytics/Constants/GameEvents.h"
#include "platform/di/Args.h"

namespace Analytics::Commands {

/// "quest_start": a base mission starts.
class QuestStartEvent final : public QuestEvent {
public:
    // Static, so it can be passed to the base constructor before this object exists.
    static constexpr const char* EventName = Constants::GameEvents::QuestStart;
    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsService>, std::shared_ptr<Services::IAnalyticsProfile>>;
    QuestStartEvent(std::shared_ptr<Services::IAnalyticsService> service,
                    std::shared_ptr<Services::IAnalyticsProfile> userProfile)
        : QuestEvent(EventName, std::move(service), std::move(userProfile)) {}
};

}  // namespace Analytics::Commands
