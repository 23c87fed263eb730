/*
 * Builds what the result screen tests share: real model, presenter, view, wallet and resources,
 * around doubles that record commands, analytics, windows and scene changes. The constructor fills
 * the container and the config, EndRun() puts a finished run into the profile, and Open() creates
 * the popup from the current state. Tests therefore adjust config, profile or ads first, then call
 * EndRun() if they need totals, and Open() last. The helpers at the end read back lines and
 * events.
 */
#pragma once

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Planet/Configs/PlanetConfig.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Game/ResultScreen/Configs/ResultScreenConfig.h"
#include "Game/ResultScreen/Factories/ResultScreenResourceViewFactory.h"
#include "Game/ResultScreen/Factories/ResultScreenRewardViewFactory.h"
#include "Game/ResultScreen/Models/ResultScreenWindowModel.h"
#include "Game/ResultScreen/Presenters/ResultScreenWindowPresenter.h"
#include "Game/ResultScreen/Services/ResultScreenService.h"
#include "Game/ResultScreen/View/ResultScreenResourceView.h"
#include "Game/ResultScreen/View/ResultScreenRewardView.h"
#include "Game/ResultScreen/View/ResultScreenWindowTemplate.h"
#include "Game/ResultScreen/View/ResultScreenWindowView.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "tests/support/AdsServiceDoubles.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/tasks/CancellationSource.h"
#include "tests/src/Game/FlyCoins/FlyCoinsWorld.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/SceneTestDoubles.h"
#include "tests/support/WindowTestDoubles.h"

#include <memory>
#include <string>
#include <vector>

namespace ResultScreenTests {

using Game::LevelCompletion::LevelResult;

// The items database is told that this id is the core, and a matching item is added to it. Tests
// gather it under the same name.
constexpr const char* CoreResource = "core_crystal";

/// A run scene at its end: the run's commands, statistics and scene changes recorded,
/// the wallet and the resources on a fresh profile on planet "p_1" ("Cinder", number
/// 1), and the result screen's model, lines and flying coins. Open() builds and opens
/// the popup the way the window service does.
struct ResultScreenWorld {
    // Declared first, so it is constructed before the other members and destroyed after them.
    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld profileWorld;
    // Members are initialised in the order they are declared: this copy needs profileWorld above
    // it, and fly below needs this one. Moving any of the three would read an object that is not
    // constructed yet.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile = profileWorld.profile;
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> statistics =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Tests::RecordingSceneTransition> transition = std::make_shared<Tests::RecordingSceneTransition>();
    std::shared_ptr<Tests::RecordingWindowService> windows = std::make_shared<Tests::RecordingWindowService>();
    // Tests choose the outcome of the rewarded video through this double before they press the
    // button.
    std::shared_ptr<Tests::ScriptedAdsService> ads = std::make_shared<Tests::ScriptedAdsService>();
    di::Container scene;
    FlyCoinsTests::FlyCoinsWorld fly{profile};
    // The model receives this same pointer in Open(), so a test changes the config by writing to
    // it beforehand.
    std::shared_ptr<Game::ResultScreen::Configs::ResultScreenConfig> config =
        std::make_shared<Game::ResultScreen::Configs::ResultScreenConfig>();
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items;
    // Resolved from the container, not made by hand, so that the provider gets the commands,
    // items, quests and wallet bound in the constructor.
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
    std::shared_ptr<Game::ResultScreen::Models::ResultScreenWindowModel> model;
    std::shared_ptr<Game::ResultScreen::Presenters::ResultScreenWindowPresenter> presenter;
    // A plain pointer to a component of the popup's object. It is null until Open() and does not
    // keep that object alive.
    Game::ResultScreen::View::ResultScreenWindowView* view = nullptr;

