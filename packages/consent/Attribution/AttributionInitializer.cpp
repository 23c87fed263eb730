/*
 * Passes the config and two optional commands to the attribution SDK, either after a delay or at
 * once.
 */
#include "packages/consent/Attribution/AttributionInitializer.h"

#include "platform/sdk/Attribution/IAttributionSdk.h"
#include "platform/tasks/Waits.h"

namespace UCM::Attribution {

namespace {

// Passes four of the config's six fields. They are matched by position, so the order matters.
sdk::AttributionSettings SettingsOf(const AttributionConfig& config) {
    return {config.devKey, config.appID, config.isDebug, config.getConversionData};
}

}  // namespace

AttributionInitializer::AttributionInitializer(std::shared_ptr<AttributionConfig> config,
                                               std::shared_ptr<sdk::IAttributionSdk> sdk,
                                               std::shared_ptr<IAttributionInitCommand> preInit,
                                               std::shared_ptr<IAttributionInitCommand> postInit)
    : _config(std::move(config)), _sdk(std::move(sdk)), _preInit(std::move(preInit)), _postInit(std::move(postInit)) {}

// The members are read after the wait, so this object must outlive it.
tasks::Task<void> AttributionInitializer::InitializeAwaitable() {
    auto wait = tasks::DelayMs(DelayMs, tasks::TimeKind::Unscaled);
    co_await wait;
    // The callbacks capture these copies and not `this`, so they keep the commands alive on their
    // own.
    auto pre = _preInit;
    auto post = _postInit;
    _sdk->Initialize(
        SettingsOf(*_config),
        [pre] {
            // A null command is skipped.
            if (pre) pre->Execute();
        },
        [post] {
            if (post) post->Execute();
        });
}

void AttributionInitializer::Initialize() { _sdk->Initialize(SettingsOf(*_config), {}, {}); }

}  // namespace UCM::Attribution
