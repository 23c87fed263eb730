/*
 * Builds the JSON parameters that describe an ad's current state, reading the shared data provider
 * and the connection at the moment of the call. Get returns them alone, while derived payloads
 * call AddState to append them to their own.
 */
#include "packages/ads/Analytics/Payloads/AdsStatePayload.h"

#include "packages/ads/Analytics/ParameterNames.h"

#include <stdexcept>
#include <utility>

namespace Ads::Analytics::Payloads {

// Only the pointer adType is kept, so the text must outlive the payload, as a string constant
// does.
AdsStatePayload::AdsStatePayload(const char* adType, std::shared_ptr<Providers::IAdAnalyticsDataProvider> data,
                                 std::shared_ptr<AnalyticsHelper> helper)
    : _adType(adType), _data(std::move(data)), _helper(std::move(helper)) {
    if (!_data || !_helper) throw std::invalid_argument("an ads payload needs its format's data and the helper");
}

nlohmann::ordered_json AdsStatePayload::Get() {
    auto parameters = nlohmann::ordered_json::object();
    AddState(parameters);
    return parameters;
}

// The ordered JSON object keeps insertion order, so the order of these assignments is the order of
// the output.
void AdsStatePayload::AddState(nlohmann::ordered_json& parameters) const {
    parameters[ParameterNames::AdType] = _adType;
    parameters[ParameterNames::Placement] = _data->Placement();
    parameters[ParameterNames::Connection] = _helper->Connection();
    parameters[ParameterNames::Result] = _data->Result();
}

}  // namespace Ads::Analytics::Payloads