    // Runs in three stages: the container's bindings, then planet and config, then the line
    // templates and their pools. Model, view and presenter are left to Open() so that tests can
    // still change the inputs.
    ResultScreenWorld() {
        scene.Bind<Infrastructure::SceneLoading::ISceneLoader>().FromInstance(
            std::make_shared<Tests::RecordingSceneLoader>());
        scene.Install<Infrastructure::Commands::CommandsInstaller>();
        scene.Bind<Infrastructure::UserProfile::ExtendedUserProfile>().FromInstance(profile);
        // Game analytics is the real class writing to the recording service, so the events the
        // tests count have passed through the same code as in the game.
        scene.Bind<Analytics::Services::IGameAnalytics>().FromInstance(
            std::make_shared<Analytics::Services::GameAnalytics>(profile, statistics));
        scene.Bind<Infrastructure::SceneTransition::ISceneTransition>().FromInstance(transition);
        scene.Bind<Windows::IWindowService>().FromInstance(windows);
        items = std::make_shared<Game::Items::Configs::ItemsDatabase>(
            "items_database", CoreResource,
            std::vector<std::shared_ptr<const Game::Items::Configs::ResourceConfig>>{
                Item("stone", "Stone"), Item("iron_ore", "Iron Ore"), Item(CoreResource, "Core Crystal")});
        // Applying the buffer reports the mining to the quests.
        scene.Bind<Game::Items::Configs::ItemsDatabase>().FromInstance(items);
        // The hub listens to the wallet's coins and the profile's session starts.
        scene.Bind<Meta::Data::Providers::PlayerCurrencyProvider>().FromInstance(fly.wallet);
        scene.Bind<Meta::Quests::Services::QuestsWrapper>();
        scene.Bind<Game::Resources::Providers::PlayerResourcesProvider>();
        // The provider is resolved right here, so the bindings it depends on have to stand above
        // this line.
        resources = scene.Resolve<Game::Resources::Providers::PlayerResourcesProvider>();

        auto planet = std::make_shared<Game::Planet::Configs::PlanetConfig>();
        planet->id = "p_1";
        planet->planetName = "Cinder";
        planets = std::make_shared<Game::Planet::Configs::PlanetsDataBase>(
            std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>>{planet});
        // Makes "p_1" the planet of the run, and tests use the same id when they mark it completed
        // or ask about Restart.
        profile->SetPlanetIdToLoad("p_1");

        // Stone gathered as 12.5 thus becomes 25 after a video. Tests that need another factor
        // overwrite it before Open().
        config->resourceMultiplyForRV = 2.f;
        // Leaving takes at least part of this wait, which is why tests step dozens of frames
        // before they look for a scene load.
        config->waitBeforeClose = 0.5f;
        config->icon = "ui/coin";
        config->coreGameplayTutorialConfig = "CORE_GAMEPLAY_1";
        // One entry for each ending, in this order. A test inserts at index 1 to get in front of
        // OutOfFuel, so the order matters. The titles end in the enum's number, which tells the
        // entries apart.
        for (LevelResult result : {LevelResult::CoreDestroyed, LevelResult::OutOfFuel, LevelResult::ReachMaxCapacity,
                                   LevelResult::ExitFromUI})
            config->resultIconInfos.push_back({result, {"ship", "TITLE " + std::to_string(static_cast<int>(result))}});

        // Registered before the two line prefabs are loaded by the template's paths just below,
        // and before Open() loads the window by its own path.
        Game::ResultScreen::View::ResultScreenWindowTemplate::Register();
        auto resourcePool = std::make_shared<Game::ResultScreen::Pools::ResultScreenResourceViewPool>(
            engine::Resources::Load<engine::Prefab>(
                Game::ResultScreen::View::ResultScreenWindowTemplate::ResourceLinePath));
        auto rewardPool = std::make_shared<Game::ResultScreen::Pools::ResultScreenRewardViewPool>(
            engine::Resources::Load<engine::Prefab>(
                Game::ResultScreen::View::ResultScreenWindowTemplate::RewardLinePath));
        resourceLines = std::make_shared<Game::ResultScreen::Factories::ResultScreenResourceViewFactory>(resourcePool);
        rewardLines = std::make_shared<Game::ResultScreen::Factories::ResultScreenRewardViewFactory>(rewardPool);
        // Holds both pools under their common base type for as long as the world lives.
        pools = {resourcePool, rewardPool};
    }

    // The icon path is derived from the id: "stone" gives "items/stone". The result is const
    // because the database takes pointers to const items.
    static std::shared_ptr<const Game::Items::Configs::ResourceConfig> Item(const std::string& id,
                                                                            const std::string& name) {
        auto item = std::make_shared<Game::Items::Configs::ResourceConfig>();
        item->id = id;
        item->name = name;
        item->icon = "items/" + id;
        return item;
    }

