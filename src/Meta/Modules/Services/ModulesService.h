#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Meta/Modules/Configs/ModuleLevelData.h"
#include "Meta/Modules/Configs/ModulesDatabase.h"
#include "Meta/Modules/Configs/RollModuleDatabase.h"
#include "Meta/Modules/Data/DroneParameterUiData.h"
#include "Meta/Modules/Data/ModulesSaveData.h"
#include "Meta/Modules/Services/IModulesService.h"
#include "Meta/Talents/Configs/TalentNodeLevelData.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Quests::Services {
class QuestsWrapper;
}
namespace Meta::Talents::Services {
class TalentsService;
}
namespace Analytics::Commands {
class ModuleGetEvent;
class ModuleMergeEvent;
class ModuleDestroyEvent;
class ModuleRemoveEvent;
class ModuleDeployEvent;
}  // namespace Analytics::Commands

namespace Meta::Modules::Services {

/// The one owner of the module rules: adding, free and paid rolls, merging, breaking,
/// the active slots (keyed by category) and the merge slots, what the run receives,
/// the drone parameters and the usage counters. Changes the profile's records in
/// place; the save system writes them.
class ModulesService final : public IModulesService, public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<IModulesService, ::Ecs::IEcsInjectable>;
    using Inject =
        di::Args<std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 std::shared_ptr<Configs::ModulesDatabase>, std::shared_ptr<Configs::RollModuleDatabase>,
                 std::shared_ptr<Talents::Services::TalentsService>,
                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<Quests::Services::QuestsWrapper>, std::shared_ptr<Analytics::Commands::ModuleGetEvent>,
                 std::shared_ptr<Analytics::Commands::ModuleMergeEvent>,
                 std::shared_ptr<Analytics::Commands::ModuleDestroyEvent>,
                 std::shared_ptr<Analytics::Commands::ModuleRemoveEvent>,
                 std::shared_ptr<Analytics::Commands::ModuleDeployEvent>>;
    using ModulePtr = std::shared_ptr<Data::ModuleData>;
    /// Uniform numbers in [0, 1) for the weighted draws.
    using RandomSource = std::function<double()>;
    static constexpr size_t MergeSlotsCount = 3;

    ModulesService(std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                   std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                   std::shared_ptr<Configs::ModulesDatabase> database,
                   std::shared_ptr<Configs::RollModuleDatabase> rollDatabase,
                   std::shared_ptr<Talents::Services::TalentsService> talents,
                   std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                   std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                   std::shared_ptr<Analytics::Commands::ModuleGetEvent> getEvent,
                   std::shared_ptr<Analytics::Commands::ModuleMergeEvent> mergeEvent,
                   std::shared_ptr<Analytics::Commands::ModuleDestroyEvent> destroyEvent,
                   std::shared_ptr<Analytics::Commands::ModuleRemoveEvent> removeEvent,
                   std::shared_ptr<Analytics::Commands::ModuleDeployEvent> deployEvent);

    /// Whenever the owned modules, the active slots or the merge slots changed.
    core::Event<>& ModulesUpdated() { return _modulesUpdated; }
    /// Once after every merge that made a module.
    core::Event<>& ModulesMerged() { return _modulesMerged; }

    /// Replaces the random numbers of the weighted draws (a seeded generator in tests).
    void SetRandomSource(RandomSource random);

    // Adding.
    /// Appends a new record and reports it; the first of its id and level is tracked.
    /// A type the database lacks is logged and nothing is added.
    void AddModule(const std::string& id, int32_t level, int32_t category, const std::string& getMethod,
                   bool fireUpdate);
    /// The category of the type; an unknown id adds nothing.
    void AddModule(const std::string& id, int32_t level, const std::string& getMethod, bool fireUpdate);
    void AddCommonModule(const std::string& id, const std::string& getMethod, bool fireUpdate) override;

    // Rolls.
    /// A missing table, or an entry without a module, is logged and adds nothing.
    Data::ModuleList RollModule(Data::RollModuleType rollType, int32_t count) override;
    /// One draw, nothing added; no module in the result when the table is missing or empty.
    Configs::RollWithLevelData RollAndReturnModule(Data::RollModuleType rollType);
    /// Null (with the shop opened) when the price could not be paid.
    std::optional<Data::ModuleList> TryPurchaseOneModule();
    std::optional<Data::ModuleList> TryPurchaseX10Modules();

