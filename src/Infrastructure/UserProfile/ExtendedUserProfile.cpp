/*
 * Connects the profile to the save container and to a clock cut down to 32-bit seconds. The
 * constructor fetches each record once and keeps the pointers that the header's forwarders use.
 * Talents are mapped here onto counted inventory items.
 */
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include "GameTime/Services/TimeService.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Infrastructure::UserProfile {

namespace {

// Rejects null up front because the returned lambda calls the service unchecked. The lambda owns a
// share of it, keeping it alive as long as the clock.
userprofile::UserProfile::Clock TrustedClock(std::shared_ptr<GameTime::Services::TimeService> time) {
    if (!time) throw std::invalid_argument("ExtendedUserProfile needs the time service");
    return [time = std::move(time)] {
        // Whole seconds, clamped: the profile stores 32-bit stamps.
        const double now = std::floor(time->GetUtcNowTimeInSeconds());
        constexpr double lo = std::numeric_limits<std::int32_t>::min();
        constexpr double hi = std::numeric_limits<std::int32_t>::max();
        // Written as a negation so that NaN lands here too. Both range checks must precede the
        // cast, which is undefined for values outside the range: 3000000000 returns 2147483647
        // instead.
        if (!(now >= lo)) return std::numeric_limits<std::int32_t>::min();
        if (now > hi) return std::numeric_limits<std::int32_t>::max();
        return static_cast<std::int32_t>(now);
    };
}

}  // namespace

ExtendedUserProfile::ExtendedUserProfile(std::shared_ptr<SaveSystem::DataContainer> container,
                                         std::shared_ptr<GameTime::Services::TimeService> time)
    : ExtendedUserProfile(std::move(container), TrustedClock(std::move(time))) {}

ExtendedUserProfile::ExtendedUserProfile(std::shared_ptr<SaveSystem::DataContainer> container, Clock clock)
    : userprofile::UserProfile(std::move(container), std::move(clock)) {
    auto& data = GetDataContainer();
    // This order is the order of the files on a first start and of every save.
    _metaData = data.Get<Meta::Data::MetaData>();
    _rateUsData = data.Get<RateUs::Data::RateUsData>();
    _timersData = data.Get<GameTime::Data::TimersSaveData>();
    _analyticsData = data.Get<Analytics::Data::AnalyticsData>();
    auto& flags = GetPlayerData().BooleanFields();
    // Added as true only when missing, so a saved value is kept.
    if (!flags.HasField(LevelFinishIsSentField)) flags.AddField(LevelFinishIsSentField, true);
    _levelFinishIsSent = flags.GetField(LevelFinishIsSentField);
    _userInventory = &GetInventory();
}

bool ExtendedUserProfile::IsAbleToUseShuttleSlots() const {
    return _metaData->ShuttleSlotsCount() > 0 && !_metaData->CompletedPlanetIds().empty();
}

bool ExtendedUserProfile::TryAddTalent(const std::string& talentId) {
    // The count is a level index, not a quantity: three calls for a new id leave 0, then 1, then
    // 2.
    if (HasTalent(talentId))
        TryUpdateItemByCategory(SkillsCategory, talentId, 1);
    else
        AddItemByCategory(SkillsCategory, talentId, 0);
    return true;
}

bool ExtendedUserProfile::HasTalent(const std::string& talentId) { return HasItemByCategory(SkillsCategory, talentId); }

// A result of 0 fits both a first-level talent and an absent one; HasTalent tells them apart.
double ExtendedUserProfile::GetTalentLevelIndex(const std::string& talentId) {
    return GetItemCountByCategory(SkillsCategory, talentId);
}

std::vector<std::string> ExtendedUserProfile::GetOpenedTalents() { return GetItemsByCategory(SkillsCategory); }

int32_t ExtendedUserProfile::GetTalentCount() { return static_cast<int32_t>(GetOpenedTalents().size()); }

void ExtendedUserProfile::IncreaseSessionStartQuestsProgressValue() {
    // The counter grows before the event, so handlers read the new value.
    _metaData->IncreaseSessionStartQuestsProgressValue();
    _onIncreaseSessionStartQuestsProgressValue.Raise();
}

}  // namespace Infrastructure::UserProfile
