/*
 * Reverses, splits and capitalises UTF-16 text. The public functions are built from a few
 * file-local helpers: CodePoints and Append go to whole code points and back, so that surrogate
 * pairs survive, while SplitAny and Join take a text apart and put it together again. No state is
 * kept between calls.
 */
#include "packages/consent/TextRtlConverter.h"

#include "packages/consent/CharacterClass.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace UCM {

namespace {

// Code points of a UTF-16 text; a lone surrogate stands for itself.
std::vector<char32_t> CodePoints(std::u16string_view text) {
    std::vector<char32_t> points;
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        // U16_NEXT moves i past one unit or a whole pair, which is why the loop header has no
        // step.
        U16_NEXT(text.data(), i, length, c);
        points.push_back(static_cast<char32_t>(c));
    }
    return points;
}

void Append(std::u16string& out, char32_t c) {
    if (c <= 0xFFFF) {
        out += static_cast<char16_t>(c);
    } else {
        out += static_cast<char16_t>(U16_LEAD(c));
        out += static_cast<char16_t>(U16_TRAIL(c));
    }
}

std::vector<std::u16string> SplitAny(const std::u16string& text, std::u16string_view separators) {
    // Starting with one part means an empty text gives one empty part. Neighbouring separators
    // give empty parts too: "a", two blanks and "b" split into "a", "" and "b", and Join with a
    // blank restores both blanks.
    std::vector<std::u16string> parts(1);
    for (char16_t ch : text) {
        if (separators.find(ch) != std::u16string_view::npos)
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

std::u16string Join(const std::vector<std::u16string>& parts, std::u16string_view separator) {
    std::u16string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::u16string Trim(const std::u16string& text) {
    size_t start = 0, end = text.size();
    while (start < end && CharacterClass::IsWhiteSpace(text[start])) ++start;
    while (end > start && CharacterClass::IsWhiteSpace(text[end - 1])) --end;
    return text.substr(start, end - start);
}

}  // namespace

std::u16string TextRtlConverter::SwitchRTL(const std::u16string& input) {
    if (input.empty()) return input;
    // With "ab cd" the steps give "ba dc", "cd ab" and "dc ba", the same as one Reverse of the
    // whole.
    return ReverseEachWord(Reverse(ReverseEachWord(input)));
}

std::u16string TextRtlConverter::Reverse(const std::u16string& input) {
    const auto points = CodePoints(input);
    std::u16string out;
    out.reserve(input.size());
    for (auto it = points.rbegin(); it != points.rend(); ++it) Append(out, *it);
    return out;
}

std::u16string TextRtlConverter::Reversed(const std::u16string& input) { return Reverse(input); }

std::u16string TextRtlConverter::Reversed2(const std::u16string& input) { return Reverse(input); }

std::u16string TextRtlConverter::ReverseEachWord(const std::u16string& input) {
    auto words = SplitAny(input, u" ");
    for (auto& word : words) word = Reverse(word);
    return Join(words, u" ");
}

std::u16string TextRtlConverter::CapitalizedTheFirstLetter(const std::u16string& input) {
    const std::u16string trimmed = Trim(input);
    // A text of white space only trims to nothing, and points[0] below needs a character.
    if (trimmed.empty()) return trimmed;
    auto points = CodePoints(trimmed);
    // u_toupper maps one code point to one, so "ß", whose full upper case is two letters, stays as
    // it is.
    points[0] = static_cast<char32_t>(u_toupper(static_cast<UChar32>(points[0])));
    std::u16string out;
    for (char32_t c : points) Append(out, c);
    return out;
}

std::u16string TextRtlConverter::BreakToEachWord(const std::u16string& input) {
    auto words = SplitAny(input, u" ");
    for (auto& word : words) word = CapitalizedTheFirstLetter(word);
    return Join(words, u" ");
}

std::u16string TextRtlConverter::BreakToEachWord2(const std::u16string& input) {
    auto words = SplitAny(input, u"-_");
    // "foo-bar_baz" becomes "FooBarBaz"; each part is also trimmed.
    for (auto& word : words) word = CapitalizedTheFirstLetter(word);
    return Join(words, u"");
}

std::u16string TextRtlConverter::ToCamelCase(const std::u16string& input) {
    return BreakToEachWord2(CapitalizedTheFirstLetter(input));
}

std::u16string TextRtlConverter::RemoveCharacters(std::optional<std::u16string_view> source,
                                                  std::optional<std::u16string_view> characters) {
    if (!source || !characters) throw std::invalid_argument("One or both of the input strings is null");
    // One empty string is accepted: an empty source gives an empty result, and empty characters
    // give the source back.
    if (source->empty() && characters->empty()) throw std::invalid_argument("Both input strings are empty");
    const auto removed = CodePoints(*characters);
    std::u16string out;
    for (char32_t c : CodePoints(*source))
        if (std::find(removed.begin(), removed.end(), c) == removed.end()) Append(out, c);
    return out;
}

}  // namespace UCM
