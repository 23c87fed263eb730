/*
 * Prepares text for ArabicFixerTool: cuts it into lines, shapes each with FixLine and joins them
 * again. The overloads end in the three-argument Fix, which writes the tool's static options
 * before any line is shaped. Those options are shared by the process, so calls must not overlap on
 * several threads.
 */
#include "packages/consent/ArabicFixer.h"

#include "packages/consent/ArabicFixerTool.h"
#include "packages/consent/CharacterClass.h"

#include <unicode/uchar.h>

#include <vector>

namespace UCM {

namespace {

// Keeps empty parts: two separators in a row give an empty string between them, and an empty text
// gives one empty part. The separator must not be empty, or the search would never advance.
std::vector<std::u16string> Split(const std::u16string& text, std::u16string_view separator) {
    std::vector<std::u16string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::u16string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::u16string ReplaceAll(std::u16string text, std::u16string_view find, std::u16string_view replace) {
    // The search resumes behind the inserted text, so replacing a string with itself still ends.
    for (size_t at = text.find(find); at != std::u16string::npos; at = text.find(find, at + replace.size()))
        text.replace(at, find.size(), replace);
    return text;
}

bool IsLatinWord(const std::u16string& word) {
    if (word.empty()) return false;
    // Index size / 2 is the middle: "USA" tests 'S', lowered first so that capitals count too.
    const auto middle = static_cast<char16_t>(u_tolower(word[word.size() / 2]));
    return CharacterClass::IsLowerCase(middle);
}

}  // namespace

std::u16string ArabicFixer::Fix(const std::u16string& str) { return Fix(str, false, true); }

std::u16string ArabicFixer::Fix(const std::u16string& str, bool rtl) {
    if (!rtl) return Fix(str);
    std::u16string out;
    std::u16string pending;
    bool hasPending = false;
    for (const auto& word : Split(str, u" ")) {
        if (IsLatinWord(word)) {
            // A run is shaped as one string, because the reversal has to cover the order of its
            // words as well as their letters.
            if (hasPending) out += Fix(pending) + u" ";
            pending.clear();
            hasPending = false;
            out += word + u" ";
        } else {
            // Tests the flag, not pending.empty(), so that an empty word from a double space still
            // gets its space.
            if (hasPending) pending += u' ';
            pending += word;
            hasPending = true;
        }
    }
    if (hasPending) out += Fix(pending);
    return out;
}

std::u16string ArabicFixer::Fix(const std::u16string& str, bool showTashkeel, bool useHinduNumbers) {
    // combineTashkeel is not set here and keeps the value of the last four-argument call.
    ArabicFixerTool::showTashkeel = showTashkeel;
    ArabicFixerTool::useHinduNumbers = useHinduNumbers;
    std::u16string text = str;
    if (text.find(u'\n') != std::u16string::npos) text = ReplaceAll(text, u"\n", LineSeparator);
    if (text.find(LineSeparator) == std::u16string::npos) return ArabicFixerTool::FixLine(text);
    std::u16string out;
    const auto lines = Split(text, LineSeparator);
    // Lines are shaped one by one, since reversing the whole text would also reverse the order of
    // its lines.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += LineSeparator;
        out += ArabicFixerTool::FixLine(lines[i]);
    }
    return out;
}

std::u16string ArabicFixer::Fix(const std::u16string& str, bool showTashkeel, bool combineTashkeel,
                                bool useHinduNumbers) {
    ArabicFixerTool::combineTashkeel = combineTashkeel;
    return Fix(str, showTashkeel, useHinduNumbers);
}

}  // namespace UCM
