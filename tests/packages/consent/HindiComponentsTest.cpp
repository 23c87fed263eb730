/*
 * Checks two components for Hindi text on live engine objects. HindiBlockController has to show
 * one of two blocks, depending on the length of the company name, and fill only that block's text.
 * The hindiGlyph component has to rewrite the text it points to once, when its object starts,
 * which takes a step of the engine loop.
 */
#include "packages/consent/HindiBlockController.h"
#include "packages/consent/hindiGlyph.h"

#include "tests/support/LogCapture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TestLoop.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UCM::HindiBlockController;

class HindiComponentsTest : public ::testing::Test {
protected:
    engine::ui::Text* MakeText(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::ui::Text>();
    }
    HindiBlockController* MakeBlock() {
        auto* controller = engine::GameObject::Create("HindiBlock")->AddComponent<HindiBlockController>();
        auto* shortBlock = engine::GameObject::Create("Short");
        auto* longBlock = engine::GameObject::Create("Long");
        // Both blocks start hidden, so the one found active later was switched on by
        // SetCompanyName.
        shortBlock->SetActive(false);
        longBlock->SetActive(false);
        controller->shortCompanyNameBlock = shortBlock;
        controller->longCompanyNameBlock = longBlock;
        controller->shortCompanyNameTextView = MakeText("ShortName");
        controller->longCompanyNameTextView = MakeText("LongName");
        return controller;
    }

    engine::TestLoop _loop;
};

TEST_F(HindiComponentsTest, TheCompanyNameTakesTheLongBlockFromTwelveUtf16Units) {
    struct Case {
        std::string name;
        bool isShort;
    };
    // The boundary from both sides: "Ostrel Game" has 11 units and stays short, "Ostrel Games" has
    // 12 and goes long. The third name has 11 units in 14 bytes, so counting bytes would pick the
    // wrong block.
    const std::vector<Case> cases = {
        {"Ostrel Game", true},
        {"Ostrel Games", false},
        // eleven units in more than twelve bytes
        {"\xE0\xA4\x93strel G\xC3\xA4me", true},
        {"", true},
    };
    for (const auto& c : cases) {
        auto* controller = MakeBlock();
        // Created after the block, so it catches only what SetCompanyName logs, which must be
        // exactly one line.
        Tests::LogCapture log;
        controller->SetCompanyName(c.name);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"TADAA!"}) << c.name;
        auto& shown = c.isShort ? controller->shortCompanyNameBlock : controller->longCompanyNameBlock;
        auto& hidden = c.isShort ? controller->longCompanyNameBlock : controller->shortCompanyNameBlock;
        auto& text = c.isShort ? controller->shortCompanyNameTextView : controller->longCompanyNameTextView;
        auto& other = c.isShort ? controller->longCompanyNameTextView : controller->shortCompanyNameTextView;
        EXPECT_TRUE(shown->ActiveSelf()) << c.name;
        EXPECT_FALSE(hidden->ActiveSelf()) << c.name;
        EXPECT_EQ(text->GetText(), c.name);
        EXPECT_EQ(other->GetText(), "") << c.name;
    }
}

TEST_F(HindiComponentsTest, AGlyphTextConvertsItselfWhenItsObjectStarts) {
    auto* text = MakeText("Header");
    text->SetText("सहमति");
    auto* glyph = text->GetGameObject()->AddComponent<UCM::hindiGlyph>();
    // Setting the target after adding the component is early enough, because the conversion waits
    // for the first step.
    glyph->hindiText = text;
    EXPECT_EQ(text->GetText(), "सहमति") << "not before it starts";
    _loop.Step();
    EXPECT_EQ(text->GetText(), "lgefr");
    // A second frame shows that the converted text is not fed through the conversion again.
    _loop.Step();
    EXPECT_EQ(text->GetText(), "lgefr") << "once";
}

}  // namespace
