/*
 * Builds the parameters of the new session event. Each Get returns a fresh JSON object with one
 * key, whose value is read from the profile during the call.
 */
#pragma once

#include "Analytics/Services/IAnalyticsProfile.h"
#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/IPayload.h"
#include "platform/di/Args.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Analytics::Payloads {

/// "session_number": the profile's session count.
class NewSessionEventPayload final : public Commands::IPayload {
public:
    using Inject = di::Args<std::shared_ptr<Services::IAnalyticsProfile>>;
    explicit NewSessionEventPayload(std::shared_ptr<Services::IAnalyticsProfile> profile)
        : _profile(std::move(profile)) {
        if (!_profile) throw std::invalid_argument("NewSessionEventPayload needs the profile");
    }
    nlohmann::ordered_json Get() override {
        auto parameters = nlohmann::ordered_json::object();
        // Nothing is cached, so the count must be raised before the event is sent, as
        // SessionCountController does.
        parameters[Constants::Parameters::SessionNumber] = _profile->SessionCount();
        return parameters;
    }

private:
    std::shared_ptr<Services::IAnalyticsProfile> _profile;
};

}  // namespace Analytics::Payloads
