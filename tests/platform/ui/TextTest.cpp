/*
 * Tests text in three stages: markup into runs, runs into placed lines, and a live label into
 * quads. The table tests use a measure with fixed character widths, so line breaks and positions
 * can be worked out by hand and do not depend on a font. Helpers flatten runs and layouts into
 * strings, which keeps the expected values readable in the tables. The fixture tests use the real
 * font and therefore check bounds instead of exact positions.
 */
#include "UiFixture.h"

#include "tests/support/LogCapture.h"
#include "platform/engine/Texture.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

#include <string>
#include <vector>

using namespace engine::ui;

namespace {

/// Every character 10 wide, lines 20 high; sprites named "coin" are 20 wide.
class FixedMeasure : public ITextMeasure {
public:
    float Width(std::string_view s) const override {
        int n = 0;
        // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes of
        // "é" count as one character. A stray 0xFF counts as a character of its own.
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return 10.f * static_cast<float>(n);
    }
    float LineHeight() const override { return 20.f; }
    // A negative width marks a sprite that the measure does not know.
    float SpriteWidth(std::string_view name) const override { return name == "coin" ? 20.f : -1.f; }
};

// Turns a layout into one string per line, with sprites in brackets. A change of y starts a new
// line, which relies on the runs coming in line order and sharing exactly the same y within a
// line. The start value -1 differs from the y of the first line, so out.back() is never called on
// an empty list. A line without runs does not appear.
std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> out;
    float y = -1;
    for (const auto& run : r.runs) {
        if (run.y != y) out.emplace_back();
        y = run.y;
        out.back() += run.sprite.empty() ? run.text : "[" + run.sprite + "]";
    }
    return out;
}

// Writes each run in braces, with the red channel from 0 to 255 in front when it has a colour.
// Green, blue and alpha are not shown, so "#ff000080" reads as {255:x}.
std::string Describe(const std::vector<RichTextRun>& runs) {
    std::string s;
    for (const auto& r : runs) {
        if (r.IsSprite())
            s += "{sprite " + r.sprite + "}";
        else
            s += r.color ? "{" + std::to_string(int(r.color->r * 255)) + ":" + r.text + "}" : "{" + r.text + "}";
    }
    return s;
}

}  // namespace

TEST(RichTextTable, TagsBecomeRunsAndBrokenTagsStayText) {
    // A tag counts only when it is complete and well formed; otherwise its characters stay in the
    // text and join the neighbouring run. In the nested case the inner close returns to the outer
    // colour, giving 0, 255, 0, and does not end colouring altogether.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "{plain}"},
        {"a <color=#FF0000>red</color> b", "{a }{255:red}{ b}"},
        {"<color=#ff000080>x</color>", "{255:x}"},
        {"<color=#FF0000>never closed", "{<color=#FF0000>never closed}"},
        {"stray </color> close", "{stray </color> close}"},
        {"<color=#00FF00>g<color=#FF0000>r</color>g</color>", "{0:g}{255:r}{0:g}"},
        {"<color=#FF0000>a</color><color=#FF0000>unclosed", "{255:a}{<color=#FF0000>unclosed}"},
        {"<color=red>named</color>", "{<color=red>named</color>}"},
        {"<color=#GG0000>bad</color>", "{<color=#GG0000>bad</color>}"},
        {"120 <sprite=coin>", "{120 }{sprite coin}"},
        {"<sprite=3>", "{sprite 3}"},
        {"<sprite=>", "{<sprite=>}"},
        {"a < b > c", "{a < b > c}"},
        {"<b>bold</b>", "{<b>bold</b>}"},
    };
    for (const auto& [in, expected] : cases) EXPECT_EQ(Describe(RichText::Parse(in)), expected) << in;
    // Plain keeps even valid markup as literal text in a single run.
    EXPECT_EQ(Describe(RichText::Plain("<color=#FF0000>x</color>")), "{<color=#FF0000>x</color>}");
}

TEST(TextLayoutTable, WrapsAtSpacesAndBreaksOnlyOverlongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At 10 per character "aaa bbb" is 70 wide and fits 75, while the whole text needs 110 and
    // fits a box of exactly 110. In the sprite row "120" and the coin form one word of 30 + 20 =
    // 50; with "pay " before it the line would be 90, over the limit of 80, so the word moves down
    // whole.
    const Case cases[] = {
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 110, {"aaa bbb ccc"}},
        {"aaa bbb ccc", 30, {"aaa", "bbb", "ccc"}},
        {"aaaaaaa", 30, {"aaa", "aaa", "a"}},
        {"ab\ncd", 1000, {"ab", "cd"}},
        {"one  two", 40, {"one", "two"}},
        {"a<color=#FF0000>bc</color> d", 30, {"abc", "d"}},  // a word glued across a colour change stays whole
        {"pay 120<sprite=coin> now", 80, {"pay", "120[coin]", "now"}},
        {"gone <sprite=nope>here", 1000, {"gone here"}},
        {"\xff\xfe ok", 1000, {"\xff\xfe ok"}},  // stray bytes neither loop nor vanish
    };
    FixedMeasure m;
    for (const auto& c : cases) {
        TextLayoutSettings s;
        s.width = c.width;
        // High enough that only the width decides the result.
        s.height = 1000;
        const auto r = TextLayout::Build(RichText::Parse(c.text), m, s);
        EXPECT_EQ(Lines(r), c.lines) << c.text << " in " << c.width;
        // The width of a line leaves out the space dropped at the wrap: "aaa" in a box of 30 must
        // report at most 30, not 40. The floor of 10 allows for one character, the least a line
        // can hold.
        for (float w : r.lineWidths) EXPECT_LE(w, std::max(c.width, 10.f)) << c.text;
    }
}

