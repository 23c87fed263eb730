/*
 * Answers each question about the device from an override if one is set, otherwise from the
 * machine at the time of the call. The overrides share one process-wide record, which Reset
 * replaces with an empty one. Nothing is cached, so a changed environment shows in the next
 * answer.
 */
#include "platform/sdk/Device/DeviceInfo.h"

#include "platform/engine/Application.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/utsname.h>

namespace sdk {

namespace {

struct Overrides {
    std::optional<std::string> deviceId;
    std::optional<std::pair<std::string, std::string>> locale;
    std::optional<std::string> system;
};

Overrides& State() {
    static Overrides overrides;
    return overrides;
}

// The first variable that is set and not empty decides. "pt_BR.UTF-8" is cut at the dot to "pt_BR"
// and gives "pt" and "BR"; "de" gives "de" and no country; "C" or "POSIX" ends the search with the
// default pair.
std::pair<std::string, std::string> EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string text(value);
        text = text.substr(0, text.find_first_of(".@"));
        if (text == "C" || text == "POSIX") break;
        const auto sep = text.find('_');
        if (sep == std::string::npos) return {text, ""};
        return {text.substr(0, sep), text.substr(sep + 1)};
    }
    return {"en", "US"};
}

}  // namespace

std::string DeviceInfo::DeviceUniqueIdentifier() {
    if (State().deviceId) return *State().deviceId;
    std::string machine;
    // If the file cannot be read, `machine` stays empty and the id depends on the application
    // identifier alone.
    std::ifstream("/etc/machine-id") >> machine;
    const std::string seed = machine + "/" + engine::Application::Identifier();
    // Two 64-bit hashes run over the same seed, one mixing by xor and one by addition, with
    // unsigned overflow wrapping. Changing a constant or the seed's layout changes the id of every
    // installation.
    uint64_t a = 1469598103934665603ull, b = 0xcbf29ce484222325ull ^ 0x5bd1e995ull;
    for (unsigned char c : seed) {
        a = (a ^ c) * 1099511628211ull;
        b = (b + c) * 0x100000001b3ull;
    }
    // 16 digits per hash, zero-padded, plus the terminator.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return text;
}

std::string DeviceInfo::LocaleLanguage() { return State().locale ? State().locale->first : EnvironmentLocale().first; }

std::string DeviceInfo::LocaleCountry() { return State().locale ? State().locale->second : EnvironmentLocale().second; }

std::string DeviceInfo::OperatingSystem() {
    if (State().system) return *State().system;
    utsname name{};
    std::string system = uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "Linux";
    return system + " / API-34";
}

void DeviceInfo::SetDeviceUniqueIdentifier(std::string id) { State().deviceId = std::move(id); }
void DeviceInfo::SetLocale(std::string language, std::string country) {
    State().locale = std::pair{std::move(language), std::move(country)};
}
void DeviceInfo::SetOperatingSystem(std::string text) { State().system = std::move(text); }
void DeviceInfo::Reset() { State() = Overrides{}; }

}  // namespace sdk
