/*
 * Checks the quest hub: how it wraps and delivers reports, what it picks up from the wallet and
 * the session counter, and when it starts and stops doing so. Coins and session starts come in
 * through the profile and wallet once the hub is initialised, other reports through CheckProgress,
 * and all leave through OnCheckProgress. Later tests put the hub in a container and let a listener
 * cause a new report while one is being delivered. There the order of subscription and of
 * initialisation decides the result.
 */
#include "Meta/Quests/Services/QuestsWrapper.h"

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "GameTime/Services/TimeService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Configs/Goals/SoftCurrencyMiningQuestGoal.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Installers/QuestsInstaller.h"
#include "Meta/Quests/Services/QuestProgressService.h"
#include "Meta/Quests/Validators/QuestTargetValidatorFactory.h"
#include "platform/di/Container.h"
#include "platform/di/Interfaces.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Infrastructure::UserProfile::ExtendedUserProfile;
using Meta::Data::Providers::PlayerCurrencyProvider;
using Meta::Quests::QuestType;
using Meta::Quests::Data::QuestArguments;
using Meta::Quests::Services::QuestsWrapper;

// Reports as "<type> <amount>[ <first id>]".
std::string Text(QuestType type, float amount, const QuestArguments& args) {
    // Amounts are cut to whole numbers, so 2.5 would read as 2. The tests that use this text
    // report whole amounts.
    std::string text = std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(amount));
    if (const auto id = args.FirstString()) text += " " + *id;
    return text;
}

// A fresh profile, its wallet and a hub over both, with every report written down.
struct HubWorld {
    // The order of the members counts: the wallet is built on the profile, and the subscription
    // comes after the list it writes to, so it is dropped before that list.
    ProfileTests::ProfileWorld world;
    std::shared_ptr<ExtendedUserProfile> profile = world.profile;
    std::shared_ptr<PlayerCurrencyProvider> wallet = std::make_shared<PlayerCurrencyProvider>(profile);
    std::shared_ptr<QuestsWrapper> quests;
    std::vector<std::string> reports;
    core::Subscription listening;

    // Kept apart from construction so that a test can change the profile before the hub exists.
    // The listener holds a pointer to this object, which therefore must stay where it is
    // afterwards.
    void Make() {
        quests = std::make_shared<QuestsWrapper>(profile, wallet);
        listening =
            quests->OnCheckProgress().Subscribe([this](QuestType type, float amount, const QuestArguments& args) {
                reports.push_back(Text(type, amount, args));
            });
    }
};

TEST(QuestsWrapper, WrapsTheArgumentInAOneElementListOfItsKind) {
    QuestsWrapper quests;
    std::vector<std::string> seen;
    // Looks at both kinds of list separately and prints every element, so a value that landed in
    // the wrong list or came twice would show.
    auto full = quests.OnCheckProgress().Subscribe([&](QuestType type, float amount, const QuestArguments& args) {
        std::string text = std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(amount));
        if (args.IsEmpty()) text += " none";
        if (const auto* strings = args.Strings())
            for (const auto& s : strings->Values) text += " s:" + s;
        if (const auto* ints = args.Ints())
            for (int32_t i : ints->Values) text += " i:" + std::to_string(i);
        seen.push_back(text);
    });
    std::vector<std::optional<std::string>> ids;
    // The hub also accepts a listener that wants just the id. It is still called for reports
    // without text and then gets no value, hence the two empty entries expected below.
    auto idOnly = quests.OnCheckProgress().Subscribe(
        [&](QuestType, float, const std::optional<std::string>& id) { ids.push_back(id); });

    quests.CheckProgress(QuestType::OpenTalent, 1.f, "fuel_talent");
    // The number is given as int32_t and has to arrive in the integer list, "i:2", not as text.
    quests.CheckProgress(QuestType::SetModule, 1.f, int32_t{2});
    quests.CheckProgress(QuestType::BurnFuel, 3.f);

    EXPECT_EQ(seen, (std::vector<std::string>{"9 1 s:fuel_talent", "12 1 i:2", "0 3 none"}));
    EXPECT_EQ(ids, (std::vector<std::optional<std::string>>{"fuel_talent", std::nullopt, std::nullopt}))
        << "a listener of the id alone gets the first text argument";
}

}  // namespace

