/*
 * Runs letters through ArabicFixer::Fix and compares what comes out with two independent
 * references: the presentation forms in the Unicode Character Database and the output of ICU's
 * u_shapeArabic. The database tests put each letter of the mapping table next to a beh on either
 * side, turn the shaper's display order back to logical order and look up the form that the
 * joining types call for. Deliberate deviations sit in one table, which is itself checked for
 * staleness. The ICU test works on whole words instead and turns ICU's result round to display
 * order. Both rely on shaper options that the base fixture sets before a test and puts back after
 * it.
 */
#include "packages/consent/ArabicFixer.h"
#include "packages/consent/ArabicFixerTool.h"
#include "packages/consent/ArabicTable.h"

#include "tests/packages/consent/ShapingText.h"
#include "tests/packages/consent/UnicodeDatabase.h"

#include <gtest/gtest.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

// The shaper against the Unicode Character Database and against ICU's Arabic shaping.
namespace {

using Tests::UnicodeDatabase;
using Tests::Units;
using UCM::ArabicFixer;

constexpr char16_t Beh = 0x0628;
constexpr char16_t TehMarbuta = 0x0629;
constexpr char16_t AlefMaksura = 0x0649;

// Options as the comparisons need them, and as a new process has them afterwards.
class ArabicShapingTest : public ::testing::Test {
protected:
    // The text is empty because the call is made for the options it leaves behind. They outlast
    // the call, which is why TearDown has to put the first one back to true for tests that run
    // later in the same process.
    void SetUp() override { ArabicFixer::Fix(u"", false, true, false); }
    void TearDown() override { ArabicFixer::Fix(u"", true, true, false); }
};

class ArabicFormsTest : public ArabicShapingTest {
protected:
    // This hides the base SetUp, so the base has to be called by name or the options stay unset. A
    // fatal failure here keeps the test body from running, so a database that did not load gives
    // one clear message and not hundreds of missing forms.
    void SetUp() override {
        ArabicShapingTest::SetUp();
        ASSERT_TRUE(Ucd().Loaded()) << Ucd().Error();
    }

    static const UnicodeDatabase& Ucd() { return UnicodeDatabase::Installed(); }

    // Display order, reversed back to logical order.
    static std::u16string ShapedLogical(const std::u16string& text) {
        // For beh followed by alef the shaper returns the alef's form first; after the reversal
        // index 0 is the beh again, so callers can index by the position in their input.
        std::u16string shaped = ArabicFixer::Fix(text, false, false);
        std::reverse(shaped.begin(), shaped.end());
        return shaped;
    }

