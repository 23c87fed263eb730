#include "Meta/Trophies/Services/TrophyService.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Trophies/Logs/TrophyLog.h"

namespace Meta::Trophies::Services {

using Logs::TrophyLog;

TrophyService::TrophyService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                             std::shared_ptr<const Configs::TrophiesConfig> config)
    : _profile(std::move(profile)), _config(std::move(config)) {
    if (!_profile) throw std::invalid_argument("TrophyService needs the profile");
    if (!_config) _config = std::make_shared<const Configs::TrophiesConfig>();
}

bool TrophyService::IsMaxLevel() const {
    // A track without levels has nowhere to go.
    const auto count = static_cast<int32_t>(_config->Levels.size());
    return count == 0 || _profile->TrophiesData().Level >= count - 1;
}

void TrophyService::AddExperience(int32_t experience) {
    if (IsMaxLevel()) {
        GameLogs::GameDebug::Log<TrophyLog>("Не удалось добавить опыт, так как достигнут максимальный уровень");
        return;
    }
    auto& data = _profile->TrophiesData();
    const Configs::TrophyDescriptor& current = _config->Levels[static_cast<std::size_t>(data.Level)];
    int32_t sum = data.Experience + experience;
    if (sum >= current.Experience) {
        data.Level = std::min(data.Level + 1, static_cast<int32_t>(_config->Levels.size()) - 1);
        data.TotalExperience += experience;
        data.OpenTrophy(current.Id);
        GameLogs::GameDebug::Log<TrophyLog>("Новый уровень: " + std::to_string(data.Level));
        _onLevelUp.Raise();
        sum -= current.Experience;
    }
    data.Experience = sum;
    GameLogs::GameDebug::Log<TrophyLog>("Добавлено опыта: " + std::to_string(experience) +
                                        " Текущий уровень: " + std::to_string(data.Level) +
                                        " Текущий опыт: " + std::to_string(data.Experience));
    _onExperienceUpdate.Raise();
}

void TrophyService::AddExperienceToBuffer(int32_t experience) {
    _profile->TrophiesData().ExperienceBuffer += experience;
}

void TrophyService::AddExperienceFromBuffer() {
    AddExperience(_profile->TrophiesData().ExperienceBuffer);
    _profile->TrophiesData().ExperienceBuffer = 0;
}

}  // namespace Meta::Trophies::Services
