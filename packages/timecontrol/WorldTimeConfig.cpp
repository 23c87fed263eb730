/*
 * Builds a checked config from a JSON file, or from an existing config and a replacement address.
 * Both ways use the same address test and return a failure with a reason instead of a half-filled
 * config. Load stops at the first bad value.
 */
#include "packages/timecontrol/WorldTimeConfig.h"

#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

namespace Ostrel::Time::Control {

using Common::OperationResult;

namespace {

// Puts the path in front of the reason, as in "a.json: is not valid JSON".
OperationResult<WorldTimeConfig> Fail(const std::string& path, const std::string& what) {
    return OperationResult<WorldTimeConfig>::Failure(path + ": " + what);
}

}  // namespace

OperationResult<WorldTimeConfig> WorldTimeConfig::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(path, "cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) return Fail(path, "is not valid JSON");
    if (!json.is_object()) return Fail(path, "/: expected an object");

    WorldTimeConfig config;
    // The address is required, and an empty one fails the check below, so a config from Load is
    // always on.
    const auto url = json.find("TimeUrl");
    if (url == json.end() || !url->is_string()) return Fail(path, "/TimeUrl: expected a text");
    config.TimeUrl = url->get<std::string>();
    // The address comes from a file: only plain web addresses are allowed, no file:// or others.
    if (!IsWebAddress(config.TimeUrl)) return Fail(path, "/TimeUrl: expected an http:// or https:// address");

    // An absent time-out keeps the default of 5 seconds; one of the wrong type is an error.
    if (const auto timeout = json.find("TimeoutSeconds"); timeout != json.end()) {
        if (!timeout->is_number()) return Fail(path, "/TimeoutSeconds: expected a number");
        config.TimeoutSeconds = timeout->get<double>();
        // 120 passes, 0 and 120.5 do not. The finite test matters because NaN compares false with
        // both bounds.
        if (!std::isfinite(config.TimeoutSeconds) || config.TimeoutSeconds <= 0 || config.TimeoutSeconds > 120)
            return Fail(path, "/TimeoutSeconds: expected more than 0 and at most 120");
    }
    return OperationResult<WorldTimeConfig>::Ok(std::move(config));
}

bool WorldTimeConfig::IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

OperationResult<WorldTimeConfig> WorldTimeConfig::WithAddress(const std::string& address) const {
    // Works on a copy, so this config stays as it was and the time-out carries over.
    WorldTimeConfig config = *this;
    if (address == Off) {
        // An empty address is what IsOn reads as off.
        config.TimeUrl.clear();
    } else if (IsWebAddress(address)) {
        config.TimeUrl = address;
    } else {
        return OperationResult<WorldTimeConfig>::Failure("the world-time address '" + address +
                                                         "' is neither \"off\" nor an http:// or https:// address");
    }
    return OperationResult<WorldTimeConfig>::Ok(std::move(config));
}

OperationResult<WorldTimeConfig> WorldTimeConfig::LoadDefault() {
    return Load(engine::Resources::FilePath(DefaultPath));
}

}  // namespace Ostrel::Time::Control
