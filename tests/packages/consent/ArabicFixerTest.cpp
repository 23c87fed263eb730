/*
 * Checks the shaping of Arabic text: letters are replaced by their joined presentation forms and
 * each line is written in reverse, while Latin words and digits keep their own order. ArabicFixer
 * sets static options on ArabicFixerTool and has it do the work. The tool takes the diacritics
 * out, picks a letter's form from its neighbours and puts the marks back. The options outlive the
 * call that set them, so the order of calls within a test matters.
 */
#include "packages/consent/ArabicFixer.h"
#include "packages/consent/ArabicFixerTool.h"
#include "packages/consent/ArabicTable.h"
#include "packages/consent/GeneralArabicLetters.h"
#include "packages/consent/IsolatedArabicLetters.h"

#include "tests/packages/consent/ShapingText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tests::Units;
using UCM::ArabicFixer;
using UCM::ArabicFixerTool;

// Leaves the options as a new process has them, whatever a test set.
class ArabicFixerTest : public ::testing::Test {
protected:
    // Google Test runs this after a failed assertion too, so a broken test does not pass its
    // options on.
    void TearDown() override {
        ArabicFixerTool::showTashkeel = true;
        ArabicFixerTool::combineTashkeel = true;
        ArabicFixerTool::useHinduNumbers = false;
    }
};

