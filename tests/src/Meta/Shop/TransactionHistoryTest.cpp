/*
 * Follows hard currency from the wallet through the spending history to the label of the loyalty
 * section. The history compares balances, adds up the decreases, stores the total in the shop's
 * save and raises its own update, on which the section's text changes.
 */
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shop/Models/LoyaltySectionModel.h"
#include "Meta/Shop/Presenters/LoyaltySectionPresenter.h"
#include "Meta/Shop/Services/TransactionHistory.h"
#include "Meta/Shop/View/LoyaltySection.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TransactionHistory, CountsWhatIsSpentNeverWhatIsGainedAndTheLoyaltySectionShowsIt) {
    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld world;
    auto wallet = std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(world.profile);
    wallet->Initialize();
    // Added before the history starts, so 100 is the balance it begins with.
    wallet->AddHard(100);
    auto history = std::make_shared<Meta::Shop::Services::TransactionHistory>(wallet, world.profile);
    history->Initialize();
    int updates = 0;
    auto heard = history->OnUpdate().Subscribe([&] { ++updates; });

    auto* object = engine::GameObject::Create("Loyalty");
    auto* section = object->AddComponent<Meta::Shop::View::LoyaltySection>();
    section->loyalty = UI::Templates::TemplateParts::Label(*object, "Loyalty", {200.f, 60.f}, 30, "");
    auto model = std::make_shared<Meta::Shop::Models::LoyaltySectionModel>(history);
    Meta::Shop::Presenters::LoyaltySectionPresenter presenter(model, section);
    presenter.SubscribeToEvents();
    presenter.ConstructSection();
    EXPECT_EQ(section->loyalty->GetText(), "0");

    ASSERT_TRUE(wallet->TryRemoveHard(30));
    wallet->AddHard(50);
    EXPECT_EQ(history->GetHardCurrencySpent(), 30) << "the gain is not counted";
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(section->loyalty->GetText(), "30");
    wallet->AddCoins(500);
    // The hard balance runs 100, 70, 120, 0. This step takes 120, and 30 + 120 = 150; measured
    // from the 70 before the gain it would add just 70.
    ASSERT_TRUE(wallet->TryRemoveHard(120));
    EXPECT_EQ(history->GetHardCurrencySpent(), 150) << "counted from the balance after the gain";
    EXPECT_EQ(world.profile->ShopData().HardCurrencySpent(), 150) << "kept in the shop's save";
    EXPECT_EQ(section->loyalty->GetText(), "150");

    // Taken down from the listening end: presenter, model, then history. The object that owns the
    // label goes last, so no update can reach a destroyed label.
    presenter.UnsubscribeFromEvents();
    model->Dispose();
    history->Dispose();
    engine::Object::DestroyImmediate(object);
}

}  // namespace