namespace {

TEST(QuestsWrapper, ListenersHearEachReportInTheOrderTheySubscribed) {
    QuestsWrapper quests;
    std::vector<std::string> heard;
    std::vector<core::Subscription> listeners;
    // The subscriptions are kept in a vector because a dropped one would stop listening. The name
    // is copied into each listener, as the loop variable is gone when the report comes.
    for (const char* name : {"a", "b", "c"})
        listeners.push_back(
            quests.OnCheckProgress().Subscribe([&heard, name](QuestType type, float, const QuestArguments&) {
                heard.push_back(std::string(name) + std::to_string(static_cast<int>(type)));
            }));
    // One that joins while a report is delivered hears the next one.
    core::Subscription late;
    // The check for an active subscription makes it join just once. Without it the second report
    // would replace the late listener while it is due to hear that very report.
    auto joining = quests.OnCheckProgress().Subscribe([&](QuestType, float, const QuestArguments&) {
        if (!late.Active())
            late = quests.OnCheckProgress().Subscribe([&](QuestType type, float, const QuestArguments&) {
                heard.push_back("late" + std::to_string(static_cast<int>(type)));
            });
    });
    // During this report "late" is added behind the others but not called, so the list of
    // listeners for a report is settled when its delivery begins.
    quests.CheckProgress(QuestType::BurnFuel, 1.f);
    quests.CheckProgress(QuestType::FlightDistance, 2.f);
    // No "late0" appears, and "late3" comes last because it subscribed last.
    EXPECT_EQ(heard, (std::vector<std::string>{"a0", "b0", "c0", "a3", "b3", "c3", "late3"}));
}

TEST(QuestsWrapper, ReportsTheCoinsTheWalletGainsWhileInitialised) {
    HubWorld w;
    w.Make();
    w.wallet->AddCoins(5);
    EXPECT_TRUE(w.reports.empty()) << "not listening before it is initialised";
    // The 5 coins added before are not caught up on. The hub reports what is gained from here on
    // and not the balance.
    w.quests->Initialize();
    w.wallet->AddCoins(25);
    w.wallet->AddCoins(-1000);  // refused by the wallet: no coins gained
    // Hard currency goes through the same wallet but is no soft currency gain, so it brings no
    // report.
    w.wallet->AddHard(7);
    w.quests->Dispose();
    w.wallet->AddCoins(3);
    // One line out of five changes to the wallet: the 25 coins, under the type number of
    // SoftCurrency.
    EXPECT_EQ(w.reports, (std::vector<std::string>{"13 25"}));
}

TEST(QuestsWrapper, PendingSessionStartsAreReportedOnceAndCleared) {
    HubWorld w;
    // Left from before: no listener can have heard it, so the new hub clears it unheard.
    w.profile->IncreaseSessionStartQuestsProgressValue();
    w.profile->IncreaseSessionStartQuestsProgressValue();
    // Making the hub is what clears the two old starts. The listener is attached only after that,
    // so it could not have heard them.
    w.Make();
    EXPECT_EQ(w.profile->SessionStartQuestsProgressValue(), 0);
    EXPECT_TRUE(w.reports.empty());

    // The start's session is counted between the hub's making and its initialisation.
    w.profile->IncreaseSessionStartQuestsProgressValue();
    EXPECT_TRUE(w.reports.empty());
    // The hub looks at the counter when it is initialised, and so finds a start counted before it
    // listened to the profile's event.
    w.quests->Initialize();
    EXPECT_EQ(w.reports, (std::vector<std::string>{"15 1"}));
    EXPECT_EQ(w.profile->SessionStartQuestsProgressValue(), 0);
    // Asking again is harmless: the counter was cleared with the first report, so a session is not
    // counted twice.
    w.quests->CheckStartSessionProgress();
    EXPECT_EQ(w.reports.size(), 1u) << "nothing pending, nothing reported";

    // From now on the event itself brings the report, with no further call on the hub.
    w.profile->IncreaseSessionStartQuestsProgressValue();  // back after the new-session delay
    EXPECT_EQ(w.reports, (std::vector<std::string>{"15 1", "15 1"}));
    EXPECT_EQ(w.profile->SessionStartQuestsProgressValue(), 0);

    // Going through the meta data changes the number but tells nobody, which leaves a pending
    // start for Dispose to find.
    w.profile->MetaData().IncreaseSessionStartQuestsProgressValue();  // raised without the event
    w.quests->Dispose();
    EXPECT_EQ(w.profile->SessionStartQuestsProgressValue(), 0) << "disposing clears it";
    w.profile->IncreaseSessionStartQuestsProgressValue();
    // The clearing on disposal makes no report either, so the count is still the two from before.
    EXPECT_EQ(w.reports.size(), 2u) << "no longer listening";
}

// Binds like the application: the session counter first, then the missions, then the hub.
class CountsASession final : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<ExtendedUserProfile>>;
    // Stands in for the session counter: its Initialize does nothing but raise the count once, as
    // one start of the game would.
    explicit CountsASession(std::shared_ptr<ExtendedUserProfile> profile) : _profile(std::move(profile)) {}
    void Initialize() override { _profile->IncreaseSessionStartQuestsProgressValue(); }

private:
    std::shared_ptr<ExtendedUserProfile> _profile;
};