    // The form the database gives `letter` where its neighbours join it on the `joinedBefore`
    // and `joinedAfter` sides, as far as its joining type lets it join.
    static char32_t ExpectedForm(char32_t letter, bool joinedBefore, bool joinedAfter) {
        const char type = Ucd().JoiningType(letter);
        // Type D joins on both sides, type R only to the letter before it, and other types not at
        // all. Alef is R, so between two behs it keeps the join before, loses the one after and
        // comes out as "final"; hamza is neither and stays "isolated" everywhere.
        const bool before = joinedBefore && (type == 'D' || type == 'R');
        const bool after = joinedAfter && type == 'D';
        const char* tag = before && after ? "medial" : before ? "final" : after ? "initial" : "isolated";
        return Ucd().Form(tag, {letter});
    }
};

// What the shaper does on purpose where the database says otherwise.
struct KnownDifference {
    // Together with the context this is the lookup key. The context has to be spelt exactly as in
    // the calls to check: an entry with another spelling is never found, and the count of
    // differences at the end then falls short.
    char16_t letter;
    const char* context;
    char16_t shaped;
    const char* why;
};

const std::vector<KnownDifference>& KnownDifferences() {
    static const std::vector<KnownDifference> differences = {
        {AlefMaksura, "isolated", 0xFBFC, "alef maksura takes the Farsi yeh's forms"},
        {AlefMaksura, "final", 0xFBFD, "alef maksura takes the Farsi yeh's forms"},
        {AlefMaksura, "initial", 0xFBFE, "alef maksura takes the Farsi yeh's forms"},
        {AlefMaksura, "medial", 0xFBFF, "alef maksura takes the Farsi yeh's forms"},
        // teh marbuta is not among the non-joining letters, so a letter after it joins it
        {TehMarbuta, "initial", 0xFE95, "teh marbuta joins forward: initial lands on teh's isolated form"},
        {TehMarbuta, "medial", 0xFE96, "teh marbuta joins forward: medial lands on teh's final form"},
        {TehMarbuta, "neighbour after", 0xFE90, "the beh after a teh marbuta takes its final form"},
        {TehMarbuta, "neighbour after medial", 0xFE90, "the beh after a teh marbuta takes its final form"},
    };
    return differences;
}

TEST_F(ArabicFormsTest, EveryFormOfEveryLetterMatchesTheDatabaseExceptTheKnownDifferences) {
    std::map<std::pair<char16_t, std::string>, char16_t> differences;
    for (const auto& d : KnownDifferences()) differences[{d.letter, d.context}] = d.shaped;

    int checked = 0, differing = 0;
    // The lambda returns nothing because ASSERT_NE needs that. A failed assertion leaves only the
    // lambda, so the remaining contexts are still checked, and the count goes up first so that the
    // total stays right even then.
    auto check = [&](char16_t letter, const std::string& context, char16_t shaped, char32_t expected) {
        ++checked;
        ASSERT_NE(expected, 0u) << "no form in the database for " << Units({letter}) << " " << context;
        const auto known = differences.find({letter, context});
        if (known == differences.end()) {
            EXPECT_EQ(Units({shaped}), Units({static_cast<char16_t>(expected)})) << Units({letter}) << " " << context;
        } else {
            ++differing;
            EXPECT_EQ(Units({shaped}), Units({known->second})) << Units({letter}) << " " << context;
            // A listed difference must still be one. Once the shaper agrees with the database this
            // fails, and the entry has to leave the table.
            EXPECT_NE(static_cast<char32_t>(shaped), expected)
                << "no longer differs: " << Units({letter}) << " " << context;
        }
    };

    for (const auto& mapping : UCM::ArabicTable::ArabicMapper().mapList()) {
        const auto letter = static_cast<char16_t>(mapping.from);
        const bool joinsForward = Ucd().JoiningType(letter) == 'D';
        const bool joinsBack = joinsForward || Ucd().JoiningType(letter) == 'R';

        const auto alone = ShapedLogical({letter});
        // The size is asserted before indexing here and below, since a letter that was dropped or
        // merged would otherwise be read past the end.
        ASSERT_EQ(alone.size(), 1u);
        check(letter, "isolated", alone[0], ExpectedForm(letter, false, false));

        const auto after = ShapedLogical({Beh, letter});
        ASSERT_EQ(after.size(), 2u);
        check(letter, "final", after[1], ExpectedForm(letter, true, false));
        // The neighbour's form shows whether the letter accepted the join. Beh turns initial
        // before a D or R letter but stays isolated before hamza.
        check(letter, "neighbour before", after[0], ExpectedForm(Beh, false, joinsBack));

        const auto before = ShapedLogical({letter, Beh});
        ASSERT_EQ(before.size(), 2u);
        check(letter, "initial", before[0], ExpectedForm(letter, false, true));
        check(letter, "neighbour after", before[1], ExpectedForm(Beh, joinsForward, false));

        const auto between = ShapedLogical({Beh, letter, Beh});
        ASSERT_EQ(between.size(), 3u);
        check(letter, "medial", between[1], ExpectedForm(letter, true, true));
        check(letter, "neighbour after medial", between[2], ExpectedForm(Beh, joinsForward, false));
    }
    // 42 letters in seven contexts make 294 checks, so a letter added to or lost from the mapping
    // table shows up here.
    EXPECT_EQ(checked, 42 * 7);
    EXPECT_EQ(differing, static_cast<int>(KnownDifferences().size()));
}

TEST_F(ArabicFormsTest, LamAlefLigaturesMatchTheDatabase) {
    for (char16_t alef : {0x0622, 0x0623, 0x0625, 0x0627}) {
        const auto alone = ShapedLogical({0x0644, alef});
        EXPECT_EQ(Units(alone), Units({static_cast<char16_t>(Ucd().Form("isolated", {0x0644, alef}))}));
        // Lam and alef merge into one unit, so four letters give three. With plain alef that is
        // FE91 FEFC FE8F: the first beh joins the ligature, while the last stays isolated because
        // alef does not join forward.
        const auto joined = ShapedLogical({Beh, 0x0644, alef, Beh});
        EXPECT_EQ(Units(joined), Units({static_cast<char16_t>(Ucd().Form("initial", {Beh})),
                                        static_cast<char16_t>(Ucd().Form("final", {0x0644, alef})),
                                        static_cast<char16_t>(Ucd().Form("isolated", {Beh}))}));
    }
}

// ICU shapes the logical text; the shaper's display order is its reverse.
std::u16string IcuShaped(const std::u16string& word) {
    std::u16string out(word.size() * 2 + 4, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    // The grow-shrink option lets a lam-alef pair become a single unit, so the returned length can
    // be smaller than the word's.
    const int32_t length =
        u_shapeArabic(word.data(), static_cast<int32_t>(word.size()), out.data(), static_cast<int32_t>(out.size()),
                      U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    // The marker is compared like a shaped word, so an ICU failure counts as a mismatch.
    if (U_FAILURE(status)) return u"<ICU failed>";
    // The unused zeros have to go before the reversal, which would otherwise move them to the
    // front.
    out.resize(static_cast<size_t>(length));
    // ICU leaves the hamza, which has one form only, as it is.
    std::replace(out.begin(), out.end(), char16_t{0x0621}, char16_t{0xFE80});
    std::reverse(out.begin(), out.end());
    return out;
}

TEST_F(ArabicShapingTest, LetterWordsMatchIcuShaping) {
    // Every letter of the table but alef maksura (a known difference); teh marbuta, which
    // only ends words, only at the end.
    std::u16string letters;
    for (const auto& mapping : UCM::ArabicTable::ArabicMapper().mapList())
        if (mapping.from != AlefMaksura && mapping.from != TehMarbuta) letters += static_cast<char16_t>(mapping.from);
    ASSERT_EQ(letters.size(), 40u);

    std::vector<std::u16string> words;
    // All ordered pairs, doubled letters included: 40 times 40 gives 1600 words, to which the loop
    // below adds 4000 longer ones.
    for (char16_t a : letters)
        for (char16_t b : letters) words.push_back({a, b});
    // A fixed seed, so that a failing word turns up again on the next run with the same library.
    std::mt19937 random(58);
    std::uniform_int_distribution<size_t> pick(0, letters.size() - 1), length(3, 7);
    for (int i = 0; i < 4000; ++i) {
        std::u16string word;
        // The length is drawn once, in the initialiser, and lies between 3 and 7. The teh marbuta
        // added to each fifth word can make it 8.
        for (size_t n = length(random); word.size() < n;) word += letters[pick(random)];
        if (i % 5 == 0) word += TehMarbuta;
        words.push_back(word);
    }

    int mismatches = 0;
    for (const auto& word : words) {
        const auto ours = ArabicFixer::Fix(word);
        const auto icu = IcuShaped(word);
        // The count rises for each mismatch, but only the first ten are printed.
        if (ours != icu && ++mismatches <= 10)
            ADD_FAILURE() << Units(word) << ": shaped " << Units(ours) << ", ICU " << Units(icu);
    }
    EXPECT_EQ(mismatches, 0) << "of " << words.size() << " words";
}

}  // namespace
