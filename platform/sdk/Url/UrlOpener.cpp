/*
 * Appends each opened address to one process-wide list and logs it; the list keeps order and
 * duplicates until it is cleared.
 */
#include "platform/sdk/Url/UrlOpener.h"

#include "platform/core/Log.h"

namespace sdk {

namespace {
std::vector<std::string>& Urls() {
    static std::vector<std::string> urls;
    return urls;
}
}  // namespace

void UrlOpener::Open(const std::string& url) {
    Urls().push_back(url);
    core::Log(core::LogLevel::Info, "sdk", "Open URL (stand-in): " + url);
}

const std::vector<std::string>& UrlOpener::Opened() { return Urls(); }
void UrlOpener::Clear() { Urls().clear(); }

}  // namespace sdk
