/*
 * Fetches the current Unix time with one blocking curl GET and checks the answer before handing it
 * on. The async methods copy the request into a detached thread, run the blocking call there and
 * complete a shared handle, whose cancel flag curl's progress callback reads. The write callback
 * gathers the body up to a size limit, and the parser sees it after curl succeeds with a 2xx
 * status. Failures come back as results with a reason.
 */
#include "packages/timecontrol/TimeRequest.h"

#include "platform/core/Log.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>
#include <thread>

namespace Ostrel::Time::Control {

namespace {

constexpr const char* LogChannel = "time";

// What both curl callbacks share through their `void*`. It lives on the stack of RequestWorldTime,
// which blocks until the transfer ends; `cancel` is borrowed, and null means the transfer cannot
// be cancelled.
struct Transfer {
    std::string body;
    const std::atomic<bool>* cancel = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Checked before appending, so the body never passes 65536 bytes: with 65000 held, 536 more
    // fit and 537 do not.
    if (transfer->body.size() + bytes > TimeRequest::MaxAnswerBytes) return 0;  // aborts the transfer
    transfer->body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // A non-zero return makes curl end the transfer with an error, which the caller sees as a
    // failure.
    return transfer->cancel && transfer->cancel->load(std::memory_order_relaxed) ? 1 : 0;
}

void InitCurlOnce() {
    // Not thread-safe in curl itself, so it runs once before the first worker starts.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

TimeRequest::TimeRequest(WorldTimeConfig config) : _config(std::move(config)) {}

TimeRequest::WorldTimeResult TimeRequest::ParseWorldTime(const std::string& body) {
    if (body.empty()) return WorldTimeResult::Failure("empty answer");
    // The `false` turns parse exceptions off; bad text gives a discarded value instead.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) {
        core::Log(core::LogLevel::Error, LogChannel, "world time answer is not JSON");
        return WorldTimeResult::Failure("answer is not JSON");
    }
    if (!json.is_object()) return WorldTimeResult::Failure("answer is not a JSON object");
    const auto it = json.find("unixtime");
    if (it == json.end()) return WorldTimeResult::Failure("answer has no \"unixtime\"");
    if (!it->is_number_integer()) return WorldTimeResult::Failure("\"unixtime\" is not a whole number");
    // Non-negative numbers parse as unsigned, where subtracting 1 tests both ends at once: 0 wraps
    // to the largest value and fails, 9223372036854775807 passes, 9223372036854775808 fails.
    // Negative numbers take the signed branch.
    const bool inRange =
        it->is_number_unsigned() ? it->get<uint64_t>() - 1 < static_cast<uint64_t>(INT64_MAX) : it->get<int64_t>() > 0;
    if (!inRange) return WorldTimeResult::Failure("\"unixtime\" is out of range");
    return WorldTimeResult::Ok(WorldTime{it->get<int64_t>()});
}

TimeRequest::WorldTimeResult TimeRequest::RequestWorldTime(const std::atomic<bool>* cancel) const {
    InitCurlOnce();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return WorldTimeResult::Failure("cannot create the request");

    Transfer transfer;
    transfer.cancel = cancel;
    char error[CURL_ERROR_SIZE] = {};
    // curl reads this option as a `long`, which lround returns: 2.5 seconds become 2500.
    const long timeoutMs = std::lround(_config.TimeoutSeconds * 1000.0);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, _config.TimeUrl.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for time-outs, which is needed off the main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; without this line OnProgress never runs and cancelling
    // has no effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        // The buffer stays empty when curl has no detail to add, so the general text for the code
        // stands in.
        std::string text = error[0] ? error : curl_easy_strerror(code);
        return WorldTimeResult::Failure(text);
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // curl does not follow redirects unless told to, so a 301 ends here as a failure too.
    if (status < 200 || status >= 300) return WorldTimeResult::Failure("HTTP status " + std::to_string(status));
    return ParseWorldTime(transfer.body);
}

std::shared_ptr<PendingRequest<TimeRequest::WorldTimeResult>> TimeRequest::RequestWorldTimeAsync() const {
    // Called here as well as in the blocking request, so that curl's set-up happens on the
    // caller's thread.
    InitCurlOnce();
    auto pending = std::make_shared<PendingRequest<WorldTimeResult>>();
    // Detached so that leaving the game never waits on a slow network; the worker owns
    // what it touches: its copy of the request and the shared handle, whose flag cancels it.
    std::thread([request = *this, pending] {
        pending->Complete(request.RequestWorldTime(&pending->CancelFlag()));
    }).detach();
    return pending;
}

std::shared_ptr<PendingRequest<TimeRequest::UnixTimeResult>> TimeRequest::RequestUnixTimeAsync() const {
    InitCurlOnce();
    auto pending = std::make_shared<PendingRequest<UnixTimeResult>>();
    std::thread([request = *this, pending] {
        const auto world = request.RequestWorldTime(&pending->CancelFlag());
        // A failure keeps its message but carries 0, so callers must test for success before using
        // the number.
        pending->Complete(
            UnixTimeResult(world.IsSuccess() ? world.Result().unixtime : 0, world.IsSuccess(), world.Message()));
    }).detach();
    return pending;
}

}  // namespace Ostrel::Time::Control
