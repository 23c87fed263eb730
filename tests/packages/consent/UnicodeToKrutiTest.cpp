/*
 * Checks the conversion of Devanagari text into the Kruti glyph encoding at two levels. First the
 * replacement table itself is tested, because its entries are applied one after another and their
 * order decides the result. Then whole strings are converted and compared as UTF-8, with separate
 * tests for the signs that change place: the sign i moves forward and the reph moves back. A table
 * change that breaks an order rule shows up in the first test with the entries concerned.
 */
#include "packages/consent/UnicodeToKruti.h"

#include "packages/consent/TextEncoding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using UCM::TextEncoding;
using UCM::UnicodeToKruti;

std::string Kruti(const std::u16string& text) { return TextEncoding::ToUtf8(UnicodeToKruti::Convert(text)); }

std::string Utf8(std::u16string_view text) { return TextEncoding::ToUtf8(text); }

TEST(UnicodeToKrutiTest, TheTableKeepsItsOrderRules) {
    const auto& one = UnicodeToKruti::array_one;
    const auto& two = UnicodeToKruti::array_two;
    ASSERT_EQ(one.size(), 170u);
    ASSERT_EQ(two.size(), one.size());
    // The set holds views into the table's own strings, so nothing is copied.
    std::set<std::u16string_view> seen;
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_FALSE(one[i].empty()) << i;
        EXPECT_FALSE(two[i].empty()) << i;
        EXPECT_TRUE(seen.insert(one[i]).second) << "listed twice: " << Utf8(one[i]);
    }
    // Replaced in index order: an earlier entry inside a later one would eat it, and a later
    // entry found in an earlier replacement (or in what the reordering steps write) would
    // rewrite it.
    const std::vector<std::u16string_view> written = {u"^", u"*", u"ß", u"Þ", u"f", u"Z"};
    for (size_t j = 0; j < one.size(); ++j) {
        // Pairs with i < j cover the whole table. If "a" stood before "ab", the text "ab" would
        // lose its "a" first and the longer entry could not match any more.
        for (size_t i = 0; i < j; ++i) {
            EXPECT_EQ(one[j].find(one[i]), std::u16string_view::npos)
                << Utf8(one[i]) << " (" << i << ") comes before " << Utf8(one[j]) << " (" << j << ")";
            EXPECT_EQ(two[i].find(one[j]), std::u16string_view::npos)
                << Utf8(one[j]) << " (" << j << ") would rewrite " << Utf8(two[i]) << " (" << i << ")";
        }
        for (auto w : written) EXPECT_EQ(w.find(one[j]), std::u16string_view::npos) << Utf8(one[j]);
    }
    EXPECT_EQ(one[0], u"\u2018");
    EXPECT_EQ(one[1], u"\u2019");
    EXPECT_EQ(one[2], u"\u201C");
    EXPECT_EQ(one.back(), u"्");
    // Gives the table size when the entry is missing. The two absence checks below rely on that,
    // and the order check fails if halant with blank is not listed.
    const auto at = [&](std::u16string_view entry) { return std::find(one.begin(), one.end(), entry) - one.begin(); };
    EXPECT_LT(at(u"् "), at(u"्"));
    EXPECT_EQ(at(u"ि"), static_cast<long>(one.size())) << "the sign i is written by the reordering step";
    EXPECT_EQ(at(u"र्"), static_cast<long>(one.size())) << "the reph is written by the reordering step";
}

TEST(UnicodeToKrutiTest, ConvertsTheRowsOfTheEncoding) {
    struct Row {
        std::u16string unicode;
        std::string kruti;
    };
    // The expected strings are glyph codes in writing order. In the second word Hk is the first
    // consonant, k the vowel sign, j and r the last two letters, which gives "Hkkjr".
    const std::vector<Row> rows = {
        {u"क्ष", "{k"},
        {u"त्र", "="},
        {u"ज्ञ", "K"},
        {u"श्र", "J"},
        {u"आ", "vk"},
        {u"अ", "v"},
        {u"क", "d"},
        {u"ख", "[k"},
        {u"ग", "x"},
        {u"ा", "k"},
        {u"ी", "h"},
        {u"ं", "a"},
        {u"०", "å"},
        {u"।", "A"},
        {u"्", "~"},
        {u"‘", "^"},
        {u"’", "*"},
        {u"“", "Þ"},
        // words
        {u"नमस्ते", "ueLrs"},
        {u"भारत", "Hkkjr"},
        {u"सहमति", "lgefr"},
        {u"गोपनीयता", "xksiuh;rk"},
        {u"स्वीकार करें", "Lohdkj djsa"},
        {u"प्रकाशन", "izdk'ku"},
        {u"शर्तें", "'krsaZ"},
        {u"१९४७", "ƒ‹†‰"},
        {u"क्या?", "D;k\\"},
    };
    for (const auto& r : rows) EXPECT_EQ(Kruti(r.unicode), r.kruti) << Utf8(r.unicode);
}

