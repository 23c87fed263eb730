/*
 * Runs the trophy window inside the fully composed game rather than over mocks. The fixture points
 * the save path at a temporary folder, composes the project, writes the trophy track into the
 * profile, loads the lobby and opens the window through its command, keeping the presenter. The
 * tests then press the view's own buttons and compare three places that must agree: the cards
 * shown, the wallet and the collected ids in the profile. The order matters, because the track and
 * any config change have to be in place before the window opens.
 */
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Offers/Services/IOffer.h"
#include "Meta/Offers/Services/IOfferService.h"
#include "Meta/Shop/Configs/PackCatalog.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "Meta/Trophies/Configs/TrophiesConfig.h"
#include "Meta/Trophies/Commands/ShowTrophyWindowCommand.h"
#include "Meta/Trophies/Pools/TrophyCardPool.h"
#include "Meta/Trophies/Presenters/TrophyWindowPresenter.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "Meta/Trophies/View/TrophyWindowView.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Infrastructure::Scenes;
using Meta::Trophies::Presenters::TrophyWindowPresenter;
using Meta::Trophies::View::TrophyWindowView;
using Strings = std::vector<std::string>;

// The composed game's lobby on a save folder of the test's own, with the shipped ten levels.
class TrophyWindowInLobby : public ::testing::Test {
protected:
    // The save path is redirected before Compose, so the profile resolved afterwards works on the
    // test's folder. The old path is read in the initializer list, before the body overwrites it.
    TrophyWindowInLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
        profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    }
    // The project is disposed while the path still points at the temporary folder. The path is a
    // static engine setting, so leaving it changed would leak into the tests that follow in the
    // same process.
    ~TrophyWindowInLobby() override {
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    /// The lobby with the track as given, and the trophy window opened by its command.
    TrophyWindowView& Open(int32_t level, int32_t experience, Strings opened) {
        // Level counts from zero while the window shows it from one: 6 here reads as "7" on the
        // meter. The track is written before the lobby loads, so whatever the scene builds already
        // sees it.
        auto& track = profile->TrophiesData();
        track.Level = level;
        track.Experience = experience;
        track.OpenedTrophies = std::move(opened);
        EXPECT_TRUE(project.LoadScene(Scenes::Lobby));
        scene = project.SceneContainer(Scenes::Lobby);
        // The hook runs at the one point where the scene container exists but the window does not,
        // which lets a test alter the config the window is about to read.
        if (beforeOpening) beforeOpening();
        loop.Step(10);
        auto command = scene->Resolve<Infrastructure::Commands::ICommandsService>()
                           ->GetAsyncCommand<Meta::Trophies::Commands::ShowTrophyWindowCommand>();
        command->AsyncExecute().Forget();
        auto keeper = scene->Resolve<Windows::Keeper::WindowsKeeper>();
        // The command is started without being awaited, so frames are stepped until the keeper can
        // hand over the presenter, for at most 300 steps.
        loop.StepUntil([&] { return keeper->TryGetPresenter(presenter); }, 300);
        EXPECT_TRUE(presenter);
        loop.Step(30);  // the cards' buttons are bound once they have started
        return *dynamic_cast<TrophyWindowView*>(presenter->Window());
    }
    static Strings CardIds(const TrophyWindowView& view) {
        Strings ids;
        for (auto* card : view.GetTrophies()) ids.push_back(card->TrophyId());
        return ids;
    }
    static std::string Text(const engine::Handle<engine::ui::Text>& text) { return text->GetText(); }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    di::Container* scene = nullptr;
    std::function<void()> beforeOpening;
    std::shared_ptr<TrophyWindowPresenter> presenter;
};

