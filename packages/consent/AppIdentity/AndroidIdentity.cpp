/*
 * Turns the platform's callback answer into an awaited IdentityResult. RequestAsync stores an
 * empty result in a Pending, gives the platform callbacks that replace it, and polls until an id
 * or a message appears, time runs out or the token is cancelled. Each of these endings leaves a
 * non-empty result for the final read.
 */
#include "packages/consent/AppIdentity/AndroidIdentity.h"

#include "packages/common/Tasks.h"
#include "packages/consent/AppIdentity/AppSetIdCallback.h"
#include "packages/consent/TextEncoding.h"
#include "platform/sdk/AppSetId/AppIdProvider.h"

#include <cstdio>

namespace Ostrel::Application::Identity {

void AndroidIdentity::Pending::Set(IdentityResult value) {
    // Allocated before locking, so the lock covers little more than the pointer swap. A reader
    // keeps its own snapshot even if another Set follows.
    auto next = std::make_shared<const IdentityResult>(std::move(value));
    std::lock_guard lock(mutex);
    result = std::move(next);
}

std::shared_ptr<const IdentityResult> AndroidIdentity::Pending::Get() {
    std::lock_guard lock(mutex);
    return result;
}

bool AndroidIdentity::IsValid(const std::string& id) {
    // As UTF-16, each dash or blank tested below is a single unit. Empty text skips the loop and
    // is invalid.
    const std::u16string text = UCM::TextEncoding::ToUtf16(id);
    auto blank = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u00A0';
    };
    for (char16_t c : text) {
        const bool dash = c == u'-' || (c >= u'\u2010' && c <= u'\u2015') || c == u'0';
        if (!dash && !blank(c)) return true;
    }
    return false;
}

// Writes a fraction only when there is one: 5000 ms gives "00:00:05", 1500 ms gives
// "00:00:01.5000000".
std::string AndroidIdentity::TimeSpanText(std::chrono::milliseconds span) {
    const long long total = span.count();
    const long long seconds = total / 1000;
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    std::string out = text;
    if (total % 1000) {
        std::snprintf(text, sizeof text, ".%03lld0000", total % 1000);
        out += text;
    }
    return out;
}

void AndroidIdentity::OnSuccess(Pending& pending, const std::string& id) {
    const bool valid = IsValid(id);
    // An empty id still produces the message "[] is invalid", which ends the wait.
    pending.Set(IdentityResult(id, valid, valid ? "" : "[" + id + "] is invalid"));
}

void AndroidIdentity::OnFail(Pending& pending, const std::string& error) {
    // The message must not be empty, or the waiter would take the failure for no answer yet.
    pending.Set(IdentityResult(std::string(), false, error.empty() ? "Null" : error));
}

tasks::Task<IdentityResult> AndroidIdentity::RequestAsync(tasks::CancellationToken token,
                                                          std::chrono::milliseconds timeout) {
    auto pending = std::make_shared<Pending>();
    pending->Set(IdentityResult(std::string(), false, std::string()));
    // The callbacks hold the request weakly, so an answer arriving after it has finished finds
    // nothing to lock and is dropped.
    std::weak_ptr<Pending> target = pending;
    auto callback = std::make_shared<AppSetIdCallback>(
        [target](const std::string& id) {
            if (auto p = target.lock()) OnSuccess(*p, id);
        },
        [target](const std::string& error) {
            if (auto p = target.lock()) OnFail(*p, error);
        });
    sdk::AppIdProvider::GetAppId(callback);
    auto wait = Common::Tasks::WaitWhileOrTimeout(
        [pending] {
            auto result = pending->Get();
            // Both texts empty is the unanswered state stored above.
            return result->Result().empty() && result->Message().empty();
        },
        timeout, token);
    const auto [timedOut, cancelled] = co_await wait;
    if (timedOut)
        OnFail(*pending, "Timeout (" + TimeSpanText(timeout) + "s)");
    else if (cancelled)
        OnFail(*pending, "Operation cancelled");
    auto result = pending->Get();
    co_return IdentityResult(result->Result(), result->IsSuccess(), result->Message());
}

}  // namespace Ostrel::Application::Identity
