#include "GameTime/Data/WaitProcess.h"

#include "packages/savesystem/Converters.h"

namespace GameTime::Data {

void WaitProcess::DescribeMembers(SaveSystem::MemberTable<WaitProcess>& m) {
    m.Add("StartDate", &WaitProcess::StartDate)
        .Add("LastUpdateDate", &WaitProcess::LastUpdateDate)
        .Add("FullTime", &WaitProcess::FullTime)
        .Add("LeftTime", &WaitProcess::LeftTime)
        .Add("Paused", &WaitProcess::Paused);
}

void WaitProcess::Run(double startDate, double duration) {
    StartDate = startDate;
    LastUpdateDate = startDate;
    FullTime = duration;
    LeftTime = duration;
}

}  // namespace GameTime::Data
