#pragma once

#include "platform/tasks/Task.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace UCM::Gdpr {

/// Whether the internet answers: one probe address by the user's culture, fetched with a
/// time-out off the main thread. Failures are counted, never thrown.
class ConnectionChecker {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{5000};

    static tasks::Task<bool> CheckForInternetConnection(std::optional<std::chrono::milliseconds> timeoutMs = {});
    /// The same against the given addresses (tests probe a local server).
    static tasks::Task<bool> CheckForInternetConnection(std::optional<std::chrono::milliseconds> timeoutMs,
                                                        std::vector<std::string> addresses);
    /// The probe list for a culture name such as "fa-IR".
    static std::vector<std::string> ProbeAddresses(const std::string& cultureName);
};

}  // namespace UCM::Gdpr
