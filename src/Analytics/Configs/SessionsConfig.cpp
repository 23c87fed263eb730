#include "Analytics/Configs/SessionsConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace Analytics::Configs {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

// A member name as a JSON pointer token.
std::string Token(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace

SessionsConfig::SessionsConfig(int32_t newSessionDelayTime) : _newSessionDelayTime(newSessionDelayTime) {
    if (newSessionDelayTime < 0) throw std::invalid_argument("newSessionDelayTime must not be negative");
}

SessionsConfig SessionsConfig::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail(path, "cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    return Parse(path, text.str());
}

SessionsConfig SessionsConfig::Parse(const std::string& path, const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) Fail(path, "is not valid JSON");
    if (!json.is_object()) Fail(path, "/: expected an object");

    SessionsConfig config;
    for (const auto& [key, value] : json.items()) {
        if (key != "newSessionDelayTime") Fail(path, "/" + Token(key) + ": unknown member");
        if (!value.is_number_integer()) Fail(path, "/newSessionDelayTime: expected a whole number of seconds");
        const auto seconds = value.get<int64_t>();
        if (seconds < 0 || seconds > std::numeric_limits<int32_t>::max())
            Fail(path, "/newSessionDelayTime: expected 0 or more seconds");
        config._newSessionDelayTime = static_cast<int32_t>(seconds);
    }
    return config;
}

SessionsConfig SessionsConfig::LoadDefault() {
    std::error_code ec;
    if (std::filesystem::exists(DefaultPath, ec)) return Load(DefaultPath);
    return Load(std::string(DRILL_SOURCE_DIR) + "/" + DefaultPath);
}

}  // namespace Analytics::Configs
