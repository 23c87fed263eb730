/*
 * Simulates a social network's SDK by writing events to a log. Init finishes on the next frame
 * and, if the outcome allows, sets the flag that ActivateApp and LogAppEvent require; before that
 * both throw. Each logged event becomes one JSON line, appended to the log and kept in _sent.
 */
#include "platform/sdk/Social/StandInSocialSdk.h"

#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <stdexcept>
#include <utility>

namespace sdk {

StandInSocialSdk::StandInSocialSdk() = default;

StandInSocialSdk::StandInSocialSdk(EventLogFile log) : _log(std::move(log)) {}

StandInSocialSdk::~StandInSocialSdk() { *_alive = false; }

void StandInSocialSdk::Init(std::function<void()> onInitComplete) {
    ++_initRequests;
    // The lambda captures nothing: captures would die with the closure when Init returns, while
    // parameters live on in the coroutine.
    auto finish = [](std::shared_ptr<bool> alive, StandInSocialSdk* self,
                     std::function<void()> done) -> tasks::Task<void> {
        co_await tasks::NextFrame();
        if (!*alive) co_return;
        // The outcome is read here, so SetInitOutcome still takes effect after Init was called.
        if (self->_initSucceeds) self->_initialized = true;
        if (done) done();
    };
    finish(_alive, this, std::move(onInitComplete)).Forget();
}

void StandInSocialSdk::ActivateApp() {
    if (!_initialized) throw std::logic_error("the social SDK is not initialised");
    ++_activations;
}

void StandInSocialSdk::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                                   const nlohmann::ordered_json& parameters) {
    if (!_initialized) throw std::logic_error("the social SDK is not initialised");
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["network"] = "social";
    line["event"] = eventName;
    if (valueToSum) line["value"] = *valueToSum;
    line["parameters"] = parameters;
    auto text = line.dump();
    _log.Append(text);
    _sent.push_back(std::move(text));
}

}  // namespace sdk
