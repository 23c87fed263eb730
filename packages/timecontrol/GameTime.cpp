/*
 * Adds the length of the running session to a total read from the preference store at start. The
 * session length is not counted up but worked out on demand, as the boot clock now minus the boot
 * clock at initialization. Each clock tick writes the sum back, yet the stored total is read into
 * the state just once per initialization, so these writes are not counted twice.
 */
#include "packages/timecontrol/GameTime.h"

#include "packages/common/Identity.h"
#include "packages/timecontrol/Platform.h"
#include "packages/timecontrol/TimeKeeper.h"
#include "platform/core/Event.h"
#include "platform/engine/Prefs.h"

#include <stdexcept>

namespace Ostrel::Time::Control {

namespace {

struct GameTimeState {
    std::shared_ptr<IPlatform> platform;
    std::unique_ptr<GameTimeData> storage;
    GameTime::Milliseconds totalPlayed{0};
    double sessionStart = 0;
    core::Subscription tick;
    bool initialized = false;
};

GameTimeState& State() {
    static GameTimeState state;
    return state;
}

}  // namespace

void GameTime::Initialize(std::shared_ptr<IPlatform> platform, engine::Prefs* prefs) {
    auto& s = State();
    if (s.initialized) return;
    engine::Prefs* store = prefs ? prefs : engine::Prefs::Current();
    if (!store) throw std::runtime_error("GameTime: no preference store to keep the play time in");
    if (!platform) {
        // The keeper has no platform until it is initialized, hence the second fallback.
        platform = TimeKeeper::GetPlatform();
        if (!platform) platform = Platform::Get();
    }
    s.platform = std::move(platform);
    s.storage = std::make_unique<GameTimeData>(*store, TotalPlayedKey());
    s.totalPlayed = s.storage->TotalPlayed();
    s.sessionStart = s.platform->BootClockSeconds();
    // The event belongs to the keeper's static state, so subscribing works even before the keeper
    // is initialized.
    s.tick = TimeKeeper::Tick().Subscribe([](std::chrono::seconds) {
        auto& st = State();
        if (st.storage) st.storage->SetTotalPlayed(TotalPlayed());
    });
    s.initialized = true;
}

void GameTime::Shutdown() {
    auto& s = State();
    s.tick.Reset();
    s.storage.reset();
    s.platform.reset();
    s.totalPlayed = Milliseconds(0);
    s.initialized = false;
}

bool GameTime::IsInitialized() { return State().initialized; }

GameTime::Milliseconds GameTime::SessionDuration() {
    auto& s = State();
    if (!s.initialized) return Milliseconds(0);
    const double seconds = s.platform->BootClockSeconds() - s.sessionStart;
    // A start of 100.0 and a reading of 102.5 give 2500 ms; a reading behind the start gives 0, so
    // the total never drops below the stored one.
    return Milliseconds(seconds > 0 ? seconds * 1000.0 : 0.0);
}

GameTime::Milliseconds GameTime::TotalPlayed() { return State().totalPlayed + SessionDuration(); }

std::string GameTime::TotalPlayedKey() {
    return Common::Identity::GetUniqueId("Ostrel.Time.Control.GameTime", "TotalPlayed", "");
}

GameTimeData* GameTime::Storage() { return State().storage.get(); }

}  // namespace Ostrel::Time::Control
