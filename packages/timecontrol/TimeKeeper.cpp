/*
 * Computes the time as a stored anchor plus seconds counted from frame deltas. The anchor is moved
 * by the boot clock at start and on focus, and by world-time answers in between. `Update` advances
 * the counter, starts a request once the sync interval is full and polls it; `ApplySync` then
 * drops the answer, holds it as suspect or hands it to `SyncTime`. All this shares one static
 * state, whose tick event is left alone by `Shutdown`, so its subscribers stay across a restart.
 */
#include "packages/timecontrol/TimeKeeper.h"

#include "packages/timecontrol/Platform.h"
#include "packages/timecontrol/TimeRequest.h"
#include "packages/timecontrol/WorldTimeConfig.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/core/Clock.h"
#include "platform/engine/Prefs.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Ostrel::Time::Control {

namespace {

constexpr const char* LogChannel = "time";

// An answer far behind the clock, kept with the boot seconds at its arrival so that a later answer
// can be compared after allowing for the time between them.
struct Suspect {
    int64_t unixTime;
    int boot;
};

struct KeeperState {
    std::shared_ptr<IPlatform> platform;
    std::unique_ptr<TimeData> storage;
    TimeKeeper::RequestFactory requestTime;
    TimeKeeper::UnixTimeRequest pending;
    std::optional<Suspect> suspect;
    core::Subscription focus;
    core::Event<std::chrono::seconds> tick;
    // Unscaled seconds not yet moved into the elapsed count; less than one refresh step remains
    // after each update.
    double refreshClock = 0;
    // Scaled seconds since the last request was started or finished.
    double syncClock = 0;
    bool skipNextDelta = false;
    bool initialized = false;
};

KeeperState& State() {
    static KeeperState state;
    return state;
}

// The factory returned for a disabled or unreadable configuration yields null requests, so the
// clock keeps running on its anchor without network sync. Otherwise one `TimeRequest` is shared by
// all calls of the factory.
TimeKeeper::RequestFactory DefaultRequestFactory(const std::string& address) {
    const auto none = [] { return TimeKeeper::UnixTimeRequest(); };
    if (address == WorldTimeConfig::Off) {
        core::Log(core::LogLevel::Info, LogChannel, "world time is off for this run");
        return none;
    }
    auto config = WorldTimeConfig::LoadDefault();
    if (!address.empty()) {
        // The asset still gives the time-out when it can be read.
        config = (config.IsSuccess() ? config.Result() : WorldTimeConfig{}).WithAddress(address);
    }
    if (!config.IsSuccess()) {
        core::Log(core::LogLevel::Error, LogChannel, "world time is off: " + config.Message());
        return none;
    }
    auto request = std::make_shared<TimeRequest>(config.Result());
    return [request] {
        core::Log(core::LogLevel::Info, LogChannel, "asking " + request->TimeUrl() + " for the world time");
        return request->RequestUnixTimeAsync();
    };
}

bool IsUsableDelta(double seconds) { return std::isfinite(seconds) && seconds > 0; }

}  // namespace

void TimeKeeper::Initialize() { Initialize(Options{}); }

void TimeKeeper::Initialize(Options options) {
    auto& s = State();
    if (s.initialized) return;
    engine::Prefs* prefs = options.prefs ? options.prefs : engine::Prefs::Current();
    if (!prefs) throw std::runtime_error("TimeKeeper: no preference store to keep the clock in");
    s.platform = options.platform ? std::move(options.platform) : Platform::Get();
    s.storage = std::make_unique<TimeData>(*prefs);
    s.requestTime =
        options.requestTime ? std::move(options.requestTime) : DefaultRequestFactory(options.worldTimeAddress);
    s.refreshClock = 0;
    s.syncClock = 0;
    s.skipNextDelta = false;
    s.suspect.reset();

    // Needs the storage and platform set above; without either it returns and sets no anchor.
    RestoreTime();
    s.focus = engine::Application::FocusChanged().Subscribe([](bool focused) {
        if (!focused) return;
        RestoreTime();
        // The first frame after a return spans the time away, which the re-anchor already counted.
        State().skipNextDelta = true;
    });
    s.initialized = true;
}

void TimeKeeper::Shutdown() {
    auto& s = State();
    // Cancelled before the pointer is dropped, because the flag cannot be reached from here
    // afterwards.
    if (s.pending) s.pending->Cancel();
    s.pending.reset();
    s.focus.Reset();
    s.requestTime = nullptr;
    s.storage.reset();
    s.platform.reset();
    s.suspect.reset();
    s.initialized = false;
}

bool TimeKeeper::IsInitialized() { return State().initialized; }

