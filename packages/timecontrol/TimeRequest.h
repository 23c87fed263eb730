#pragma once

#include "packages/common/OperationResult.h"
#include "packages/timecontrol/PendingRequest.h"
#include "packages/timecontrol/WorldTime.h"
#include "packages/timecontrol/WorldTimeConfig.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Ostrel::Time::Control {

/// Asks the world-time service for the current Unix time over HTTP(S).
/// The request runs on a worker thread so the main loop never waits on the network.
class TimeRequest {
public:
    using UnixTimeResult = Common::OperationResult<int64_t>;
    using WorldTimeResult = Common::OperationResult<WorldTime>;

    explicit TimeRequest(WorldTimeConfig config);

    /// The service address from the config.
    const std::string& TimeUrl() const { return _config.TimeUrl; }

    /// Starts the request; poll the handle from the main loop. Success carries "unixtime",
    /// a failure carries 0 and the reason.
    std::shared_ptr<PendingRequest<UnixTimeResult>> RequestUnixTimeAsync() const;
    std::shared_ptr<PendingRequest<WorldTimeResult>> RequestWorldTimeAsync() const;

    /// The blocking request the worker runs; `cancel` ends it early when set.
    WorldTimeResult RequestWorldTime(const std::atomic<bool>* cancel = nullptr) const;

    /// Reads an answer body. Only a JSON object with a positive integer "unixtime" is accepted:
    /// anything else would set the clock near 1970.
    static WorldTimeResult ParseWorldTime(const std::string& body);

    /// Largest answer read; the real one is well under a kilobyte.
    static constexpr std::size_t MaxAnswerBytes = 64 * 1024;

private:
    WorldTimeConfig _config;
};

}  // namespace Ostrel::Time::Control
