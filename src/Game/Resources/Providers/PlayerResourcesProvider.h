#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "packages/savesystem/OrderedDictionary.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>

namespace Game::Resources::Providers {

/// The one way to the player's mined resources: the saved counts in the profile's
/// inventory, a tally for event goals that never goes down, and the two run buffers
/// (the run's intake until it ends, and a copy of it for the result screen). One per
/// scene, so every run starts with empty buffers. Never saves by itself.
class PlayerResourcesProvider final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    /// Id -> amount, enumerated in the order the ids first came in.
    using ResourceBuffer = SaveSystem::OrderedDictionary<std::string, double>;

    PlayerResourcesProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService);

    /// Saved counts changed.
    core::Event<>& OnGameResourcesUpdate() { return _onGameResourcesUpdate; }
    /// The run's buffer changed.
    core::Event<>& OnGameResourcesBufferUpdate() { return _onGameResourcesBufferUpdate; }
    /// A removal was refused for lack of resource.
    core::Event<>& OnRemoveResourceFail() { return _onRemoveResourceFail; }

    /// 0 for an id never stored.
    double GetResourceCount(const std::string& id);
    double GetTotalResourceForEventsCount(const std::string& id);
    double GetResourceFromBuffer(const std::string& id) const;
    /// The caching buffer itself (not a copy). A reset swaps in a new one, so a holder
    /// of the old one keeps what it saw.
    std::shared_ptr<const ResourceBuffer> GetCachingResourceFromBuffer() const { return _cachingLevelResourcesBuffer; }

    /// Adds to the saved count and to the event tally; negative amounts lower both.
    void AddResource(const std::string& id, double count);
    /// Adds to both run buffers and records the amount for the run's statistics.
    void AddResourceToBuffer(const std::string& id, double count);
    /// Moves the run's buffer into the saved counts, reports each entry to the quests
    /// and empties the run's buffer; the caching buffer stays.
    void ApplyBuffer();
    void ResetBuffer() { _levelResourcesBuffer = std::make_shared<ResourceBuffer>(); }
    void ResetCachingBuffer() { _cachingLevelResourcesBuffer = std::make_shared<ResourceBuffer>(); }
    /// Takes `count` from the saved count unless that would go below 0. The event
    /// tally is left alone.
    bool TryRemoveResource(const std::string& id, double count);

private:
    core::Event<> _onGameResourcesUpdate;
    core::Event<> _onGameResourcesBufferUpdate;
    core::Event<> _onRemoveResourceFail;
    userprofile::UserInventory* _inventory = nullptr;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
    std::shared_ptr<ResourceBuffer> _levelResourcesBuffer = std::make_shared<ResourceBuffer>();
    std::shared_ptr<ResourceBuffer> _cachingLevelResourcesBuffer = std::make_shared<ResourceBuffer>();
    std::string _category;
    std::string _eventsCategory;
};

}  // namespace Game::Resources::Providers
