/*
 * Checks that the chest roll panel turns group weights into percentages of their sum, fills one
 * row per group and hides the rest.
 */
#include "Meta/Shop/View/ChestRollInfoPanel.h"
#include "Meta/Shop/View/ChestSectionTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Meta::Chests::RarityId;

TEST(ChestRollInfoPanel, ShowsEachGroupsShareOfTheSummedChancesAndHidesTheRowsBeyond) {
    Tests::FrameLoop loop;
    auto* root = engine::GameObject::Create("Shop");
    auto* panel = Meta::Shop::View::ChestSectionTemplate::BuildRollInfoPanel(*root);
    // Four rows for the three groups below leave one that has to be hidden.
    ASSERT_EQ(panel->rollViews.size(), 4u);
    EXPECT_FALSE(panel->root->ActiveSelf()) << "hidden until asked";

    // Authored as weights: 3 + 1 + 1 = 5.
    panel->Show({{RarityId::Common, 3.f, {}}, {RarityId::Rare, 1.f, {}}, {RarityId::Epic, 1.f, {}}});
    EXPECT_TRUE(panel->root->ActiveSelf());
    std::vector<std::string> shown;
    // A hidden row is written as a word, so one comparison covers both text and visibility.
    for (const auto& row : panel->rollViews)
        shown.push_back(row->GetGameObject()->ActiveSelf() ? row->rarityPercentText->GetText() : "hidden");
    // With a sum of 5, 3 / 5 = 60% and 1 / 5 = 20%.
    EXPECT_EQ(shown, (std::vector<std::string>{"60%", "20%", "20%", "hidden"}));
    EXPECT_EQ(panel->rollViews[0]->rarityText->GetText(), "COMMON");

    panel->Hide();
    EXPECT_FALSE(panel->root->ActiveSelf());
    engine::Object::DestroyImmediate(root);
}

}  // namespace
