/*
 * Checks the trophy window's model over small level lists made by the test, while the offers, the
 * pack grant and the signal bus come from the real lobby. Each test builds a config with Levels,
 * passes it to Model, which wires a service and a provider over the shared profile, and then
 * writes the track straight into that profile. The model is asked only afterwards, so the results
 * show that it reads the profile and the config's limit when called, not when built. Covered are
 * the choice of cards, the progress fraction and the passing on of events.
 */
#include "Meta/Trophies/Models/TrophyWindowModel.h"

#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Shop/Configs/PackCatalog.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "Meta/Trophies/Configs/TrophiesConfig.h"
#include "Meta/Trophies/Services/TrophyProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Offers::OfferId;
using Meta::Trophies::Configs::TrophiesConfig;
using Meta::Trophies::Configs::TrophyDescriptor;
using Meta::Trophies::Models::TrophyWindowModel;
using Strings = std::vector<std::string>;

// Levels t0..t(n-1) with thresholds 100, 200, 300 ...; the listed ones are tied to an offer.
std::shared_ptr<TrophiesConfig> Levels(int count, const std::vector<int>& offerLevels = {}) {
    // For i = 2 the entry is "t2" with the number 3 and the threshold 300. The entries of
    // offerLevels are positions in this list counted from zero, so {1, 3} ties t1 and t3.
    auto config = std::make_shared<TrophiesConfig>();
    for (int i = 0; i < count; ++i) {
        TrophyDescriptor level{"t" + std::to_string(i), i + 1, 100 * (i + 1)};
        for (int offer : offerLevels)
            if (offer == i) {
                level.Content.IncludeOffer = true;
                level.Content.OfferId = OfferId::StartBundle;
            }
        config->Levels.push_back(level);
    }
    return config;
}

// The model over levels of the test's own, with the offers and the pack grant of the
// composed game's lobby.
class TrophyWindowModelInLobby : public ::testing::Test {
protected:
    TrophyWindowModelInLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
        profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        EXPECT_TRUE(project.LoadScene(Infrastructure::Scenes::Lobby));
        scene = project.SceneContainer(Infrastructure::Scenes::Lobby);
    }
    // The model holds objects resolved from the lobby's container, so it is released before the
    // scene that provided them is unloaded, and the scene before the project.
    ~TrophyWindowModelInLobby() override {
        model.reset();
        project.UnloadScene(Infrastructure::Scenes::Lobby);
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }
    // Each call replaces config, service and model together, so a reference returned earlier is no
    // longer valid after the next call. The service is shared with the test, which drives it
    // directly to raise the events the model passes on.
    TrophyWindowModel& Model(std::shared_ptr<TrophiesConfig> levels) {
        config = std::move(levels);
        service = std::make_shared<Meta::Trophies::Services::TrophyService>(profile, config);
        model = std::make_shared<TrophyWindowModel>(
            config, std::make_shared<Meta::Trophies::Services::TrophyProvider>(profile, config), service,
            scene->Resolve<Meta::Offers::Services::OfferProvider>(),
            scene->Resolve<Meta::Shop::Services::TessarkContentProcessor>(), scene->Resolve<di::SignalBus>());
        return *model;
    }
    Meta::Trophies::Data::TrophySaveData& Data() { return profile->TrophiesData(); }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    di::Container* scene = nullptr;
    std::shared_ptr<TrophiesConfig> config;
    std::shared_ptr<Meta::Trophies::Services::TrophyService> service;
    std::shared_ptr<TrophyWindowModel> model;
};

TEST_F(TrophyWindowModelInLobby, ShowsTheAvailableTrophiesInOpeningOrderWithOfferTrophiesLastUpToTheLimit) {
    struct Case {
        const char* name;
        std::vector<int> offerLevels;
        Strings opened;
        Strings collected;
        Strings shown;
    };
    // In the first case the five untied trophies t0, t2, t4, t5 and t6 fill the limit, so t1 and
    // t3 drop out entirely. In the second there is room, and the tied t0 merely moves behind t1
    // and t2.
    const std::vector<Case> cases{
        {"seven available, two tied to offers, limit five",
         {1, 3},
         {"t0", "t1", "t2", "t3", "t4", "t5", "t6"},
         {},
         {"t0", "t2", "t4", "t5", "t6"}},
        {"the first of three tied to an offer", {0}, {"t0", "t1", "t2"}, {}, {"t1", "t2", "t0"}},
        {"opening order, not level order, and collected ones left out",
         {},
         {"t5", "t0", "t3", "t2"},
         {"t0"},
         {"t5", "t3", "t2"}},
    };
    for (const auto& c : cases) {
        auto& window = Model(Levels(9, c.offerLevels));
        // Set after the model was built: it shares this config object, so the new limit still
        // applies. Both lists in the profile are overwritten for each case, so nothing carries
        // over from the one before.
        config->TrophiesInWindowLimit = 5;
        Data().OpenedTrophies = c.opened;
        Data().CollectedTrophies = c.collected;
        EXPECT_EQ(window.GetFiltered(), c.shown) << c.name;
    }
}

// The bar fills toward the threshold the track moves on: the current level's.
TEST_F(TrophyWindowModelInLobby, ProgressIsTheExperienceOverTheCurrentLevelsThreshold) {
    struct Case {
        int32_t level;
        int32_t experience;
        float progress;
    };
    // The fraction is held between 0 and 1: 250 / 200 gives 1 and -20 / 100 gives 0. Index 2 is
    // the last of three levels, so 120 / 300 is not computed and the result is 0.
    auto& window = Model(Levels(3));
    for (const auto& c : std::vector<Case>{{0, 50, 0.5f},    // 50 of 100, not 50 of the next 200
                                           {1, 150, 0.75f},  // 150 of 200
                                           {1, 250, 1.f},    // a surplus waiting for the next call
                                           {0, -20, 0.f},
                                           {2, 120, 0.f}}) {  // the last level: nothing more to gain
        Data().Level = c.level;
        Data().Experience = c.experience;
        EXPECT_FLOAT_EQ(window.GetExperienceProgress(), c.progress) << c.level << " " << c.experience;
    }
}

TEST_F(TrophyWindowModelInLobby, PassesTheTracksEventsAndEveryPackGrantOnUntilDisposed) {
    auto& window = Model(Levels(3));
    Strings events;
    auto update = window.OnExperienceUpdate().Subscribe([&] { events.push_back("update"); });
    auto levelUp = window.OnLevelUp().Subscribe([&] { events.push_back("level"); });
    auto collect = window.OnTrophyCollect().Subscribe([&](const std::string& id) { events.push_back(id); });
    auto pack = window.OnPackObtained().Subscribe([&] { events.push_back("pack"); });
    // 100 is exactly the threshold of the first level, so one call raises both events. The
    // expected list fixes their order, with the level-up before the experience update.
    service->AddExperience(100);
    service->CollectTrophy("t0");
    auto grant = scene->Resolve<Meta::Shop::Services::TessarkContentProcessor>();
    const auto hardPack = scene->Resolve<Meta::Shop::Configs::PackCatalog>()->GetPackage("hard_pack_1");
    ASSERT_NE(hardPack, nullptr);
    grant->Process(*hardPack);
    EXPECT_EQ(events, (Strings{"level", "update", "t0", "pack"}));
    window.Dispose();
    // 200 is the threshold of the second level, so a model still listening would add a level-up
    // and an update here, and a pack below. The count staying at four shows that Dispose cuts off
    // both sources while the test's subscriptions still exist.
    service->AddExperience(200);
    grant->Process(*hardPack);
    EXPECT_EQ(events.size(), 4u);
}

}  // namespace
