#include "RateUs/Data/RateUsData.h"

#include "packages/savesystem/Converters.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace RateUs::Data {

void RateUsData::DescribeMembers(SaveSystem::MemberTable<RateUsData>& m) {
    m.Add("isRateUsEnabled", &RateUsData::_isRateUsEnabled)
        .Add("shownCount", &RateUsData::_shownCount)
        .Add("nextDisplayTime", &RateUsData::_nextDisplayTime);
    m.Inherit<userprofile::ExtendedSaveable>();
}

void RateUsData::IncrementShownCount() {
    // Stays at the top instead of wrapping to a negative count.
    if (_shownCount < std::numeric_limits<int32_t>::max()) ++_shownCount;
}

void RateUsData::SetNextDisplayTime(double utcSeconds) {
    // A non-finite time could not be saved and would fail every later save of the record.
    if (!std::isfinite(utcSeconds)) throw std::invalid_argument("next display time must be a finite number");
    _nextDisplayTime = utcSeconds;
}

}  // namespace RateUs::Data
