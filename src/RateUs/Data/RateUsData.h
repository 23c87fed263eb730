#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/ExtendedSaveable.h"

#include <cstdint>
#include <string_view>

namespace RateUs::Data {

/// The rate-us popup's saved state: whether it may still be shown, how often it was
/// shown and when it may next appear (UTC seconds).
class RateUsData : public SaveSystem::Serializable<RateUsData, userprofile::ExtendedSaveable> {
public:
    static constexpr std::string_view SaveTypeName = "RateUs.Data.RateUsData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<RateUsData>& m);

    bool IsRateUsEnabled() const { return _isRateUsEnabled; }
    void SetRateUsEnabled(bool enabled) { _isRateUsEnabled = enabled; }
    int32_t ShownCount() const { return _shownCount; }
    void IncrementShownCount();
    double NextDisplayTime() const { return _nextDisplayTime; }
    void SetNextDisplayTime(double utcSeconds);

private:
    bool _isRateUsEnabled = true;
    int32_t _shownCount = 0;
    double _nextDisplayTime = 0;
};

}  // namespace RateUs::Data
