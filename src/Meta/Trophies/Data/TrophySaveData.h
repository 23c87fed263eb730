#pragma once

#include "packages/savesystem/Serializable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Meta::Trophies::Data {

/// The trophy track: the level the player stands in, its experience, the experience
/// earned in a run and not yet applied, and the opened and collected trophies.
class TrophySaveData : public SaveSystem::Serializable<TrophySaveData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.Trophies.Data.TrophySaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<TrophySaveData>& m);

    void OpenTrophy(const std::string& id) { AddOnce(OpenedTrophies, id); }
    void CollectTrophy(const std::string& id) { AddOnce(CollectedTrophies, id); }
    bool IsTrophyOpened(const std::string& id) const { return Holds(OpenedTrophies, id); }
    bool IsTrophyCollected(const std::string& id) const { return Holds(CollectedTrophies, id); }
    bool IsTrophyAvailable(const std::string& id) const { return IsTrophyOpened(id) && !IsTrophyCollected(id); }

    int32_t Level = 0;
    int32_t Experience = 0;
    int32_t ExperienceBuffer = 0;
    int32_t TotalExperience = 0;
    std::vector<std::string> OpenedTrophies;
    std::vector<std::string> CollectedTrophies;

private:
    static bool Holds(const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    static void AddOnce(std::vector<std::string>& list, const std::string& id) {
        if (!Holds(list, id)) list.push_back(id);
    }
};

}  // namespace Meta::Trophies::Data
