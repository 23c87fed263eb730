/*
 * Gives the shared module event its merge name; everything else, from the profile check to
 * sending, is done by the base class.
 */
#pragma once

#include "Analytics/Commands/ModuleRarityEvent.h"
#include "Analytics/Constants/GameEvents.h"
#include "platform/di/Args.h"

namespace Analytics::Commands {

/// "module_merge": a merge made a module.
class ModuleMergeEvent final : public ModuleRarityEvent {
public:
    static constexpr const char* EventName = Constants::GameEvents::ModuleMerge;

    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsProfile>, std::shared_ptr<Services::IAnalyticsService>>;
    // The profile comes before the service, in the same order as in Inject and in the base
    // constructor.
    ModuleMergeEvent(std::shared_ptr<Services::IAnalyticsProfile> profile,
                     std::shared_ptr<Services::IAnalyticsService> service)
        : ModuleRarityEvent(EventName, std::move(profile), std::move(service)) {}
};

}  // namespace Analytics::Commands
