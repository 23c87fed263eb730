#pragma once

#include "GameTime/Data/TimersSaveData.h"
#include "GameTime/Data/WaitProcess.h"
#include "GameTime/Services/TimeService.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SaveSystem {
class DataContainer;
}

namespace GameTime::Services {

/// Named countdowns kept in the player's save (`TimersSaveData`), counted down against
/// the trusted clock once per frame; `OnTimerOver` announces each one once when it
/// reaches zero, also when it ran out while the game was closed. Main thread only.
class TimerService : public di::ITickable {
public:
    using Interfaces = di::Interfaces<>;
    // The container holds the one TimersSaveData instance the profile also hands out.
    using Inject = di::Args<SaveSystem::DataContainer&, std::shared_ptr<TimeService>>;

    TimerService(SaveSystem::DataContainer& container, std::shared_ptr<TimeService> time);
    TimerService(std::shared_ptr<Data::TimersSaveData> save, std::shared_ptr<TimeService> time);

    /// Starts or restarts `id` now for `duration` seconds (keeps its paused flag).
    /// Throws std::invalid_argument for a non-finite duration.
    void Run(const std::string& id, float duration);
    /// Sets the paused flag, adding the timer when it is missing. A paused timer keeps its
    /// last stamp, so the paused span is counted off at the first pass after unpausing.
    void Pause(const std::string& id, bool pause);
    /// Ends the timer (0 left) without raising OnTimerOver, adding it when missing.
    void Stop(const std::string& id);
    /// Removes the timer when present.
    void Remove(const std::string& id);
    /// True when the timer has time left. Adds an empty (over) timer when it is missing,
    /// like every other operation by id.
    bool IsRunning(const std::string& id);
    /// The timer's saved record, added with every field zero when it is missing; never
    /// null. Changes to its fields are kept and saved.
    std::shared_ptr<Data::WaitProcess> GetInfo(const std::string& id);
    /// Every timer, in the save's order.
    const Data::TimersSaveData::TimerMap& GetRunning() const;

    /// Raised with the id of a timer that has just reached zero. Handlers may start,
    /// stop, add or remove timers: the pass walks a snapshot of the timers.
    core::Event<const std::string&> OnTimerOver;

    /// The per-frame count-down (UpdateTimers).
    void Tick() override;

private:
    void UpdateTimers();

    std::shared_ptr<Data::TimersSaveData> _save;
    std::shared_ptr<TimeService> _time;
    // Reused between passes so a steady frame allocates nothing.
    std::vector<std::pair<std::string, std::shared_ptr<Data::WaitProcess>>> _pass;
    bool _passing = false;
};

}  // namespace GameTime::Services
