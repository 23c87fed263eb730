/*
 * Gives each effect kind a fixed number and a text name, and turns a name back into its kind at
 * compile time or at run time. The enum and the name table are separate lists that nothing ties
 * together, so a new kind needs an enumerator, a row and a larger array size. A row without room
 * fails to compile, while room without a row leaves a default entry whose kind is 0,
 * DamageOrganic.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace Game::FX {

/// Effect kinds. The numbers have gaps and are what data stores, so never renumber.
enum class VfxId : int {
    // Word order matters in these names: DamageGold is 3 and GoldDamage is 32, two separate kinds,
    // and the same holds for iron and lava.
    DamageOrganic = 0,
    DamageWood = 1,
    DamageIron = 2,
    DamageGold = 3,
    DamageLava = 4,
    DamageCore = 5,
    DamageBlink = 8,
    DamagePart = 9,
    DestroyPart = 15,
    DestroyCore = 16,
    PlayerDamageFx = 20,
    DestroyOrb = 21,
    DestroyRocket = 22,
    DamageBlockLaserDrill = 23,
    DestroyBlockLaserDrill = 24,
    LaserRayShot = 25,
    // The eleven material kinds from here to WaterDamage pair with the Destroy kinds 20 higher, in
    // the same order: IceDamage is 33 and IceDestroy is 53.
    SiliconDamage = 30,
    DiamondDamage = 31,
    GoldDamage = 32,
    IceDamage = 33,
    IronDamage = 34,
    LavaDamage = 35,
    SilverDamage = 36,
    StoneDamage = 37,
    TitanDamage = 38,
    UranDamage = 39,
    WaterDamage = 40,
    SiliconDestroy = 50,
    DiamondDestroy = 51,
    GoldDestroy = 52,
    IceDestroy = 53,
    IronDestroy = 54,
    LavaDestroy = 55,
    SilverDestroy = 56,
    StoneDestroy = 57,
    TitanDestroy = 58,
    UranDestroy = 59,
    WaterDestroy = 60,
    CoreExplosion = 61,
    CriticalAnnouncer = 62,
    EndOfFuel = 70,
    EndOfCapacity = 71,
};

/// Every kind with its name, in numeric order (data files name kinds).
inline constexpr std::array<std::pair<std::string_view, VfxId>, 42> kVfxIdNames{{
    {"DamageOrganic", VfxId::DamageOrganic},
    {"DamageWood", VfxId::DamageWood},
    {"DamageIron", VfxId::DamageIron},
    {"DamageGold", VfxId::DamageGold},
    {"DamageLava", VfxId::DamageLava},
    {"DamageCore", VfxId::DamageCore},
    {"DamageBlink", VfxId::DamageBlink},
    {"DamagePart", VfxId::DamagePart},
    {"DestroyPart", VfxId::DestroyPart},
    {"DestroyCore", VfxId::DestroyCore},
    {"PlayerDamageFx", VfxId::PlayerDamageFx},
    {"DestroyOrb", VfxId::DestroyOrb},
    {"DestroyRocket", VfxId::DestroyRocket},
    {"DamageBlockLaserDrill", VfxId::DamageBlockLaserDrill},
    {"DestroyBlockLaserDrill", VfxId::DestroyBlockLaserDrill},
    {"LaserRayShot", VfxId::LaserRayShot},
    {"SiliconDamage", VfxId::SiliconDamage},
    {"DiamondDamage", VfxId::DiamondDamage},
    {"GoldDamage", VfxId::GoldDamage},
    {"IceDamage", VfxId::IceDamage},
    {"IronDamage", VfxId::IronDamage},
    {"LavaDamage", VfxId::LavaDamage},
    {"SilverDamage", VfxId::SilverDamage},
    {"StoneDamage", VfxId::StoneDamage},
    {"TitanDamage", VfxId::TitanDamage},
    {"UranDamage", VfxId::UranDamage},
    {"WaterDamage", VfxId::WaterDamage},
    {"SiliconDestroy", VfxId::SiliconDestroy},
    {"DiamondDestroy", VfxId::DiamondDestroy},
    {"GoldDestroy", VfxId::GoldDestroy},
    {"IceDestroy", VfxId::IceDestroy},
    {"IronDestroy", VfxId::IronDestroy},
    {"LavaDestroy", VfxId::LavaDestroy},
    {"SilverDestroy", VfxId::SilverDestroy},
    {"StoneDestroy", VfxId::StoneDestroy},
    {"TitanDestroy", VfxId::TitanDestroy},
    {"UranDestroy", VfxId::UranDestroy},
    {"WaterDestroy", VfxId::WaterDestroy},
    {"CoreExplosion", VfxId::CoreExplosion},
    {"CriticalAnnouncer", VfxId::CriticalAnnouncer},
    {"EndOfFuel", VfxId::EndOfFuel},
    {"EndOfCapacity", VfxId::EndOfCapacity},
}};

/// The kind of that name, or nothing.
constexpr std::optional<VfxId> VfxIdFromName(std::string_view name) {
    // A linear scan with an exact, case-sensitive match: "GoldDamage" gives 32, while "goldDamage"
    // matches no row.
    for (const auto& [n, id] : kVfxIdNames)
        if (n == name) return id;
    // An unknown name is reported as an empty result, because 0 is a real kind and could not serve
    // as a marker for failure.
    return std::nullopt;
}

}  // namespace Game::FX
