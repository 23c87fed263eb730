/*
 * Builds the missions services, the lobby and the popup over a fresh profile, so that tests can
 * use the real classes with a recording vibration, recorded analytics and a test window service.
 * The constructor wires and initializes the services, EnableBoth starts the missions, and Open
 * builds a popup that Close takes down again. The services share one profile, config and wallet,
 * so a change made through one shows in the others. The default config has fixed amounts and
 * enough goal classes to make each draw predictable.
 */
#pragma once

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "GameTime/Services/TimeService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Missions/Factories/MissionViewsDataFactory.h"
#include "Meta/Missions/Models/MissionsPopupModel.h"
#include "Meta/Missions/Presenters/MissionsPopupPresenter.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"
#include "Meta/Missions/View/MissionsPopupTemplate.h"
#include "Meta/Missions/View/MissionsPopupView.h"
#include "Meta/Quests/Configs/Goals/BurnFuelQuestGoal.h"
#include "Meta/Quests/Configs/Goals/FlightDistanceQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenChestQuestGoal.h"
#include "Meta/Quests/Configs/Goals/SellResourceQuestGoal.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Configs/Rewards/CoinsQuestReward.h"
#include "Meta/Quests/Configs/Rewards/HardQuestReward.h"
#include "Meta/Quests/Services/QuestBlockerComparer.h"
#include "Meta/Quests/Services/QuestDataFactory.h"
#include "Meta/Quests/Services/QuestProgressService.h"
#include "Meta/Quests/Services/QuestRewardService.h"
#include "Meta/Quests/Services/QuestTypeToGoalComparer.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Quests/Validators/QuestTargetValidatorFactory.h"
#include "packages/vibration/IVibrationController.h"
#include "platform/engine/GameObject.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"
#include "tests/support/FrameLoop.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace MissionsPopupTests {

using Meta::Quests::Configs::QuestAmountRange;
using Meta::Quests::Configs::QuestConfig;

// Keeps each preset in call order, so tests can check both which haptic was played and how many
// times.
class RecordingVibration final : public Vibration::IVibrationController {
public:
    void Initialize() override {}
    // Records even though nothing is played; the other calls are ignored and leave no trace in the
    // list.
    void Haptic(sdk::HapticPreset preset) override { presets.push_back(preset); }
    void SetVibrationState(bool) override {}
    bool IsVibrationEnabled() const override { return true; }
    void ContinuousHaptic(float, float, float) override {}
    std::vector<sdk::HapticPreset> presets;
};

// The first entry of coinsAndHard is the coin amount and is required, since at(0) throws on an
// empty list. A second entry adds a hard reward after the coins: {100, 5} gives two rewards, {50}
// gives one. Equal range ends fix every amount.
template <class TGoal>
std::shared_ptr<const QuestConfig> Quest(const std::string& id, float target, std::vector<float> coinsAndHard) {
    auto config = std::make_shared<QuestConfig>();
    config->id = id;
    config->questName = "Quest " + id;
    auto goal = std::make_shared<TGoal>();
    goal->name = id + "_goal";
    goal->amountRange = {QuestAmountRange(target, target)};
    config->goal = goal;
    auto coins = std::make_shared<Meta::Quests::Configs::Rewards::CoinsQuestReward>();
    coins->amountRange = {QuestAmountRange(coinsAndHard.at(0), coinsAndHard.at(0))};
    config->rewards.push_back(coins);
    if (coinsAndHard.size() > 1) {
        auto hard = std::make_shared<Meta::Quests::Configs::Rewards::HardQuestReward>();
        hard->amountRange = {QuestAmountRange(coinsAndHard[1], coinsAndHard[1])};
        config->rewards.push_back(hard);
    }
    return config;
}

