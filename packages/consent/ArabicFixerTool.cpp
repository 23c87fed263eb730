/*
 * Turns one line of text in reading order into glyph codes laid out from left to right. FixLine
 * strips the diacritics, maps letters to isolated forms, merges lam with a following alef, then
 * adds an offset to each letter according to its neighbours. Digits are replaced and diacritics
 * put back after that, and DisplayOrder reverses the result last. The steps share character
 * positions, so until the reversal a place may be blanked but not removed. The three static
 * options are read during the call and have to be set before it.
 */
#include "packages/consent/ArabicFixerTool.h"

#include "packages/consent/ArabicTable.h"
#include "packages/consent/CharacterClass.h"
#include "packages/consent/IsolatedArabicLetters.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <array>

namespace UCM {

namespace {

// Marks the place of an alef absorbed into a ligature. DisplayOrder drops it.
constexpr char16_t Empty = 0xFFFF;
constexpr char16_t Shadda = 0x0651;

constexpr char16_t Iso(IsolatedArabicLetters letter) { return static_cast<char16_t>(letter); }

// Letters that never join the one after them.
bool IsNonJoining(char16_t ch) {
    using I = IsolatedArabicLetters;
    static constexpr std::array<char16_t, 12> letters = {
        Iso(I::Hamza), Iso(I::AlefMad), Iso(I::AlefHamza), Iso(I::WawHamza), Iso(I::AlefMaksoor), Iso(I::Alef),
        Iso(I::Dal),   Iso(I::Thal),    Iso(I::Ra2),       Iso(I::Zeen),     Iso(I::PersianZe),   Iso(I::Waw),
    };
    return std::find(letters.begin(), letters.end(), ch) != letters.end();
}

bool IsHamza(char16_t ch) { return ch == Iso(IsolatedArabicLetters::Hamza); }

bool IsTashkeel(char16_t ch) { return ch >= 0x064B && ch <= 0x0653; }

// Fatha, damma and kasra joined with a shadda, or 0.
char16_t CombinedWithShadda(char16_t ch) {
    switch (ch) {
        case 0x064E:
            return 0xFC60;
        case 0x064F:
            return 0xFC61;
        case 0x0650:
            return 0xFC62;
        default:
            return 0;
    }
}

// The lam-alef ligature for a lam followed by `alef`, two below its isolated form, or 0.
char16_t LamAlefBase(char16_t alef) {
    using I = IsolatedArabicLetters;
    // The offset added in FixLine completes the code. For a plain alef, 0xFEF9 + 2 = 0xFEFB is the
    // isolated ligature, when nothing joins before the lam, and 0xFEF9 + 3 = 0xFEFC the final one,
    // when something does.
    if (alef == Iso(I::AlefMad)) return 0xFEF3;
    if (alef == Iso(I::AlefHamza)) return 0xFEF5;
    if (alef == Iso(I::AlefMaksoor)) return 0xFEF7;
    if (alef == Iso(I::Alef)) return 0xFEF9;
    return 0;
}

// Characters that keep their own left-to-right order inside the reversed line.
bool KeepsOrder(char16_t ch) {
    return CharacterClass::IsPunctuation(ch) || CharacterClass::IsDigit(ch) || CharacterClass::IsSymbol(ch) ||
           CharacterClass::IsLatinLetter(ch);
}

// Reversing the line moves an opening bracket to the other side of its text, so brackets are
// swapped to keep facing inwards.
char16_t Mirrored(char16_t ch) {
    switch (ch) {
        case u'(':
            return u')';
        case u')':
            return u'(';
        case u'<':
            return u'>';
        case u'>':
            return u'<';
        case u'[':
            return u']';
        case u']':
            return u'[';
        default:
            return ch;
    }
}

// Walks the line backwards, writing letters at once and collecting characters that keep their
// order in `run`. With X and Y as Arabic letters, "XY12" gathers "12", flushes it at Y and gives
// "12YX".
std::u16string DisplayOrder(const std::u16string& letters) {
    const int n = static_cast<int>(letters.size());
    std::u16string out;
    std::u16string run;  // kept in left-to-right order
    out.reserve(letters.size());
    auto flush = [&] {
        out += run;
        run.clear();
    };
    for (int i = n - 1; i >= 0; --i) {
        const char16_t ch = letters[i];
        if (ch == Empty) continue;
        if (U16_IS_TRAIL(ch) && i > 0 && U16_IS_LEAD(letters[i - 1])) {
            // A character outside the BMP keeps its two halves in order.
            flush();
            out += letters[i - 1];
            out += ch;
            --i;
            continue;
        }
        // A space joins the run only when both neighbours keep their order. Otherwise it would
        // split "New York" and the two words would come out swapped.
        const bool inRun = KeepsOrder(ch) || (ch == u' ' && i > 0 && i < n - 1 && KeepsOrder(letters[i - 1]) &&
                                              KeepsOrder(letters[i + 1]));
        if (!inRun) {
            flush();
            out += ch;
            continue;
        }
        // Adjacent punctuation marks are reversed like letters instead of joining the run. If both
        // brackets count as punctuation, "()" is reversed and mirrored, and so reads "()" again.
        const bool punctuationPair =
            CharacterClass::IsPunctuation(ch) && ((i > 0 && CharacterClass::IsPunctuation(letters[i - 1])) ||
                                                  (i < n - 1 && CharacterClass::IsPunctuation(letters[i + 1])));
        if (punctuationPair) {
            flush();
            out += Mirrored(ch);
        } else {
            // Inserted at the front because the walk goes backwards, which leaves the run reading
            // forwards.
            run.insert(run.begin(), Mirrored(ch));
        }
    }
    // A run that begins the line meets no letter to flush it and would be lost without this.
    flush();
    return out;
}

}  // namespace

std::u16string ArabicFixerTool::FixLine(const std::u16string& str) {
    std::vector<TashkeelLocation> tashkeel;
    const std::u16string bare = RemoveTashkeel(str, tashkeel);
    const ArabicTable& table = ArabicTable::ArabicMapper();

    // The letter tests read the isolated forms with every alef still in its place; the
    // ligatures and the emptied places go to the output only.
    std::u16string isolated(bare.size(), u'\0');
    for (size_t i = 0; i < bare.size(); ++i) isolated[i] = table.Convert(bare[i]);
    std::u16string shaped = isolated;
    for (size_t i = 0; i + 1 < isolated.size(); ++i) {
        if (isolated[i] != Iso(IsolatedArabicLetters::Lam)) continue;
        if (const char16_t ligature = LamAlefBase(isolated[i + 1])) {
            shaped[i] = ligature;
            shaped[i + 1] = Empty;
            ++i;
        }
    }

    for (int i = 0; i < static_cast<int>(shaped.size()); ++i) {
        // Tests the shaped text, not the isolated one. An absorbed alef would pass the finishing
        // test, and 0xFFFF + 1 wraps to 0, which DisplayOrder would no longer drop.
        if (IsIgnoredCharacter(shaped[i])) continue;
        // The middle test goes first, since a letter joined on both sides passes the finishing
        // test too. The offsets follow Unicode's order of forms: ba is 0xFE8F isolated, +1 final,
        // +2 initial, +3 medial.
        if (IsMiddleLetter(isolated, i))
            shaped[i] += 3;
        else if (IsFinishingLetter(isolated, i))
            shaped[i] += 1;
        else if (IsLeadingLetter(isolated, i))
            shaped[i] += 2;
    }

    // Runs after shaping, which leaves digits alone. '3' becomes 0x0660 + 3 = 0x0663.
    if (useHinduNumbers)
        for (auto& ch : shaped)
            if (ch >= u'0' && ch <= u'9') ch = static_cast<char16_t>(0x0660 + (ch - u'0'));

    // Must precede DisplayOrder: the recorded positions count in reading order and include the
    // places marked Empty.
    if (showTashkeel) shaped = ReturnTashkeel(shaped, tashkeel);
    return DisplayOrder(shaped);
}

std::u16string ArabicFixerTool::RemoveTashkeel(const std::u16string& str,
                                               std::vector<TashkeelLocation>& tashkeelLocation) {
    std::u16string letters;
    letters.reserve(str.size());
    for (size_t i = 0; i < str.size(); ++i) {
        const char16_t ch = str[i];
        if (!IsTashkeel(ch)) {
            letters += ch;
            continue;
        }
        // Counts the marks recorded so far, giving the index in the text once those are back.
        // Letter, mark, letter, mark yields positions 1 and 3.
        const int position = static_cast<int>(letters.size() + tashkeelLocation.size());
        if (combineTashkeel && i + 1 < str.size()) {
            const char16_t next = str[i + 1];
            // The shadda may stand on either side: 0x0651 with 0x064E gives 0xFC60 in both orders.
            // The pair is recorded as one mark, so it takes up one position.
            const char16_t combined = ch == Shadda     ? CombinedWithShadda(next)
                                      : next == Shadda ? CombinedWithShadda(ch)
                                                       : 0;
            if (combined) {
                tashkeelLocation.push_back({combined, position});
                ++i;
                continue;
            }
        }
        tashkeelLocation.push_back({ch, position});
    }
    return letters;
}

std::u16string ArabicFixerTool::ReturnTashkeel(const std::u16string& letters,
                                               const std::vector<TashkeelLocation>& tashkeelLocation) {
    std::u16string out = letters;
    for (const auto& location : tashkeelLocation) {
        // Clamped to the range 0 to size, because inserting beyond the end is undefined behaviour.
        const size_t at = std::min(static_cast<size_t>(std::max(location.position, 0)), out.size());
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), location.tashkeel);
    }
    return out;
}

