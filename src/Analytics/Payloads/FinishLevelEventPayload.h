#pragma once

#include "Analytics/Payloads/StartLevelEventPayload.h"

namespace Analytics::Payloads {

/// The start's keys, then "result", "time", "progress", "resources".
class FinishLevelEventPayload final : public StartLevelEventPayload {
public:
    using StartLevelEventPayload::StartLevelEventPayload;
    nlohmann::ordered_json Get() override;
};

}  // namespace Analytics::Payloads