class ListensToQuests final : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<QuestsWrapper>>;
    explicit ListensToQuests(std::shared_ptr<QuestsWrapper> quests) : _quests(std::move(quests)) {}
    // Subscribes in Initialize and not in the constructor, so it hears a report only if the hub
    // makes it after this point. That is what the test below relies on.
    void Initialize() override {
        _listening =
            _quests->OnCheckProgress().Subscribe([this](QuestType type, float amount, const QuestArguments& args) {
                heard.push_back(Text(type, amount, args));
            });
    }
    std::vector<std::string> heard;

private:
    std::shared_ptr<QuestsWrapper> _quests;
    core::Subscription _listening;
};

TEST(QuestsWrapper, TheStartsSessionReachesTheListenersInitialisedBeforeTheHub) {
    HubWorld w;
    // Together with the one CountsASession adds, the counter is raised twice, yet a single report
    // is expected: this older one must be cleared when the hub is made.
    w.profile->IncreaseSessionStartQuestsProgressValue();  // from an earlier build that never read it
    di::Container app;
    app.Bind<ExtendedUserProfile>().FromInstance(w.profile);
    // The order of the bindings is the subject of the test. The count is raised first, the
    // listener subscribes next, and the hub, bound last by the installer, reports to a listener
    // that is already there.
    app.BindInterfacesAndSelfTo<CountsASession>().NonLazy();
    app.BindInterfacesAndSelfTo<PlayerCurrencyProvider>().FromInstance(w.wallet);
    app.BindInterfacesAndSelfTo<ListensToQuests>().NonLazy();
    // The missions' clock and statistics.
    app.Bind<GameTime::Services::TimeService>().FromInstance(std::make_shared<GameTime::Services::TimeService>());
    app.Bind<Analytics::Services::IGameAnalytics>().FromInstance(std::make_shared<Analytics::Services::GameAnalytics>(
        w.profile, std::make_shared<Analytics::Services::RecordingAnalyticsService>()));
    app.Install<Meta::Quests::Installers::QuestsInstaller>(std::make_shared<Meta::Quests::Configs::MissionsConfig>());
    // The constructors run before any Initialize here: the listener needs the hub, so the hub
    // exists and has cleared the old count before the new session is counted.
    app.Start();

    // An empty list would mean that the hub reported too early, and a second entry that the old
    // count got through.
    EXPECT_EQ(app.Resolve<ListensToQuests>()->heard, (std::vector<std::string>{"15 1"}));
    EXPECT_EQ(w.profile->SessionStartQuestsProgressValue(), 0);
    EXPECT_NE(app.Resolve<Meta::Quests::Services::QuestProgressService>(), nullptr);
    EXPECT_EQ(app.ResolveAll<::Ecs::IEcsInjectable>().size(), 2u) << "the hub and the wallet reach the run's systems";
    app.Dispose();
}

// A mission service as the missions will be one: it walks its quests on every report and
// grants a finished quest's coins at once, marking it received only after the grant.
struct CoinMissions {
    std::shared_ptr<QuestsWrapper> quests;
    std::shared_ptr<PlayerCurrencyProvider> wallet;
    Meta::Quests::Services::QuestProgressService progress{
        std::make_shared<Meta::Quests::Validators::QuestTargetValidatorFactory>()};
    Meta::Quests::Configs::QuestConfig config;
    Meta::Quests::Data::QuestData quest{"q_coins", 10, {5}};
    // Depth is the number of calls of the listener now running, and deepest its highest value.
    // More than 1 would mean that the hub called the listener again from inside itself.
    int depth = 0, deepest = 0, grants = 0;
    core::Subscription listening;

