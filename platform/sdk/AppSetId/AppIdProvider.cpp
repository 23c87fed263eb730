/*
 * Answers app-set id look-ups from worker threads while tying the answers to a frame. GetAppId
 * copies the scripted outcome, starts a worker that blocks on its gate and schedules a release for
 * the next frame; that release opens the gates and joins the workers. One process-wide state,
 * guarded by its mutex, holds the script, the request count and the pending workers.
 */
#include "platform/sdk/AppSetId/AppIdProvider.h"

#include "platform/engine/Application.h"
#include "platform/sdk/Device/DeviceInfo.h"

#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <cstdint>
#include <future>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace sdk {

namespace {

struct ProviderState {
    std::mutex mutex;
    AppIdProvider::Outcome outcome = AppIdProvider::Outcome::Id;
    std::string text;
    int requests = 0;
    std::vector<std::thread> workers;
    std::vector<std::shared_ptr<std::promise<void>>> gates;
    ~ProviderState() { Join(); }
    void Join() {
        std::vector<std::thread> done;
        std::vector<std::shared_ptr<std::promise<void>>> opened;
        {
            std::lock_guard lock(mutex);
            // Both lists are taken under the lock, so a gate is opened only once; a second
            // set_value would throw. The lock is gone before the joins, because a callback may
            // call Requests or Script and need the mutex.
            done.swap(workers);
            opened.swap(gates);
        }
        for (auto& gate : opened) gate->set_value();
        for (auto& worker : done)
            if (worker.joinable()) worker.join();
    }
};

ProviderState& State() {
    static ProviderState state;
    return state;
}

// An app-set id is a UUID shared by one developer's apps on one device.
std::string MachineAppSetId() {
    const std::string seed = "app-set:" + DeviceInfo::DeviceUniqueIdentifier();
    uint64_t a = 1469598103934665603ull, b = 1099511628211ull ^ 0x9e3779b97f4a7c15ull;
    for (unsigned char c : seed) {
        a = (a ^ c) * 1099511628211ull;
        b = (b ^ c) * 0x100000001b3ull + 0x7f4a7c15ull;
    }
    char text[40];
    // The same seed gives the same id. The 4 and the a are fixed digits, and 36 characters plus
    // the terminator fit the buffer.
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-a%03x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xfff),
                  static_cast<unsigned>(b >> 52), static_cast<unsigned long long>(b & 0xffffffffffffull));
    return text;
}

tasks::Task<void> ReleaseNextFrame() {
    co_await tasks::NextFrame();
    State().Join();
}

}  // namespace

void AppIdProvider::GetAppId(std::shared_ptr<AppIdProviderCallback> callback) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    ++state.requests;
    const Outcome outcome = state.outcome;
    // The request is counted even when no answer will follow.
    if (outcome == Outcome::Never || !callback) return;
    std::string text = state.text;
    if (outcome == Outcome::Id && text.empty()) text = MachineAppSetId();
    // The worker answers once the next frame lets it, and that frame waits for it: the
    // answer comes from another thread yet always at the same frame, so a headless run
    // stays a function of its frames.
    auto gate = std::make_shared<std::promise<void>>();
    std::shared_future<void> open = gate->get_future().share();
    state.gates.push_back(gate);
    state.workers.emplace_back([callback = std::move(callback), outcome, text = std::move(text), open] {
        open.wait();
        if (outcome == Outcome::Id)
            callback->onSuccess(text);
        else
            callback->onError(text);
    });
    // Waiting for a frame also keeps Join from taking this mutex while it is still held here.
    ReleaseNextFrame().Forget();
}

void AppIdProvider::Script(Outcome outcome, std::string text) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Look-ups already started keep the outcome and text they copied.
    state.outcome = outcome;
    state.text = std::move(text);
}

void AppIdProvider::Reset() { Script(Outcome::Id); }

int AppIdProvider::Requests() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.requests;
}

// Opens the gates at once instead of waiting for the next frame; a release still scheduled then
// finds nothing left.
void AppIdProvider::JoinAll() { State().Join(); }

}  // namespace sdk
