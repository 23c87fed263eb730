/*
 * Runs the validator of each quest type, and the comparer of types with goals, against one table
 * of goals. A row pairs a type with a function that makes its goal, concrete or not, and with the
 * error expected when a report lacks a usable value. The validator tests take their expectations
 * from that error: a null one marks a type that accepts whatever it is given. The comparer test
 * reuses the table to set each type against each goal class.
 */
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
#include "Meta/Quests/Services/QuestTypeToGoalComparer.h"
#include "Meta/Quests/Validators/QuestTargetValidatorFactory.h"
#include "Utils/EnumTable.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Meta::Quests::Configs::Goals;
using Meta::Modules::Data::ModuleCategory;
using Meta::Quests::QuestType;
using Meta::Quests::Configs::QuestConfig;
using Meta::Quests::Data::IntArrayArguments;
using Meta::Quests::Data::QuestArguments;
using Meta::Quests::Data::StringArrayArguments;

using MakeGoal = std::function<std::shared_ptr<QuestGoal>(bool concrete)>;

// For goals without an id to match: the concrete flag is ignored and both calls give the same kind
// of goal.
template <class G>
MakeGoal Always() {
    return [](bool) { return std::make_shared<G>(); };
}

// A goal on "x_1" (concrete or not).
template <class G>
MakeGoal On(bool G::*flag, std::string G::*id) {
    // The member pointers are captured by value because the returned function is called long after
    // On has returned. Every call makes a new goal, so no row can see what another check did to
    // its goal.
    return [=](bool concrete) {
        auto goal = std::make_shared<G>();
        (*goal).*flag = concrete;
        (*goal).*id = "x_1";
        return goal;
    };
}

// The goal is the only part that differs between the configs here, so a difference in a
// validator's or the comparer's answer comes from it.
QuestConfig ConfigOf(std::shared_ptr<QuestGoal> goal) {
    QuestConfig config;
    config.id = "q";
    config.goal = std::move(goal);
    return config;
}

// The result of Find is dereferenced unchecked, so this takes only types the enum table holds. The
// made-up type 42 used further down must not be passed here.
std::string Name(QuestType type) { return std::string(*Utils::EnumTable<QuestType>::Get().Find(type)); }

// One quest type with what its validator needs and says. The missing field decides the expected
// results too, so a wrong null there changes what several checks ask for.
struct Row {
    QuestType type;
    MakeGoal goal;
    // The error of a report without a value; none for the types that count every report.
    const char* missing;
};