// True for characters that must get no offset. Only codes from 0xFE70 to 0xFEFF and the six listed
// Persian forms can take one, so a letter the table left unmapped stays as it is.
bool ArabicFixerTool::IsIgnoredCharacter(char16_t ch) {
    static constexpr std::array<char16_t, 6> persianForms = {0xFB56, 0xFB7A, 0xFB8A, 0xFB8E, 0xFB92, 0xFBFC};
    if (CharacterClass::IsPunctuation(ch) || CharacterClass::IsDigit(ch) || CharacterClass::IsLatinLetter(ch) ||
        CharacterClass::IsSymbol(ch))
        return true;
    if (ch == u'a' || ch == u'<' || ch == u'>' || ch == 0x061B) return true;
    const bool presentationForm = ch >= 0xFE70 && ch <= 0xFEFF;
    const bool persianForm = std::find(persianForms.begin(), persianForms.end(), ch) != persianForms.end();
    return !presentationForm && !persianForm;
}

// Needs a following letter to join and nothing joining from before, such as a line start, a space
// or a non-joining letter. The last character therefore never qualifies.
bool ArabicFixerTool::IsLeadingLetter(const std::u16string& letters, int index) {
    const int n = static_cast<int>(letters.size());
    if (index < 0 || index >= n) return false;
    const char16_t letter = letters[index];
    const bool nothingJoinsBefore = [&] {
        if (index == 0) return true;
        const char16_t prev = letters[index - 1];
        return prev == u' ' || prev == u'*' || prev == u'A' || CharacterClass::IsPunctuation(prev) || prev == u'<' ||
               prev == u'>' || IsNonJoining(prev);
    }();
    if (!nothingJoinsBefore || letter == u' ' || IsNonJoining(letter) || index + 1 >= n) return false;
    const char16_t next = letters[index + 1];
    return next != u' ' && next != u'\n' && next != u'\r' && !CharacterClass::IsPunctuation(next) &&
           !CharacterClass::IsDigit(next) && !CharacterClass::IsSymbol(next) && !CharacterClass::IsLatinLetter(next) &&
           !IsHamza(next);
}

