#include "Analytics/Payloads/FinishLevelEventPayload.h"

namespace Analytics::Payloads {

nlohmann::ordered_json FinishLevelEventPayload::Get() {
    auto parameters = StartLevelEventPayload::Get();
    parameters["result"] = _profile->GetLastLevelResult();
    parameters["time"] = _profile->GetAnalyticsLevelPlaytime();
    parameters["progress"] = _profile->GetLastLevelProgress();
    parameters["resources"] = _profile->GetAnalyticsResources();
    return parameters;
}

}  // namespace Analytics::Payloads
