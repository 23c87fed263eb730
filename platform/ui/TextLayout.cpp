/*
 * Turns coloured text and sprite runs into positioned runs, keeping no state between calls.
 * Tokenise first cuts the runs into chunks, spaces and newlines, measured through ITextMeasure.
 * Build then fills lines with them, wrapping before a chunk that would cross the right edge. Once
 * the lines are known it works out the sizes and the fit, then aligns and emits the lines that
 * remain after truncation. Sizes come first because emission can stop early at the
 * visible-character limit.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Reads the UTF-8 sequence length from the lead byte's top bits: 0xE2 shifted right by 4 is 0xE,
// so three bytes.
size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // stray continuation byte: one unit, so the loop always advances
}

// The views point into s, which must outlive them. The length is clamped to the bytes left, so a
// sequence cut off at the end of the text becomes a shorter unit.
std::vector<std::string_view> SplitCodepoints(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < s.size();) {
        const size_t n = std::min(CodepointLength(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

int CountCodepoints(std::string_view s) { return static_cast<int>(SplitCodepoints(s).size()); }

// A sprite when sprite is non-empty, otherwise text. Each space or tab becomes its own piece
// holding exactly one space, because Line recognises spaces by that value.
struct Piece {
    std::string text;
    std::optional<Color> color;
    std::string sprite;
    float width = 0;
};

enum class ElemKind { Chunk, Space, Newline };

struct Elem {
    ElemKind kind;
    std::vector<Piece> pieces;  // a chunk: glued pieces; a space: one piece
};

// width is the sum of the pieces' widths, so code that adds or removes a piece must update both.
struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    bool HasContent() const {
        return std::any_of(pieces.begin(), pieces.end(),
                           [](const Piece& p) { return p.sprite.size() || p.text != " "; });
    }
    void TrimTrailingSpaces() {
        while (!pieces.empty() && pieces.back().sprite.empty() && pieces.back().text == " ") {
            width -= pieces.back().width;
            pieces.pop_back();
        }
    }
};

std::vector<Elem> Tokenise(const std::vector<RichTextRun>& runs, const ITextMeasure& m) {
    std::vector<Elem> elems;
    // Pieces join the open chunk even across runs, so a colour change or sprite inside a word
    // gives no place to wrap: a coloured "drill" followed by "ship" is one chunk of two pieces.
    auto chunk = [&]() -> Elem& {
        if (elems.empty() || elems.back().kind != ElemKind::Chunk) elems.push_back({ElemKind::Chunk, {}});
        return elems.back();
    };
    for (const RichTextRun& run : runs) {
        if (run.IsSprite()) {
            const float w = m.SpriteWidth(run.sprite);
            if (w < 0) continue;  // unknown sprite: nothing drawn, no room taken
            chunk().pieces.push_back({{}, std::nullopt, run.sprite, w});
            continue;
        }
        std::string_view s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (c == '\n') {
                elems.push_back({ElemKind::Newline, {}});
                ++i;
            } else if (c == ' ' || c == '\t') {
                elems.push_back({ElemKind::Space, {{" ", run.color, {}, m.Width(" ")}}});
                ++i;
            } else if (c == '\r') {
                ++i;  // CRLF breaks like LF
            } else {
                size_t j = i;
                while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\n' && s[j] != '\r') ++j;
                std::string word(s.substr(i, j - i));
                const float w = m.Width(word);
                chunk().pieces.push_back({std::move(word), run.color, {}, w});
                i = j;
            }
        }
    }
    return elems;
}

}  // namespace

int TextLayout::CountCharacters(const std::vector<RichTextRun>& runs) {
    int n = 0;
    for (const auto& r : runs) n += r.IsSprite() ? 1 : CountCodepoints(r.text);
    return n;
}

TextLayoutResult TextLayout::Build(const std::vector<RichTextRun>& runs, const ITextMeasure& measure,
                                   const TextLayoutSettings& s) {
    const float maxWidth = std::max(0.f, s.width);
    std::vector<Line> lines(1);
    bool softBreak = false;  // the current line began at a wrap
    auto newLine = [&](bool soft) {
        // Spaces are placed even past the edge and dropped here. At 10 units a character and a
        // width of 50, the space in "aaaa bb" takes the line to 50; "bb" then wraps and the first
        // line shrinks back to 40.
        lines.back().TrimTrailingSpaces();
        lines.emplace_back();
        softBreak = soft;
    };
    auto place = [&](const Piece& p) {
        lines.back().pieces.push_back(p);
        lines.back().width += p.width;
    };

    for (const Elem& e : Tokenise(runs, measure)) {
        if (e.kind == ElemKind::Newline) {
            newLine(false);
            continue;
        }
        if (e.kind == ElemKind::Space) {
            if (softBreak && !lines.back().HasContent()) continue;
            place(e.pieces.front());
            continue;
        }
        float chunkWidth = 0;
        for (const Piece& p : e.pieces) chunkWidth += p.width;
        // Without the HasContent check, a line holding only leading spaces would be closed and
        // left behind as a blank one.
        if (s.wrap && lines.back().HasContent() && lines.back().width + chunkWidth > maxWidth) newLine(true);
        if (!s.wrap || lines.back().width + chunkWidth <= maxWidth) {
            for (const Piece& p : e.pieces) place(p);
            continue;
        }
        // A word wider than the line: break it between characters.
        for (const Piece& p : e.pieces) {
            if (!p.sprite.empty()) {
                if (lines.back().HasContent() && lines.back().width + p.width > maxWidth) newLine(true);
                place(p);
                continue;
            }
            // At 10 units a character and a width of 50, "abcdefgh" becomes "abcde" and "fgh".
            // HasContent lets a character wider than the line be placed anyway, so no empty lines
            // pile up.
            for (std::string_view cp : SplitCodepoints(p.text)) {
                const float w = measure.Width(cp);
                if (lines.back().HasContent() && lines.back().width + w > maxWidth) newLine(true);
                // Fetched after newLine, which may reallocate the vector and would leave an
                // earlier reference dangling.
                Line& l = lines.back();
                // Characters of one colour grow a single piece, but never a space piece, which
                // TrimTrailingSpaces must still find on its own.
                if (!l.pieces.empty() && l.pieces.back().sprite.empty() && l.pieces.back().color == p.color &&
                    l.pieces.back().text != " ") {
                    l.pieces.back().text += cp;
                    l.pieces.back().width += w;
                    l.width += w;
                } else {
                    place({std::string(cp), p.color, {}, w});
                }
            }
        }
    }
    lines.back().TrimTrailingSpaces();
    // Empty or all-space text has no lines and so no height; a lone newline still counts as two
    // lines.
    if (lines.size() == 1 && lines.front().pieces.empty()) lines.clear();

    TextLayoutResult out;
    const float lineHeight = measure.LineHeight();
    const float step = lineHeight * s.lineSpacing;
    for (const Line& l : lines) {
        out.lineWidths.push_back(l.width);
        out.contentWidth = std::max(out.contentWidth, l.width);
    }
    const size_t total = lines.size();
    // Spacing applies between lines, not after the last: three lines of height 20 at spacing 1.5
    // take 30 * 2 + 20 = 80.
    out.contentHeight = total ? step * static_cast<float>(total - 1) + lineHeight : 0.f;
    size_t shown = total;
    if (s.truncate) {
        shown = 0;
        while (shown < total && step * static_cast<float>(shown) + lineHeight <= s.height + 1e-3f) ++shown;
    }
    out.fits = shown == total && out.contentHeight <= s.height + 1e-3f && out.contentWidth <= maxWidth + 1e-3f;
    const float shownHeight = shown ? step * static_cast<float>(shown - 1) + lineHeight : 0.f;
    // Only the shown lines are aligned: 80 units of them in a height of 100, anchored to the
    // middle, start at 10. Text taller than the rectangle gets a negative top unless anchored to
    // the upper edge.
    const float top = (s.height - shownHeight) * AnchorY(s.alignment);

    int budget = s.maxVisibleCharacters < 0 ? -1 : s.maxVisibleCharacters;
    for (size_t li = 0; li < shown; ++li) {
        const Line& l = lines[li];
        // Uses the full line width, even if the character limit hides part of it, so visible text
        // does not shift as more is revealed.
        float x = (maxWidth - l.width) * AnchorX(s.alignment);
        const float y = top + step * static_cast<float>(li);
        for (const Piece& p : l.pieces) {
            if (budget == 0) return out;
            LaidRun run{p.text, p.color, p.sprite, x, y, p.width};
            if (budget > 0) {
                if (!p.sprite.empty()) {
                    --budget;
                } else {
                    auto cps = SplitCodepoints(p.text);
                    if (static_cast<int>(cps.size()) > budget) {
                        std::string cut;
                        for (int k = 0; k < budget; ++k) cut += cps[static_cast<size_t>(k)];
                        run.text = cut;
                        run.width = measure.Width(cut);
                        budget = 0;
                    } else {
                        budget -= static_cast<int>(cps.size());
                    }
                }
            }
            x += p.width;
            // Neighbours of one colour draw as one run.
            if (!out.runs.empty() && run.sprite.empty() && out.runs.back().sprite.empty() &&
                out.runs.back().color == run.color && out.runs.back().y == run.y) {
                out.runs.back().text += run.text;
                out.runs.back().width += run.width;
            } else {
                out.runs.push_back(std::move(run));
            }
        }
    }
    return out;
}

}  // namespace engine::ui
