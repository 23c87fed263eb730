/*
 * Follows an asteroid claim from the service through the map controller to the notification
 * labels, and separately checks the notification service and the window model. The view, label and
 * factory doubles record what they are told, while the asteroid service is a real one run by
 * AsteroidWorld with scripted randoms and a clock set by hand. A spawn needs the start delay
 * passed, the clock moved beyond the interval and a Tick; the break-up after a claim also needs
 * stepped frames.
 */
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/Asteroids/Models/AsteroidWindowModel.h"
#include "Meta/Asteroids/View/AsteroidGlobalMapController.h"
#include "Meta/Asteroids/View/IAsteroidMapView.h"
#include "Meta/ResourceAddingNotifications/Services/ResourceAddingNotificationService.h"
#include "Meta/ResourceAddingNotifications/View/IResourceAddingNotificationView.h"
#include "Meta/ResourceAddingNotifications/View/IResourceAddingNotificationViewFactory.h"
#include "tests/support/AdsServiceDoubles.h"
#include "tests/src/Meta/Asteroids/AsteroidWorld.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace AsteroidsTests;
using Meta::ResourceAddingNotifications::View::IResourceAddingNotificationView;

// Records the index of each shown asteroid and counts the break-ups. The position is fixed, so the
// labels' places can be checked against 10, 20.
class MapView final : public Meta::Asteroids::View::IAsteroidMapView {
public:
    size_t SpawnPointsCount() const override { return points; }
    void ShowAsteroidAt(size_t index) override { shownAt.push_back(index); }
    engine::Vector2 AsteroidPosition() const override { return {10, 20}; }
    void BreakUpAsteroid() override { ++breakUps; }
    size_t points = 3;
    std::vector<size_t> shownAt;
    int breakUps = 0;
};

// Keeps the completion callback instead of running it, so a test decides when the label's
// animation is over.
struct Label final : IResourceAddingNotificationView {
    void Show(const std::string& icon_, const std::string& text_, engine::Vector2 at_,
              std::function<void(IResourceAddingNotificationView&)> onComplete_) override {
        icon = icon_;
        text = text_;
        at = at_;
        onComplete = std::move(onComplete_);
        shown = true;
    }
    void Hide() override { shown = false; }
    std::string icon, text;
    engine::Vector2 at;
    std::function<void(IResourceAddingNotificationView&)> onComplete;
    bool shown = false;
};

/// Grows on demand; counts what is out.
class Labels final : public Meta::ResourceAddingNotifications::View::IResourceAddingNotificationViewFactory {
public:
    IResourceAddingNotificationView* CreateView() override {
        // A returned view is used again before a new one is made, so indices in the list follow
        // the order of first use.
        for (auto& label : all)
            if (!label->rented) return Rent(*label);
        all.push_back(std::make_unique<Rented>());
        return Rent(*all.back());
    }
    // The caller knows just the view, so its slot is found by address; a pointer that isn't from
    // this pool changes nothing.
    void ReturnViewToPool(IResourceAddingNotificationView* view) override {
        for (auto& label : all)
            if (&label->label == view) label->rented = false;
    }
    struct Rented {
        Label label;
        bool rented = false;
    };
    IResourceAddingNotificationView* Rent(Rented& r) {
        r.rented = true;
        return &r.label;
    }
    int Out() const {
        int out = 0;
        // A rented flag adds 1 and a free one 0.
        for (const auto& label : all) out += label->rented;
        return out;
    }
    // Held by pointer so that views already handed out keep their address when the list grows.
    std::vector<std::unique_ptr<Rented>> all;
};

std::shared_ptr<Game::Items::Configs::ItemsDatabase> Items() {
    auto items = std::make_shared<Game::Items::Configs::ItemsDatabase>();
    for (const char* id : {"stone", "iron_ore"}) {
        auto item = std::make_shared<Game::Items::Configs::ResourceConfig>();
        item->id = id;
        item->icon = std::string("icon_") + id;
        items->items.push_back(item);
    }
    return items;
}

TEST(ResourceAddingNotificationService, ShowsTheAbbreviatedAmountAndReturnsTheViewWhenDone) {
    auto labels = std::make_shared<Labels>();
    Meta::ResourceAddingNotifications::Services::ResourceAddingNotificationService service(labels, Items());
    service.ShowNotificationForceForAsteroid("stone", 1500, {1, 2});
    service.ShowNotificationForceForAsteroid("stone", 7, {1, 2});
    ASSERT_EQ(labels->Out(), 2) << "two at one point overlap, each its own view";
    auto& first = labels->all[0]->label;
    EXPECT_EQ(first.text, "1.5K");
    EXPECT_EQ(first.icon, "icon_stone");
    EXPECT_EQ(first.at.y, 2);
    EXPECT_EQ(labels->all[1]->label.text, "7");
    // Plays the part of the view at the end of its animation; the service must then hide it and
    // give it back to the pool.
    first.onComplete(first);
    EXPECT_FALSE(first.shown);
    EXPECT_EQ(labels->Out(), 1);

    // The one still out is the label showing 7, whose callback hasn't been called.
    service.ShowNotificationForceForAsteroid("unknown_item", 5, {0, 0});
    EXPECT_EQ(labels->Out(), 1) << "an unknown item's view goes straight back";
}

