#pragma once

#include "packages/savesystem/Serializable.h"

#include <string_view>

namespace GameTime {

/// One saved countdown: when it started, when it was last counted down, how long it
/// was started with and how long is left (0 or less: over). Times are UTC seconds.
class WaitProcess : public SaveSystem::Serializable<WaitProcess> {
public:
    static constexpr std::string_view SaveTypeName = "GameTime.WaitProcess, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<WaitProcess>& m) {
        m.Add("startDate", &WaitProcess::StartDate)
            .Add("lastUpdateDate", &WaitProcess::LastUpdateDate)
            .Add("fullTime", &WaitProcess::FullTime)
            .Add("leftTime", &WaitProcess::LeftTime)
            .Add("paused", &WaitProcess::Paused);
    }

    /// Restarts the countdown from `startDate` with `duration` seconds.
    void Run(double startDate, double duration) {
        StartDate = startDate;
        LastUpdateDate = startDate;
        FullTime = duration;
        LeftTime = duration;
    }

    double StartDate = 0;
    double LastUpdateDate = 0;
    double FullTime = 0;
    double LeftTime = 0;
    bool Paused = false;
};

}  // namespace GameTime
