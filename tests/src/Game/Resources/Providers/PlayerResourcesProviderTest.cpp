/*
 * Follows resources through PlayerResourcesProvider, from direct adds and removals to the run
 * buffer that is saved to the profile by ApplyBuffer. ResourcesWorld subscribes to the provider's
 * events and to the quest progress reports and appends them all to one list of strings, so the
 * tests can check the order between the two sources as well as the counts. A separate caching
 * buffer keeps the run's intake after the run buffer has been applied or reset.
 */
#include "Game/Resources/Providers/PlayerResourcesProvider.h"

#include "Analytics/Data/AnalyticsData.h"
#include "Meta/Quests/Commands/CheckResourceMiningQuestsCommand.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Resources::Providers::PlayerResourcesProvider;
using Meta::Quests::QuestType;
namespace Commands = Infrastructure::Commands;

// Hands out the one mining-report command, like a scene's command service.
class QuestCommands final : public Commands::ICommandsService {
public:
    explicit QuestCommands(std::shared_ptr<Meta::Quests::Commands::CheckResourceMiningQuestsCommand> command)
        : _command(std::move(command)) {}
    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    std::shared_ptr<Commands::ICommand> GetCommand(const Commands::CommandType<Commands::ICommand>& type) override {
        // Commands are looked up by their exact type; a request for another type gets null.
        if (type.type != typeid(Meta::Quests::Commands::CheckResourceMiningQuestsCommand)) return nullptr;
        return _command;
    }
    std::shared_ptr<Commands::IAsyncCommand> GetAsyncCommand(
        const Commands::CommandType<Commands::IAsyncCommand>&) override {
        return nullptr;
    }

private:
    std::shared_ptr<Meta::Quests::Commands::CheckResourceMiningQuestsCommand> _command;
};

// A provider on a fresh profile that writes down its events and the quest reports in order.
struct ResourcesWorld {
    ResourcesWorld() {
        // The second argument makes core_crystal the core's resource, which is why its reports
        // arrive as core mining. The resource list can stay empty for these tests.
        auto items = std::make_shared<Game::Items::Configs::ItemsDatabase>(
            "items_database", "core_crystal",
            std::vector<std::shared_ptr<const Game::Items::Configs::ResourceConfig>>{});
        auto command = std::make_shared<Meta::Quests::Commands::CheckResourceMiningQuestsCommand>(items, quests);
        provider = std::make_unique<PlayerResourcesProvider>(world.profile, std::make_shared<QuestCommands>(command));
        // The callbacks capture this, so the object has to stay where it was constructed while the
        // subscriptions live.
        subs.push_back(provider->OnGameResourcesUpdate().Subscribe([this] { events.push_back("resources"); }));
        subs.push_back(provider->OnGameResourcesBufferUpdate().Subscribe([this] { events.push_back("buffer"); }));
        subs.push_back(provider->OnRemoveResourceFail().Subscribe([this] { events.push_back("fail"); }));
        subs.push_back(quests->OnCheckProgress().Subscribe(
            [this](QuestType type, float amount, const std::optional<std::string>& id) {
                // The amount is cut to a whole number for the text, so 1.75 is written as 1, and a
                // report without an id shows a dash.
                events.push_back(std::string(type == QuestType::CoreResourceMining ? "core " : "mining ") +
                                 id.value_or("-") + " " + std::to_string(static_cast<int>(amount)));
            }));
    }
    // Asks the inventory directly, because a count of 0 cannot tell an entry holding nothing from
    // an entry that does not exist.
    bool HasEntry(const std::string& category, const std::string& id) {
        return world.profile->UserInventory().HasItem(category, id);
    }

    ProfileTests::ProfileWorld world;
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests =
        std::make_shared<Meta::Quests::Services::QuestsWrapper>();
    std::unique_ptr<PlayerResourcesProvider> provider;
    std::vector<std::string> events;
    // Declared last and therefore destroyed first, while the event list and the provider are still
    // there.
    std::vector<core::Subscription> subs;
};

TEST(PlayerResourcesProvider, AddingAndRemovingKeepsTheEventTallyFromEverGoingDown) {
    struct Step {
        const char* op;  // "add" or "remove"
        double count;
        // Compared for removals only; the value in an add step is a filler.
        bool result;  // of a removal
        double saved;
        double tally;
        std::vector<std::string> events;
    };
    // The steps build on each other in one world. Saved goes 0, 5, 3, stays 3 when removing 4 is
    // refused, then 0 and -1. Removals leave the tally at 5, but the negative add is applied to
    // both numbers and takes it to 4.
    const std::vector<Step> steps = {
        {"add", 0, true, 0, 0, {}},  // entries made, nothing raised
        {"add", 5, true, 5, 5, {"resources"}},
        {"remove", 2, true, 3, 5, {"resources"}},
        {"remove", 4, false, 3, 5, {"fail"}},
        {"remove", 0, true, 3, 5, {}},
        {"remove", 3, true, 0, 5, {"resources"}},  // exactly what is held
        {"add", -1, true, -1, 4, {"resources"}},   // negative adds are not refused
    };
    ResourcesWorld w;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        // Cleared before each step so the comparison sees what this step alone raised.
        w.events.clear();
        if (std::string(s.op) == "add") {
            w.provider->AddResource("stone", s.count);
        } else {
            EXPECT_EQ(w.provider->TryRemoveResource("stone", s.count), s.result);
        }
        EXPECT_EQ(w.provider->GetResourceCount("stone"), s.saved);
        EXPECT_EQ(w.provider->GetTotalResourceForEventsCount("stone"), s.tally);
        EXPECT_EQ(w.events, s.events);
    }
    EXPECT_TRUE(w.HasEntry("PlayerResources", "stone"));
    EXPECT_TRUE(w.HasEntry("CraftedResourcesForEvents", "stone"));
    EXPECT_TRUE(w.world.profile->IsAbleToSell("stone"));
}

