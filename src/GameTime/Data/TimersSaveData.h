#pragma once

#include "GameTime/Data/WaitProcess.h"
#include "packages/savesystem/OrderedDictionary.h"
#include "packages/savesystem/SaveableBase.h"
#include "packages/savesystem/Serializable.h"

#include <memory>
#include <string>
#include <string_view>

namespace GameTime::Data {

/// The saved persistent timers by id, in the order they were first started.
class TimersSaveData : public SaveSystem::Serializable<TimersSaveData, SaveSystem::SaveableBase> {
public:
    using TimerMap = SaveSystem::OrderedDictionary<std::string, std::shared_ptr<WaitProcess>>;

    static constexpr std::string_view SaveTypeName = "GameTime.Data.TimersSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<TimersSaveData>& m);

    /// The timer of `id`, added with every field zero when there is none.
    WaitProcess& GetTimer(const std::string& id);
    /// The timer of `id`, or null; never adds one.
    std::shared_ptr<WaitProcess> FindTimer(const std::string& id) const;
    /// Removes the timer when present.
    void RemoveTimer(const std::string& id);

    const TimerMap& Timers() const { return _timers; }

private:
    TimerMap _timers;
};

}  // namespace GameTime::Data
