/*
 * Checks what the recipe views show, on game objects built in code. The tests fill the views'
 * public fields themselves, call the update methods directly and read back texts, sprites, colours
 * and active flags. Helper functions build the root object and its children, and the tests that
 * build one destroy it at the end. The tutorial presenter is checked for its null answers without
 * any view.
 */
#include "Meta/RecipeExecution/Data/RecipeProgressData.h"
#include "Meta/RecipeExecution/Presenters/RecipeExecutionTutorialPresenter.h"
#include "Meta/RecipeExecution/View/RecipeExecutionSlotInProgressView.h"
#include "Meta/RecipeExecution/View/RecipeExecutionSlotStatesWidget.h"
#include "Meta/RecipeExecution/View/RecipeIngredientView.h"
#include "Meta/RecipeExecution/View/SlotProgressBarView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Meta::RecipeExecution;

// Returns the component and passes its new object out through `holder`, which the caller needs as
// parent for children and for destroying it at the end.
template <class T>
T* Make(engine::GameObject*& holder, const char* name) {
    holder = engine::GameObject::Create(name);
    return holder->AddComponent<T>();
}

// Hangs the new object below `parent`, so destroying the root at the end of a test takes it along.
template <class T>
T* ChildOf(engine::GameObject& parent, const char* name) {
    auto* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child->AddComponent<T>();
}

TEST(RecipeExecutionSlotStatesWidget, CountsOpenSlotsInTheLabelAndTheImages) {
    Tests::FrameLoop loop;
    engine::GameObject* go = nullptr;
    auto* widget = Make<View::RecipeExecutionSlotStatesWidget>(go, "States");
    widget->statesLabel = ChildOf<engine::ui::Text>(*go, "Label");
    widget->openedSprite = engine::SpriteLibrary::Get("ui/slot_opened");
    widget->lockedSprite = engine::SpriteLibrary::Get("ui/slot_locked");
    // With equal sprites the checks below could not tell an open slot from a locked one.
    ASSERT_NE(widget->openedSprite, widget->lockedSprite);
    // Six images stand for six slots, the total in the expected label.
    for (int i = 0; i < 6; ++i) widget->images.emplace_back(ChildOf<engine::ui::Image>(*go, "Image"));

    widget->UpdateView(2);
    EXPECT_EQ(widget->statesLabel->GetText(), "PLACEMENTS 2/6");
    int opened = 0;
    for (const auto& image : widget->images) opened += image->GetSprite() == widget->openedSprite ? 1 : 0;
    EXPECT_EQ(opened, 2);
    // Indices 1 and 2 are the border: with 2 open, the first two images are open and the rest
    // locked, so the order matters as well as the count.
    EXPECT_EQ(widget->images[1]->GetSprite(), widget->openedSprite);
    EXPECT_EQ(widget->images[2]->GetSprite(), widget->lockedSprite);
    engine::Object::DestroyImmediate(go);
}

// A cost of 0 offers the video and hides the hard label; any cost above 0 the reverse.
TEST(RecipeExecutionSlotInProgressView, TheSkipCostChoosesBetweenVideoAndHardCurrency) {
    Tests::FrameLoop loop;
    engine::GameObject* go = nullptr;
    auto* busy = Make<View::RecipeExecutionSlotInProgressView>(go, "InProgress");
    busy->getAllButtonWithHard = ChildOf<engine::ui::Button>(*go, "Hard");
    busy->getAllButtonHardLabel = ChildOf<engine::ui::Text>(*busy->getAllButtonWithHard->GetGameObject(), "HardLabel");
    busy->getAllButtonWithRewarded = ChildOf<engine::ui::Button>(*go, "Video");
    const Data::RecipeProgressData entry("iron_ingot", 60, 0);
    struct Case {
        double cost;
        bool video;
    };
    // The order matters: going 0, 4, 0 shows that the view switches back and keeps nothing from
    // the previous cost. -1 counts as free, and 0.5 already asks for hard currency, so the cost is
    // not rounded before the choice.
    for (const Case c : {Case{0, true}, Case{4, false}, Case{0, true}, Case{-1, true}, Case{0.5, false}}) {
        busy->UpdateProgress(entry, c.cost);
        EXPECT_EQ(busy->getAllButtonWithRewarded->GetGameObject()->ActiveSelf(), c.video) << c.cost;
        EXPECT_EQ(busy->getAllButtonHardLabel->GetGameObject()->ActiveSelf(), !c.video) << c.cost;
    }
    busy->SetView(entry, nullptr, 4);
    // The cost follows the word directly, with no space between them.
    EXPECT_EQ(busy->getAllButtonHardLabel->GetText(), "SKIP4");
    engine::Object::DestroyImmediate(go);
}