TEST(TextLayoutTable, AlignmentTruncationAndVisibleCharacters) {
    FixedMeasure m;
    TextLayoutSettings s;
    s.width = 100;
    s.height = 50;
    s.alignment = TextAnchor::MiddleCenter;
    auto r = TextLayout::Build(RichText::Parse("abcd"), m, s);
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_FLOAT_EQ(r.runs[0].x, 30);  // (100 - 40) / 2
    EXPECT_FLOAT_EQ(r.runs[0].y, 15);  // (50 - 20) / 2

    s.alignment = TextAnchor::UpperLeft;
    s.width = 30;
    // Two lines of 20 fit the height of 50, and a third would end at 60, so it is cut and fits
    // becomes false.
    s.truncate = true;
    r = TextLayout::Build(RichText::Parse("aaa bbb ccc"), m, s);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"aaa", "bbb"}));
    EXPECT_FALSE(r.fits);

    s.truncate = false;
    // Five visible characters are the three of "aaa" and two of "bbb", so the limit carries on
    // across lines and colour runs.
    s.maxVisibleCharacters = 5;
    r = TextLayout::Build(RichText::Parse("aaa <color=#FF0000>bbb</color>"), m, s);
    // The space dropped at the wrap is not drawn, so it does not count.
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"aaa", "bb"}));
    // One each for "a", "é", the space and the sprite; the tag's own letters do not count.
    EXPECT_EQ(TextLayout::CountCharacters(RichText::Parse("aé <sprite=coin>")), 4);
}

TEST_F(UiTest, TextWrapsWithTheRealFontAndBestFitShrinksToFit) {
    auto* canvas = MakeCanvas("Canvas");
    auto* go = MakeRect("Label", canvas->GetGameObject(), {0, 0}, {300, 200});
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("the quick brown fox jumps over the lazy dog");
    Step();
    const auto& layout = text->Layout();
    ASSERT_GT(layout.lineWidths.size(), 1u);
    for (float w : layout.lineWidths) EXPECT_LE(w, 300.f);
    // The preferred width is that of the text without wrapping, so it exceeds the box although
    // each wrapped line fits.
    EXPECT_GT(text->PreferredWidth(), 300.f);

    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(80);
    text->SetText("a rather long sentence that cannot fit at eighty pixels in this box at all");
    // The size is read right after the setters without a frame in between, so asking for it has to
    // bring the layout up to date.
    const int used = text->FontSizeUsed();
    EXPECT_LT(used, 80);
    EXPECT_GE(used, 8);
    EXPECT_TRUE(text->Layout().fits);
    EXPECT_LE(text->Layout().contentHeight, 200.f);

    std::vector<engine::RenderQuad> quads;
    text->PopulateMesh(quads);
    EXPECT_FALSE(quads.empty());
}

TEST_F(UiTest, MissingInlineSpriteDrawsNothingAndLogsOnce) {
    // Starts capturing before the label exists, so that no earlier message about the sprite is
    // missed.
    Tests::LogCapture log("ui");
    auto* canvas = MakeCanvas("Canvas");
    auto* go = MakeRect("Label", canvas->GetGameObject(), {0, 0}, {600, 100});
    auto* text = go->AddComponent<Text>();
    auto set = std::make_shared<TextSpriteSet>();
    set->Add("coin", engine::Sprite::Create(engine::Texture::White()));
    text->SetSpriteSet(set);
    text->SetText("<sprite=coin> <sprite=no_such_icon_here>");
    std::vector<engine::RenderQuad> quads;
    text->PopulateMesh(quads);
    // A different text with the same missing name forces a new layout, which must not log the name
    // a second time.
    text->SetText("again <sprite=no_such_icon_here>");
    text->PopulateMesh(quads);
    const auto mentions = std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& l) {
        return l.find("no_such_icon_here") != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);
    int sprites = 0;
    // The quads of both texts are in the list, as it is not cleared between the calls. The white
    // texture belongs to the coin here, so comparing texture pointers tells it from the glyphs.
    for (const auto& q : quads) sprites += q.texture == engine::Texture::White().get();
    EXPECT_EQ(sprites, 1);  // only the coin, from the first text
}
