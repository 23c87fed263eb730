/*
 * Gives the shared module event its deploy name; the base class checks the profile, fills in id
 * and rarity and sends.
 */
#pragma once

#include "Analytics/Commands/ModuleRarityEvent.h"
#include "Analytics/Constants/GameEvents.h"
#include "platform/di/Args.h"

namespace Analytics::Commands {

/// "module_deploy": a module went into an active slot.
class ModuleDeployEvent final : public ModuleRarityEvent {
public:
    static constexpr const char* EventName = Constants::GameEvents::ModuleDeploy;

    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsProfile>, std::shared_ptr<Services::IAnalyticsService>>;
    // The base stores the name as a pointer, not a copy, which suits a constant that lives as long
    // as the program.
    ModuleDeployEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                      std::shared_ptr<Services::IAnalyticsService> service)
        : ModuleRarityEvent(EventName, std::move(profile), std::move(service)) {}
};

}  // namespace Analytics::Commands
