#pragma once

#include <string>

namespace sdk {

/// What the device tells about itself: its unique id, its locale and its system text.
/// Tests may set each one.
class DeviceInfo {
public:
    /// 32 hex digits, stable per machine and application.
    static std::string DeviceUniqueIdentifier();
    /// The user's language and country ("pt", "BR"), from the locale environment; "en",
    /// "US" when none is set.
    static std::string LocaleLanguage();
    static std::string LocaleCountry();
    /// The operating system as the engine writes it, ending in the API level the phone
    /// port targets ("... API-34").
    static std::string OperatingSystem();

    static void SetDeviceUniqueIdentifier(std::string id);
    static void SetLocale(std::string language, std::string country);
    static void SetOperatingSystem(std::string text);
    /// Back to what the machine says.
    static void Reset();
};

}  // namespace sdk
