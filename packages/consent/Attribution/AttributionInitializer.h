#pragma once

#include "packages/consent/Attribution/AttributionConfig.h"
#include "packages/consent/Attribution/IAttributionInitCommand.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace sdk {
class IAttributionSdk;
}

namespace UCM::Attribution {

/// Starts the attribution SDK, after a wait, between its two commands.
class AttributionInitializer {
public:
    static constexpr int DelayMs = 3000;

    AttributionInitializer(std::shared_ptr<AttributionConfig> config, std::shared_ptr<sdk::IAttributionSdk> sdk,
                           std::shared_ptr<IAttributionInitCommand> preInit,
                           std::shared_ptr<IAttributionInitCommand> postInit);

    /// Completes once the SDK was started.
    tasks::Task<void> InitializeAwaitable();
    /// Starts the SDK at once, without the commands.
    void Initialize();

private:
    std::shared_ptr<AttributionConfig> _config;
    std::shared_ptr<sdk::IAttributionSdk> _sdk;
    std::shared_ptr<IAttributionInitCommand> _preInit;
    std::shared_ptr<IAttributionInitCommand> _postInit;
};

}  // namespace UCM::Attribution
