/*
 * Fetches each probe address on its own thread with curl, while the awaiting coroutine polls the
 * futures without blocking its own thread. The answer is true as soon as one address has
 * responded, but it is given after every probe has ended.
 */
#include "packages/consent/Gdpr/ConnectionChecker.h"

#include "platform/sdk/Device/DeviceInfo.h"
#include "platform/tasks/Waits.h"

#include <curl/curl.h>

#include <future>
#include <memory>
#include <mutex>

namespace UCM::Gdpr {

namespace {

// Claims the whole body as written: a smaller count would make curl abort the transfer, and
// without a callback curl prints the body to stdout.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

bool Fetch(const std::string& address, std::chrono::milliseconds timeout) {
    // Probes run on several threads, so the global set-up is guarded to run once, before the first
    // handle is made.
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    // Curl reads zero as no limit on the transfer, not as an immediate time-out.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps curl from using signals for its time-outs, which are unsafe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Redirects are not followed, so a 302 counts as an answer just as a 204 does, while a 404
    // does not.
    return code == CURLE_OK && status >= 200 && status < 400;
}

}  // namespace

std::vector<std::string> ConnectionChecker::ProbeAddresses(const std::string& cultureName) {
    // A prefix test: "fa-IR" and plain "fa" both match.
    if (cultureName.rfind("fa", 0) == 0) return {"http://www.aparat.com/"};
    if (cultureName.rfind("zh", 0) == 0) return {"http://www.baidu.com/"};
    return {"https://clients3.google.com/generate_204"};
}

tasks::Task<bool> ConnectionChecker::CheckForInternetConnection(std::optional<std::chrono::milliseconds> timeoutMs) {
    const std::string culture = sdk::DeviceInfo::LocaleLanguage() + "-" + sdk::DeviceInfo::LocaleCountry();
    return CheckForInternetConnection(timeoutMs, ProbeAddresses(culture));
}

tasks::Task<bool> ConnectionChecker::CheckForInternetConnection(std::optional<std::chrono::milliseconds> timeoutMs,
                                                                std::vector<std::string> addresses) {
    const auto timeout = timeoutMs.value_or(DefaultTimeout);
    // Shared because the wait's predicate and this coroutine both use the futures, which cannot be
    // copied. A future from std::async blocks in its destructor until its thread ends, so the last
    // owner may have to wait out a fetch.
    auto probes = std::make_shared<std::vector<std::future<bool>>>();
    for (const auto& address : addresses) probes->push_back(std::async(std::launch::async, Fetch, address, timeout));
    auto all = tasks::WaitUntil([probes] {
        for (auto& probe : *probes)
            if (probe.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        return true;
    });
    co_await all;
    size_t unresponsive = 0;
    for (auto& probe : *probes)
        if (!probe.get()) ++unresponsive;
    // With two addresses and one failure, 1 < 2 gives true. An empty list gives 0 < 0, which is
    // false.
    co_return unresponsive < addresses.size();
}

}  // namespace UCM::Gdpr
