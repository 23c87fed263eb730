/*
 * Describes a countdown's saved fields and moves it forward by the time between its last stamp and
 * now.
 */
#include "GameTime/Data/WaitProcess.h"

#include "packages/savesystem/Converters.h"

#include <algorithm>

namespace GameTime::Data {

void WaitProcess::DescribeMembers(SaveSystem::MemberTable<WaitProcess>& m) {
    m.Add("StartDate", &WaitProcess::StartDate)
        .Add("LastUpdateDate", &WaitProcess::LastUpdateDate)
        .Add("FullTime", &WaitProcess::FullTime)
        .Add("LeftTime", &WaitProcess::LeftTime)
        .Add("Paused", &WaitProcess::Paused);
}

// Paused is left as it was, so restarting a paused countdown does not resume it.
void WaitProcess::Run(double startDate, double duration) {
    StartDate = startDate;
    LastUpdateDate = startDate;
    FullTime = duration;
    LeftTime = duration;
}

bool WaitProcess::CatchUp(double now) {
    if (IsOver()) return false;
    const double elapsed = now - LastUpdateDate;
    // Written so that a NaN difference also returns here, before it can reach the stamp or
    // LeftTime.
    if (!(elapsed > 0)) return false;
    LastUpdateDate = now;
    LeftTime = std::max(0.f, static_cast<float>(LeftTime) - static_cast<float>(elapsed));
    return LeftTime == 0;
}

}  // namespace GameTime::Data
