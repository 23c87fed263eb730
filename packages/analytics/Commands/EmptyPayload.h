#pragma once

#include "packages/analytics/Commands/IPayload.h"

namespace Analytics::Commands {

/// No parameters of its own.
class EmptyPayload final : public IPayload {
public:
    nlohmann::ordered_json Get() override { return nlohmann::ordered_json::object(); }
};

}  // namespace Analytics::Commands
