/*
 * Moves the player along the trophy track and announces each change through events. Experience
 * comes in directly or through a buffer, reaching a level's threshold opens that level's trophy,
 * and CollectTrophy later marks it and returns its content. The state is written straight to the
 * profile's save data; the service itself holds only the config and the events.
 */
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
    // With five levels this is true from Level 4 on; >= also covers a saved level beyond the end
    // of the config.
    return count == 0 || _profile->TrophiesData().Level >= count - 1;
}

int32_t TrophyService::GetExperience() const { return _profile->TrophiesData().Experience; }

const Configs::TrophyDescriptor& TrophyService::GetCurrentLevel() const {
    // A negative saved level is read as 0, and one past the end gives the empty descriptor, so the
    // index stays in range.
    const auto level = static_cast<std::size_t>(std::max(_profile->TrophiesData().Level, 0));
    if (level >= _config->Levels.size()) return Configs::TrophyDescriptor::Empty();
    return _config->Levels[level];
}

const Configs::TrophyDescriptor& TrophyService::GetNextLevel() const {
    if (IsMaxLevel()) {
        GameLogs::GameDebug::LogWarning<TrophyLog>(
            "Попытка получить следующий уровень, когда достигнут максимальный уровень");
        return Configs::TrophyDescriptor::Empty();
    }
    // IsMaxLevel was false, so Level + 1 is at most the last index.
    return _config->Levels[static_cast<std::size_t>(_profile->TrophiesData().Level + 1)];
}

Configs::TrophyContent TrophyService::CollectTrophy(const std::string& id) {
    auto& data = _profile->TrophiesData();
    if (!data.IsTrophyAvailable(id)) {
        GameLogs::GameDebug::LogWarning<TrophyLog>("Попытка взять недоступный трофей: " + id);
        return {};
    }
    // Marked before the event is raised, so listeners that reread the track already find the
    // trophy collected.
    data.CollectTrophy(id);
    _onTrophyCollect.Raise(id);
    return _config->GetDescriptor(id).Content;
}

void TrophyService::AddExperience(int32_t experience) {
    if (IsMaxLevel()) {
        GameLogs::GameDebug::Log<TrophyLog>("Не удалось добавить опыт, так как достигнут максимальный уровень");
        return;
    }
    auto& data = _profile->TrophiesData();
    // Taken before Level changes, so the trophy opened below belongs to the level just completed,
    // not the new one. Example: at Level 2 with 80 experience and a threshold of 100, adding 50
    // gives 130; Level becomes 3, the trophy of Levels[2] opens and 30 is carried over.
    const Configs::TrophyDescriptor& current = _config->Levels[static_cast<std::size_t>(data.Level)];
    int32_t sum = data.Experience + experience;
    if (sum >= current.Experience) {
        data.Level = std::min(data.Level + 1, static_cast<int32_t>(_config->Levels.size()) - 1);
        data.TotalExperience += experience;
        data.OpenTrophy(current.Id);
        GameLogs::GameDebug::Log<TrophyLog>("Новый уровень: " + std::to_string(data.Level));
        // Level-up listeners run before the new experience is stored; those that need it should
        // wait for _onExperienceUpdate.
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
    // Only adds up: no level changes and no event is raised until AddExperienceFromBuffer runs.
    _profile->TrophiesData().ExperienceBuffer += experience;
}

void TrophyService::AddExperienceFromBuffer() {
    AddExperience(_profile->TrophiesData().ExperienceBuffer);
    _profile->TrophiesData().ExperienceBuffer = 0;
}

}  // namespace Meta::Trophies::Services
