/*
 * Keeps the player's mined resources in the saved inventory and in two run buffers, raising events
 * as they change. Intake during a run goes through AddResourceToBuffer and reaches the saved
 * counts when ApplyBuffer passes each entry to AddResource. AddResource and TryRemoveResource work
 * on the saved counts directly, without touching the buffers.
 */
#include "Game/Resources/Providers/PlayerResourcesProvider.h"

#include "Ecs/Utils/InventoryConstants.h"
#include "Meta/Quests/Commands/CheckResourceMiningQuestsCommand.h"

#include <stdexcept>
#include <utility>

namespace Game::Resources::Providers {

PlayerResourcesProvider::PlayerResourcesProvider(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService)
    : _commandsService(std::move(commandsService)), _userProfile(std::move(userProfile)),
      _category(::Ecs::Utils::InventoryConstants::GameResources),
      _eventsCategory(::Ecs::Utils::InventoryConstants::TotalCraftedResourcesForEvents) {
    // Tests the members because the parameters have been moved from and are empty by now. It has
    // to come before the profile is dereferenced below.
    if (!_userProfile || !_commandsService)
        throw std::invalid_argument("PlayerResourcesProvider needs the game profile and the command service");
    // A plain pointer into the profile, which the shared pointer held here keeps alive.
    _inventory = &_userProfile->UserInventory();
}

double PlayerResourcesProvider::GetResourceCount(const std::string& id) {
    return _inventory->GetItemCount(_category, id);
}

double PlayerResourcesProvider::GetTotalResourceForEventsCount(const std::string& id) {
    return _inventory->GetItemCount(_eventsCategory, id);
}

double PlayerResourcesProvider::GetResourceFromBuffer(const std::string& id) const {
    const auto it = _levelResourcesBuffer->find(id);
    // Uses find so that asking for an absent id adds no entry to the buffer.
    return it == _levelResourcesBuffer->end() ? 0.0 : it->second;
}

void PlayerResourcesProvider::AddResource(const std::string& id, double count) {
    _inventory->AddItem(_category, id, count);
    _inventory->AddItem(_eventsCategory, id, count);
    // A zero amount still goes to the inventory under both categories, but it neither marks the
    // resource as sellable nor raises the event.
    if (count == 0) return;
    _userProfile->TryAddResourceAbleToSell(id);
    _onGameResourcesUpdate.Raise();
}

void PlayerResourcesProvider::AddResourceToBuffer(const std::string& id, double count) {
    // The amount is recorded and added to both buffers before the event, so listeners read the new
    // totals.
    _userProfile->AddTmpAnalyticsResource(id, count);
    (*_levelResourcesBuffer)[id] += count;
    (*_cachingLevelResourcesBuffer)[id] += count;
    _onGameResourcesBufferUpdate.Raise();
}

void PlayerResourcesProvider::ApplyBuffer() {
    // A copy: a listener of the reports may add to the buffer while it is walked.
    const ResourceBuffer entries = *_levelResourcesBuffer;
    for (const auto& [id, amount] : entries) {
        // The amount is saved before the quest command runs, so a check that reads the saved count
        // finds it included.
        AddResource(id, amount);
        auto command = _commandsService->GetCommand<Meta::Quests::Commands::CheckResourceMiningQuestsCommand>();
        command->Execute(id, amount);
    }
    // Raised before the reset, so listeners still find the run's amounts in the buffer.
    _onGameResourcesBufferUpdate.Raise();
    ResetBuffer();
}

bool PlayerResourcesProvider::TryRemoveResource(const std::string& id, double count) {
    // The count is passed negated: removing 3 is an update by -3. A zero count raises neither
    // event.
    if (_inventory->TryUpdateItem(_category, id, -count)) {
        if (count != 0) _onGameResourcesUpdate.Raise();
        return true;
    }
    if (count != 0) _onRemoveResourceFail.Raise();
    return false;
}

}  // namespace Game::Resources::Providers
