#pragma once

#include <cstdint>
#include <string>

namespace Meta::Quests::Services {

/// The rewards that only a scene's services can grant: chests, shuttles, resources and
/// trophy experience. The scene that lets the player claim rewards registers one with
/// QuestRewardService while it lives.
class IQuestRewardReceiver {
public:
    virtual ~IQuestRewardReceiver() = default;
    virtual void CreateChest(const std::string& chestId) = 0;
    virtual void AddShuttle(int32_t stars) = 0;
    virtual void AddResource(const std::string& itemId, double amount) = 0;
    virtual void AddTrophyExperience(int32_t experience) = 0;
};

}  // namespace Meta::Quests::Services
