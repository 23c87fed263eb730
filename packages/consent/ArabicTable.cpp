/*
 * Builds the letter table once and answers lookups from it. FixLine in ArabicFixerTool converts
 * each character through Convert before it tests how letters join, so those tests see isolated
 * forms only for letters listed here.
 */
#include "packages/consent/ArabicTable.h"

#include "packages/consent/GeneralArabicLetters.h"
#include "packages/consent/IsolatedArabicLetters.h"

namespace UCM {

namespace {

// Casts both enumerators to the int fields of ArabicMapping.
ArabicMapping Pair(GeneralArabicLetters from, IsolatedArabicLetters to) {
    return {static_cast<int>(from), static_cast<int>(to)};
}

}  // namespace

const ArabicTable& ArabicTable::ArabicMapper() {
    // Initialisation of a local static is thread-safe, and the table is const afterwards, so
    // lookups need no lock.
    static const ArabicTable table;
    return table;
}

ArabicTable::ArabicTable() {
    using G = GeneralArabicLetters;
    using I = IsolatedArabicLetters;
    // Convert takes the first match, so a second pair for the same letter would have no effect.
    _mapList = {
        Pair(G::Hamza, I::Hamza),
        Pair(G::AlefMad, I::AlefMad),
        Pair(G::AlefHamza, I::AlefHamza),
        Pair(G::WawHamza, I::WawHamza),
        Pair(G::AlefMaksoor, I::AlefMaksoor),
        Pair(G::YaHamza, I::YaHamza),
        Pair(G::Alef, I::Alef),
        Pair(G::Ba, I::Ba),
        Pair(G::TaMarboota, I::TaMarboota),
        Pair(G::Ta, I::Ta),
        Pair(G::Tha, I::Tha),
        Pair(G::Jeem, I::Jeem),
        Pair(G::Hha, I::Hha),
        Pair(G::Kha, I::Kha),
        Pair(G::Dal, I::Dal),
        Pair(G::Thal, I::Thal),
        Pair(G::Ra2, I::Ra2),
        Pair(G::Zeen, I::Zeen),
        Pair(G::Seen, I::Seen),
        Pair(G::Sheen, I::Sheen),
        Pair(G::Sad, I::Sad),
        Pair(G::Dad, I::Dad),
        Pair(G::Tah, I::Tah),
        Pair(G::Zah, I::Zah),
        Pair(G::Ain, I::Ain),
        Pair(G::Ghain, I::Ghain),
        Pair(G::Fa, I::Fa),
        Pair(G::Qaf, I::Qaf),
        Pair(G::Kaf, I::Kaf),
        Pair(G::Lam, I::Lam),
        Pair(G::Meem, I::Meem),
        Pair(G::Noon, I::Noon),
        Pair(G::Ha, I::Ha),
        Pair(G::Waw, I::Waw),
        Pair(G::AlefMagsora, I::AlefMaksora),
        Pair(G::Ya, I::Ya),
        Pair(G::PersianPe, I::PersianPe),
        Pair(G::PersianChe, I::PersianChe),
        Pair(G::PersianZe, I::PersianZe),
        Pair(G::PersianKeheh, I::PersianKeheh),
        Pair(G::PersianGaf, I::PersianGaf),
        Pair(G::PersianYeh, I::PersianYeh),
    };
}

// Scans the list in order, so a character without a mapping costs all 42 comparisons. One
// character always gives one character, which keeps indexes equal before and after conversion.
char16_t ArabicTable::Convert(char16_t toBeConverted) const {
    for (const auto& mapping : _mapList)
        if (mapping.from == toBeConverted) return static_cast<char16_t>(mapping.to);
    return toBeConverted;
}

}  // namespace UCM