// The texts are compared in full, with a "[QUESTS]" prefix added by the test. They do not follow
// one pattern: the craft and melt rows match on a recipe id, yet their text speaks of a collected
// resource id.
std::vector<Row> Rows() {
    return {
        {QuestType::BurnFuel, Always<BurnFuelQuestGoal>(), nullptr},
        {QuestType::CoreResourceMining,
         On(&CoreResourceMiningQuestGoal::isOnConcretePlanet, &CoreResourceMiningQuestGoal::planetId),
         "CoreResourceMiningValidator - Not found planet id!"},
        {QuestType::CraftResource, On(&CraftResourceQuestGoal::isConcreteRecipeId, &CraftResourceQuestGoal::recipeId),
         "CraftResourceValidator - Not found collected resource id!"},
        {QuestType::FlightDistance, Always<FlightDistanceQuestGoal>(), nullptr},
        {QuestType::IdleResourceMining,
         On(&IdleResourceMiningQuestGoal::isConcreteItem, &IdleResourceMiningQuestGoal::itemId),
         "IdleResourceMiningValidator - Not found collected resource id!"},
        {QuestType::LevelUpResourceMining,
         On(&LevelUpIdleResourceMiningQuestGoal::isOnConcretePlanet, &LevelUpIdleResourceMiningQuestGoal::planetId),
         "LevelUpResourceMiningValidator - Not found planet id!"},
        {QuestType::MeltResource, On(&MeltResourceQuestGoal::isConcreteRecipeId, &MeltResourceQuestGoal::recipeId),
         "MeltResourceValidator - Not found collected resource id!"},
        {QuestType::OpenChest, On(&OpenChestQuestGoal::isConcreteChest, &OpenChestQuestGoal::chestId),
         "OpenChestValidator - Not found chest id!"},
        {QuestType::OpenRecipe, On(&OpenRecipeQuestGoal::isConcreteRecipe, &OpenRecipeQuestGoal::recipeId),
         "OpenRecipeValidator - Not found recipe id!"},
        {QuestType::OpenTalent, On(&OpenTalentQuestGoal::isConcreteTalent, &OpenTalentQuestGoal::talentId),
         "OpenTalentValidator - Not found talent id!"},
        {QuestType::ResourceMining, On(&ResourceMiningQuestGoal::isConcreteItem, &ResourceMiningQuestGoal::itemId),
         "ResourceMiningValidator - Not found collected resource id!"},
        {QuestType::SellResource, On(&SellResourceQuestGoal::isConcreteItem, &SellResourceQuestGoal::itemId),
         "SellResourceValidator - Not found collected resource id!"},
        {QuestType::SetModule,
         [](bool concrete) {
             // Written out rather than made by On, because this goal matches on an enum value and
             // On can set only a string member.
             auto goal = std::make_shared<SetModuleQuestGoal>();
             goal->isConcreteType = concrete;
             goal->moduleType = ModuleCategory::Fuel;
             return goal;
         },
         "SetModuleValidator - Not found module type!"},
        {QuestType::SoftCurrency, Always<SoftCurrencyMiningQuestGoal>(), nullptr},
        {QuestType::StartArcadeSession,
         On(&StartArcadeSessionQuestGoal::isConcretePlanet, &StartArcadeSessionQuestGoal::planetId),
         "StartArcadeSessionValidator - Not found planet id!"},
        {QuestType::StartSession, Always<StartSessionQuestGoal>(), nullptr},
        {QuestType::StartIdleResourceMining,
         On(&StartIdleResourceMiningQuestGoal::isConcretePlanet, &StartIdleResourceMiningQuestGoal::planetId),
         "StartIdleResourceMiningValidator - Not found planet id!"},
        {QuestType::BuyPlanet, On(&BuyPlanetQuestGoal::isOnConcretePlanet, &BuyPlanetQuestGoal::planetId),
         "BuyPlanetValidator - Not found planet id!"},
        {QuestType::MergeModule, On(&MergeModuleQuestGoal::isConcreteModule, &MergeModuleQuestGoal::moduleId),
         "MergeModuleValidator - Not found module id!"},
    };
}

