/*
 * Rewrites Unicode Devanagari as codes for a legacy font in two stages. First the helpers prepare
 * the text: quotes are paired, nukta letters joined, the sign i moved forward and the reph moved
 * back. Then Convert runs the two parallel tables over the result, entry by entry. The reordering
 * looks for Devanagari characters, so it must come before the tables replace them; the "f" and "Z"
 * it writes match no table entry and pass through.
 */
#include "packages/consent/UnicodeToKruti.h"

#include "packages/consent/CharacterClass.h"

namespace UCM {

// clang-format off
const std::array<std::u16string_view, UnicodeToKruti::TableSize> UnicodeToKruti::array_one = {
    // punctuation: first, as later entries write some of these characters
    u"‘", u"’", u"“", u"”", u"(", u")", u"{", u"}", u"=", u"।", u"॥", u"?", u"-", u"॰", u",", u".", u"् ",
    // digits
    u"०", u"१", u"२", u"३", u"४", u"५", u"६", u"७", u"८", u"९",
    // nukta letters, precomposed (step 2 joins them)
    u"\u0958्", u"\u0959्", u"\u095A्", u"\u095B्", u"\u095E्", u"\u0958", u"\u0959", u"\u095A", u"\u095B", u"\u095C",
    u"\u095D", u"\u095E", u"\u095F", u"\u0931", u"\u0929",
    // conjuncts and consonants with their own signs
    u"त्त्", u"त्त", u"दृ", u"कृ", u"ह्न", u"ह्य", u"हृ", u"ह्म", u"ह्र", u"ह्", u"द्द", u"क्ष्", u"क्ष", u"त्र्",
    u"त्र", u"ज्ञ", u"छ्य", u"ट्य", u"ठ्य", u"ड्य", u"ढ्य", u"द्य", u"द्व", u"श्र", u"ट्र", u"ड्र", u"ढ्र", u"छ्र",
    u"क्र", u"फ्र", u"द्र", u"प्र", u"ग्र", u"रु", u"रू", u"क्क", u"ट्ट", u"ट्ठ", u"ड्ड", u"ड्ढ", u"द्ध", u"्र",
    // vowels
    u"ओ", u"औ", u"आ", u"अ", u"ई", u"इ", u"उ", u"ऊ", u"ऐ", u"ए", u"ऋ", u"ऑ",
    // consonants, each half form before its full one
    u"क्", u"क", u"ख्", u"ख", u"ग्", u"ग", u"घ्", u"घ", u"ङ",
    u"च्", u"च", u"छ", u"ज्", u"ज", u"झ्", u"झ", u"ञ",
    u"ट", u"ठ", u"ड", u"ढ", u"ण्", u"ण",
    u"त्", u"त", u"थ्", u"थ", u"द", u"ध्", u"ध", u"न्", u"न",
    u"प्", u"प", u"फ्", u"फ", u"ब्", u"ब", u"भ्", u"भ", u"म्", u"म",
    u"य्", u"य", u"र", u"ल्", u"ल", u"ळ", u"व्", u"व",
    u"श्", u"श", u"ष्", u"ष", u"स्", u"स", u"ह",
    // vowel signs and marks; the bare halant last
    u"ॉ", u"ो", u"ौ", u"ा", u"ी", u"ु", u"ू", u"ृ", u"े", u"ै", u"ं", u"ँ", u"ः", u"ॅ", u"ऽ", u"़", u"्",
};

// Entry i takes the place of entry i in array_one, so an insertion or removal must be made in both
// tables and in TableSize. A short list would leave empty views at the end, and an empty search
// entry would keep ReplaceAll looping forever.
const std::array<std::u16string_view, UnicodeToKruti::TableSize> UnicodeToKruti::array_two = {
    // punctuation
    u"^", u"*", u"Þ", u"ß", u"¼", u"½", u"¿", u"À", u"¾", u"A", u"AA", u"\\", u"&", u"Œ", u"]", u"-", u"~ ",
    // digits
    u"å", u"ƒ", u"„", u"…", u"†", u"‡", u"ˆ", u"‰", u"Š", u"‹",
    // nukta letters
    u"D+", u"[+", u"X+", u"T+", u"¶+", u"d+", u"[k+", u"x+", u"t+", u"M+", u"<+", u"Q+", u";+", u"j+", u"u+",
    // conjuncts
    u"Ù", u"Ùk", u"–", u"—", u"à", u"á", u"â", u"ã", u"gz", u"º", u"í", u"{", u"{k", u"«",
    u"=", u"K", u"Nî", u"Vî", u"Bî", u"Mî", u"<î", u"|", u"}", u"J", u"Vª", u"Mª", u"<ª", u"Nª",
    u"Ø", u"Ý", u"æ", u"iz", u"xz", u"#", u":", u"ô", u"ê", u"ë", u"ì", u"ï", u")", u"z",
    // vowels
    u"vks", u"vkS", u"vk", u"v", u"bZ", u"b", u"m", u"Å", u",s", u",", u"_", u"v‚",
    // consonants
    u"D", u"d", u"[", u"[k", u"X", u"x", u"?", u"?k", u"³",
    u"P", u"p", u"N", u"T", u"t", u"÷", u">", u"¥",
    u"V", u"B", u"M", u"<", u".", u".k",
    u"R", u"r", u"F", u"Fk", u"n", u"/", u"/k", u"U", u"u",
    u"I", u"i", u"¶", u"Q", u"C", u"c", u"H", u"Hk", u"E", u"e",
    u"¸", u";", u"j", u"Y", u"y", u"G", u"O", u"o",
    u"'", u"'k", u"\"", u"\"k", u"L", u"l", u"g",
    // vowel signs and marks
    u"‚", u"ks", u"kS", u"k", u"h", u"q", u"w", u"`", u"s", u"S", u"a", u"¡", u"%", u"W", u"·", u"+", u"~",
};
// clang-format on

namespace {

constexpr char16_t Nukta = 0x093C;
constexpr char16_t Halant = 0x094D;
constexpr char16_t SignI = 0x093F;
constexpr std::u16string_view Reph = u"र्";
// The signs a reph is written behind, as the font expects them (":" too, as typed).
constexpr std::u16string_view SignsBeforeReph = u"ािीुूृेैोौं:ँॅ";

// Gives the precomposed letter for a consonant with nukta, or 0 when this list has none.
char16_t WithNukta(char16_t consonant) {
    switch (consonant) {
        case u'क':
            return 0x0958;
        case u'ख':
            return 0x0959;
        case u'ग':
            return 0x095A;
        case u'ज':
            return 0x095B;
        case u'ड':
            return 0x095C;
        case u'ढ':
            return 0x095D;
        case u'फ':
            return 0x095E;
        case u'य':
            return 0x095F;
        case u'न':
            return 0x0929;
        case u'र':
            return 0x0931;
        default:
            return 0;
    }
}

std::u16string ReplaceQuotes(std::u16string text, char16_t quote, std::u16string_view opening,
                             std::u16string_view closing) {
    const std::u16string_view find(&quote, 1);
    // Opening and closing forms take turns, so with an odd count the last one is an opening quote.
    // The loop ends only because neither replacement contains the quote itself.
    while (text.find(quote) != std::u16string::npos) {
        text = UnicodeToKruti::ReplaceFirstOccurrence(std::move(text), find, opening);
        text = UnicodeToKruti::ReplaceFirstOccurrence(std::move(text), find, closing);
    }
    return text;
}

std::u16string JoinNukta(const std::u16string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t ch : text) {
        // Joining makes the letter one unit, which MoveSignI relies on when it steps back one unit
        // from the sign. A nukta with no joined form stays and is left to the table.
        const char16_t joined = ch == Nukta && !out.empty() ? WithNukta(out.back()) : 0;
        if (joined)
            out.back() = joined;
        else
            out += ch;
    }
    return out;
}

// The sign i is drawn before its consonant, or before the whole conjunct the consonant ends.
std::u16string MoveSignI(std::u16string text) {
    for (size_t at = text.find(SignI); at != std::u16string::npos; at = text.find(SignI, at + 1)) {
        // For "स्थि" the sign is at 3; start goes to 2 and then, over the halant, to 0, which
        // gives "fस्थ". The test for start >= 2 keeps the index from wrapping below zero.
        size_t start = at;
        if (start > 0) {
            --start;
            while (start >= 2 && text[start - 1] == Halant) start -= 2;
        }
        // Erasing one unit and inserting one keeps the length, so the search can go on at at + 1.
        text.erase(at, 1);
        text.insert(start, 1, u'f');
    }
    return text;
}

// A reph is drawn after the consonant it stands on and that consonant's vowel signs.
std::u16string MoveReph(std::u16string text) {
    // The two blanks let the loop read past a reph or sign at the end of the text without bounds
    // tests; they are removed again below.
    text += u"  ";
    for (size_t at = text.find(Reph, 1); at != std::u16string::npos; at = text.find(Reph, at + 1)) {
        const size_t consonant = at + Reph.size();
        if (!CharacterClass::IsDevanagariConsonant(text[consonant])) continue;
        size_t end = consonant + 1;
        while (SignsBeforeReph.find(text[end]) != std::u16string_view::npos) ++end;
        // In "शर्मा" the reph is at 1, the consonant at 3 and end at 5, so "र्मा" becomes "माZ".
        std::u16string moved = text.substr(consonant, end - consonant) + u"Z";
        text.replace(at, end - at, moved);
        at += moved.size() - 1;
    }
    text.erase(text.size() - 2);
    return text;
}

std::u16string ReplaceAll(std::u16string text, std::u16string_view find, std::u16string_view replace) {
    // Resuming behind the replacement keeps an entry from matching its own output.
    for (size_t at = text.find(find); at != std::u16string::npos; at = text.find(find, at + replace.size()))
        text.replace(at, find.size(), replace);
    return text;
}

}  // namespace

std::u16string UnicodeToKruti::Convert(std::u16string unicode_substring) {
    std::u16string text = ReplaceQuotes(std::move(unicode_substring), u'\'', u"^", u"*");
    text = ReplaceQuotes(std::move(text), u'"', u"ß", u"Þ");
    text = JoinNukta(text);
    text = MoveSignI(std::move(text));
    text = MoveReph(std::move(text));
    // Order decides the result: in "क्या" the half form "क्" becomes "D" first, giving "D;k". Had
    // the full "क" gone first, the halant would be left over and come out as "~".
    for (int i = 0; i < TableSize; ++i) text = ReplaceAll(std::move(text), array_one[i], array_two[i]);
    return text;
}

std::u16string UnicodeToKruti::ReplaceFirstOccurrence(std::u16string Source, std::u16string_view Find,
                                                      std::u16string_view Replace) {
    // An empty Find matches at 0, so Replace would be put in front.
    const size_t at = Source.find(Find);
    if (at == std::u16string::npos) return Source;
    Source.replace(at, Find.size(), Replace);
    return Source;
}

}  // namespace UCM
