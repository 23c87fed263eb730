/*
 * Wires a ChestService to the modules world with a small chest database, and puts its time and its
 * luck in the test's hands. The database holds two chests whose groups have one content each. The
 * service gets them together with quest and analytics commands, then a clock and a random source
 * that read the fields of the world. A test therefore changes now or fills randoms before the call
 * that should see them.
 */
#pragma once

#include "Analytics/Commands/ChestOpenEvent.h"
#include "Meta/Chests/Configs/ChestDatabase.h"
#include "Meta/Chests/Data/ChestSaveData.h"
#include "Meta/Chests/Data/DropResult.h"
#include "Meta/Chests/Services/ChestService.h"
#include "tests/src/Meta/Modules/ModulesWorld.h"
#include "tests/src/Meta/Quests/QuestCommands.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

namespace ChestTests {

using Meta::Chests::ContentType;
using Meta::Chests::RarityId;
using Meta::Chests::TierId;
using Meta::Chests::Configs::ChestConfig;
using Meta::Chests::Configs::ChestContent;
using Meta::Chests::Configs::ChestDatabase;
using Meta::Chests::Data::DropResult;
using Meta::Chests::Services::ChestService;

inline ChestContent Soft(int32_t amount) {
    ChestContent c;
    c.contentType = ContentType::Soft;
    c.SoftCurrencyAmount = amount;
    return c;
}
inline ChestContent Hard(int32_t amount) {
    ChestContent c;
    c.contentType = ContentType::Hard;
    c.HardCurrencyAmount = amount;
    return c;
}

/// "chest_g": common soft 1 (0.7), rare soft 2 (0.2), epic soft 3 (0.1), guarantees rare at
/// 10 and epic at 30. "chest_plain": two groups without guarantees; cooldown 100 s.
inline std::shared_ptr<ChestDatabase> Database() {
    auto database = std::make_shared<ChestDatabase>();
    auto guaranteed = std::make_shared<ChestConfig>();
    guaranteed->Id = "chest_g";
    guaranteed->Tier = TierId::Epic;
    // Each group has a single content with its own amount, so the soft currency of a drop tells
    // which group was hit: 1 is common, 2 is rare, 3 is epic.
    guaranteed->Groups = {
        {RarityId::Common, 0.7f, {Soft(1)}}, {RarityId::Rare, 0.2f, {Soft(2)}}, {RarityId::Epic, 0.1f, {Soft(3)}}};
    guaranteed->Guarantees = {{RarityId::Rare, 10}, {RarityId::Epic, 30}};
    auto plain = std::make_shared<ChestConfig>();
    plain->Id = "chest_plain";
    plain->RVCooldown = 100;
    plain->Price = 60;
    // Out of chance order on purpose: the walk goes 0.25 (hard 5), then 0.75 (soft 7).
    plain->Groups = {{RarityId::Common, 0.75f, {Soft(7)}}, {RarityId::Rare, 0.25f, {Hard(5)}}};
    database->Chests = {guaranteed, plain};
    return database;
}

// The clock and the random source capture this, so a world must stay at its address while its
// service is in use.
struct ChestWorld {
    explicit ChestWorld(std::shared_ptr<ChestDatabase> database = Database()) {
        auto& t = modules.talents;
        service =
            std::make_shared<ChestService>(t.world.profile, std::move(database), modules.modules,
                                           std::make_shared<QuestTests::QuestCommands>(t.quests),
                                           std::make_shared<Analytics::Commands::ChestOpenEvent>(t.analytics), nullptr);
        service->SetClock([this] { return now; });
        service->SetRandomSource([this] {
            // Queued values are used up from the front, one per draw. An empty queue gives 0.5
            // each time, so a test queues just the draws it cares about.
            if (randoms.empty()) return 0.5;
            const double r = randoms.front();
            randoms.pop_front();
            return r;
        });
    }
    Meta::Chests::Data::ChestSaveData& Save() { return modules.Profile().MetaData().ChestData(); }
    // Gives -1 for a missing drop, which keeps it apart from a drop that holds 0 soft currency.
    // Inside this struct the name hides the free Soft function.
    int32_t Soft(const std::optional<DropResult>& drop) { return drop ? drop->SoftCurrency : -1; }

    ModulesTests::ModulesWorld modules;
    std::shared_ptr<ChestService> service;
    double now = 1'800'000'000;
    std::deque<double> randoms;
};

}  // namespace ChestTests