TEST(QuestTargetValidators, EachTypeCountsEveryReportOrOnlyItsOwnId) {
    const auto rows = Rows();
    // A dropped row would otherwise go unnoticed, as the loops just run over what is there. A new
    // quest type needs a row above and a higher number here.
    ASSERT_EQ(rows.size(), 19u) << "every quest type";
    Meta::Quests::Validators::QuestTargetValidatorFactory factory;
    for (const auto& row : rows) {
        // The module type is reported as a number and every other value as text, so this one row
        // needs arguments of the other kind throughout.
        const bool byCategory = row.type == QuestType::SetModule;
        // The matching report: "x_1" is the id that On writes into the goal, and 1 is the number
        // of ModuleCategory::Fuel, which the module row sets.
        const QuestArguments same = byCategory ? QuestArguments(IntArrayArguments{{1}})  // Fuel
                                               : QuestArguments(StringArrayArguments{{"x_1"}});
        // A well-formed value that differs from the goal's. It passes a goal that is not concrete
        // and fails a concrete one.
        const QuestArguments other =
            byCategory ? QuestArguments(IntArrayArguments{{0}}) : QuestArguments(StringArrayArguments{{"x_2"}});
        // A value of the other kind is no value for the validator.
        const QuestArguments wrongKind =
            byCategory ? QuestArguments(StringArrayArguments{{"1"}}) : QuestArguments(IntArrayArguments{{1}});
        // Types that count every report must also accept the empty and wrong-kind arguments below,
        // so most expectations compare with this flag instead of a fixed answer.
        const bool countsAll = row.missing == nullptr;
        const auto& validator = factory.GetValidator(row.type);
        const std::string name = Name(row.type);

        // The capture spans all the calls of a row, so the errors add up and the order of the
        // checks matters: those that must log nothing come first.
        Tests::LogCapture log;
        EXPECT_TRUE(validator.Validate(ConfigOf(row.goal(false)), other)) << name << ": not concrete";
        EXPECT_TRUE(validator.Validate(ConfigOf(row.goal(true)), same)) << name << ": same id";
        // For OpenTalent a goal on "x_1" with a report of "x_2" gives false, while BurnFuel gives
        // true for the same report.
        EXPECT_EQ(validator.Validate(ConfigOf(row.goal(true)), other), countsAll) << name << ": other id";
        // A value that does not match is an ordinary refusal and logs no error; only a missing one
        // does.
        EXPECT_TRUE(log.Errors().empty()) << name;

        // The goal is not concrete here, so no id would be compared, and still the report is
        // refused. A validator has to look for the value before it looks at the flag.
        EXPECT_EQ(validator.Validate(ConfigOf(row.goal(false)), QuestArguments{}), countsAll)
            << name << ": no argument";
        // A list of the right kind with nothing in it counts as missing, so the first element may
        // not be read unchecked.
        EXPECT_EQ(validator.Validate(ConfigOf(row.goal(true)), QuestArguments(StringArrayArguments{})), countsAll)
            << name << ": an empty list";
        EXPECT_EQ(validator.Validate(ConfigOf(row.goal(false)), wrongKind), countsAll) << name << ": wrong kind";
        if (countsAll) {
            EXPECT_TRUE(log.Errors().empty()) << name;
        } else {
            const std::string error = std::string("[QUESTS]") + row.missing;
            // One error for each of the three calls above: no argument, an empty list and the
            // wrong kind. A validator that logged twice, or stayed silent once, would fail here.
            EXPECT_EQ(log.Errors(), (std::vector<std::string>{error, error, error})) << name;
        }
        // A goal of another class is never this type's quest.
        if (!countsAll) EXPECT_FALSE(validator.Validate(ConfigOf(std::make_shared<BurnFuelQuestGoal>()), same)) << name;
    }
}

TEST(QuestTargetValidators, AreMadeOncePerTypeAndReused) {
    Meta::Quests::Validators::QuestTargetValidatorFactory factory;
    // Only the address is kept. It stays comparable because the factory holds on to its
    // validators, and later requests must not move them.
    const auto* first = &factory.GetValidator(QuestType::OpenTalent);
    EXPECT_EQ(&factory.GetValidator(QuestType::OpenTalent), first);
    EXPECT_NE(static_cast<const void*>(&factory.GetValidator(QuestType::OpenRecipe)), static_cast<const void*>(first));
    // 42 is no quest type. The factory answers with an exception and not with a validator that
    // refuses everything.
    EXPECT_THROW(factory.GetValidator(static_cast<QuestType>(42)), std::runtime_error);
}

// Each goal is compared with all 19 types, 361 pairs in all, and just the 19 pairs of a type with
// its own goal may match. This catches two types sharing a goal class as well as a type that
// matches nothing.
TEST(QuestTypeToGoalComparer, MatchesEachTypeWithExactlyItsGoalClass) {
    const auto rows = Rows();
    Meta::Quests::Services::QuestTypeToGoalComparer comparer;
    for (const auto& row : rows) {
        const QuestConfig config = ConfigOf(row.goal(true));
        for (const auto& other : rows)
            EXPECT_EQ(comparer.Compare(other.type, config), other.type == row.type)
                << Name(other.type) << " against the goal of " << Name(row.type);
    }
    // A config without a goal is a plain mismatch, so the comparer has to cope with an empty
    // pointer.
    EXPECT_FALSE(comparer.Compare(QuestType::BurnFuel, QuestConfig{})) << "no goal";
    // Unlike the validator factory, the comparer gives false for an unknown type and does not
    // throw.
    EXPECT_FALSE(comparer.Compare(static_cast<QuestType>(42), ConfigOf(std::make_shared<BurnFuelQuestGoal>())));
}

}  // namespace
