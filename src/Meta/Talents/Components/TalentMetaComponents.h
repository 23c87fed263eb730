#pragma once

#include "Meta/Talents/Components/AddCraftingDoubleChance.h"
#include "Meta/Talents/Components/AddCraftingReceiptUnlockDiscount.h"
#include "Meta/Talents/Components/AddCraftingResourceDiscount.h"
#include "Meta/Talents/Components/AddCraftingSellBoost.h"
#include "Meta/Talents/Components/AddCraftingSlotDiscount.h"
#include "Meta/Talents/Components/AddCraftingSpeedBoost.h"
#include "Meta/Talents/Components/AddLockedPlanet.h"
#include "Meta/Talents/Components/AddMeltingDoubleChance.h"
#include "Meta/Talents/Components/AddMeltingReceiptUnlockDiscount.h"
#include "Meta/Talents/Components/AddMeltingResourceDiscount.h"
#include "Meta/Talents/Components/AddMeltingSellBoost.h"
#include "Meta/Talents/Components/AddMeltingSlotDiscount.h"
#include "Meta/Talents/Components/AddMeltingSpeedBoost.h"
#include "Meta/Talents/Components/AddShuttleSlotsCount.h"
#include "Meta/Talents/Components/AsteroidSpawnTimeDecrease.h"
#include "Meta/Talents/Components/AsteroidsResourceBoostChance.h"
#include "Meta/Talents/Components/AsteroidsRewardMultiplier.h"
#include "Meta/Talents/Components/UnlockAsteroids.h"
#include "Meta/Talents/Components/UnlockCrafting.h"
#include "Meta/Talents/Components/UnlockMelting.h"
#include "Meta/Talents/Components/UnlockPlanetDestroy.h"

/// Every meta-game component kind of talent levels, once: X(Type). The type is
/// Meta::Talents::Components::Type; its short name is its name in authoring data.
#define DRILL_TALENT_META_COMPONENTS(X) \
    X(UnlockCrafting)                   \
    X(UnlockMelting)                    \
    X(AddCraftingDoubleChance)          \
    X(AddMeltingDoubleChance)           \
    X(AddCraftingResourceDiscount)      \
    X(AddMeltingResourceDiscount)       \
    X(AddCraftingReceiptUnlockDiscount) \
    X(AddMeltingReceiptUnlockDiscount)  \
    X(AddCraftingSlotDiscount)          \
    X(AddMeltingSlotDiscount)           \
    X(AddCraftingSellBoost)             \
    X(AddMeltingSellBoost)              \
    X(AddCraftingSpeedBoost)            \
    X(AddMeltingSpeedBoost)             \
    X(UnlockPlanetDestroy)              \
    X(UnlockAsteroids)                  \
    X(AsteroidsRewardMultiplier)        \
    X(AsteroidSpawnTimeDecrease)        \
    X(AsteroidsResourceBoostChance)     \
    X(AddLockedPlanet)                  \
    X(AddShuttleSlotsCount)
