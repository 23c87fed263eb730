/*
 * Simulates a statistics SDK that sends events in batches. ReportEvent queues an event and
 * schedules one send for the next frame; SendEventsBuffer, called by that batch or directly, turns
 * the queue into JSON lines for the log and _sent. Activation must come first, and its settings
 * decide whether anything is sent.
 */
#include "platform/sdk/Statistics/StandInStatisticsSdk.h"

#include "platform/core/Log.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <stdexcept>
#include <utility>

namespace sdk {

namespace {

constexpr const char* Channel = "statistics";

// Expects 32 hex digits of either case and dashes at indexes 8, 13, 18 and 23, which makes 36
// characters.
bool IsUuidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

tasks::Task<void> SendNextFrame(std::shared_ptr<bool> alive, StandInStatisticsSdk* sdk) {
    co_await tasks::NextFrame();
    if (*alive) sdk->SendEventsBuffer();
}

}  // namespace

StandInStatisticsSdk::StandInStatisticsSdk() = default;

StandInStatisticsSdk::StandInStatisticsSdk(EventLogFile log) : _log(std::move(log)) {}

StandInStatisticsSdk::~StandInStatisticsSdk() { *_alive = false; }

void StandInStatisticsSdk::SetUserProfileId(const std::string& profileId) {
    // The id identifies the player: it is kept, never written to the log.
    _profileId = profileId;
}

void StandInStatisticsSdk::Activate(const StatisticsActivationSettings& settings) {
    // Checked before any state changes, so a rejected key leaves earlier settings and activation
    // as they were.
    if (!IsUuidText(settings.ApiKey)) throw std::invalid_argument("the statistics API key is not a UUID text");
    _settings = settings;
    _activated = true;
    ++_activations;
    core::Log(core::LogLevel::Info, Channel, "Activated by the stand-in");
}

void StandInStatisticsSdk::ReportEvent(const std::string& eventName, const std::string& parametersJson) {
    if (!_activated) throw std::logic_error("the statistics SDK reports events only after its activation");
    _queue.push_back({eventName, parametersJson});
    ScheduleBatch();
}

void StandInStatisticsSdk::SendEventsBuffer() {
    // Cleared even when nothing can be sent, so that a later event can schedule a new batch.
    _batchScheduled = false;
    if (!_activated || !_settings.DataSendingEnabled) return;
    auto queue = std::move(_queue);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _queue.clear();
    // The name is escaped by the JSON library, but the parameters are pasted in unchecked, so the
    // line is valid JSON only if they are.
    for (const auto& item : queue) {
        // The parameters go in as received, so their text (3.0, key order) is what was sent.
        std::string line = R"({"network":"statistics","event":)" + nlohmann::json(item.Name).dump() +
                           R"(,"parameters":)" + item.Parameters + "}";
        _log.Append(line);
        _sent.push_back(std::move(line));
    }
}

void StandInStatisticsSdk::ScheduleBatch() {
    // Events reported in the same frame share one batch. With sending off the flag stays unset and
    // the events remain queued.
    if (_batchScheduled || !_settings.DataSendingEnabled) return;
    _batchScheduled = true;
    SendNextFrame(_alive, this).Forget();
}

}  // namespace sdk
