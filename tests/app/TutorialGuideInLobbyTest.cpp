#include "AutoplayBot.h"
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
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicStep.h"
#include "Meta/Tutorials/Steps/UnlockTalentMechanicStep.h"
#include "PlanetToBuy.h"
#include "TutorialGuide.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Infrastructure::Scenes;
using Meta::LockButton::FeatureType;
using Meta::Tutorials::Configs::UpgradeFuelTutorialConfig;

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
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    void OpenLobby() {
        EXPECT_TRUE(project.LoadScene(Scenes::Lobby));
        lobby = project.SceneContainer(Scenes::Lobby);
        // As the game's own lobby scene holds one: taps reach the windows through it.
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto keeper = lobby->Resolve<Windows::Keeper::WindowsKeeper>();
        std::shared_ptr<Meta::Lobby::Presenters::LobbyWindowPresenter> window;
        loop.StepUntil([&] { return keeper->TryGetPresenter(window); }, 300);
        EXPECT_NE(window, nullptr);
        auto actions = lobby->Resolve<Meta::Lobby::Services::LobbyActionTransmitter>();
        _subscriptions.push_back(
            actions->OnMechanicsButtonClick().Subscribe([this](FeatureType f) { clicked.push_back(f); }));
        _subscriptions.push_back(actions->OnPlayButtonClick().Subscribe([this] { ++plays; }));
        bot.SetGuideSource([this] { return app::TutorialGuide::Find(lobby); });
        bot.Attach();
    }
    ~TutorialGuideInLobby() override {
        _subscriptions.clear();
        project.UnloadScene(Scenes::Lobby);
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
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
    EXPECT_EQ(bot.Taps() + bot.HandTaps() + bot.DialogueTaps(), 0) << "nothing is tapped under the presentation";
    unlock->End();
    auto focus = factory->CreateStep<FocusOnTalents>(1, config);
    focus->Run();
    const auto guide = app::TutorialGuide::Find(lobby);
    EXPECT_TRUE(guide.busy);
    ASSERT_TRUE(guide.hand.has_value()) << "the hand is drawn at once";

    loop.StepUntil([&] { return focus->Completed(); }, app::AutoplayBot::TapInterval * 2);
    EXPECT_TRUE(focus->Completed()) << "the Talents button took the tap under the shade";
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
    loop.Step(2);
    EXPECT_TRUE(app::TutorialGuide::Find(lobby).busy);
    loop.StepUntil([&] { return shown.IsCompleted(); }, app::AutoplayBot::TapInterval * 6);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(shown.GetResult()) << "played to its end, not cancelled";
    EXPECT_EQ(bot.DialogueTaps(), static_cast<int>(authored.at("TalentMechanicDialogue")->Steps.size()));
    EXPECT_EQ(plays, 0) << "nothing else is tapped while the robot speaks";
    loop.StepUntil([&] { return plays > 0; }, app::AutoplayBot::TapInterval * 2);
    EXPECT_EQ(plays, 1) << "then the bot plays on";
}

TEST_F(TutorialGuideInLobby, ThePlanetTheNewPlanetTutorialOpensIsLeftToIt) {
    auto profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    profile->AddLockedPlanet("p_2");
    project.Application().Resolve<Meta::Data::Providers::PlayerCurrencyProvider>()->AddCoins(1000);
    OpenLobby();
    loop.Step(2);
    EXPECT_TRUE(app::PlanetToBuy::Find(lobby).has_value()) << "p_2 is seen and paid for";
    profile->TutorialsData().Tutorial = "UNLOCK_NEW_PLANET_1";
    EXPECT_FALSE(app::PlanetToBuy::Find(lobby).has_value()) << "the tutorial buys it under its hand";
    profile->TutorialsData().Tutorial = "CORE_DESTRUCTION_1";
    EXPECT_TRUE(app::PlanetToBuy::Find(lobby).has_value()) << "another tutorial leaves it to the bot";
}

}  // namespace
