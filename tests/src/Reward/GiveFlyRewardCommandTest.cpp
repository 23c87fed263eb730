/*
 * Checks how a currency reward is split over flying icons and paid as they land. Rewards run
 * through a world with a frame loop, a test profile and a payment recorder wrapped around the real
 * service, so a test can compare the single payments with the balance that results. Execute only
 * starts a flight; the loop must be stepped before icons land and the returned task completes. The
 * cases cover the split, a currency type that fails, and two rewards in the air together.
 */
#include "Ecs/Utils/Randomizer.h"
#include "Reward/Commands/GiveFlyRewardCommand.h"
#include "Reward/Configs/RewardConfig.h"
#include "Reward/Services/GameRewardService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using Meta::Currency::Data::GameResourceType;
using Reward::Commands::GiveFlyRewardCommand;

constexpr const char* IconPath = "tests/fly_icon";

/// Writes down every payment, and pays through the real service.
class RecordingRewards final : public Reward::Services::IGameRewardService {
public:
    // Takes the same profile the tests read, so a payment recorded here also shows up in that
    // profile's balance.
    explicit RecordingRewards(std::shared_ptr<userprofile::UserProfile> profile) : _real(std::move(profile)) {}
    // Zero amounts are recorded too. A reward of 7 over ten icons leaves nine entries of 0 and one
    // of 7, which is why tests can wait for a count of payments.
    void GiveReward(GameResourceType type, std::int32_t amount) override {
        paid.push_back(amount);
        _real.GiveReward(type, amount);
    }
    bool CanGive(GameResourceType type) const override { return _real.CanGive(type); }
    std::vector<std::int32_t> paid;

private:
    Reward::Services::GameRewardService _real;
};

// Member order matters: the recorder is built from the profile and the command from the recorder,
// so both sources must be declared first.
struct FlyWorld {
    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld profile;
    std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>(profile.profile);
    GiveFlyRewardCommand command{rewards};
    engine::Transform* start = engine::GameObject::Create("Start")->GetTransform();
    engine::Transform* target = engine::GameObject::Create("Target")->GetTransform();

    // The fixed seed makes random choices repeat between runs. The prefab has to be registered
    // before Config looks it up by the same path.
    FlyWorld() {
        ::Ecs::Utils::Randomizer::SetSeed(3);
        engine::Resources::RegisterPrefab(IconPath, [](engine::GameObject& root) { root.SetName("FlyIcon"); });
        target->SetPosition({300.f, 500.f, 0.f});
    }
    std::shared_ptr<Reward::Configs::RewardConfig> Config(GameResourceType type, std::int32_t amount) {
        auto c = std::make_shared<Reward::Configs::RewardConfig>();
        c->resourceType = type;
        c->amount = amount;
        c->flyResourcePrefab = engine::Resources::FindPrefab(IconPath);
        return c;
    }
    int Total() const { return std::accumulate(rewards->paid.begin(), rewards->paid.end(), 0); }
};

TEST(GiveFlyRewardCommand, TenIconsPayTheWholeAmountTheLastCarryingTheRemainder) {
    struct Case {
        std::int32_t amount;
        std::int32_t each, last;
    };
    // Integer division gives the common share and the last icon takes what is left: 109 / 10 = 10,
    // and 109 - 9 * 10 = 19. With 3 the first nine carry nothing.
    const Case cases[] = {{25, 2, 7}, {100, 10, 10}, {3, 0, 3}, {0, 0, 0}, {109, 10, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        for (int i = 0; i < GiveFlyRewardCommand::CountFlyItems; ++i)
            EXPECT_EQ(GiveFlyRewardCommand::ShareOf(c.amount, i), i == 9 ? c.last : c.each);
    }

    FlyWorld w;
    auto flight = w.command.Execute(w.Config(GameResourceType::Coins, 25), w.start, w.target);
    w.loop.StepUntil([&] { return flight.IsCompleted() && w.rewards->paid.size() == 10; });
    ASSERT_TRUE(flight.IsCompletedSuccessfully());
    EXPECT_EQ(w.rewards->paid, (std::vector<std::int32_t>{2, 2, 2, 2, 2, 2, 2, 2, 2, 7}));
    EXPECT_EQ(w.profile.profile->GetCurrencyCount("Coins"), 25.0);
    EXPECT_TRUE(w.command.AnimatedInstances().empty()) << "the icons go once all have landed";
}

TEST(GiveFlyRewardCommand, HardCurrencyFliesTooAndBattlePassPointsFailBeforeAnythingFlies) {
    FlyWorld w;
    auto hard = w.command.Execute(w.Config(GameResourceType::Hard, 30), w.start, w.target);
    w.loop.StepUntil([&] { return hard.IsCompleted() && w.rewards->paid.size() == 10; });
    EXPECT_EQ(w.profile.profile->GetCurrencyCount("Hard"), 30.0);

    auto points = w.command.Execute(w.Config(GameResourceType::BattlePassPoints, 30), w.start, w.target);
    w.loop.Step(60);
    ASSERT_TRUE(points.IsFaulted());
    try {
        points.GetResult();
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Please, add string resource description for : BattlePassPoints");
    }
    // The ten entries belong to the Hard reward paid earlier in this test, so an unchanged count
    // means the failed reward added none.
    EXPECT_EQ(w.rewards->paid.size(), 10u) << "nothing of it is paid";
    EXPECT_TRUE(w.command.AnimatedInstances().empty());
}

TEST(GiveFlyRewardCommand, ASecondRewardLeavesTheFirstOnesIconsFlyingAndPaying) {
    FlyWorld w;
    auto first = w.command.Execute(w.Config(GameResourceType::Coins, 50), w.start, w.target);
    w.loop.Step(6);
    // Copies the handles before the second reward starts, so the first batch can still be told
    // apart. A handle yields null once its icon is destroyed.
    std::vector<engine::Handle<engine::GameObject>> firstIcons = w.command.AnimatedInstances();
    ASSERT_EQ(firstIcons.size(), 10u);
    auto second = w.command.Execute(w.Config(GameResourceType::Coins, 7), w.start, w.target);
    w.loop.Step(20);
    for (const auto& icon : firstIcons) EXPECT_NE(icon.Get(), nullptr) << "still flying";
    w.loop.StepUntil([&] { return first.IsCompleted() && second.IsCompleted() && w.rewards->paid.size() == 20; });
    // The first reward pays ten times 5, the second nine times 0 and then 7, which makes 57 over
    // twenty payments.
    EXPECT_EQ(w.Total(), 57);
    EXPECT_EQ(w.profile.profile->GetCurrencyCount("Coins"), 57.0);
    for (const auto& icon : firstIcons) EXPECT_EQ(icon.Get(), nullptr) << "destroyed after its own last landing";
}

}  // namespace
