/*
 * Runs the composed game's lobby in-process and checks how the autoplay bot behaves around
 * tutorials. The fixture composes the project on a temporary data folder; OpenLobby then loads the
 * lobby scene, waits for its window, records button clicks and attaches the bot. Tests advance the
 * game by stepping the frame loop, and compare what the bot reports with what the lobby's buttons
 * received. Profile changes made before OpenLobby are there when the lobby opens, while later ones
 * must be picked up by the running lobby.
 */
#include "AutoplayBot.h"
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Services/TutorialLaunchValidator.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicStep.h"
#include "Meta/Tutorials/Steps/UnlockTalentMechanicStep.h"
#include "PlanetToBuy.h"
#include "TutorialGuide.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Infrastructure::Scenes;
using Meta::LockButton::FeatureType;
using Meta::Tutorials::Configs::UpgradeFuelTutorialConfig;

// A focus step aimed at the Talents button. The base step leaves the choice of feature to its
// subclass, and the first test needs just this one, without the rest of the tutorial.
class FocusOnTalents final : public Meta::Tutorials::Steps::FocusOnMechanicStep<UpgradeFuelTutorialConfig> {
public:
    using FocusOnMechanicStep::FocusOnMechanicStep;

protected:
    Meta::LockButton::FeatureType FeatureType() const override { return Meta::LockButton::FeatureType::Talents; }
};