TEST_F(ArabicFixerTest, ShapesTheWordsOfThePinnedCases) {
    struct Case {
        const char* name;
        std::u16string input;
        std::u16string shaped;
    };
    // In the first case four letters give three characters, because lam and alef merge into one.
    // That ligature takes the final form FEFC after seen, which joins to it, and the isolated form
    // FEFB when it stands alone.
    const std::vector<Case> cases = {
        // seen, lam, alef, meem: isolated meem, final lam-alef, initial seen
        {"salam", u"\u0633\u0644\u0627\u0645", u"\uFEE1\uFEFC\uFEB3"},
        {"lam-alef alone", u"\u0644\u0627", u"\uFEFB"},
        {"lam-alef madda", u"\u0644\u0622", u"\uFEF5"},
        {"lam-alef hamza above after beh", u"\u0628\u0644\u0623", u"\uFEF8\uFE91"},
        {"lam-alef hamza below", u"\u0644\u0625", u"\uFEF9"},
        // meem, ra, hah, beh, alef: ra never joins the hah after it
        {"marhaba", u"\u0645\u0631\u062D\u0628\u0627", u"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        {"two words", u"\u0628\u0628 \u0628", u"\uFE8F \uFE90\uFE91"},
        {"hamza stands alone", u"\u0628\u0621\u0628", u"\uFE8F\uFE80\uFE8F"},
        {"persian pe and gaf", u"\u067E\u06AF\u067E", u"\uFB57\uFB95\uFB58"},
        {"persian yeh", u"\u0628\u06CC", u"\uFBFD\uFE91"},
        {"tatweel is left alone", u"\u0640", u"\u0640"},
    };
    // With three arguments, the second says whether diacritics are shown and the third whether
    // digits are converted. With two arguments, the second switches the right-to-left mode
    // instead.
    for (const auto& c : cases) EXPECT_EQ(Units(ArabicFixer::Fix(c.input, false, false)), Units(c.shaped)) << c.name;
}

TEST_F(ArabicFixerTest, DigitsLatinAndBracketsKeepTheirOrderInsideTheReversedLine) {
    // Already shaped and reversed, so the cases can place the word as one block.
    const std::u16string salam = u"\uFEE1\uFEFC\uFEB3";
    struct Case {
        const char* name;
        std::u16string input;
        bool hinduNumbers;
        std::u16string shaped;
    };
    // The line is reversed as a whole but a run of digits or Latin is not: the word followed by
    // 123 gives 123 first, not 321. The emoji in the last case is two code units, which would be
    // broken if they changed places.
    const std::vector<Case> cases = {
        {"digits", u"\u0633\u0644\u0627\u0645 123", false, u"123 " + salam},
        {"hindu digits", u"\u0633\u0644\u0627\u0645 1290", true, u"\u0661\u0662\u0669\u0660 " + salam},
        {"digits before the word", u"12 \u0633\u0644\u0627\u0645", false, salam + u" 12"},
        {"a blank between two kept characters stays in the run", u"\u0633\u0644\u0627\u0645 ab 12", false,
         u"ab 12 " + salam},
        // Arabic in brackets reads right once the brackets are exchanged
        {"brackets around arabic", u"(\u0633\u0644\u0627\u0645)", false, u"(" + salam + u")"},
        {"square brackets", u"[\u0628]", false, u"[\uFE8F]"},
        {"angle brackets", u"<\u0628>", false, u"<\uFE8F>"},
        // a bracketed Latin run keeps its order and has its brackets exchanged too
        {"brackets in a latin run", u"\u0633\u0644\u0627\u0645 (AB)", false, u")AB( " + salam},
        // punctuation next to punctuation is written in reversed order at once
        {"punctuation pairs", u"\u0628!?", false, u"?!\uFE8F"},
        {"a character outside the BMP stays whole", u"\u0628 \U0001F600", false, u"\U0001F600 \uFE8F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Units(ArabicFixer::Fix(c.input, false, c.hinduNumbers)), Units(c.shaped)) << c.name;
}

TEST_F(ArabicFixerTest, TheOptionsOfEachFormStayForTheCallsThatFollow) {
    // The one-argument form hides the diacritics and turns the Hindu digits on, and both settings
    // stay after it returns.
    ArabicFixer::Fix(u"x");
    EXPECT_FALSE(ArabicFixerTool::showTashkeel);
    EXPECT_TRUE(ArabicFixerTool::useHinduNumbers);
    // FixLine takes no options of its own: it converts the 7 because of what the call above left
    // behind.
    EXPECT_EQ(Units(ArabicFixerTool::FixLine(u"7")), Units(u"\u0667"));

    // The four-argument form sets all three options, in the order show, combine, Hindu digits.
    ArabicFixer::Fix(u"x", true, false, false);
    EXPECT_TRUE(ArabicFixerTool::showTashkeel);
    EXPECT_FALSE(ArabicFixerTool::combineTashkeel);
    EXPECT_FALSE(ArabicFixerTool::useHinduNumbers);

    ArabicFixer::Fix(u"x", false);
    EXPECT_FALSE(ArabicFixerTool::showTashkeel);
    EXPECT_TRUE(ArabicFixerTool::useHinduNumbers);
    EXPECT_FALSE(ArabicFixerTool::combineTashkeel) << "the string-alone form leaves combineTashkeel as it was";
}

TEST_F(ArabicFixerTest, DiacriticsLeaveTheJoiningAloneAndComeBackWhereTheyWere) {
    const std::u16string behFathaBeh = u"\u0628\u064E\u0628";
    // With the mark hidden, the letters still join across it: initial FE91 and final FE90, written
    // in reverse. With the mark shown, the same two forms stand around it.
    EXPECT_EQ(Units(ArabicFixer::Fix(behFathaBeh, false, false)), Units(u"\uFE90\uFE91"));
    EXPECT_EQ(Units(ArabicFixer::Fix(behFathaBeh, true, false)), Units(u"\uFE90\u064E\uFE91"));

    // shadda with fatha, damma or kasra, in either order, becomes one combined mark
    struct Case {
        std::u16string marks;
        char16_t combined;
    };
    for (const Case& c :
         std::vector<Case>{{u"\u0651\u064E", 0xFC60}, {u"\u064F\u0651", 0xFC61}, {u"\u0651\u0650", 0xFC62}}) {
        // The beh on either side shows that two marks in a row do not break the joining either.
        const std::u16string text = u"\u0628" + c.marks + u"\u0628";
        EXPECT_EQ(Units(ArabicFixer::Fix(text, true, true, false)), Units(std::u16string{0xFE90, c.combined, 0xFE91}));
        // Marks that are not combined are reversed with the line, so the expected text takes them
        // from back to front: shadda, fatha becomes fatha, shadda.
        EXPECT_EQ(Units(ArabicFixer::Fix(text, true, false, false)),
                  Units(u"\uFE90" + std::u16string(c.marks.rbegin(), c.marks.rend()) + u"\uFE91"));
    }

    std::vector<UCM::TashkeelLocation> removed;
    // The last call in the loop left combining off, and RemoveTashkeel reads the option as it
    // stands.
    ArabicFixerTool::combineTashkeel = true;
    // Positions count in the text after combining: beh 0, mark 1, lam 2, mark 3, alef 4, mark 5.
    // Shadda and fatha share one place, so the entries are 1, 3 and 5, not 1, 4 and 6.
    const auto letters = ArabicFixerTool::RemoveTashkeel(u"\u0628\u0651\u064E\u0644\u064B\u0627\u0653", removed);
    EXPECT_EQ(Units(letters), Units(u"\u0628\u0644\u0627"));
    ASSERT_EQ(removed.size(), 3u);
    EXPECT_EQ(removed[0].tashkeel, 0xFC60);
    EXPECT_EQ(removed[0].position, 1);
    EXPECT_EQ(removed[1].tashkeel, 0x064B);
    EXPECT_EQ(removed[1].position, 3);
    EXPECT_EQ(removed[2].tashkeel, 0x0653);
    EXPECT_EQ(removed[2].position, 5);
    // The round trip does not restore the input exactly: the shadda and fatha that were combined
    // come back as the single mark FC60.
    EXPECT_EQ(Units(ArabicFixerTool::ReturnTashkeel(letters, removed)), Units(u"\u0628\uFC60\u0644\u064B\u0627\u0653"));

    // a lam and its alef form the ligature across a diacritic; the mark comes back on the ligature
    EXPECT_EQ(Units(ArabicFixer::Fix(u"\u0644\u064E\u0627", true, false)), Units(u"\u064E\uFEFB"));
}

TEST_F(ArabicFixerTest, LinesAreShapedOneByOne) {
    // Only the characters within a line are reversed; the lines themselves keep their order.
    EXPECT_EQ(Units(ArabicFixer::Fix(u"\u0644\u0627\n\u0628\u0628 1", false, false)), Units(u"\uFEFB\n1 \uFE90\uFE91"));
    // A lone newline stands between two empty lines and must not shrink to nothing.
    EXPECT_EQ(Units(ArabicFixer::Fix(u"\n", false, false)), Units(u"\n"));
}

TEST_F(ArabicFixerTest, RightToLeftModeKeepsLatinWordsReadable) {
    const std::u16string marhaba = u"\u0645\u0631\u062D\u0628\u0627";
    const std::u16string shaped = u"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";
    // The Latin words stay in reading order, and the Arabic before and after them is shaped
    // separately, so neither side moves across them.
    EXPECT_EQ(Units(ArabicFixer::Fix(marhaba + u" Ostrel Games " + marhaba, true)),
              Units(shaped + u" Ostrel Games " + shaped));
    // the words between two Latin words are shaped as one run, in display order
    EXPECT_EQ(Units(ArabicFixer::Fix(u"\u0644\u0627 \u0628\u0628 OK", true)), Units(u"\uFE90\uFE91 \uFEFB OK "));
    // a word counts as Latin by its middle character: digits do not, so they are shaped
    EXPECT_EQ(Units(ArabicFixer::Fix(u"Hi 12", true)), Units(u"Hi \u0661\u0662"));
    // With false the mode is off, and the result is that of the one-argument form.
    EXPECT_EQ(Units(ArabicFixer::Fix(marhaba, false)), Units(ArabicFixer::Fix(marhaba)));
}

TEST_F(ArabicFixerTest, TheTableHoldsTheLettersOfBothEnumerations) {
    using G = UCM::GeneralArabicLetters;
    using I = UCM::IsolatedArabicLetters;
    // ArabicMapper hands out one shared table, which the address comparison below confirms.
    const auto& table = UCM::ArabicTable::ArabicMapper();
    ASSERT_EQ(table.mapList().size(), 42u);
    EXPECT_EQ(&table, &UCM::ArabicTable::ArabicMapper());
    struct Row {
        G general;
        I isolated;
        int from, to;
    };
    // PersianYeh and AlefMagsora both lead to FBFC, so the mapping cannot be turned around to find
    // the original letter.
    for (const Row& r : std::vector<Row>{{G::Hamza, I::Hamza, 0x0621, 0xFE80},
                                         {G::Alef, I::Alef, 0x0627, 0xFE8D},
                                         {G::Lam, I::Lam, 0x0644, 0xFEDD},
                                         {G::Ya, I::Ya, 0x064A, 0xFEF1},
                                         {G::TaMarboota, I::TaMarboota, 0x0629, 0xFE93},
                                         {G::PersianPe, I::PersianPe, 0x067E, 0xFB56},
                                         {G::PersianGaf, I::PersianGaf, 0x06AF, 0xFB92},
                                         {G::PersianYeh, I::PersianYeh, 0x06CC, 0xFBFC},
                                         {G::AlefMagsora, I::AlefMaksora, 0x0649, 0xFBFC}}) {
        EXPECT_EQ(static_cast<int>(r.general), r.from);
        EXPECT_EQ(static_cast<int>(r.isolated), r.to);
        EXPECT_EQ(static_cast<int>(table.Convert(static_cast<char16_t>(r.from))), r.to);
    }
    // What the table does not list comes back unchanged. That includes a letter already in its
    // isolated form, so converting it a second time changes nothing.
    EXPECT_EQ(table.Convert(u'x'), u'x');
    EXPECT_EQ(table.Convert(0xFEDD), 0xFEDD);
}

TEST_F(ArabicFixerTest, LetterTestsReadTheirNeighbours) {
    // The letter tests work on isolated presentation forms, as Convert gives them, and not on the
    // plain letters.
    const std::u16string beh = u"\uFE8F", alef = u"\uFE8D";
    // A leading letter needs a joining letter after it and nothing before it that joins forward:
    // the start of the text, an alef or a symbol will do.
    EXPECT_TRUE(ArabicFixerTool::IsLeadingLetter(beh + beh, 0));
    EXPECT_FALSE(ArabicFixerTool::IsLeadingLetter(beh, 0)) << "no next letter";
    EXPECT_FALSE(ArabicFixerTool::IsLeadingLetter(beh + u"1", 0));
    EXPECT_TRUE(ArabicFixerTool::IsLeadingLetter(alef + beh + beh, 1));
    EXPECT_TRUE(ArabicFixerTool::IsLeadingLetter(u"*" + beh + beh, 1));
    EXPECT_FALSE(ArabicFixerTool::IsLeadingLetter(alef + beh, 0)) << "alef never joins forward";
    // Alef joins only to the letter before it, so it can finish a joined group but not lead one.
    EXPECT_TRUE(ArabicFixerTool::IsFinishingLetter(beh + alef, 1));
    EXPECT_FALSE(ArabicFixerTool::IsFinishingLetter(u"+" + beh, 1)) << "after a symbol";
    EXPECT_FALSE(ArabicFixerTool::IsFinishingLetter(beh + u"\uFE80", 1)) << "hamza";
    EXPECT_TRUE(ArabicFixerTool::IsMiddleLetter(beh + beh + beh, 1));
    EXPECT_FALSE(ArabicFixerTool::IsMiddleLetter(beh + beh + u"\r", 1));
    EXPECT_FALSE(ArabicFixerTool::IsMiddleLetter(beh + beh, 1)) << "last letter";
    // Index 7 lies beyond the two letters, and -1 below lies before the first. Both give false, so
    // a caller need not check the index.
    EXPECT_FALSE(ArabicFixerTool::IsMiddleLetter(beh + beh, 7)) << "out of range";
    EXPECT_FALSE(ArabicFixerTool::IsLeadingLetter(beh, -1));

    // Plain beh (0628) is ignored as well: the tool recognises presentation forms, so letters have
    // to go through the table first.
    for (char16_t ch : std::u16string(u"a<>.5+x\u061B\u0628\u05D0 \uFFFF"))
        EXPECT_TRUE(ArabicFixerTool::IsIgnoredCharacter(ch)) << int(ch);
    // These samples, FE70 and FEFC among them along with several forms from the FB range, must
    // count as letters, or they would be left out of the joining.
    for (char16_t ch : std::u16string(u"\uFE70\uFE8F\uFEFC\uFB56\uFB7A\uFB8A\uFB8E\uFB92\uFBFC"))
        EXPECT_FALSE(ArabicFixerTool::IsIgnoredCharacter(ch)) << int(ch);
}

}  // namespace
