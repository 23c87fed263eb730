/*
 * Decides whether a report type can move a quest at all, by comparing the runtime class of the
 * quest's goal with the one class registered for that type. The constructor fills the table and
 * Compare only reads it, so one call never affects the next. Only the class is looked at here;
 * whether the goal's planet, recipe or other target fits the report is the validators' question.
 */
#include "Meta/Quests/Services/QuestTypeToGoalComparer.h"

#include "Meta/Quests/Configs/Goals/BurnFuelQuestGoal.h"
#include "Meta/Quests/Configs/Goals/BuyPlanetQuestGoal.h"
#include "Meta/Quests/Configs/Goals/CoreResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/CraftResourceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/FlightDistanceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/IdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/LevelUpIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/MeltResourceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/MergeModuleQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenChestQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenRecipeQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenTalentQuestGoal.h"
#include "Meta/Quests/Configs/Goals/ResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/SellResourceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/SetModuleQuestGoal.h"
#include "Meta/Quests/Configs/Goals/SoftCurrencyMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartArcadeSessionQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Configs/Goals/StartSessionQuestGoal.h"

#include <typeinfo>

namespace Meta::Quests::Services {

using namespace Configs::Goals;

// A new report type needs a row here and a creator in QuestTargetValidatorFactory; without the row
// Compare answers false and logs nothing. The goal headers are included because typeid needs the
// complete class. If a key is repeated, the map keeps one row and drops the other silently.
QuestTypeToGoalComparer::QuestTypeToGoalComparer()
    : _goalClasses{{QuestType::BurnFuel, typeid(BurnFuelQuestGoal)},
                   {QuestType::CoreResourceMining, typeid(CoreResourceMiningQuestGoal)},
                   {QuestType::CraftResource, typeid(CraftResourceQuestGoal)},
                   {QuestType::FlightDistance, typeid(FlightDistanceQuestGoal)},
                   {QuestType::IdleResourceMining, typeid(IdleResourceMiningQuestGoal)},
                   {QuestType::LevelUpResourceMining, typeid(LevelUpIdleResourceMiningQuestGoal)},
                   {QuestType::MeltResource, typeid(MeltResourceQuestGoal)},
                   {QuestType::OpenChest, typeid(OpenChestQuestGoal)},
                   {QuestType::OpenRecipe, typeid(OpenRecipeQuestGoal)},
                   {QuestType::OpenTalent, typeid(OpenTalentQuestGoal)},
                   {QuestType::ResourceMining, typeid(ResourceMiningQuestGoal)},
                   {QuestType::SellResource, typeid(SellResourceQuestGoal)},
                   {QuestType::SetModule, typeid(SetModuleQuestGoal)},
                   {QuestType::SoftCurrency, typeid(SoftCurrencyMiningQuestGoal)},
                   {QuestType::StartArcadeSession, typeid(StartArcadeSessionQuestGoal)},
                   {QuestType::StartSession, typeid(StartSessionQuestGoal)},
                   {QuestType::StartIdleResourceMining, typeid(StartIdleResourceMiningQuestGoal)},
                   {QuestType::BuyPlanet, typeid(BuyPlanetQuestGoal)},
                   {QuestType::MergeModule, typeid(MergeModuleQuestGoal)}} {}

bool QuestTypeToGoalComparer::Compare(QuestType type, const Configs::QuestConfig& config) const {
    const auto goalClass = _goalClasses.find(type);
    // The goal must be checked before the next line, which dereferences it.
    if (goalClass == _goalClasses.end() || !config.goal) return false;
    // typeid on the dereferenced goal yields the class of the actual object, not the pointer's
    // declared type. A CraftResourceQuestGoal therefore matches QuestType::CraftResource and fails
    // for QuestType::MeltResource.
    return std::type_index(typeid(*config.goal)) == goalClass->second;
}

}  // namespace Meta::Quests::Services