TEST_F(TrophyWindowInLobby, ShowsTheTrackAndACardsButtonCollectsItsTrophyOnce) {
    // Six trophies are opened but the window holds five cards, so trophy_6 has to wait until a
    // card is collected. The meter reads 900 / 3600 = 0.25.
    auto& view = Open(6, 900, {"trophy_1", "trophy_2", "trophy_3", "trophy_4", "trophy_5", "trophy_6"});
    auto& meter = *view.experienceMeter;
    EXPECT_EQ(Text(meter.experience), "900");
    EXPECT_FLOAT_EQ(meter.progressBar->FillAmount(), 0.25f) << "900 of the 3600 that complete level 7";
    EXPECT_EQ(Text(meter.currentLevel->level), "7");
    EXPECT_EQ(Text(meter.currentLevel->experience), "3600");
    EXPECT_EQ(Text(meter.nextLevel->level), "8");
    EXPECT_EQ(Text(meter.nextLevel->experience), "5200");
    EXPECT_EQ(Text(view.rankWidget->title), "MASTER");
    EXPECT_NE(view.rankWidget->icon->GetSprite(), nullptr);
    ASSERT_EQ(CardIds(view), (Strings{"trophy_1", "trophy_2", "trophy_3", "trophy_4", "trophy_5"}));
    auto* first = view.GetTrophies().front();
    EXPECT_EQ(Text(first->id), "ID: trophy_1");
    EXPECT_EQ(Text(first->content), "HardCurrency: 20 + ");
    EXPECT_EQ(first->GetGameObject()->Name(), "trophy_trophy_1");

    auto wallet = scene->Resolve<Meta::Data::Providers::PlayerCurrencyProvider>();
    // Balances are taken before the press so the checks compare differences and do not depend on
    // what a new profile starts with.
    const double hard = wallet->GetHardCount();
    const double coins = wallet->GetCoinsCount();
    first->collectButton->Press();
    EXPECT_EQ(wallet->GetHardCount(), hard + 20);
    EXPECT_EQ(wallet->GetCoinsCount(), coins) << "the card is rented again for the next trophy: not its reward";
    EXPECT_EQ(CardIds(view), (Strings{"trophy_2", "trophy_3", "trophy_4", "trophy_5", "trophy_6"}))
        << "the collected card leaves and the next available one fills its place";
    // Goes past the button and asks the presenter directly, since the card of trophy_1 is already
    // gone. The repeated id must change neither the wallet nor the collected list.
    presenter->CollectTrophy("trophy_1");
    EXPECT_EQ(wallet->GetHardCount(), hard + 20) << "a trophy is granted once";
    EXPECT_EQ(profile->TrophiesData().CollectedTrophies, (Strings{"trophy_1"}));

    // The meter follows the track while the window is open.
    auto track = scene->Resolve<Meta::Trophies::Services::TrophyService>();
    track->AddExperience(900);
    EXPECT_EQ(Text(meter.experience), "1800");
    EXPECT_FLOAT_EQ(meter.progressBar->FillAmount(), 0.5f);
    // 1800 + 1800 reaches the 3600 threshold exactly, so the level goes up and the threshold is
    // taken off the experience, which leaves 0.
    track->AddExperience(1800);
    EXPECT_EQ(Text(meter.currentLevel->level), "8");
    EXPECT_EQ(Text(meter.experience), "0");

    auto pool = scene->Resolve<Meta::Trophies::Pools::TrophyCardPool>();
    // Counted while the five cards are still on screen, so closing the window must raise the
    // number by exactly five.
    const int idle = pool->Count();
    view.closeButton->Press();
    loop.Step(60);
    EXPECT_FALSE(scene->Resolve<Windows::Keeper::WindowsKeeper>()->IsPresenterAvailable<TrophyWindowPresenter>());
    EXPECT_EQ(pool->Count(), idle + 5) << "the cards wait in the pool for the next opening";
    project.UnloadScene(Scenes::Lobby);
}

TEST_F(TrophyWindowInLobby, AnOfferTrophyPresentsItsOfferAndIsCollectedOnceWhenTheOfferIsObtained) {
    // Levels is indexed from zero, so at(1) is trophy_2.
    beforeOpening = [this] {
        // trophy_2 (500 coins) tied to the first start bundle.
        auto& content = scene->Resolve<Meta::Trophies::Configs::TrophiesConfig>()->Levels.at(1).Content;
        content.IncludeOffer = true;
        content.OfferId = Meta::Offers::OfferId::StartBundle;
    };
    // trophy_2 was opened first and would lead in plain opening order. Finding it second shows
    // that the offer tie moved it to the end, and it is why back() below is its card.
    auto& view = Open(2, 0, {"trophy_2", "trophy_1"});
    ASSERT_EQ(CardIds(view), (Strings{"trophy_1", "trophy_2"})) << "the offer trophy comes last";
    auto wallet = scene->Resolve<Meta::Data::Providers::PlayerCurrencyProvider>();
    const double coins = wallet->GetCoinsCount();
    view.GetTrophies().back()->collectButton->Press();
    EXPECT_TRUE(profile->TrophiesData().CollectedTrophies.empty()) << "its button presents the offer instead";

    profile->StartBundleOffers();
    scene->Resolve<Meta::Offers::Services::IOfferService>()
        ->GetOffer(Meta::Offers::OfferId::StartBundle)
        ->Obtain("offer_start_bundle");
    loop.Step(10);
    EXPECT_EQ(profile->TrophiesData().CollectedTrophies, (Strings{"trophy_2"}));
    EXPECT_EQ(wallet->GetCoinsCount(), coins + 5000 + 500) << "the bundle's coins and the trophy's";
    EXPECT_EQ(CardIds(view), (Strings{"trophy_1"}));

    // This pack adds no coins, so the balance would move off coins + 5500 only if the grant made
    // the window pay the 500 of trophy_2 a second time.
    const auto pack = scene->Resolve<Meta::Shop::Configs::PackCatalog>()->GetPackage("hard_pack_1");
    ASSERT_NE(pack, nullptr);
    scene->Resolve<Meta::Shop::Services::TessarkContentProcessor>()->Process(*pack);
    EXPECT_EQ(wallet->GetCoinsCount(), coins + 5500) << "a later pack does not collect the trophy again";
    EXPECT_EQ(CardIds(view), (Strings{"trophy_1"}));
    project.UnloadScene(Scenes::Lobby);
}

TEST_F(TrophyWindowInLobby, AtTheLastLevelTheNextLevelReadsZeroAndTheBarIsEmpty) {
    // Index 9 is the last of the ten levels, shown as "10". With no level to follow, the next one
    // reads zeros, and the 40 experience points do not move the bar. No trophy is opened, so there
    // are no cards.
    auto& view = Open(9, 40, {});
    auto& meter = *view.experienceMeter;
    EXPECT_EQ(Text(meter.currentLevel->level), "10");
    EXPECT_EQ(Text(meter.nextLevel->level), "0");
    EXPECT_EQ(Text(meter.nextLevel->experience), "0");
    EXPECT_FLOAT_EQ(meter.progressBar->FillAmount(), 0.f);
    EXPECT_EQ(Text(view.rankWidget->title), "ACE");
    EXPECT_TRUE(view.GetTrophies().empty());
    project.UnloadScene(Scenes::Lobby);
}

}  // namespace
