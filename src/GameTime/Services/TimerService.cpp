#include "GameTime/Services/TimerService.h"

#include "packages/savesystem/DataContainer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace GameTime::Services {

using Data::TimersSaveData;
using Data::WaitProcess;

TimerService::TimerService(SaveSystem::DataContainer& container, std::shared_ptr<TimeService> time)
    : TimerService(container.Get<TimersSaveData>(), std::move(time)) {}

TimerService::TimerService(std::shared_ptr<TimersSaveData> save, std::shared_ptr<TimeService> time)
    : _save(std::move(save)), _time(std::move(time)) {
    if (!_save || !_time) throw std::invalid_argument("TimerService needs the timers data and the time service");
}

void TimerService::Run(const std::string& id, float duration) {
    // A non-finite time left could not be saved and would fail every later save of the timers.
    if (!std::isfinite(duration))
        throw std::invalid_argument("timer '" + id + "': the duration must be a finite number");
    _save->GetTimer(id).Run(_time->GetUtcNowTimeInSeconds(), duration);
}

void TimerService::Pause(const std::string& id, bool pause) { _save->GetTimer(id).Paused = pause; }

void TimerService::Stop(const std::string& id) { _save->GetTimer(id).LeftTime = 0; }

void TimerService::Remove(const std::string& id) { _save->RemoveTimer(id); }

bool TimerService::IsRunning(const std::string& id) { return !_save->GetTimer(id).IsOver(); }

std::shared_ptr<WaitProcess> TimerService::GetInfo(const std::string& id) {
    _save->GetTimer(id);
    return _save->FindTimer(id);
}

const TimersSaveData::TimerMap& TimerService::GetRunning() const { return _save->Timers(); }

void TimerService::Tick() { UpdateTimers(); }

void TimerService::UpdateTimers() {
    // A handler that ticks the service again would overwrite the snapshot being walked.
    if (_passing) return;
    _passing = true;
    struct EndPass {
        TimerService& self;
        std::size_t& count;
        ~EndPass() {
            // Drop the references so a removed timer does not live on until the next pass.
            for (std::size_t i = 0; i < count; ++i) self._pass[i].second.reset();
            self._passing = false;
        }
    };
    std::size_t n = 0;
    EndPass end{*this, n};

    const double now = _time->GetUtcNowTimeInSeconds();

    const auto& timers = _save->Timers();
    _pass.resize(timers.size());
    for (const auto& [id, timer] : timers) {
        _pass[n].first = id;  // reuses the string's buffer
        _pass[n].second = timer;
        ++n;
    }

    for (std::size_t i = 0; i < n; ++i) {
        const std::string& id = _pass[i].first;
        WaitProcess* timer = _pass[i].second.get();
        // A handler earlier in this pass may have removed or replaced it.
        if (!timer || _save->FindTimer(id).get() != timer) continue;
        if (timer->Paused || timer->IsOver()) continue;

        // Kept to float like the durations; a value beyond float range (a damaged save)
        // is capped instead of overflowing the conversion, a NaN ends the timer.
        const double raw = timer->LeftTime - (now - timer->LastUpdateDate);
        const float left = raw > 0 ? static_cast<float>(std::min(raw, static_cast<double>(FLT_MAX))) : 0.f;
        timer->LastUpdateDate = now;
        timer->LeftTime = left;
        if (left == 0.f) OnTimerOver.Raise(id);
    }
}

}  // namespace GameTime::Services