void TimeKeeper::Update(double unscaledDeltaSeconds, double scaledDeltaSeconds) {
    auto& s = State();
    if (!s.initialized) return;

    // Reading the flag also clears it, so a single frame is left out. The scaled delta is
    // untouched and still counts towards the sync interval.
    if (std::exchange(s.skipNextDelta, false)) unscaledDeltaSeconds = 0;
    if (IsUsableDelta(unscaledDeltaSeconds)) {
        s.refreshClock += unscaledDeltaSeconds;
        if (s.refreshClock >= TimeRefreshRate) {
            // The remainder carries over, so the counter keeps pace with real time
            // instead of losing part of a frame every second.
            const double whole = std::floor(s.refreshClock / TimeRefreshRate);
            // With 0.7 s held and a delta of 1.6 s the clock stands at 2.3: two seconds are
            // counted, 0.3 stays, and listeners get one tick of 2 s rather than two ticks.
            s.refreshClock -= whole * TimeRefreshRate;
            // Limits the step so that the elapsed count stops at the largest int instead of
            // overflowing; the comparison comes before the cast because `whole` may not fit an
            // int.
            const int room = std::numeric_limits<int>::max() - s.storage->Elapsed();
            const int step = whole >= room ? room : static_cast<int>(whole);
            s.storage->SetElapsed(s.storage->Elapsed() + step);
            s.tick.Raise(std::chrono::seconds(step));
            if (!s.initialized) return;  // a tick handler shut the clock down
        }
    }

    // The interval stands still while a request is in flight, so there is at most one, and the
    // next wait starts from its answer.
    if (!s.pending) {
        if (IsUsableDelta(scaledDeltaSeconds)) s.syncClock += scaledDeltaSeconds;
        if (s.syncClock >= TimeSyncRate) {
            s.syncClock = 0;
            if (s.requestTime) s.pending = s.requestTime();
            // Where time is the frame count, the answer lands in the frame that asked, however
            // long it took (the request's own time-out bounds the wait).
            if (s.pending && core::Clock::IsFrameDriven()) s.pending->Wait();
        }
    }
    // Checked in the same frame too, so an answer known at once lands at once.
    if (s.pending && s.pending->IsDone()) {
        // Copied by value, since `Result()` refers into the request that the next line lets go.
        const auto result = s.pending->Result();
        s.pending.reset();
        s.syncClock = 0;
        ApplySync(result);
    }
}

void TimeKeeper::ApplySync(const Common::OperationResult<int64_t>& result) {
    auto& s = State();
    if (!result.IsSuccess() || result.Result() <= 0) {
        // Offline is normal: keep the anchor and try again next interval.
        core::Log(core::LogLevel::Info, LogChannel, "world time unavailable: " + result.Message());
        return;
    }
    const int64_t answer = result.Result();
    const int boot = s.platform->TimeSinceLastBoot();
    // Applies to large backward moves alone; answers ahead of the clock or up to a day behind it
    // are accepted at once.
    if (answer < UtcUnixTime() - MaxBackwardJump) {
        // Both answers must have advanced like the boot clock. A suspect of 1000000 at boot 500
        // and an answer of 1000031 at boot 530 differ by 31 against 30, so they are 1 s apart and
        // confirm each other.
        const bool confirmed = s.suspect && std::llabs((answer - s.suspect->unixTime) -
                                                       (int64_t(boot) - s.suspect->boot)) <= ConfirmTolerance;
        if (!confirmed) {
            // An answer that does not confirm the earlier suspect replaces it and becomes the one
            // the next is compared with.
            s.suspect = Suspect{answer, boot};
            core::Log(core::LogLevel::Warning, LogChannel,
                      "world time " + std::to_string(answer) + " is far behind the clock " +
                          std::to_string(UtcUnixTime()) + "; kept the anchor until it is confirmed");
            return;
        }
    }
    // Any accepted answer clears the suspect, so an old one cannot confirm a later jump back.
    s.suspect.reset();
    SyncTime(answer, boot);
}

int64_t TimeKeeper::UtcUnixTime() {
    auto& s = State();
    if (!s.initialized) return core::Clock::DeviceUnixSeconds();
    return s.storage->LastSyncTime() + s.storage->Elapsed();
}

core::Event<std::chrono::seconds>& TimeKeeper::Tick() { return State().tick; }

void TimeKeeper::RestoreTime() {
    auto& s = State();
    if (!s.storage || !s.platform) return;
    const int boot = s.platform->TimeSinceLastBoot();
    const TimeData& data = *s.storage;
    // Without a readable boot time the stored anchor cannot be carried forward:
    // adding the whole uptime to it would push the clock far ahead.
    if (data.IsAfterReboot(boot) || !data.IsSynced() || !data.HasDeviceUpTime()) {
        // With no usable anchor the device date is taken until a later sync moves it.
        SyncTime(s.platform->DeviceUnixTime(), boot);
        return;
    }
    // An anchor of 1000 at boot 50, restored at boot 80, becomes 1030 at boot 80. The boot clock's
    // difference covers the counted seconds as well, so `Elapsed` is not added.
    SyncTime(data.LastSyncTime() + boot - data.DeviceUpTime(), boot);
}

void TimeKeeper::SyncTime(int64_t currentTime, int timeSinceLastBoot) {
    auto& s = State();
    if (!s.storage) return;
    s.storage->SetLastSyncTime(currentTime);
    s.storage->SetDeviceUpTime(timeSinceLastBoot);
    // `UtcUnixTime` adds this count to the anchor, so keeping it would count the same seconds
    // twice.
    s.storage->SetElapsed(0);
}

const std::shared_ptr<IPlatform>& TimeKeeper::GetPlatform() { return State().platform; }
TimeData* TimeKeeper::Storage() { return State().storage.get(); }
bool TimeKeeper::IsSyncing() { return static_cast<bool>(State().pending); }

}  // namespace Ostrel::Time::Control