TEST(AsteroidGlobalMapController, ShowsOnAnySpawnPointAndBreaksUpWithTheUnmultipliedLoad) {
    Tests::FrameLoop loop;
    AsteroidWorld w;
    // Shares of a base of 100: 7 stone and 50 iron ore, hence two labels after the break-up.
    w.yields->yields["p_2"].itemsPercentages = {{"stone", 0.07f}, {"iron_ore", 0.5f}};
    auto view = std::make_shared<MapView>();
    auto labels = std::make_shared<Labels>();
    auto notifications =
        std::make_shared<Meta::ResourceAddingNotifications::Services::ResourceAddingNotificationService>(labels,
                                                                                                         Items());
    Meta::Asteroids::View::AsteroidGlobalMapController controller(w.service, notifications, view);
    // A draw close to 1 over three spawn points, 0.999 x 3 = 2.997, must give index 2 and not run
    // past the end.
    controller.SetRandomSource([] { return 0.999; });
    controller.Enable();

    w.PassStartDelay();
    // The first draw picks the planet, here p_2, and the second misses the boost. The 1000 s added
    // next are well beyond the spawn interval.
    w.randoms = {0.99, 0.99};
    w.now += 1000;
    w.service->Tick();
    EXPECT_EQ(view->shownAt, (std::vector<size_t>{2})) << "the last spawn point can be drawn";

    ASSERT_TRUE(w.service->ClaimAsteroidForRv());
    EXPECT_EQ(view->breakUps, 0);
    // The claim pays at once but the break-up follows after a delay, so frames have to pass before
    // the labels appear.
    loop.StepUntil([&] { return view->breakUps > 0; }, 200);
    EXPECT_EQ(view->breakUps, 1);
    ASSERT_EQ(labels->Out(), 2);
    EXPECT_EQ(labels->all[0]->label.text, "7") << "the notification shows the load, not the multiplied claim";
    // 7 x 1.5 = 10.5, which rounds to the even 10, while the label keeps the plain 7.
    EXPECT_EQ(w.Resource("stone"), 10);
    // The label may be shifted by up to 2 on each axis from the asteroid's position; the extra
    // 0.0001 covers float rounding.
    EXPECT_NEAR(labels->all[0]->label.at.x, 10, 2.0001);
    EXPECT_NEAR(labels->all[0]->label.at.y, 20, 2.0001);

    // Disabled mid-way: the break-up never comes.
    w.now += 1000;
    w.service->Tick();
    ASSERT_TRUE(w.service->ClaimAsteroid());
    // The claim has already started the delay, so Disable has to cancel the waiting break-up as
    // well as stop listening. 200 frames are more than it would need.
    controller.Disable();
    loop.Step(200);
    EXPECT_EQ(view->breakUps, 1);
}

TEST(AsteroidWindowModel, AClaimForAVideoMultipliesOnlyWhenWatched) {
    Tests::FrameLoop loop;
    // A fresh world for each outcome, so that the stone paid in the first pass doesn't count in
    // the second.
    for (bool watched : {true, false}) {
        AsteroidWorld w;
        w.yields->yields["p_2"].itemsPercentages = {{"stone", 0.07f}};
        w.PassStartDelay();
        w.randoms = {0.99, 0.99};
        w.now += 1000;
        w.service->Tick();
        auto ads = std::make_shared<Tests::ScriptedAdsService>();
        ads->SetRewardedOutcome(watched);
        Meta::Asteroids::Models::AsteroidWindowModel model(w.service, ads);
        EXPECT_EQ(model.RvMultiplierText(), "x1.5");
        EXPECT_EQ(model.HardMultiplierText(), "x2");
        EXPECT_EQ(model.HardCostText(), "20");
        bool done = false;
        // The result arrives through the callback, so the frames are stepped until it has been
        // called.
        model.ClaimForRv([&] { done = true; });
        loop.StepUntil([&] { return done; }, 10);
        ASSERT_TRUE(done);
        EXPECT_EQ(ads->RewardedRequests(), (std::vector<std::string>{"reward_asteroid"}));
        // An unwatched video still claims the asteroid, but for the plain load of 7.
        EXPECT_EQ(w.Resource("stone"), watched ? 10 : 7) << (watched ? "watched" : "not watched");
    }
}

}  // namespace
