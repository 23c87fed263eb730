#pragma once

#include "Analytics/Constants/GameEvents.h"
#include "Analytics/Services/IAnalyticsProfile.h"
#include "Infrastructure/Commands/ICommand.h"
#include "packages/analytics/Commands/SendEventCommand.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Analytics::Commands {

/// "talent_unlocked": the payload's "playtime" (total), then "id", "level" and "method"
/// (how it was paid).
class TalentUnlockedEvent final : public SendEventCommand, public Infrastructure::Commands::ICommand {
public:
    static constexpr const char* EventName = Constants::GameEvents::TalentUnlocked;

    /// `payload`: a TalentsUnlockedPayload of its own (the installer builds it).
    TalentUnlockedEvent(std::shared_ptr<Services::IAnalyticsService> service, std::shared_ptr<IPayload> payload);
    /// With a TalentsUnlockedPayload over `profile` (tests and demos).
    TalentUnlockedEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                        std::shared_ptr<Services::IAnalyticsService> service);

    /// Does nothing: the event needs the talent.
    void Execute() override {}
    void Execute(const std::string& id, int32_t level, const std::string& method);
};

}  // namespace Analytics::Commands
