/*
 * Records the settings and runs the two hooks around the start. The customer user id is copied
 * after preInit, so an id set in that hook counts.
 */
#include "platform/sdk/Attribution/StandInAttributionSdk.h"

#include "platform/core/Log.h"

namespace sdk {

void StandInAttributionSdk::Initialize(const AttributionSettings& settings, const std::function<void()>& preInit,
                                       const std::function<void()>& postInit) {
    core::Log(core::LogLevel::Info, "attribution", "Attribution SDK starts (stand-in, nothing is sent)");
    _settings = settings;
    if (preInit) preInit();
    _idAtStart = _customerUserId;
    _started = true;
    ++_starts;
    if (postInit) postInit();
}

}  // namespace sdk