TEST(PlayerResourcesProvider, AZeroAddMarksNothingSellable) {
    ResourcesWorld w;
    w.provider->AddResource("glass", 0);
    EXPECT_TRUE(w.HasEntry("PlayerResources", "glass"));
    EXPECT_TRUE(w.HasEntry("CraftedResourcesForEvents", "glass"));
    // The entries exist after a zero add, yet the resource becomes sellable only through an add
    // that is not zero, as stone does in the test above.
    EXPECT_FALSE(w.world.profile->IsAbleToSell("glass"));
    EXPECT_EQ(w.provider->GetResourceCount("missing"), 0);
}

TEST(PlayerResourcesProvider, TheRunBufferGoesToTheProfileAndTheCachingBufferStays) {
    ResourcesWorld w;
    // The two iron_ore adds sum to 1.75. These fractions are exact in binary, so the sums can be
    // compared with plain equality.
    w.provider->AddResourceToBuffer("iron_ore", 1.5);
    w.provider->AddResourceToBuffer("core_crystal", 2);
    w.provider->AddResourceToBuffer("iron_ore", 0.25);
    w.provider->AddResourceToBuffer("stone", 0);
    EXPECT_EQ(w.events, (std::vector<std::string>(4, "buffer"))) << "every buffer add raises, a zero one too";
    EXPECT_EQ(w.provider->GetResourceFromBuffer("iron_ore"), 1.75);
    EXPECT_EQ(w.provider->GetResourceFromBuffer("stone"), 0);
    EXPECT_EQ(w.provider->GetResourceCount("iron_ore"), 0) << "nothing saved before the run ends";
    // The statistics are filled when a resource enters the buffer, before anything is applied, and
    // a zero add still leaves an entry that At can find.
    const auto& statistics = w.world.container->Get<Analytics::Data::AnalyticsData>()->Resources();
    EXPECT_EQ(statistics.At("iron_ore"), 1.75);
    EXPECT_EQ(statistics.At("stone"), 0);

    w.events.clear();
    // Taken before the apply, to show afterwards that the provider still hands out the same
    // caching buffer.
    const auto cachingBefore = w.provider->GetCachingResourceFromBuffer();
    w.provider->ApplyBuffer();
    // Each entry is saved first, which raises the resources event, and then reported to the
    // quests. Stone holds 0, so its save raises nothing but its report is still sent. The buffer
    // event comes once, after all entries.
    EXPECT_EQ(w.events, (std::vector<std::string>{"resources", "mining iron_ore 1", "resources", "core core_crystal 2",
                                                  "mining stone 0", "buffer"}))
        << "entries in their order of arrival; the core's resource counts as core mining";
    EXPECT_EQ(w.provider->GetResourceCount("iron_ore"), 1.75);
    EXPECT_EQ(w.provider->GetResourceCount("core_crystal"), 2);
    for (const char* id : {"iron_ore", "core_crystal", "stone"}) EXPECT_EQ(w.provider->GetResourceFromBuffer(id), 0);
    const auto caching = w.provider->GetCachingResourceFromBuffer();
    EXPECT_EQ(caching, cachingBefore);
    // Three ids although there were four adds: iron_ore was merged, and the zero stone entry
    // counts.
    ASSERT_EQ(caching->size(), 3u);
    EXPECT_EQ(caching->at("iron_ore"), 1.75);

    w.events.clear();
    // The first apply emptied the run buffer, so a second one neither saves the resources again
    // nor repeats the quest reports.
    w.provider->ApplyBuffer();
    EXPECT_EQ(w.events, (std::vector<std::string>{"buffer"})) << "an empty buffer only says so";

    // Puts a new empty buffer in place instead of clearing the old one, so the handle taken
    // earlier keeps its three entries.
    w.provider->ResetCachingBuffer();
    EXPECT_TRUE(w.provider->GetCachingResourceFromBuffer()->empty());
    EXPECT_EQ(caching->size(), 3u) << "a holder of the old buffer keeps it";
}

TEST(PlayerResourcesProvider, ResetBufferDropsTheRunsIntake) {
    ResourcesWorld w;
    w.provider->AddResourceToBuffer("stone", 3);
    w.provider->ResetBuffer();
    // Applied after the reset to prove that the dropped stone can no longer reach the profile.
    w.provider->ApplyBuffer();
    EXPECT_EQ(w.provider->GetResourceCount("stone"), 0);
    // ResetBuffer touches the run buffer alone; the caching buffer still lists the 3 stone until
    // ResetCachingBuffer is called.
    EXPECT_EQ(w.provider->GetCachingResourceFromBuffer()->at("stone"), 3);
}

}  // namespace
