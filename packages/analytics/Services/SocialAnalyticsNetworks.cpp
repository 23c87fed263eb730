/*
 * Sends events to the social SDK once it is up and buffers them until then. Activation runs at
 * Init and on each resume: an initialized SDK is activated at once, otherwise its initialization
 * is requested and OnInitComplete finishes the work. The SDK's own IsInitialized decides the path
 * everywhere, so no separate state has to be kept in step.
 */
#include "packages/analytics/Services/SocialAnalyticsNetworks.h"

#include "platform/core/Log.h"
#include "platform/di/TypeName.h"
#include "platform/sdk/Social/ISocialSdk.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Analytics::Services {

namespace {
constexpr const char* Channel = "analytics";
}

SocialAnalyticsNetworks::SocialAnalyticsNetworks(std::shared_ptr<Configs::AnalyticsConfig> config,
                                                 std::shared_ptr<sdk::ISocialSdk> sdk)
    : _analyticsConfig(std::move(config)), _sdk(std::move(sdk)) {
    if (!_analyticsConfig || !_sdk) throw std::invalid_argument("SocialAnalyticsNetworks needs the config and the SDK");
}

// The identity is ignored; both overloads start the network alike.
void SocialAnalyticsNetworks::Init(const std::string&) { Init(); }

void SocialAnalyticsNetworks::Init() {
    core::Log(core::LogLevel::Info, Channel,
              "Initialize Analytics Network: " + di::TypeName<SocialAnalyticsNetworks>());
    ActivateSocialSdk();
}

void SocialAnalyticsNetworks::ActivateSocialSdk() {
    try {
        if (_sdk->IsInitialized()) {
            _sdk->ActivateApp();
            return;
        }
        core::Log(core::LogLevel::Info, Channel, "Social SDK is initialising");
        // Weak: the SDK may answer after the network is gone. The network must be owned
        // by a std::shared_ptr (the container's is) for the answer to reach it.
        std::weak_ptr<SocialAnalyticsNetworks> weak = weak_from_this();
        _sdk->Init([weak] {
            if (auto self = weak.lock()) self->OnInitComplete();
        });
    } catch (const std::exception& e) {
        // Ends the exception here because the service guards only its Init calls; on a resume it
        // would otherwise leave OnFocusChanged and keep later networks from being told.
        core::Log(core::LogLevel::Error, Channel, e.what());
    }
}

void SocialAnalyticsNetworks::OnInitComplete() {
    // The callback alone does not mean success, so the SDK is asked again. On failure the buffer
    // keeps its events, and the next resume tries again.
    if (!_sdk->IsInitialized()) {
        core::Log(core::LogLevel::Error, Channel, "Social SDK failed to initialise");
        return;
    }
    _sdk->ActivateApp();
    // The flusher calls Track on this object; as the SDK is initialized by now, the events go to
    // it and not back into the buffer.
    _flusher.FlushEvents(_buffer, *this);
}

void SocialAnalyticsNetworks::Track(const std::string& eventName, const nlohmann::ordered_json& parameters, bool) {
    // Tested before buffering, so events tracked while the setting is off are discarded, not held
    // for later.
    if (!_analyticsConfig->socialEventTrackingEnabled) return;
    // The sendBuffer argument is ignored: whatever its value, an event is buffered exactly when
    // the SDK is not initialized.
    if (_sdk->IsInitialized())
        _sdk->LogAppEvent(eventName, std::nullopt, parameters);
    else
        _buffer.Add(eventName, parameters);
}

void SocialAnalyticsNetworks::OnAppPause(bool isPaused) {
    // Only a resume matters: it activates the app again, or asks for initialization if the SDK is
    // still not up.
    if (!isPaused) ActivateSocialSdk();
}

}  // namespace Analytics::Services