// The composed game in its open lobby, with the bot following what the lobby's tutorials show.
class TutorialGuideInLobby : public ::testing::Test {
protected:
    TutorialGuideInLobby() : _previous(engine::Application::PersistentDataPath()) {
        // Set before Compose, so that whatever composing reads or writes under the data path lands
        // in the temporary folder and not in a player's saves.
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    // Through the engine, as the game loads it: the lobby is the active scene (the tutorials'
    // scene rule reads it) and holds the event system that takes the taps.
    void OpenLobby() {
        // Must exist before LoadScene, and the lobby's container is fetched right after the load,
        // with no frame stepped in between.
        scenes = std::make_unique<Infrastructure::Composition::EngineScenes>(project);
        engine::SceneManager::LoadScene(Scenes::Lobby);
        lobby = project.SceneContainer(Scenes::Lobby);
        ASSERT_NE(lobby, nullptr);
        auto keeper = lobby->Resolve<Windows::Keeper::WindowsKeeper>();
        std::shared_ptr<Meta::Lobby::Presenters::LobbyWindowPresenter> window;
        // The window opens some frames after the scene loads. The wait gives up at its limit, and
        // the check below then reports the window as missing.
        loop.StepUntil([&] { return keeper->TryGetPresenter(window); }, 300);
        EXPECT_NE(window, nullptr);
        auto actions = lobby->Resolve<Meta::Lobby::Services::LobbyActionTransmitter>();
        // Clicks are recorded from the lobby's own actions, not from the bot, so a tap that hits
        // the wrong button or none at all shows up as a difference between the two.
        _subscriptions.push_back(
            actions->OnMechanicsButtonClick().Subscribe([this](FeatureType f) { clicked.push_back(f); }));
        _subscriptions.push_back(actions->OnPlayButtonClick().Subscribe([this] { ++plays; }));
        // The guide is looked up anew whenever the bot asks, since the hand and the dialogue come
        // and go while it runs.
        bot.SetGuideSource([this] { return app::TutorialGuide::Find(lobby); });
        // Attached last, once the window is up and the recorders listen, so that no tap goes
        // uncounted.
        bot.Attach();
    }
    // The order matters: the callbacks capture this fixture and go first, then the scenes, which
    // were built on the project, then the project itself. The old data path comes back last, so
    // anything saved during the teardown still goes to the temporary folder.
    ~TutorialGuideInLobby() override {
        _subscriptions.clear();
        scenes.reset();
        project.Dispose();
        engine::SceneManager::Reset();
        engine::Application::SetPersistentDataPath(_previous);
    }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    // Made in OpenLobby rather than with the fixture, and reset by hand before the project is
    // disposed.
    std::unique_ptr<Infrastructure::Composition::EngineScenes> scenes;
    // Not owned here; null until OpenLobby has run.
    di::Container* lobby = nullptr;
    // No run world: the bot only taps.
    app::AutoplayBot bot{[] { return nullptr; }, {"playButton"}};
    std::vector<FeatureType> clicked;
    int plays = 0;
    std::vector<core::Subscription> _subscriptions;
};

TEST_F(TutorialGuideInLobby, TheHandsButtonIsTappedThroughTheShadesHoleAndNothingElse) {
    OpenLobby();
    auto config = std::make_shared<UpgradeFuelTutorialConfig>();
    config->Id = "UPGRADE_FUEL_1";
    auto factory = lobby->Resolve<Meta::Tutorials::Factories::TutorialFactory>();
    // The feature is unlocked first, as the tutorial does: a locked button only shows its lock note.
    auto unlock = factory->CreateStep<Meta::Tutorials::Steps::UnlockTalentMechanicStep>(0, config);
    unlock->Run();
    loop.StepUntil([&] { return unlock->Completed(); }, 600);
    ASSERT_TRUE(unlock->Completed());
    // The bot has been attached during the whole presentation, so a zero sum over its three
    // counters means that it held back.
    EXPECT_EQ(bot.Taps() + bot.HandTaps() + bot.DialogueTaps(), 0) << "nothing is tapped under the presentation";
    unlock->End();
    auto focus = factory->CreateStep<FocusOnTalents>(1, config);
    focus->Run();
    // Asked straight after Run without stepping a frame, so the step must have put its hand up
    // already.
    const auto guide = app::TutorialGuide::Find(lobby);
    EXPECT_TRUE(guide.busy);
    ASSERT_TRUE(guide.hand.has_value()) << "the hand is drawn at once";

    // Two intervals leave room for one tap wherever the bot is in its current interval.
    loop.StepUntil([&] { return focus->Completed(); }, app::AutoplayBot::TapInterval * 2);
    EXPECT_TRUE(focus->Completed()) << "the Talents button took the tap under the shade";
    // Compares the whole list, so a second click on Talents or a click on another feature fails as
    // well.
    EXPECT_EQ(clicked, std::vector<FeatureType>{FeatureType::Talents});
    EXPECT_EQ(bot.HandTaps(), 1);
    EXPECT_EQ(plays, 0);
    focus->End();
    focus->Dispose();
}

TEST_F(TutorialGuideInLobby, ARobotsPhraseIsReadAndMovedOnUntilTheDialogueHasPlayed) {
    OpenLobby();
    auto dialogues = lobby->Resolve<Meta::Dialogues::Services::IDialogueService>();
    const auto authored = Meta::Dialogues::Configs::DialogueConfigReader::TutorialDialogues("UPGRADE_FUEL_1");
    auto shown = dialogues->Show<Meta::Dialogues::Core::AutoDialogue>(authored.at("TalentMechanicDialogue"));
    // Gives the dialogue two steps to come up before the guide is asked about it.
    loop.Step(2);
    EXPECT_TRUE(app::TutorialGuide::Find(lobby).busy);
    loop.StepUntil([&] { return shown.IsCompleted(); }, app::AutoplayBot::TapInterval * 6);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(shown.GetResult()) << "played to its end, not cancelled";
    // One tap for each phrase: a dialogue of three steps must count exactly three, so neither a
    // skipped phrase nor an extra tap passes.
    EXPECT_EQ(bot.DialogueTaps(), static_cast<int>(authored.at("TalentMechanicDialogue")->Steps.size()));
    EXPECT_EQ(plays, 0) << "nothing else is tapped while the robot speaks";
    // The wait ends at the first play click, which is why exactly one is expected.
    loop.StepUntil([&] { return plays > 0; }, app::AutoplayBot::TapInterval * 2);
    EXPECT_EQ(plays, 1) << "then the bot plays on";
}

TEST_F(TutorialGuideInLobby, ThePlanetTheNewPlanetTutorialOpensIsLeftToIt) {
    auto profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    // The planet and the coins are both in place before the lobby opens, so the buy offer depends
    // only on the tutorial set below.
    profile->AddLockedPlanet("p_2");
    project.Application().Resolve<Meta::Data::Providers::PlayerCurrencyProvider>()->AddCoins(1000);
    OpenLobby();
    loop.Step(2);
    EXPECT_TRUE(app::PlanetToBuy::Find(lobby).has_value()) << "p_2 is seen and paid for";
    // Only the current tutorial's id changes between the three lookups, and no frame is stepped,
    // so the answer must follow the profile at once.
    profile->TutorialsData().Tutorial = "UNLOCK_NEW_PLANET_1";
    EXPECT_FALSE(app::PlanetToBuy::Find(lobby).has_value()) << "the tutorial buys it under its hand";
    profile->TutorialsData().Tutorial = "CORE_DESTRUCTION_1";
    EXPECT_TRUE(app::PlanetToBuy::Find(lobby).has_value()) << "another tutorial leaves it to the bot";
}

// A profile saved by an earlier build owned planetology_talent (and so saw p_2) from the start;
// the tutorials still come in their order for it, the new planet only after the drone.
TEST_F(TutorialGuideInLobby, AnEarlierBuildsProfileMeetsTheTutorialsInTheirOrder) {
    auto profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    OpenLobby();
    project.Application().Resolve<Meta::Data::Providers::PlayerCurrencyProvider>()->AddCoins(1000);
    profile->TutorialsData().MarkAsCompleted("CORE_GAMEPLAY_1");
    ASSERT_TRUE(profile->TryAddTalent("planetology_talent"));
    profile->AddLockedPlanet("p_2");
    // The lobby was already open when the profile changed; the tutorial service has to notice it
    // within these steps.
    loop.Step(2);
    auto tutorials = lobby->Resolve<Meta::Tutorials::Services::TutorialService>();
    EXPECT_TRUE(tutorials->InProgress("UPGRADE_FUEL_1")) << "first, as for a new player";

    auto validator = lobby->Resolve<Meta::Tutorials::Services::TutorialLaunchValidator>();
    const auto& database = *lobby->Resolve<Meta::Tutorials::Configs::TutorialDatabase>();
    const auto planet = std::find_if(database.Tutorials.begin(), database.Tutorials.end(),
                                     [](const auto& c) { return c->Id == "UNLOCK_NEW_PLANET_1"; });
    // Checked before use, because the iterator is dereferenced twice below, first to the pointer
    // and then to the config.
    ASSERT_NE(planet, database.Tutorials.end());
    // Coins and talent are already there, so after each of these four it is the unfinished drone
    // tutorial that must still hold the planet back.
    for (const char* id : {"UPGRADE_FUEL_1", "IRON_MINING_1", "IRON_MINING_2", "CORE_DESTRUCTION_1"}) {
        profile->TutorialsData().MarkAsCompleted(id);
        EXPECT_FALSE(validator->CanLaunch(**planet)) << "after " << id;
    }
    profile->TutorialsData().MarkAsCompleted("UPGRADE_DRONE_1");
    EXPECT_TRUE(validator->CanLaunch(**planet)) << "planetology owned, the coins there, the drone done";
}

}  // namespace
