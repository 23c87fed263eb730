/*
 * Fans events, start-up and focus changes out to a fixed list of networks, in list order. Init
 * marks the service as initialized, and only then are focus changes forwarded; Track works before
 * that too and leaves buffering to the networks. With the debug flag on, each tracked event is
 * also written to the log as text.
 */
#include "packages/analytics/Services/AnalyticsService.h"

#include "platform/core/Log.h"
#include "platform/di/TypeName.h"
#include "platform/engine/Application.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Analytics::Services {

namespace {

constexpr const char* Channel = "analytics";

// Formats with up to 15 significant digits, independent of the locale: 0.1 + 0.2 gives "0.3", and
// 1e16 gives "1e+16", which becomes "1E+16" below.
std::string NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which compares equal to 0 and would otherwise print as "-0".
    if (value == 0) return "0";
    // Ample for 15 digits with sign, point and exponent, about 22 characters at most, so the
    // result's error code needs no check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace

AnalyticsService::AnalyticsService(std::vector<std::shared_ptr<IAnalyticsNetwork>> networks,
                                   std::shared_ptr<Configs::AnalyticsConfig> config)
    : _networks(std::move(networks)), _analyticsConfig(std::move(config)) {
    if (!_analyticsConfig) throw std::invalid_argument("AnalyticsService needs the analytics config");
    for (const auto& network : _networks)
        if (!network) throw std::invalid_argument("AnalyticsService got a null network");
    // Subscribed only after the checks, so a throwing constructor leaves no handler behind. The
    // handler captures this; the handle is the last member and so is destroyed before the
    // networks.
    _focus = engine::Application::FocusChanged().Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

template <class Call>
void AnalyticsService::InitNetworks(Call call) {
    core::Log(core::LogLevel::Info, Channel, "Initialize AnalyticsService.");
    for (const auto& network : _networks) {
        // Guarded one by one, so a network that throws does not keep the later ones from starting.
        try {
            call(*network);
        } catch (const std::exception& e) {
            core::Log(core::LogLevel::Error, Channel,
                      "Initialization failed for network: " + di::TypeName(typeid(*network)) + " \n with exception " +
                          e.what());
        }
    }
    // Set even when a network threw. That network stays in the list and goes on receiving events
    // and focus changes.
    _initialized = true;
}

void AnalyticsService::Init() {
    InitNetworks([](IAnalyticsNetwork& network) { network.Init(); });
}

void AnalyticsService::Init(const std::string& appId) {
    InitNetworks([&appId](IAnalyticsNetwork& network) { network.Init(appId); });
}

void AnalyticsService::Track(const Data::AnalyticsEvent& event) {
    Track(event.Name, event.Parameters, event.SendBuffer);
}

void AnalyticsService::Track(const std::string& eventName, const nlohmann::ordered_json& parameters, bool sendBuffer) {
    // The conditional yields a temporary in both cases, a copy when parameters is not null;
    // binding it to a const reference keeps it alive until the function returns.
    const nlohmann::ordered_json& params = parameters.is_null() ? nlohmann::ordered_json::object() : parameters;
    for (const auto& network : _networks) network->Track(eventName, params, sendBuffer);
    if (_analyticsConfig->isDebugLogEnabled) DebugLogEvent(eventName, params);
}

void AnalyticsService::DebugLogEvent(const std::string& eventName, const nlohmann::ordered_json& parameters) {
    core::Log(core::LogLevel::Info, Channel, DebugLogText(eventName, parameters));
}

// For the event "level" with id 3 and win true the text is "DEBUG_ANALYTICS_LOG: level : id : 3
// ;win : True ;". Parameters that are not an object leave just the prefix and the name.
std::string AnalyticsService::DebugLogText(const std::string& eventName, const nlohmann::ordered_json& parameters) {
    std::string text = "DEBUG_ANALYTICS_LOG: " + eventName + " : ";
    if (parameters.is_object())
        for (const auto& [key, value] : parameters.items()) text += key + " : " + ValueText(value) + " ;";
    return text;
}

std::string AnalyticsService::ValueText(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::null:
            return "";
        case nlohmann::ordered_json::value_t::string:
            return value.get<std::string>();
        case nlohmann::ordered_json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case nlohmann::ordered_json::value_t::number_integer:
            return std::to_string(value.get<int64_t>());
        // Kept apart from the signed case, so values above the int64_t maximum print correctly.
        case nlohmann::ordered_json::value_t::number_unsigned:
            return std::to_string(value.get<uint64_t>());
        case nlohmann::ordered_json::value_t::number_float:
            return NumberText(value.get<double>());
        // Arrays and nested objects are written as compact JSON.
        default:
            return value.dump();
    }
}

void AnalyticsService::OnFocusChanged(bool hasFocus) {
    // A focus change before Init is dropped and not replayed later.
    if (!_initialized) return;
    // The networks are told whether the app is paused: losing focus pauses it.
    for (const auto& network : _networks) network->OnAppPause(!hasFocus);
}

}  // namespace Analytics::Services
