#pragma once

namespace UCM {

/// The isolated presentation form of each letter of GeneralArabicLetters, in the same
/// order. Adding 1 gives the final form, 2 the initial and 3 the medial one, where the
/// letter has them.
enum class IsolatedArabicLetters : char16_t {
    Hamza = 0xFE80,
    AlefMad = 0xFE81,
    AlefHamza = 0xFE83,
    WawHamza = 0xFE85,
    AlefMaksoor = 0xFE87,
    YaHamza = 0xFE89,
    Alef = 0xFE8D,
    Ba = 0xFE8F,
    TaMarboota = 0xFE93,
    Ta = 0xFE95,
    Tha = 0xFE99,
    Jeem = 0xFE9D,
    Hha = 0xFEA1,
    Kha = 0xFEA5,
    Dal = 0xFEA9,
    Thal = 0xFEAB,
    Ra2 = 0xFEAD,
    Zeen = 0xFEAF,
    Seen = 0xFEB1,
    Sheen = 0xFEB5,
    Sad = 0xFEB9,
    Dad = 0xFEBD,
    Tah = 0xFEC1,
    Zah = 0xFEC5,
    Ain = 0xFEC9,
    Ghain = 0xFECD,
    Fa = 0xFED1,
    Qaf = 0xFED5,
    Kaf = 0xFED9,
    Lam = 0xFEDD,
    Meem = 0xFEE1,
    Noon = 0xFEE5,
    Ha = 0xFEE9,
    Waw = 0xFEED,
    // Drawn with the Farsi yeh's forms, which also give it an initial and a medial shape.
    AlefMaksora = 0xFBFC,
    Ya = 0xFEF1,
    PersianPe = 0xFB56,
    PersianChe = 0xFB7A,
    PersianZe = 0xFB8A,
    PersianKeheh = 0xFB8E,
    PersianGaf = 0xFB92,
    PersianYeh = 0xFBFC,
};

}  // namespace UCM
