/*
 * Supplies the parameters of the rating event: Get makes a new JSON object holding the rate
 * currently stored in the shared RateProvider.
 */
#pragma once

#include "Analytics/Services/RateProvider.h"
#include "Analytics/Constants/Parameters.h"
#include "packages/analytics/Commands/IPayload.h"
#include "platform/di/Args.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Analytics::Payloads {

/// "rate_result": the rate stored in the RateProvider.
class RateUsEventPayload final : public Commands::IPayload {
public:
    using Inject = di::Args<std::shared_ptr<Services::RateProvider>>;
    explicit RateUsEventPayload(std::shared_ptr<Services::RateProvider> rate) : _rate(std::move(rate)) {
        if (!_rate) throw std::invalid_argument("RateUsEventPayload needs the rate provider");
    }
    nlohmann::ordered_json Get() override {
        auto parameters = nlohmann::ordered_json::object();
        // The player's rate must already be stored in this same provider; before the first SetRate
        // it reads 0.
        parameters[Constants::Parameters::RateResult] = _rate->Rate();
        return parameters;
    }

private:
    std::shared_ptr<Services::RateProvider> _rate;
};

}  // namespace Analytics::Payloads