    // Merging.
    Data::ModuleList GetAllModules(bool forMergePanel) const;
    /// Merges the three merge slots into one module of the next level. Refused, with
    /// nothing changed, unless the three are distinct owned records of one id and
    /// level whose next level is reached by merging.
    void TryMergeModules();
    void SwitchMergeModules(size_t index, const ModulePtr& module);
    void RemoveModuleFromMergeSlot(size_t index);
    void TryAddMergeModuleToFreeSlot(const ModulePtr& module);
    void ClearMergeModules();
    void ForceClearMergeModules() { ClearMergeModules(); }

    // Owning and breaking.
    /// Takes the record out of the inventory or its active slot.
    bool TryRemoveModule(const ModulePtr& module);
    bool CanBreakModule(const ModulePtr& module) const;
    /// The payout entry min(level, count - 1); a zero payout without entries.
    Data::WalletUpdateData GetBreakModulePrice(const ModulePtr& module) const;
    void BreakModule(const ModulePtr& module);

    // Active slots.
    /// Gives every category of the database an active slot, empty when new.
    void SyncSlotsCount();
    /// Puts the record into the slot of its category (which must equal `category`),
    /// moving a record already there back to the inventory.
    void SwitchActiveModules(int32_t category, const ModulePtr& module);
    void TryAddActiveModuleToFreeSlot(const ModulePtr& module);
    void RemoveModuleFromActiveSlot(int32_t category);

    // What the run and the window read.
    /// Levels 0 .. level of every active module, slot by slot. Types the database
    /// lacks are logged and skipped; a level past the type's last counts as the last.
    std::vector<Configs::ModuleLevelData> GetActiveEcsModulesData() const;
    std::vector<Talents::Configs::TalentNodeLevelData> GetCoreTalentsData() const;
    /// "DAMAGE", "CAPACITY", "SPEED", "FUEL", each rounded down.
    std::vector<Data::DroneParameterUiData> GetDroneParametersData() const;

    // Usage counters of tracked records in active slots.
    void IncreaseActiveModulesSession();
    void IncreaseActiveModulesPlaytime();
    int32_t GetModulePlaytime(const ModulePtr& module) const;
    int32_t GetModuleSessions(const ModulePtr& module) const;

    std::shared_ptr<const Configs::ModuleDataConfig> GetModule(const std::string& id) const;
    void SortModules();
    void SwitchSorting();

    const Configs::ModulesDatabase& ModulesDatabase() const { return *_database; }
    const Data::ModuleList& MergeModules() const { return _mergeModules; }
    Data::ActiveModulesMap& ActiveModuleSlots();

    /// Lower-case category of the type (of the record when the type is unknown), "_", id.
    std::string GetAnalyticsId(const Data::ModuleData& module) const;

private:
    bool IsTracked(const Data::ModuleData& module) const;
    bool IsOwned(const ModulePtr& module) const;
    std::optional<Data::ModuleList> TryPurchase(const Data::WalletUpdateData& price,
                                                const Game::Planet::Configs::RollModuleData& roll);
    Configs::RollWithLevelData Draw(const Configs::RollModuleConfig& table) const;
    // The three merge slots are the merge checks' and the window's precondition.
    bool HasMergeSlot(size_t index) const { return index < _mergeModules.size(); }

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Configs::ModulesDatabase> _database;
    std::shared_ptr<Configs::RollModuleDatabase> _rollDatabase;
    std::shared_ptr<Talents::Services::TalentsService> _talents;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
    std::shared_ptr<Analytics::Commands::ModuleGetEvent> _getEvent;
    std::shared_ptr<Analytics::Commands::ModuleMergeEvent> _mergeEvent;
    std::shared_ptr<Analytics::Commands::ModuleDestroyEvent> _destroyEvent;
    std::shared_ptr<Analytics::Commands::ModuleRemoveEvent> _removeEvent;
    std::shared_ptr<Analytics::Commands::ModuleDeployEvent> _deployEvent;
    RandomSource _random;
    Data::ModuleList _mergeModules;
    core::Event<> _modulesUpdated;
    core::Event<> _modulesMerged;
};

}  // namespace Meta::Modules::Services