    CoinMissions(std::shared_ptr<QuestsWrapper> hub, std::shared_ptr<PlayerCurrencyProvider> coins)
        : quests(std::move(hub)), wallet(std::move(coins)) {
        config.id = "q_coins";
        config.goal = std::make_shared<Meta::Quests::Configs::Goals::SoftCurrencyMiningQuestGoal>();
        // Subscribed last, when the config and its goal are ready. The listener holds a pointer to
        // this object, so it must not be copied or moved.
        listening =
            quests->OnCheckProgress().Subscribe([this](QuestType type, float amount, const QuestArguments& args) {
                deepest = std::max(deepest, ++depth);
                // Only coin reports move the quest, but the check for a finished quest below runs
                // on every report.
                if (type == QuestType::SoftCurrency) progress.TryCheck(config, quest, type, amount, args);
                if (quest.GetIsTargetGoalDone() && !quest.IsRewardReceived()) {
                    ++grants;
                    // This makes a new coin report while the current one is still being handled,
                    // with the quest done but not yet marked received. Delivered on the spot, it
                    // would find the same state and grant again, and so on without end.
                    wallet->AddCoins(quest.RewardAmount()[0]);
                    quest.SetRewardReceived();
                }
                --depth;
            });
    }
};

TEST(QuestsWrapper, ACoinRewardGrantedWhileAReportIsHandledFollowsItOnceInOrder) {
    HubWorld w;
    w.Make();
    w.quests->Initialize();
    // Subscribes behind the recorder of HubWorld and ahead of the listener below, so the grant
    // happens in the middle of a delivery.
    CoinMissions missions(w.quests, w.wallet);
    std::vector<std::string> after;  // a listener behind the missions
    auto behind = w.quests->OnCheckProgress().Subscribe(
        [&](QuestType type, float amount, const QuestArguments& args) { after.push_back(Text(type, amount, args)); });

    // The 10 coins fill the quest, 0 + 10 of 10, and the grant adds 5. That second report waits
    // until everyone has heard the first; by then the reward is marked received and no further
    // grant follows.
    w.wallet->AddCoins(10);

    EXPECT_EQ(missions.grants, 1) << "granted once";
    // 10 added and 5 granted.
    EXPECT_EQ(w.wallet->GetCoinsCount(), 15);
    EXPECT_EQ(missions.deepest, 1) << "no listener runs inside itself";
    EXPECT_EQ(w.reports, (std::vector<std::string>{"13 10", "13 5"}));
    // The listener behind the missions is the one that would notice a nested delivery: it would
    // hear "13 5" before "13 10".
    EXPECT_EQ(after, w.reports) << "every listener hears both, in the order they were made";
    // A further report has to go out at once and alone, which shows that the hub has left its
    // delivering state.
    w.quests->CheckProgress(QuestType::BurnFuel, 1.f);
    EXPECT_EQ(after.back(), "0 1") << "nothing is left waiting";
}

TEST(QuestsWrapper, AListenerThatThrowsLeavesNoReportWaiting) {
    QuestsWrapper quests;
    std::vector<std::string> heard;
    auto first = quests.OnCheckProgress().Subscribe([&](QuestType type, float amount, const QuestArguments& args) {
        heard.push_back(Text(type, amount, args));
        if (type == QuestType::SellResource) {
            // Made during a delivery, so it is put off until the current report is done, which the
            // throw in the next line prevents.
            quests.CheckProgress(QuestType::OpenRecipe, 1.f, "glass");
            throw std::runtime_error("broken listener");
        }
    });
    // The hub does not swallow the exception; it reaches whoever made the report.
    EXPECT_THROW(quests.CheckProgress(QuestType::SellResource, 3.f, "stone"), std::runtime_error);
    quests.CheckProgress(QuestType::BurnFuel, 2.f);
    // The put-off "glass" report is dropped with the failed delivery and does not turn up with the
    // next one. The hub also has to leave its delivering state on the way out, or "0 2" would be
    // held back too.
    EXPECT_EQ(heard, (std::vector<std::string>{"11 3 stone", "0 2"}));
}

}  // namespace
