/*
 * Hands out the validator that decides whether a report of a given type concerns a quest. The
 * constructor registers one creator per type but builds no validator; GetValidator builds one when
 * its type is first asked for and keeps it in a second map. Later requests for that type get the
 * same object, which works because validators keep no state between calls.
 */
#include "Meta/Quests/Validators/QuestTargetValidatorFactory.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Quests/Logs/QuestsLogData.h"
#include "Meta/Quests/Validators/BurnFuelValidator.h"
#include "Meta/Quests/Validators/BuyPlanetValidator.h"
#include "Meta/Quests/Validators/CoreResourceMiningValidator.h"
#include "Meta/Quests/Validators/CraftResourceValidator.h"
#include "Meta/Quests/Validators/FlightDistanceValidator.h"
#include "Meta/Quests/Validators/IdleResourceMiningValidator.h"
#include "Meta/Quests/Validators/LevelUpResourceMiningValidator.h"
#include "Meta/Quests/Validators/MeltResourceValidator.h"
#include "Meta/Quests/Validators/MergeModuleValidator.h"
#include "Meta/Quests/Validators/OpenChestValidator.h"
#include "Meta/Quests/Validators/OpenRecipeValidator.h"
#include "Meta/Quests/Validators/OpenTalentValidator.h"
#include "Meta/Quests/Validators/ResourceMiningValidator.h"
#include "Meta/Quests/Validators/SellResourceValidator.h"
#include "Meta/Quests/Validators/SetModuleValidator.h"
#include "Meta/Quests/Validators/SoftCurrencyValidator.h"
#include "Meta/Quests/Validators/StartArcadeSessionValidator.h"
#include "Meta/Quests/Validators/StartIdleResourceMiningValidator.h"
#include "Meta/Quests/Validators/StartSessionValidator.h"
#include "Utils/ValueText.h"

namespace Meta::Quests::Validators {
namespace {

// Wraps the construction of one validator class in a function with a common signature, so that
// different classes fit in one map. The std::function return type turns the unique_ptr to the
// concrete class into one to the interface.
template <class TValidator>
std::function<std::unique_ptr<IQuestTargetValidator>()> Creator() {
    return [] { return std::make_unique<TValidator>(); };
}

}  // namespace

// The keys should stay in step with the table in QuestTypeToGoalComparer: a type that has a goal
// class there but no creator here makes GetValidator throw.
QuestTargetValidatorFactory::QuestTargetValidatorFactory()
    : _creators{{QuestType::BurnFuel, Creator<BurnFuelValidator>()},
                {QuestType::CoreResourceMining, Creator<CoreResourceMiningValidator>()},
                {QuestType::CraftResource, Creator<CraftResourceValidator>()},
                {QuestType::FlightDistance, Creator<FlightDistanceValidator>()},
                {QuestType::IdleResourceMining, Creator<IdleResourceMiningValidator>()},
                {QuestType::LevelUpResourceMining, Creator<LevelUpResourceMiningValidator>()},
                {QuestType::MeltResource, Creator<MeltResourceValidator>()},
                {QuestType::OpenChest, Creator<OpenChestValidator>()},
                {QuestType::OpenRecipe, Creator<OpenRecipeValidator>()},
                {QuestType::OpenTalent, Creator<OpenTalentValidator>()},
                {QuestType::ResourceMining, Creator<ResourceMiningValidator>()},
                {QuestType::SellResource, Creator<SellResourceValidator>()},
                {QuestType::SetModule, Creator<SetModuleValidator>()},
                {QuestType::SoftCurrency, Creator<SoftCurrencyValidator>()},
                {QuestType::StartArcadeSession, Creator<StartArcadeSessionValidator>()},
                {QuestType::StartSession, Creator<StartSessionValidator>()},
                {QuestType::StartIdleResourceMining, Creator<StartIdleResourceMiningValidator>()},
                {QuestType::BuyPlanet, Creator<BuyPlanetValidator>()},
                {QuestType::MergeModule, Creator<MergeModuleValidator>()}} {}

// The factory keeps ownership, so the reference must not outlive it. Adding validators for other
// types leaves earlier references valid, because std::map does not move its elements.
const IQuestTargetValidator& QuestTargetValidatorFactory::GetValidator(QuestType type) {
    if (const auto made = _validators.find(type); made != _validators.end()) return *made->second;
    const auto creator = _creators.find(type);
    // The throw comes before anything is stored, so a failed request leaves both maps unchanged
    // and a repeat fails the same way.
    if (creator == _creators.end())
        throw GameLogs::GameDebug::ThrowException<Logs::QuestsLogData>("There is no validator for quest type " +
                                                                       Utils::ValueText::Of(type));
    // The creator runs before the result is stored; emplace returns an iterator and a flag, and
    // first->second is the stored pointer.
    return *_validators.emplace(type, creator->second()).first->second;
}

}  // namespace Meta::Quests::Validators