/// Three base quests (two run at once) and three temporary ones (all drawn), each with its
/// own goal class so that every draw can take every quest.
inline std::shared_ptr<Meta::Quests::Configs::MissionsConfig> Config() {
    using namespace Meta::Quests::Configs::Goals;
    auto config = std::make_shared<Meta::Quests::Configs::MissionsConfig>();
    // List order matters: with two places, b_fuel and b_chest start first and b_sell waits until
    // one of them is claimed.
    config->baseQuests = {Quest<BurnFuelQuestGoal>("b_fuel", 10, {100, 5}),
                          Quest<OpenChestQuestGoal>("b_chest", 2, {50}),
                          Quest<SellResourceQuestGoal>("b_sell", 3, {70})};
    config->maxBaseMissionsCounter = 2;
    // The limit below equals the number of quests, so the whole list runs. After that no goal
    // class is left for a replacement, and a new draw comes out empty.
    config->temporaryQuests = {Quest<BurnFuelQuestGoal>("t_fuel", 10, {30, 2}),
                               Quest<FlightDistanceQuestGoal>("t_flight", 500, {40}),
                               Quest<OpenChestQuestGoal>("t_chest", 1, {60})};
    config->maxTemporaryMissionsCounter = 3;
    config->daysToUpdateTemporary = 1;
    config->hardRewardIcon = "ui/hard";
    return config;
}

/// The missions services over a fresh profile, and the popup built from its template with
/// its presenter, opened as the lobby's missions window would be.
struct MissionsPopupWorld {
    // The config is moved into the missions member, so the body must use missions; config is null
    // by then. Members with their own initializers, such as profile, time and lobby, are ready
    // before the body runs.
    explicit MissionsPopupWorld(std::shared_ptr<Meta::Quests::Configs::MissionsConfig> config = Config())
        : missions(std::move(config)) {
        using namespace Meta::Quests::Services;
        idleMining = std::make_shared<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase>();
        wallet = std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(profile);
        quests = std::make_shared<QuestsWrapper>(profile, wallet);
        auto goals = std::make_shared<QuestTypeToGoalComparer>();
        auto blockers = std::make_shared<QuestBlockerComparer>(profile, idleMining);
        auto factory = std::make_shared<QuestDataFactory>(missions, profile, idleMining);
        // Fixed random sources make runs repeatable. With equal range ends the 0.5 cannot change
        // an amount anyway.
        factory->SetRandomSource([] { return 0.5; });
        auto progress = std::make_shared<QuestProgressService>(
            std::make_shared<Meta::Quests::Validators::QuestTargetValidatorFactory>());
        auto rewards = std::make_shared<QuestRewardService>(wallet);
        analytics = std::make_shared<Analytics::Services::GameAnalytics>(profile, statistics);
        // Both missions services receive the same rewards, progress, quests and analytics objects,
        // so a claim of either kind pays into the one wallet and reports to the one recorder.
        baseMissions = std::make_shared<Meta::Missions::Services::BaseMissionsService>(
            profile, missions, rewards, goals, blockers, factory, progress, quests, analytics);
        temporaryMissions = std::make_shared<Meta::Missions::Services::TemporaryMissionsService>(
            profile, missions, rewards, goals, time, blockers, factory, progress, quests, analytics);
        temporaryMissions->SetRandomSource([] { return 0.0; });
        // The wallet is initialized first, ahead of the services that pay into it, and the
        // destructor disposes in the opposite order.
        wallet->Initialize();
        temporaryMissions->Initialize();
        baseMissions->Initialize();
        quests->Initialize();
        lobby->Initialize();
    }
    // The popup is closed before anything else, because its presenter still uses the lobby, the
    // windows and both missions services. Close does nothing if the test has already closed it.
    ~MissionsPopupWorld() {
        Close();
        lobby->Dispose();
        windows->Dispose();
        quests->Dispose();
        baseMissions->Dispose();
        temporaryMissions->Dispose();
        wallet->Dispose();
    }

    // Kept out of the constructor so that a test can enable one kind or none, or subscribe to
    // events first.
    void EnableBoth() {
        baseMissions->EnableMissions();
        temporaryMissions->EnableMissions();
    }