TEST(UnicodeToKrutiTest, TheSignIGoesBeforeItsConsonantOrWholeConjunct) {
    // In Unicode the sign follows its consonant; in the glyph text its code f has to come first,
    // so d and f change places.
    EXPECT_EQ(Kruti(u"कि"), "fd");
    EXPECT_EQ(Kruti(u"हिंदी"), "fganh");
    // Two signs in one word: the first f passes the whole conjunct LFk, the second passes just r.
    EXPECT_EQ(Kruti(u"स्थिति"), "fLFkfr");
    EXPECT_EQ(Kruti(u"न्त्रि"), "fU=") << "over two halants";
    EXPECT_EQ(Kruti(u"ि"), "f");
}

TEST(UnicodeToKrutiTest, TheRephGoesBehindItsConsonantAndVowelSigns) {
    // The reph is stored as ra and halant before the consonant it sits on. Its glyph Z is written
    // after that consonant e, so the output is d, e, Z.
    EXPECT_EQ(Kruti(u"कर्म"), "deZ");
    // The Z also has to pass the vowel sign k that follows the consonant, not just the consonant
    // itself.
    EXPECT_EQ(Kruti(u"वर्षा"), "o\"kkZ");
    EXPECT_EQ(Kruti(u"पूर्ण"), "iw.kZ");
    EXPECT_EQ(Kruti(u"कीर्ति"), "dhfrZ") << "with the sign i moved before the reph's conjunct";
    EXPECT_EQ(Kruti(u"धर्म कर्म"), "/keZ deZ");
    // at the very start nothing moves, and the table writes ra and halant
    EXPECT_EQ(Kruti(u"र्"), "j~");
    EXPECT_EQ(Kruti(u"र्क"), "j~d");
    // with no consonant after it there is nothing to stand on
    EXPECT_EQ(Kruti(u"कर्"), "dj~");
    EXPECT_EQ(Kruti(u"कर् "), "dj~ ");
}

TEST(UnicodeToKrutiTest, QuotesNuktaAndHalants) {
    // Straight quotes have no direction, so they alternate between opening and closing. The third
    // one opens again and may stay without a partner.
    EXPECT_EQ(Kruti(u"'क' 'ख"), "^d* ^[k");
    EXPECT_EQ(Kruti(u"\"क\" \"ख\""), "ßdÞ ß[kÞ");
    // Both spellings of the letter must give t followed by +, whether the nukta is a character of
    // its own or part of the letter.
    EXPECT_EQ(Kruti(u"ज़रा"), "t+jk") << "ja with a nukta sign";
    EXPECT_EQ(Kruti(u"\u095Bरा"), "t+jk") << "precomposed";
    EXPECT_EQ(Kruti(u"पढ़ाई"), "i<+kbZ");
    EXPECT_EQ(Kruti(u"फ़िल्म"), "fQ+Ye");
    EXPECT_EQ(Kruti(u"क् ख"), "d~ [k") << "a halant before a blank stays visible";
    EXPECT_EQ(Kruti(u"क्ख"), "D[k");
    EXPECT_EQ(Kruti(u""), "");
    // Latin letters and blanks pass through unchanged.
    EXPECT_EQ(Kruti(u"Ostrel Games"), "Ostrel Games");
}

TEST(UnicodeToKrutiTest, ReplaceFirstOccurrence) {
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(u"a-b-c", u"-", u"+"), u"a+b-c");
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(u"abc", u"x", u"+"), u"abc");
    // An empty replacement deletes the first match and leaves the second "bc" in place.
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(u"abcabc", u"bc", u""), u"aabc");
}

}  // namespace
