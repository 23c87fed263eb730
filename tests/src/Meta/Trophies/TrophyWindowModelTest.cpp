#include "Meta/Trophies/Models/TrophyWindowModel.h"

#include "Meta/Trophies/Configs/TrophiesConfig.h"
#include "Meta/Trophies/Services/TrophyProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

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

struct Window {
    explicit Window(std::shared_ptr<TrophiesConfig> levels) : config(std::move(levels)) {
        service = std::make_shared<Meta::Trophies::Services::TrophyService>(world.profile, config);
        provider = std::make_shared<Meta::Trophies::Services::TrophyProvider>(world.profile, config);
        model = std::make_shared<TrophyWindowModel>(config, provider, service);
    }
    Meta::Trophies::Data::TrophySaveData& Data() { return world.profile->TrophiesData(); }

    ProfileTests::ProfileWorld world;
    std::shared_ptr<TrophiesConfig> config;
    std::shared_ptr<Meta::Trophies::Services::TrophyService> service;
    std::shared_ptr<Meta::Trophies::Services::TrophyProvider> provider;
    std::shared_ptr<TrophyWindowModel> model;
};

TEST(TrophyWindowModel, ShowsTheAvailableTrophiesInOpeningOrderWithOfferTrophiesLastUpToTheLimit) {
    struct Case {
        const char* name;
        std::vector<int> offerLevels;
        Strings opened;
        Strings collected;
        Strings shown;
    };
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
        Window window(Levels(9, c.offerLevels));
        window.config->TrophiesInWindowLimit = 5;
        window.Data().OpenedTrophies = c.opened;
        window.Data().CollectedTrophies = c.collected;
        EXPECT_EQ(window.model->GetFiltered(), c.shown) << c.name;
    }
}

// The bar fills toward the threshold the track moves on: the current level's.
TEST(TrophyWindowModel, ProgressIsTheExperienceOverTheCurrentLevelsThreshold) {
    struct Case {
        int32_t level;
        int32_t experience;
        float progress;
    };
    for (const auto& c : std::vector<Case>{{0, 50, 0.5f},    // 50 of 100, not 50 of the next 200
                                           {1, 150, 0.75f},  // 150 of 200
                                           {1, 250, 1.f},    // a surplus waiting for the next call
                                           {0, -20, 0.f},
                                           {2, 120, 0.f}}) {  // the last level: nothing more to gain
        Window window(Levels(3));
        window.Data().Level = c.level;
        window.Data().Experience = c.experience;
        EXPECT_FLOAT_EQ(window.model->GetExperienceProgress(), c.progress) << c.level << " " << c.experience;
    }
}

TEST(TrophyWindowModel, PassesTheTracksEventsOnUntilDisposed) {
    Window window(Levels(3));
    Strings events;
    auto update = window.model->OnExperienceUpdate().Subscribe([&] { events.push_back("update"); });
    auto levelUp = window.model->OnLevelUp().Subscribe([&] { events.push_back("level"); });
    auto collect = window.model->OnTrophyCollect().Subscribe([&](const std::string& id) { events.push_back(id); });
    window.service->AddExperience(100);
    window.service->CollectTrophy("t0");
    EXPECT_EQ(events, (Strings{"level", "update", "t0"}));
    window.model->Dispose();
    window.service->AddExperience(200);
    EXPECT_EQ(events.size(), 3u);
}

}  // namespace