// Looks only at the letter and the one before it, so it also holds for letters in the middle of a
// word. FixLine relies on testing those first.
bool ArabicFixerTool::IsFinishingLetter(const std::u16string& letters, int index) {
    const int n = static_cast<int>(letters.size());
    if (index <= 0 || index >= n) return false;
    const char16_t prev = letters[index - 1];
    const char16_t letter = letters[index];
    return prev != u' ' && !IsNonJoining(prev) && !CharacterClass::IsPunctuation(prev) &&
           !CharacterClass::IsSymbol(prev) && prev != u'<' && prev != u'>' && letter != u' ' && !IsHamza(letter);
}

// Needs a neighbour on both sides, which rules out the first and last index. A non-joining letter
// never qualifies, since it cannot connect onwards.
bool ArabicFixerTool::IsMiddleLetter(const std::u16string& letters, int index) {
    const int n = static_cast<int>(letters.size());
    if (index <= 0 || index >= n - 1) return false;
    const char16_t prev = letters[index - 1];
    const char16_t letter = letters[index];
    const char16_t next = letters[index + 1];
    return !IsNonJoining(letter) && !IsNonJoining(prev) && !CharacterClass::IsPunctuation(prev) && prev != u' ' &&
           prev != u'*' && prev != u'<' && prev != u'>' && next != u' ' && next != u'\r' && !IsHamza(next) &&
           !CharacterClass::IsDigit(next) && !CharacterClass::IsSymbol(next) && !CharacterClass::IsPunctuation(next);
}

}  // namespace UCM
