/*
 * Extends the level start parameters with the outcome of the run, read from the profile at the
 * moment of the call.
 */
#include "Analytics/Payloads/FinishLevelEventPayload.h"

#include "Analytics/Constants/Parameters.h"

namespace Analytics::Payloads {

nlohmann::ordered_json FinishLevelEventPayload::Get() {
    // The class name is needed: a plain Get() would call this override again without end.
    auto parameters = StartLevelEventPayload::Get();
    parameters[Constants::Parameters::Result] = _profile->GetLastLevelResult();
    parameters[Constants::Parameters::Time] = _profile->GetAnalyticsLevelPlaytime();
    parameters[Constants::Parameters::Progress] = _profile->GetLastLevelProgress();
    parameters[Constants::Parameters::Resources] = _profile->GetAnalyticsResources();
    return parameters;
}

}  // namespace Analytics::Payloads
