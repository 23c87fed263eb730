#pragma once

#include "packages/savesystem/Serializable.h"

#include <string_view>

namespace GameTime::Data {

/// One persistent countdown. Times are UTC seconds of the trusted clock; the count-down
/// runs between saved stamps, so time spent with the game closed is counted too.
class WaitProcess : public SaveSystem::Serializable<WaitProcess> {
public:
    static constexpr std::string_view SaveTypeName = "GameTime.Data.WaitProcess, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<WaitProcess>& m);

    /// Starts (or restarts) the countdown at `startDate` for `duration` seconds.
    void Run(double startDate, double duration);
    /// Over means 0 or less left; an over timer is no longer counted down.
    bool IsOver() const { return !(LeftTime > 0); }
    /// Counts a running countdown down to `now` from its last update. A clock set back
    /// (before the last update) counts as no time and keeps the stamp, so a countdown never
    /// grows. True only for the call that brings it to 0.
    bool CatchUp(double now);

    double StartDate = 0;
    double LastUpdateDate = 0;
    double FullTime = 0;
    double LeftTime = 0;
    bool Paused = false;
};

}  // namespace GameTime::Data
