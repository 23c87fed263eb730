/*
 * Splits marked-up text into runs of one colour and sprite runs. Parse works in three passes: it
 * cuts the text into tokens, pairs the colour tags, then builds the runs while keeping a stack of
 * the colours in force. Pairing needs its own pass because an opening tag takes effect only if a
 * closing tag follows later. Malformed or unpaired tags are not errors; they stay in the text as
 * written.
 */
#include "platform/ui/RichText.h"

#include <cctype>

namespace engine::ui {

namespace {

enum class Kind { Text, Open, Close, Sprite };

// The views point into the text being parsed, so a token must not outlive it. Only colour tags
// ever get `matched` set.
struct Token {
    Kind kind;
    std::string_view raw;
    Color color;
    std::string_view sprite;
    bool matched = false;
};

// Gives -1 for anything but a hex digit, which ParseHexColor takes as a failure.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The cast matters because std::isspace is undefined for negative char values.
bool ValidSpriteName(std::string_view n) {
    if (n.empty()) return false;
    for (char c : n)
        if (std::isspace(static_cast<unsigned char>(c)) || c == '<' || c == '>' || c == '=' || c == '"') return false;
    return true;
}

// A recognised tag at the start of `s` (which begins with '<'); false for anything else.
bool ReadTag(std::string_view s, Token& tok) {
    const size_t end = s.find('>');
    if (end == std::string_view::npos) return false;
    const std::string_view raw = s.substr(0, end + 1);
    // Drops both brackets: for "</color>" end is 7, and the six characters from 1 are "/color".
    // Comparison is exact, so a space or capital letter makes the tag plain text.
    const std::string_view body = s.substr(1, end - 1);
    if (body == "/color") {
        tok = {Kind::Close, raw, {}, {}};
        return true;
    }
    constexpr std::string_view kColor = "color=";
    constexpr std::string_view kSprite = "sprite=";
    if (body.substr(0, kColor.size()) == kColor) {
        auto c = RichText::ParseHexColor(body.substr(kColor.size()));
        // A bad colour rejects the whole tag, which leaves it in the text.
        if (!c) return false;
        tok = {Kind::Open, raw, *c, {}};
        return true;
    }
    if (body.substr(0, kSprite.size()) == kSprite) {
        const std::string_view name = body.substr(kSprite.size());
        if (!ValidSpriteName(name)) return false;
        tok = {Kind::Sprite, raw, {}, name};
        return true;
    }
    return false;
}

}  // namespace

std::optional<Color> RichText::ParseHexColor(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    // Alpha starts at 255 and is replaced only by the nine-character form: "#FF8000" gives 255,
    // 128, 0, 255.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = Hex(hex[i + 1]), lo = Hex(hex[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = hi * 16 + lo;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Reads no tags at all, and empty text gives no runs, not one empty run.
std::vector<RichTextRun> RichText::Plain(std::string_view text) {
    if (text.empty()) return {};
    return {RichTextRun{std::string(text), std::nullopt, {}}};
}

std::vector<RichTextRun> RichText::Parse(std::string_view text) {
    std::vector<Token> tokens;
    size_t i = 0, textStart = 0;
    auto flushText = [&](size_t upTo) {
        // Nothing is added when two tags touch or the text begins with one.
        if (upTo > textStart) tokens.push_back({Kind::Text, text.substr(textStart, upTo - textStart), {}, {}});
    };
    while (i < text.size()) {
        Token tag{};
        if (text[i] == '<' && ReadTag(text.substr(i), tag)) {
            flushText(i);
            tokens.push_back(tag);
            i += tag.raw.size();
            textStart = i;
        } else {
            // Moves on by one character, not past the next '>', so in "<b<color=#FF0000>" the
            // second '<' is still tried as a tag.
            ++i;
        }
    }
    flushText(text.size());

    // Pair colour tags; whatever stays unpaired is shown as written.
    std::vector<size_t> open;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind == Kind::Open) {
            open.push_back(k);
        } else if (tokens[k].kind == Kind::Close && !open.empty()) {
            // A closing tag takes the nearest open one, so pairs nest. In
            // "<color=#FF0000>a<color=#00FF00>b</color>" the first tag stays unpaired and is
            // shown.
            tokens[open.back()].matched = true;
            tokens[k].matched = true;
            open.pop_back();
        }
    }

    std::vector<RichTextRun> runs;
    std::vector<Color> colors;
    auto append = [&](std::string_view s) {
        if (s.empty()) return;
        std::optional<Color> c;
        if (!colors.empty()) c = colors.back();
        // Text of the same colour joins the run before it, so "a</color>b" becomes one run with
        // the stray tag inside.
        if (!runs.empty() && !runs.back().IsSprite() && runs.back().color == c) {
            runs.back().text += s;
            return;
        }
        runs.push_back({std::string(s), c, {}});
    };
    for (const Token& t : tokens) {
        switch (t.kind) {
            case Kind::Text:
                append(t.raw);
                break;
            case Kind::Sprite:
                // A sprite run carries no colour, even between colour tags, and text after it
                // starts a new run.
                runs.push_back({{}, std::nullopt, std::string(t.sprite)});
                break;
            case Kind::Open:
                if (t.matched)
                    colors.push_back(t.color);
                else
                    append(t.raw);
                break;
            // Matched pairs nest, so the stack holds the partner's colour on top when a matched
            // closing tag pops it.
            case Kind::Close:
                if (t.matched)
                    colors.pop_back();
                else
                    append(t.raw);
                break;
        }
    }
    return runs;
}

}  // namespace engine::ui