// Halves go to the even neighbour: 2.5 shows as 2 and 3.5 as 4. The colour compares held with
// needed, and holding exactly the needed 10 is enough.
TEST(RecipeIngredientView, AmountsRoundHalvesToEvenAndColourTheHeldCount) {
    Tests::FrameLoop loop;
    engine::GameObject* go = nullptr;
    auto* ingredient = Make<View::RecipeIngredientView>(go, "Ingredient");
    ingredient->ingredientCountLabel = ChildOf<engine::ui::Text>(*go, "Count");
    ingredient->inventoryCountLabel = ChildOf<engine::ui::Text>(*go, "Held");
    struct Case {
        double amount;
        double held;
        const char* amountText;
        bool enough;
    };
    for (const Case c : {Case{2.5, 3.5, "2", true}, Case{3.5, 2.5, "4", false}, Case{10, 10, "10", true},
                         Case{1500, 999, "1.5K", false}}) {
        ingredient->SetView({nullptr, c.amount, c.held});
        EXPECT_EQ(ingredient->ingredientCountLabel->GetText(), c.amountText) << c.amount;
        EXPECT_EQ(ingredient->inventoryCountLabel->GetColor(),
                  c.enough ? ingredient->isEnoughColor : ingredient->isNotEnoughColor)
            << c.amount;
    }
    // The label still shows the last case, 999 held, which stays below the K shortening seen at
    // 1500.
    EXPECT_EQ(ingredient->inventoryCountLabel->GetText(), "999");
    engine::Object::DestroyImmediate(go);
}

TEST(SlotProgressBarView, TheBoosterAnimationStartsOnceAndStopsOnlyWhenRunning) {
    Tests::FrameLoop loop;
    engine::GameObject* go = nullptr;
    auto* image = Make<engine::ui::Image>(go, "Bar");
    // White is the default colour expected back after the stop, so it is set before the animation
    // is reset and started.
    image->SetColor(engine::Color::White());
    auto* animation = go->AddComponent<View::ChangeColorsInImageAnimationHandler>();
    animation->colors = {engine::Color::Red(), engine::Color::Green()};
    animation->oneColorChangeDuration = 0.1f;
    animation->Reset();
    // The bar is given no reference to the animation; the two work together through the object
    // they share.
    auto* bar = go->AddComponent<View::SlotProgressBarView>();
    bar->Reset();

    bar->StopBoosterAnimation();
    EXPECT_FALSE(animation->IsRunning()) << "nothing to stop";
    bar->StartBoosterAnimation();
    // Lets a few frames pass so that the colour has left white before the second start is tried.
    loop.Step(3);
    const auto midway = image->GetColor();
    EXPECT_NE(midway, engine::Color::White()) << "the colours change over time";
    bar->StartBoosterAnimation();
    // No frame runs between the second start and this check, so a restart would show as a jump in
    // colour.
    EXPECT_EQ(image->GetColor(), midway) << "a second start does not restart from the default colour";
    EXPECT_TRUE(bar->IsAnimationRunning());
    bar->StopBoosterAnimation();
    EXPECT_FALSE(bar->IsAnimationRunning());
    EXPECT_FALSE(animation->IsRunning());
    EXPECT_EQ(image->GetColor(), engine::Color::White());
    engine::Object::DestroyImmediate(go);
}

// The cast 7 stands for a type the presenter does not know. The second call uses a valid type but
// a recipe without a slot view; both must answer null instead of failing.
TEST(RecipeExecutionTutorialPresenter, AnswersNullForAnUnknownTypeOrRecipe) {
    Presenters::RecipeExecutionTutorialPresenter tutorial(nullptr);
    EXPECT_EQ(tutorial.GetRecipeView(static_cast<RecipeExecutionType>(7), "iron_ingot"), nullptr);
    EXPECT_EQ(tutorial.GetRecipeSlotView(RecipeExecutionType::Melting, "iron_ingot"), nullptr);
}

}  // namespace
