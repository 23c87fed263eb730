/*
 * Settles queued resource intakes against the multiplier, the cargo room and the coin rate, and
 * writes the outcome to the resource and coin buffers. Init must come first, as Run relies on the
 * core resource id and the planet state it stores. A settled intake loses its component, while one
 * that finds no room keeps it and is tried again on the next Run.
 */
#include "Game/Resources/Ecs/Systems/TryAddResourceToBufferSystems.h"

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/DroneCapacity/Ecs/Components/DroneCapacityComponent.h"
#include "Game/Resources/Ecs/Components/AddCoinPerResource.h"
#include "Game/Resources/Ecs/Components/AddResourcesMultiply.h"
#include "Game/Resources/Ecs/Components/TryAddResourceUsingCapacity.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"

namespace Game::Resources::Ecs::Systems {

void TryAddResourceToBufferSystems::Init() {
    _coreId = _configs.ItemsDatabase().coreResourceId;
    // Read once, so completing the planet during the run does not cut off its core resource.
    _isPlanetCompleted = _profile.IsPlanetCompleted(_profile.PlanetIdToLoad().value_or(""));
}

void TryAddResourceToBufferSystems::AddCoinsForResourceToBuffer(double amount, double rate) {
    _wallet.AddCoinsToBuffer(amount * rate);
}

void TryAddResourceToBufferSystems::Run() {
    double rate = 0;
    // Without a rate entity the rate stays 0 and cargo pays no coins; with several, the last one
    // visited wins.
    for (const ecs::Entity entity : _aspect.AddCoinPerResourceIt) rate = _aspect.AddCoinPerResource.Get(entity).Value;

    bool cargoFull = false;
    for (const ecs::Entity entity : _aspect.TryAddResourceWithCapacityIt) {
        const auto intake = _aspect.TryAddResourceUsingCapacity.Get(entity);
        // A full cargo holds back only what needs room; the core's resource and
        // room-free yields go on arriving.
        if (cargoFull && intake.UseCapacity && intake.ID != _coreId) continue;

        bool waitsForRoom = false;
        for (const ecs::Entity holder : _aspect.DroneCapacityIt) {
            // Starts from the raw count for each holder, so a bonus applied for one is not carried
            // to the next.
            double count = intake.Count;
            if (intake.ID == _coreId) {
                // On a completed planet the core's resource is dropped, and its intake is still
                // removed below.
                if (!_isPlanetCompleted) _resources.AddResourceToBuffer(intake.ID, count);
                continue;
            }
            // A value of 0.5 turns 10 into 15. Several multiplier entities would compound, each
            // working on the count already raised.
            for (const ecs::Entity multiply : _aspect.AddResourcesMultiplyIt)
                count += count * static_cast<double>(_aspect.AddResourcesMultiply.Get(multiply).Value);
            // A room-free yield gets the multiplier but pays no coins and leaves the cargo as it
            // is.
            if (!intake.UseCapacity) {
                _resources.AddResourceToBuffer(intake.ID, count);
                continue;
            }
            // Taken by reference, so the room used here is gone for the intakes that follow.
            auto& capacity = _aspect.DroneCapacity.Get(holder);
            if (capacity.Current <= 0) {
                waitsForRoom = true;
                break;
            }
            // With room 10 and a count of 15, 10 units are stored and paid for, and 5 are lost. A
            // count equal to the room fits whole.
            if (capacity.Current >= count) {
                _resources.AddResourceToBuffer(intake.ID, count);
                AddCoinsForResourceToBuffer(count, rate);
                capacity.Current -= count;
            } else {
                _resources.AddResourceToBuffer(intake.ID, capacity.Current);
                AddCoinsForResourceToBuffer(capacity.Current, rate);
                capacity.Current = 0;
            }
        }
        if (waitsForRoom) {
            // Stays set for the rest of the pass, so later intakes that need room are skipped at
            // the top of the loop.
            cargoFull = true;
            continue;
        }
        _aspect.TryAddResourceUsingCapacity.Remove(entity);
    }
}

}  // namespace Game::Resources::Ecs::Systems
