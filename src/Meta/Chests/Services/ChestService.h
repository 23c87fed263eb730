#pragma once

#include "Analytics/Commands/ChestOpenEvent.h"
#include "Meta/Chests/Configs/ChestDatabase.h"
#include "Meta/Chests/Data/DropResult.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Modules::Services {
class ModulesService;
}
namespace Infrastructure::Commands {
class ICommandsService;
}
namespace GameTime::Services {
class TimeService;
}
namespace Meta::Chests::Data {
class ChestSaveData;
}

namespace Meta::Chests::Services {

/// Draws and records chest openings: the guarantee counters, the owned chests, the
/// rewarded-video cooldowns, the statistics and the quest reports. Grants nothing
/// itself (ChestContentProcessor does).
class ChestService final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;
    using Inject = di::Args<
        std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>, std::shared_ptr<Configs::ChestDatabase>,
        std::shared_ptr<Modules::Services::ModulesService>, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
        std::shared_ptr<Analytics::Commands::ChestOpenEvent>, std::shared_ptr<GameTime::Services::TimeService>>;
    /// Uniform numbers in [0, 1].
    using RandomSource = std::function<double()>;
    using Clock = std::function<double()>;

    ChestService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                 std::shared_ptr<const Configs::ChestDatabase> database,
                 std::shared_ptr<Modules::Services::ModulesService> modules,
                 std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                 std::shared_ptr<Analytics::Commands::ChestOpenEvent> chestOpenEvent,
                 std::shared_ptr<GameTime::Services::TimeService> time);

    void SetRandomSource(RandomSource random) { _random = std::move(random); }
    void SetClock(Clock clock) { _clock = std::move(clock); }

    /// One more owned chest (quest and trophy rewards, purchases).
    void Create(const std::string& id);
    /// One opening. The chest is looked up and the content drawn before anything is
    /// counted or consumed, so a failing draw changes nothing. With `useCollectedChest`
    /// and no owned chest of that id nothing happens and the result is empty.
    std::optional<Data::DropResult> Open(const std::string& id, const std::string& method, bool useCollectedChest,
                                         bool addRvCooldown);
    /// An opening that yields the module `moduleId` at level 0; counted like any other.
    std::optional<Data::DropResult> OpenConcreteModule(const std::string& chestId, const std::string& moduleId,
                                                       const std::string& method, bool useCollectedChest,
                                                       bool addRvCooldown);
    /// Per guarantee, in configured order, the openings left until it applies.
    std::vector<int32_t> GetGuaranteesCount(const std::string& id) const;

    /// Throws "[CHESTS]: Chest config with id <id> not found in database!" for an unknown id.
    const Configs::ChestConfig& GetChest(const std::string& id) const;
    const std::vector<std::shared_ptr<const Configs::ChestConfig>>& GetAllChests() const { return _database->Chests; }
    const std::vector<Configs::ChestContentGroup>& GetChestContentGroups(const std::string& id) const {
        return GetChest(id).Groups;
    }

    /// Passes the save record's own updates on.
    void Initialize() override;
    void Dispose() override;

    /// After every create and opening, and whenever the save record raises its own.
    core::Event<>& OnUpdate() { return _onUpdate; }
    /// After every opening, with the chest's id, before OnUpdate.
    core::Event<std::string>& OnOpened() { return _onOpened; }

    /// The content of opening number `openingNumber` (counting this one): the guarantee
    /// of that number, else a walk of the groups in ascending chance.
    Configs::ChestContent GetChestContent(const Configs::ChestConfig& chest, int32_t openingNumber) const;

private:
    Data::ChestSaveData& Save() const;
    bool CanOpen(const std::string& id, bool useCollectedChest) const;
    void RecordOpening(const Configs::ChestConfig& chest, int32_t openingNumber, const std::string& method,
                       bool useCollectedChest, bool addRvCooldown);
    const Configs::ChestContent& PickContent(const Configs::ChestContentGroup& group) const;

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<const Configs::ChestDatabase> _database;
    std::shared_ptr<Modules::Services::ModulesService> _modules;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Analytics::Commands::ChestOpenEvent> _chestOpenEvent;
    std::shared_ptr<GameTime::Services::TimeService> _time;
    RandomSource _random;
    Clock _clock;
    core::Event<> _onUpdate;
    core::Event<std::string> _onOpened;
    core::Subscription _saveUpdates;
};

}  // namespace Meta::Chests::Services
