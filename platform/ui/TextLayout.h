#pragma once

#include "platform/ui/ITextMeasure.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct TextLayoutSettings {
    float width = 0;  // of the rectangle
    float height = 0;
    bool wrap = true;       // false: lines run past the right edge
    bool truncate = false;  // true: lines that do not fit the height are dropped
    float lineSpacing = 1.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    int maxVisibleCharacters = -1;  // negative: all
};

/// One drawn piece: text in one colour, or a sprite. x and y are from the rectangle's
/// top-left corner, y growing downwards to the top of the line.
struct LaidRun {
    std::string text;
    std::optional<Color> color;
    std::string sprite;
    float x = 0;
    float y = 0;
    float width = 0;
};

struct TextLayoutResult {
    std::vector<LaidRun> runs;
    std::vector<float> lineWidths;  // every line, before truncation
    float contentWidth = 0;         // widest line
    float contentHeight = 0;        // all lines
    bool fits = true;               // no line dropped and nothing past the edges
};

/// Breaks rich-text runs into lines: at spaces and '\n', inside a word only when the word
/// alone is wider than the line. Spaces where a line was wrapped are dropped.
class TextLayout {
public:
    static TextLayoutResult Build(const std::vector<RichTextRun>& runs, const ITextMeasure& measure,
                                  const TextLayoutSettings& settings);
    /// Number of characters (code points; a sprite counts as one) in the runs.
    static int CountCharacters(const std::vector<RichTextRun>& runs);
};

}  // namespace engine::ui