    Infrastructure::Commands::ICommandsService& Commands() {
        return *scene.Resolve<Infrastructure::Commands::ICommandsService>();
    }

    /// What the run core does at the end: the run's totals are gathered, the result
    /// saved, the buffers applied to the profile (the caching copies stay).
    void EndRun(LevelResult result, std::vector<std::pair<std::string, double>> gathered, double coins) {
        // Everything goes through the buffers, not straight into the profile, because the screen
        // lists the run's totals from the copies the buffers leave behind. Adding directly would
        // change the balance but give the screen no lines.
        for (const auto& [id, amount] : gathered) resources->AddResourceToBuffer(id, amount);
        fly.wallet->AddCoinsToBuffer(coins);
        // The result must be in the profile before Open(), since the picture, the title and the
        // restart offer depend on it.
        profile->LevelResultData().UpdateCompleteLevelResult(result);
        // After this the resources count in the profile, and the caching copy still tells the
        // screen what this run brought. The same goes for the coins on the next line.
        resources->ApplyBuffer();
        fly.wallet->ApplyCoinsBuffer();
    }

    // Call it after the profile, the wallet, the config and the ads are set up. Each call
    // instantiates another popup, and model, view and presenter then refer to the newest one.
    void Open() {
        // The tutorial service works on the same profile with an empty database, and its last
        // three collaborators are null. Marking a tutorial completed in the profile is therefore
        // enough to change the restart offer.
        model = std::make_shared<Game::ResultScreen::Models::ResultScreenWindowModel>(
            config, resources, items, planets, fly.wallet, profile, resourceLines, rewardLines,
            std::make_shared<Meta::Tutorials::Services::TutorialService>(
                profile, std::make_shared<Meta::Tutorials::Configs::TutorialDatabase>(), nullptr, nullptr, nullptr));
        auto* object = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Game::ResultScreen::View::ResultScreenWindowTemplate::Path));
        // The presenter takes the view in its constructor, so the component has to be found first.
        view = object->GetComponent<Game::ResultScreen::View::ResultScreenWindowView>();
        presenter = std::make_shared<Game::ResultScreen::Presenters::ResultScreenWindowPresenter>(
            model, view, *windows, resources, fly.wallet, ads,
            scene.Resolve<Infrastructure::Commands::ICommandsService>(), transition, fly.service, fly.targets);
        auto opening = presenter->ConstructWindow();
        // The presenter fills and opens the window over several frames, and the wait gives up
        // after 60 of them.
        loop.StepUntil([&] { return opening.IsCompleted(); }, 60);
        opening.GetResult();
    }

    /// The lines under a container, in sibling order.
    template <class TLine>
    std::vector<TLine*> Lines(engine::Transform* container) const {
        // Looks at direct children only and skips those without a TLine component. A null
        // container gives an empty list. Inactive lines are not filtered out.
        std::vector<TLine*> lines;
        for (int i = 0; container && i < container->ChildCount(); ++i)
            if (auto* line = container->GetChild(i)->GetGameObject()->GetComponent<TLine>()) lines.push_back(line);
        return lines;
    }

    // Joins name and amount with one space, so a line for three stones reads "Stone 3". The order
    // is that of the siblings, which lets tests check which line is on top.
    std::vector<std::string> ResourceLineTexts(engine::Transform* container) const {
        std::vector<std::string> texts;
        for (auto* line : Lines<Game::ResultScreen::View::ResultScreenResourceView>(container))
            texts.push_back(line->nameText->GetText() + " " + line->valueText->GetText());
        return texts;
    }

    // Compares the whole name, so other recorded events do not disturb the count.
    int LevelFinishEvents() const {
        int count = 0;
        for (const auto& event : statistics->Events()) count += event.Name == "level_finish" ? 1 : 0;
        return count;
    }

    // These are assigned in the constructor's body, not in initialisers, so their place after the
    // methods has no effect on the set-up. Open() passes them to the model.
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets;
    std::shared_ptr<Game::ResultScreen::Factories::ResultScreenResourceViewFactory> resourceLines;
    std::shared_ptr<Game::ResultScreen::Factories::ResultScreenRewardViewFactory> rewardLines;
    std::vector<std::shared_ptr<Utils::Pools::ICancellationTokenPool>> pools;
};

}  // namespace ResultScreenTests