    /// Builds the popup and runs its opening; `temporaryFirst` is the template's tab choice.
    Meta::Missions::View::MissionsPopupView& Open(bool temporaryFirst = true) {
        root = engine::GameObject::Create("MissionsPopup");
        Meta::Missions::View::MissionsPopupTemplate::Build(*root);
        view = root->GetComponent<Meta::Missions::View::MissionsPopupView>();
        // The tab choice is set before the object is activated and the presenter is built, so that
        // the first selection already sees it.
        view->isTemporaryTabShouldShowFirst = temporaryFirst;
        root->SetActive(true);
        model = std::make_shared<Meta::Missions::Models::MissionsPopupModel>(nullptr, profile, time, missions,
                                                                             temporaryMissions, baseMissions);
        presenter = std::make_shared<Meta::Missions::Presenters::MissionsPopupPresenter>(
            model, view, *windows, temporaryMissions, baseMissions,
            std::make_shared<Meta::Missions::Factories::MissionViewsDataFactory>(), vibration, lobby);
        auto opening = presenter->ConstructWindow();
        // Opening takes frames, so the loop steps until it is done, for at most 60 steps. The
        // result is then taken before the popup is handed to the window service.
        loop.StepUntil([&] { return opening.IsCompleted(); }, 60);
        opening.GetResult();
        windows->OpenPopup(presenter);
        return *view;
    }
    // Without a presenter there is nothing to close, which makes a repeated call harmless. The
    // presenter is released before root is destroyed, since it works on root's view. The view
    // pointer is not cleared, so neither it nor Card may be used until the next Open.
    void Close() {
        if (!presenter) return;
        auto closing = presenter->DeconstructWindow();
        loop.StepUntil([&] { return closing.IsCompleted(); }, 60);
        presenter.reset();
        engine::Object::DestroyImmediate(root);
        root = nullptr;
    }

    // Needs an open popup. The index counts cards in drawing order, not config order, and at()
    // throws when it is beyond the cards of the tab.
    Meta::Missions::View::MissionView& Card(bool temporary, size_t index) {
        auto& widget =
            temporary ? *view->temporaryQuestsWidget->missionsWidget : *view->baseMissionsWidget->missionsWidget;
        return *widget.views.at(index);
    }
    // Takes the parents into account, so a card that is switched on inside a hidden tab counts as
    // not shown. A null component counts as not shown too.
    static bool Shown(const engine::Component* component) {
        return component && component->GetGameObject()->ActiveInHierarchy();
    }
    // Returns the live quest object from the list, so setting its amount changes the mission
    // itself. The result is null when the id is not running, as for b_sell before a place is free,
    // so callers that use it at once must name a running quest.
    std::shared_ptr<Meta::Quests::Data::QuestData> Running(Meta::Data::QuestList& list, const std::string& id) {
        for (auto& quest : list)
            if (quest && quest->QuestConfigId() == id) return quest;
        return nullptr;
    }

    // Declared first and therefore destroyed last, after every object that may have been stepped
    // by it.
    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld world;
    // Shares the profile owned by world, so world has to be declared above it.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile = world.profile;
    std::shared_ptr<Meta::Quests::Configs::MissionsConfig> missions;
    std::shared_ptr<GameTime::Services::TimeService> time = std::make_shared<GameTime::Services::TimeService>();
    std::shared_ptr<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase> idleMining;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet;
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests;
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> statistics =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Analytics::Services::GameAnalytics> analytics;
    std::shared_ptr<Meta::Missions::Services::BaseMissionsService> baseMissions;
    std::shared_ptr<Meta::Missions::Services::TemporaryMissionsService> temporaryMissions;
    std::shared_ptr<LobbyTests::LobbyTestWindowService> windows =
        std::make_shared<LobbyTests::LobbyTestWindowService>();
    // Its initializer reads windows, so windows must stay declared before it.
    std::shared_ptr<Meta::Lobby::Services::LobbyService> lobby =
        std::make_shared<Meta::Lobby::Services::LobbyService>(windows);
    std::shared_ptr<RecordingVibration> vibration = std::make_shared<RecordingVibration>();
    std::shared_ptr<Meta::Missions::Models::MissionsPopupModel> model;
    std::shared_ptr<Meta::Missions::Presenters::MissionsPopupPresenter> presenter;
    // Both raw pointers are set by Open; root owns the component that view points to, and
    // destroying root ends both.
    engine::GameObject* root = nullptr;
    Meta::Missions::View::MissionsPopupView* view = nullptr;
};

}  // namespace MissionsPopupTests
