/*
 * Works out from the chest conditions whether a chest can be had for free, and raises an event at
 * a steady interval. The event carries no answer and does not mean that one changed; listeners
 * call CheckHaveFreeChests themselves.
 */
#include "Meta/Shop/Services/FreeChestsAvailableProvider.h"

#include "Meta/Chests/Configs/ChestDatabase.h"
#include "Meta/Chests/Services/ChestConditionProvider.h"
#include "platform/engine/Time.h"

#include <stdexcept>

namespace Meta::Shop::Services {

FreeChestsAvailableProvider::FreeChestsAvailableProvider(
    std::shared_ptr<Chests::Services::ChestConditionProvider> conditions,
    std::shared_ptr<const Chests::Configs::ChestDatabase> database)
    : _conditions(std::move(conditions)), _database(std::move(database)),
      _deltaTime([] { return engine::Time::DeltaTime(); }) {
    if (!_conditions || !_database)
        throw std::invalid_argument("FreeChestsAvailableProvider needs the chest conditions and the chests");
}

bool FreeChestsAvailableProvider::CheckHaveFreeChests() const {
    // Null entries are skipped, and an empty database gives false.
    for (const auto& chest : _database->Chests)
        if (chest && (HasAtLeastOneChest(chest->Id) || CanOpenForRV(chest->Id))) return true;
    return false;
}

bool FreeChestsAvailableProvider::HasAtLeastOneChest(const std::string& id) const {
    return _conditions->GetChestsCount(id) > 0;
}

bool FreeChestsAvailableProvider::CanOpenForRV(const std::string& id) const {
    return !_conditions->IsRVCooldownActive(id);
}

void FreeChestsAvailableProvider::Tick() {
    _accumulated += _deltaTime();
    if (_accumulated < _database->indicatorTimer) return;
    // The excess is dropped: with a timer of 5, reaching 5.25 raises once and counts again from 0.
    // A single long frame also raises only once.
    _accumulated = 0;
    _onChestsAvailableChanges.Raise();
}

}  // namespace Meta::Shop::Services
