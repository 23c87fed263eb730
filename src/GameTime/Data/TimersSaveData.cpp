#include "GameTime/Data/TimersSaveData.h"

#include "packages/savesystem/Converters.h"

namespace GameTime::Data {

void TimersSaveData::DescribeMembers(SaveSystem::MemberTable<TimersSaveData>& m) {
    m.Add("Timers", &TimersSaveData::_timers);
}

WaitProcess& TimersSaveData::GetTimer(const std::string& id) {
    auto& timer = _timers[id];
    // A file may hold null for a timer; treat it like a missing one.
    if (!timer) timer = std::make_shared<WaitProcess>();
    return *timer;
}

std::shared_ptr<WaitProcess> TimersSaveData::FindTimer(const std::string& id) const {
    auto it = _timers.find(id);
    return it == _timers.end() ? nullptr : it->second;
}

void TimersSaveData::RemoveTimer(const std::string& id) { _timers.erase(id); }

}  // namespace GameTime::Data
