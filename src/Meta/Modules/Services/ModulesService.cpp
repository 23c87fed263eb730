/*
 * Applies the rules for gaining, rolling, merging, breaking and equipping modules to records that
 * live in the player's profile. The inventory, the active slots and the merge slots hold shared
 * pointers to the same records, so equipping moves a pointer between containers, while choosing a
 * module for a merge only adds a reference to it. Changes are announced through _modulesUpdated,
 * and AddModule lets its caller hold that signal back to group several additions.
 * ClearMergeModules must run before the merge slots can be used, and SyncSlotsCount before a
 * category without a slot can be equipped.
 */
#include "Meta/Modules/Services/ModulesService.h"

#include "Analytics/Commands/ModuleDeployEvent.h"
#include "Analytics/Commands/ModuleDestroyEvent.h"
#include "Analytics/Commands/ModuleGetEvent.h"
#include "Analytics/Commands/ModuleMergeEvent.h"
#include "Analytics/Commands/ModuleRemoveEvent.h"
#include "Game/DroneCapacity/Ecs/Components/MultiplyCapacityRequest.h"
#include "Game/DroneCapacity/Ecs/Components/PlayerAddCapacityRequest.h"
#include "Game/Fuel/Ecs/Components/AddFuelRequest.h"
#include "Game/Fuel/Ecs/Components/MultiplyFuelRequest.h"
#include "Game/Movement/Ecs/Components/PlayerAddSpeedPlanetRequest.h"
#include "Game/Player/Ecs/Components/PlayerAddDamageRequest.h"
#include "Game/Player/Ecs/Components/PlayerMultiplyDamage.h"
#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/ModuleAnalyticsConstants.h"
#include "Meta/Modules/ModulesConstants.h"
#include "Meta/Modules/ModulesSorter.h"
#include "Meta/Modules/RollRarityNames.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Shop/Commands/ShowShopWindowForcedCommand.h"
#include "Meta/Talents/Components/TalentComponentOf.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Utils/EnumTable.h"
#include "Utils/WeightedRandomBag.h"
#include "platform/core/SeedSource.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <stdexcept>
#include <utility>

namespace Meta::Modules::Services {

using Configs::ModuleDataConfig;
using Configs::RollWithLevelData;
using Data::ModuleList;
using GameLogs::BaseLogs;
using GameLogs::GameDebug;
using Talents::Components::TalentComponentOf;

namespace {

void LogError(const std::string& text) { GameDebug::LogError<BaseLogs>("[MODULES] " + text); }

// Compares pointers, not contents: two modules with equal ID and level are still different
// records.
bool Contains(const ModuleList& list, const ModulesService::ModulePtr& module) {
    return std::find(list.begin(), list.end(), module) != list.end();
}

// The engine sits behind a shared pointer, so copies of the returned function advance one common
// sequence. Held by value, each copy would repeat the same numbers. Results lie from 0 up to but
// not including 1.
ModulesService::RandomSource DefaultRandom() {
    auto engine = std::make_shared<std::mt19937_64>(core::SeedSource::Next("modules"));
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

ModulesService::ModulesService(std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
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
                               std::shared_ptr<Analytics::Commands::ModuleDeployEvent> deployEvent)
    : _commands(std::move(commands)), _profile(std::move(profile)), _database(std::move(database)),
      _rollDatabase(std::move(rollDatabase)), _talents(std::move(talents)), _wallet(std::move(wallet)),
      _quests(std::move(quests)), _getEvent(std::move(getEvent)), _mergeEvent(std::move(mergeEvent)),
      _destroyEvent(std::move(destroyEvent)), _removeEvent(std::move(removeEvent)),
      _deployEvent(std::move(deployEvent)), _random(DefaultRandom()) {
    // Tests the members because the parameters have been moved from and are null by this point.
    if (!_commands || !_profile || !_database || !_rollDatabase || !_talents || !_wallet || !_quests || !_getEvent ||
        !_mergeEvent || !_destroyEvent || !_removeEvent || !_deployEvent)
        throw std::invalid_argument(
            "ModulesService needs the commands, the profile, both databases, the talents, the wallet, the quests and "
            "the five module statistics events");
    // Reserves memory only; the list has no slots until ClearMergeModules assigns them.
    _mergeModules.reserve(MergeSlotsCount);
}

void ModulesService::SetRandomSource(RandomSource random) {
    if (!random) throw std::invalid_argument("ModulesService: no random source");
    _random = std::move(random);
}

// The category in the database wins over the one stored in the record, which serves only when the
// ID is unknown. A category without a name is written as its number, so a stored 2 with no name
// gives "2_" followed by the ID.
std::string ModulesService::GetAnalyticsId(const Data::ModuleData& module) const {
    const auto config = GetModule(module.ID);
    const auto category = config ? config->category : static_cast<Data::ModuleCategory>(module.category);
    const std::string_view* name = Utils::EnumTable<Data::ModuleCategory>::Get().Find(category);
    std::string text = name ? std::string(*name) : std::to_string(module.category);
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text + "_" + module.ID;
}

// Matches by ID and level, not by pointer, so a second copy of a module counts as tracked as soon
// as the first one has been recorded.
bool ModulesService::IsTracked(const Data::ModuleData& module) const {
    const auto& unique = _profile->UniqueAddedModules();
    return std::any_of(unique.begin(), unique.end(), [&](const ModulePtr& first) {
        return first && first->ID == module.ID && first->level == module.level;
    });
}

// Expects a non-null module, since a null would equal an empty active slot. TryMergeModules rules
// out nulls before it asks.
bool ModulesService::IsOwned(const ModulePtr& module) const {
    if (Contains(_profile->AllModules(), module)) return true;
    for (const auto& [category, active] : _profile->ActiveModules())
        if (active == module) return true;
    return false;
}

void ModulesService::AddModule(const std::string& id, int32_t level, int32_t category, const std::string& getMethod,
                               bool fireUpdate) {
    if (!GetModule(id)) {
        LogError("no module \"" + id + "\" in the database; nothing added (" + getMethod + ")");
        return;
    }
    auto module = std::make_shared<Data::ModuleData>(id, level, category);
    _profile->AllModules().push_back(module);
    // Has to be asked before the record joins the unique list; afterwards IsTracked would find the
    // record itself and no module would ever count as first.
    const bool isFirst = !IsTracked(*module);
    if (isFirst) _profile->UniqueAddedModules().push_back(module);
    _getEvent->Execute(isFirst, getMethod, GetAnalyticsId(*module), RollRarityNames::ToRarityName(level));
    if (fireUpdate) _modulesUpdated.Raise();
}

// Takes the category from the database. An unknown ID returns here quietly, before the other
// overload could log it.
void ModulesService::AddModule(const std::string& id, int32_t level, const std::string& getMethod, bool fireUpdate) {
    const auto config = GetModule(id);
    if (!config) return;
    AddModule(id, level, static_cast<int32_t>(config->category), getMethod, fireUpdate);
}

void ModulesService::AddCommonModule(const std::string& id, const std::string& getMethod, bool fireUpdate) {
    AddModule(id, 0, getMethod, fireUpdate);
}

// The bag holds pointers into the table's entries, so the table must stay alive during the draw.
// If the bag yields nothing, the result has no module, a case RollModule checks for.
RollWithLevelData ModulesService::Draw(const Configs::RollModuleConfig& table) const {
    Utils::WeightedRandomBag<const Configs::RollModuleWeightData*> bag(_random);
    for (const auto& entry : table.rollData) bag.AddEntry(&entry, entry.weight);
    const auto* drawn = bag.GetRandom();
    return drawn ? drawn->rollData : RollWithLevelData{};
}

ModuleList ModulesService::RollModule(Data::RollModuleType rollType, int32_t count) {
    const auto table = _rollDatabase->GetItem(rollType);
    const std::string_view* typeName = Utils::EnumTable<Data::RollModuleType>::Get().Find(rollType);
    const std::string rollName = typeName ? std::string(*typeName) : std::to_string(static_cast<int32_t>(rollType));
    if (!table || table->rollData.empty()) {
        LogError("no roll table for " + rollName + "; " + std::to_string(count) + " rolls skipped");
        return {};
    }
    // Every roll type other than RollX10 is reported as a single roll, whatever the count.
    const std::string method =
        rollType == Data::RollModuleType::RollX10 ? ModuleAnalyticsConstants::Roll10 : ModuleAnalyticsConstants::Roll1;
    ModuleList rolled;
    for (int32_t i = 0; i < count; ++i) {
        const RollWithLevelData drawn = Draw(*table);
        if (!drawn.module) {
            LogError("a roll of " + rollName + " drew an entry without a module; skipped");
            continue;
        }
        const auto category = static_cast<int32_t>(drawn.module->category);
        // This record is separate from the one AddModule creates, so changing a returned module
        // leaves the player's own untouched.
        rolled.push_back(std::make_shared<Data::ModuleData>(drawn.module->ID, drawn.level, category));
        // The update is held back here, so a roll of ten redraws listeners once at the end and not
        // ten times.
        AddModule(drawn.module->ID, drawn.level, category, method, false);
    }
    // Raised even if each draw was skipped or the count was zero; only a missing or empty table
    // returns without it.
    _modulesUpdated.Raise();
    return rolled;
}

// Draws without giving: nothing is added to the profile, no statistics event is sent and no update
// is raised.
RollWithLevelData ModulesService::RollAndReturnModule(Data::RollModuleType rollType) {
    const auto table = _rollDatabase->GetItem(rollType);
    if (!table) {
        LogError("no roll table for roll type " + std::to_string(static_cast<int32_t>(rollType)));
        return {};
    }
    return Draw(*table);
}

// The price is taken before the roll. When the wallet refuses, the shop is opened without waiting
// for it and the result is nullopt, which differs from an empty list: that one means the price was
// paid but no module came out.
std::optional<ModuleList> ModulesService::TryPurchase(const Data::WalletUpdateData& price,
                                                      const Game::Planet::Configs::RollModuleData& roll) {
    if (!_wallet->TryRemoveCurrency(price.resourceType, price.value)) {
        _commands->GetAsyncCommand<Shop::Commands::ShowShopWindowForcedCommand>()->AsyncExecute().Forget();
        return std::nullopt;
    }
    return RollModule(roll.rollType, roll.count);
}

std::optional<ModuleList> ModulesService::TryPurchaseOneModule() {
    return TryPurchase(_database->rollModulePrice, _database->rollOneData);
}

std::optional<ModuleList> ModulesService::TryPurchaseX10Modules() {
    return TryPurchase(_database->rollX10ModulesPrice, _database->rollX10Data);
}

// Returns a new list, so callers may reorder it freely, but its elements are the player's own
// records. With forMergePanel set, equipped modules are candidates too and the profile's sorting
// choice decides the order.
ModuleList ModulesService::GetAllModules(bool forMergePanel) const {
    auto& inventory = _profile->AllModules();
    if (!forMergePanel) return inventory;
    ModulePtr chosen;
    // The first filled merge slot fixes what else may be offered. With slots holding nothing, a
    // level 1 module and nothing, only modules of that same ID at level 1 remain.
    for (const auto& slot : _mergeModules)
        if (slot) {
            chosen = slot;
            break;
        }
    const auto fits = [&](const ModulePtr& module) {
        if (!module) return false;
        if (chosen) return module->ID == chosen->ID && module->level == chosen->level;
        const auto config = GetModule(module->ID);
        // With no module chosen yet, those already at their last merge level are left out, as they
        // could never be merged.
        return config && config->HasMergeLevelAfter(module->level);
    };
    ModuleList candidates;
    for (const auto& module : inventory)
        if (fits(module)) candidates.push_back(module);
    for (const auto& [category, module] : _profile->ActiveModules())
        if (fits(module)) candidates.push_back(module);
    return _profile->IsAlternativeModuleSorting() ? ModulesSorter::SortModulesByLevel(candidates)
                                                  : ModulesSorter::SortModulesByType(candidates);
}

// Checks everything before changing anything, so a refused merge leaves the inventory, the slots
// and the statistics as they were.
void ModulesService::TryMergeModules() {
    if (_mergeModules.size() < MergeSlotsCount) return;
    if (std::any_of(_mergeModules.begin(), _mergeModules.end(), [](const ModulePtr& m) { return !m; })) return;
    // A copy of the pointer, because the slots are cleared below while the ID, level and category
    // are still needed.
    const ModulePtr first = _mergeModules[0];
    const auto config = GetModule(first->ID);
    if (!config || !config->HasMergeLevelAfter(first->level)) return;
    // The window offers only matching modules, but a record twice, a mismatch or a
    // record no longer owned would turn fewer than three modules into one.
    for (size_t i = 1; i < MergeSlotsCount; ++i) {
        const ModulePtr& other = _mergeModules[i];
        if (other->ID != first->ID || other->level != first->level) return;
        // Compares the slot with each earlier one by pointer, so one record placed in two slots
        // cannot count twice.
        for (size_t j = 0; j < i; ++j)
            if (_mergeModules[j] == other) return;
    }
    for (size_t i = 0; i < MergeSlotsCount; ++i)
        if (!IsOwned(_mergeModules[i])) return;

    // Removing a module raises an update whose listeners may change the merge slots, so the loop
    // walks its own copy.
    const ModuleList consumed(_mergeModules.begin(), _mergeModules.begin() + MergeSlotsCount);
    for (const auto& module : consumed) TryRemoveModule(module);
    // Comes before AddModule, so listeners of the update raised there find the merge slots empty.
    ClearMergeModules();
    // Three modules of level 1, "RARE", become one of level 2, "EPIC". The merge event gets the
    // new rarity with the ID of the consumed module.
    const int32_t level = first->level + 1;
    _mergeEvent->Execute(GetAnalyticsId(*first), RollRarityNames::ToRarityName(level));
    AddModule(first->ID, level, first->category, ModuleAnalyticsConstants::Merge, true);
    _quests->CheckProgress(Quests::QuestType::MergeModule, 1.f, first->ID);
    _modulesMerged.Raise();
}

// The module stays in the inventory or its active slot; the merge slot only refers to it.
void ModulesService::SwitchMergeModules(size_t index, const ModulePtr& module) {
    if (!HasMergeSlot(index) || !module) return;
    // The old module is unmarked before the new one is marked. In the reverse order, putting the
    // same module into its slot again would leave it unmarked.
    if (auto& slot = _mergeModules[index]) slot->selectedForMerge = false;
    module->selectedForMerge = true;
    _mergeModules[index] = module;
    _modulesUpdated.Raise();
}

void ModulesService::RemoveModuleFromMergeSlot(size_t index) {
    if (!HasMergeSlot(index)) return;
    if (auto& slot = _mergeModules[index]) slot->selectedForMerge = false;
    _mergeModules[index] = nullptr;
    _modulesUpdated.Raise();
}

// Fills the lowest empty slot. When none is empty, nothing changes and no update is raised.
void ModulesService::TryAddMergeModuleToFreeSlot(const ModulePtr& module) {
    for (size_t i = 0; i < _mergeModules.size(); ++i)
        if (!_mergeModules[i]) {
            SwitchMergeModules(i, module);
            return;
        }
}

// Unmarks every owned module, not just those in the slots, so no stray mark survives. Raises no
// update of its own; a caller that needs a redraw must raise one.
void ModulesService::ClearMergeModules() {
    for (const auto& module : _profile->AllModules())
        if (module) module->selectedForMerge = false;
    for (const auto& [category, module] : _profile->ActiveModules())
        if (module) module->selectedForMerge = false;
    _mergeModules.assign(MergeSlotsCount, nullptr);
}

// Looks in both the inventory and the active slots. An emptied active slot keeps its category key
// with a null value, so it can be filled again. The result tells whether the player owned the
// record, and only then is an update raised.
bool ModulesService::TryRemoveModule(const ModulePtr& module) {
    if (!module) return false;
    bool removed = false;
    auto& inventory = _profile->AllModules();
    if (const auto found = std::find(inventory.begin(), inventory.end(), module); found != inventory.end()) {
        inventory.erase(found);
        removed = true;
    }
    for (auto& [category, active] : _profile->ActiveModules())
        if (active == module) {
            active->selectedForMerge = false;
            active = nullptr;
            removed = true;
        }
    if (removed) _modulesUpdated.Raise();
    return removed;
}

// The module's level needs its own entry in the payout table: with three payouts, level 2 passes
// and level 3 does not.
bool ModulesService::CanBreakModule(const ModulePtr& module) const {
    return module && module->level >= 0 && static_cast<size_t>(module->level) < _database->breakModuleData.size();
}

// Clamps the level to the table, so with three payouts level 5 is priced as level 2. An empty
// table or a null module gives a default value.
Data::WalletUpdateData ModulesService::GetBreakModulePrice(const ModulePtr& module) const {
    const auto& payouts = _database->breakModuleData;
    if (payouts.empty() || !module) return {};
    const auto last = static_cast<int32_t>(payouts.size()) - 1;
    return payouts[static_cast<size_t>(std::clamp(module->level, 0, last))];
}

void ModulesService::BreakModule(const ModulePtr& module) {
    // Removal comes first and guards the payout: a record the player does not own, or one already
    // broken, earns nothing.
    if (!TryRemoveModule(module)) return;
    const Data::WalletUpdateData payout = GetBreakModulePrice(module);
    _wallet->AddCurrency(payout.resourceType, payout.value);
    _destroyEvent->Execute(GetAnalyticsId(*module), RollRarityNames::ToRarityName(module->level));
}

void ModulesService::SyncSlotsCount() {
    // Keyed by category, not by position, so a save whose slots came in another order
    // or with a gap keeps each module in its own category's slot.
    auto& slots = _profile->ActiveModules();
    // Adds empty slots for missing categories only. Existing slots keep their modules, and keys
    // the database does not list are left in place.
    for (const auto category : _database->modulesCategories) {
        const auto key = static_cast<int32_t>(category);
        if (!slots.contains(key)) slots.insert_or_assign(key, nullptr);
    }
}

void ModulesService::SwitchActiveModules(int32_t category, const ModulePtr& moduleRef) {
    // A copy: the caller may hand an element of the inventory, which this call reorders.
    const ModulePtr module = moduleRef;
    auto& slots = _profile->ActiveModules();
    // The module must belong to the slot's category and the slot must exist. Otherwise nothing is
    // moved, but the update below still goes out, so listeners redraw from the unchanged state.
    if (module && module->category == category && slots.contains(category)) {
        auto& slot = slots.at(category);
        // Equipping the module that is already in the slot must not send it back to the inventory
        // as a replaced one.
        if (slot && slot != module) {
            const ModulePtr previous = slot;
            _profile->AllModules().push_back(previous);
            _removeEvent->Execute(GetAnalyticsId(*previous), RollRarityNames::ToRarityName(previous->level),
                                  ModuleAnalyticsConstants::Replace, GetModulePlaytime(previous),
                                  GetModuleSessions(previous));
        }
        slots.at(category) = module;
        auto& inventory = _profile->AllModules();
        inventory.erase(std::remove(inventory.begin(), inventory.end(), module), inventory.end());
        _deployEvent->Execute(GetAnalyticsId(*module), RollRarityNames::ToRarityName(module->level));
        _quests->CheckProgress(Quests::QuestType::SetModule, 1.f, category);
    }
    _modulesUpdated.Raise();
}

void ModulesService::TryAddActiveModuleToFreeSlot(const ModulePtr& module) {
    if (!module) return;
    SwitchActiveModules(module->category, module);
}

// An unknown category returns without an update. An empty slot sends no statistics event but still
// raises the update. The slot itself stays in the map with a null value.
void ModulesService::RemoveModuleFromActiveSlot(int32_t category) {
    auto& slots = _profile->ActiveModules();
    const auto found = slots.find(category);
    if (found == slots.end()) return;
    if (const ModulePtr module = found->second) {
        _profile->AllModules().push_back(module);
        _removeEvent->Execute(GetAnalyticsId(*module), RollRarityNames::ToRarityName(module->level),
                              ModuleAnalyticsConstants::Remove, GetModulePlaytime(module), GetModuleSessions(module));
    }
    slots.at(category) = nullptr;
    _modulesUpdated.Raise();
}

std::vector<Configs::ModuleLevelData> ModulesService::GetActiveEcsModulesData() const {
    std::vector<Configs::ModuleLevelData> levels;
    for (const auto& [category, module] : _profile->ActiveModules()) {
        if (!module) continue;
        const auto config = GetModule(module->ID);
        if (!config || config->talentData.empty()) {
            LogError("the active module \"" + module->ID + "\" is not in the database; the run goes without it");
            continue;
        }
        int32_t level = module->level;
        // A level above the last one in the database is lowered for this result only; the saved
        // record keeps its level.
        if (level > config->LastLevel()) {
            LogError("the active module \"" + module->ID + "\" has no level " + std::to_string(level) +
                     "; its last level is used");
            level = config->LastLevel();
        }
        // Levels add up: a level 2 module contributes the entries of levels 0, 1 and 2, not just
        // its own.
        for (int32_t i = 0; i <= level; ++i) levels.push_back(config->talentData[static_cast<size_t>(i)]);
    }
    return levels;
}

std::vector<Talents::Configs::TalentNodeLevelData> ModulesService::GetCoreTalentsData() const {
    return _talents->GetOpenedEcsCoreTalentsData();
}

// Works in two passes: flat bonuses from core talents and active modules are summed first, then
// the modules' multipliers are applied to those sums. Speed has only the flat part. Values are
// rounded down at the very end, so fractions still count while adding.
std::vector<Data::DroneParameterUiData> ModulesService::GetDroneParametersData() const {
    double damage = 0, fuel = 0, capacity = 0, speed = 0;
    const auto addFlat = [&](const std::shared_ptr<const ::Ecs::BaseEcsComponentsData>& components) {
        if (!components) return;
        for (const auto& component : components->components) {
            if (const auto* c = TalentComponentOf<Game::Player::Ecs::Components::PlayerAddDamageRequest>(component))
                damage += c->Value;
            else if (const auto* c = TalentComponentOf<Game::Fuel::Ecs::Components::AddFuelRequest>(component))
                fuel += c->Value;
            else if (const auto* c =
                         TalentComponentOf<Game::DroneCapacity::Ecs::Components::PlayerAddCapacityRequest>(component))
                capacity += c->Value;
            else if (const auto* c =
                         TalentComponentOf<Game::Movement::Ecs::Components::PlayerAddSpeedPlanetRequest>(component))
                speed += c->Value;
        }
    };
    // Fetched once for both passes, since each call builds the list again and repeats its error
    // logs.
    const auto modules = GetActiveEcsModulesData();
    for (const auto& level : GetCoreTalentsData()) addFlat(level.EcsComponents);
    for (const auto& level : modules) addFlat(level.EcsComponents);

    // Multipliers use the flat sums as they stand here, so they add up and do not compound, and
    // their order does not matter. With 100 flat damage, two multipliers of 0.1 give 100 + 10 + 10
    // = 120, not 121.
    const double baseDamage = damage, baseFuel = fuel, baseCapacity = capacity;
    for (const auto& level : modules) {
        if (!level.EcsComponents) continue;
        for (const auto& component : level.EcsComponents->components) {
            if (const auto* c = TalentComponentOf<Game::Player::Ecs::Components::PlayerMultiplyDamage>(component))
                damage += baseDamage * c->Value;
            else if (const auto* c = TalentComponentOf<Game::Fuel::Ecs::Components::MultiplyFuelRequest>(component))
                fuel += baseFuel * c->Value;
            else if (const auto* c =
                         TalentComponentOf<Game::DroneCapacity::Ecs::Components::MultiplyCapacityRequest>(component))
                capacity += baseCapacity * c->Value;
        }
    }
    return {{ModulesConstants::Damage, std::floor(damage)},
            {ModulesConstants::Capacity, std::floor(capacity)},
            {ModulesConstants::Speed, std::floor(speed)},
            {ModulesConstants::Fuel, std::floor(fuel)}};
}

// Counts on the equipped record itself, not on the first record of that ID and level, so two
// copies keep separate counts.
void ModulesService::IncreaseActiveModulesSession() {
    for (auto& [category, module] : _profile->ActiveModules())
        if (module && IsTracked(*module)) ++module->sessions;
}

void ModulesService::IncreaseActiveModulesPlaytime() {
    for (auto& [category, module] : _profile->ActiveModules())
        if (module && IsTracked(*module)) ++module->playtime;
}

// A null or untracked module reports 0, whatever its record holds.
int32_t ModulesService::GetModulePlaytime(const ModulePtr& module) const {
    return module && IsTracked(*module) ? module->playtime : 0;
}

int32_t ModulesService::GetModuleSessions(const ModulePtr& module) const {
    return module && IsTracked(*module) ? module->sessions : 0;
}

// The result can be null for an unknown ID, so callers test it before use.
std::shared_ptr<const ModuleDataConfig> ModulesService::GetModule(const std::string& id) const {
    return _database->GetItem(id);
}

void ModulesService::SortModules() { _profile->SortModules(); }

// Raises no update here, unlike the slot changes above.
void ModulesService::SwitchSorting() { _profile->SwitchSorting(); }

// Hands out the profile's live map. Writing to it directly skips the category check, the
// statistics, the quest progress and the update that SwitchActiveModules takes care of.
Data::ActiveModulesMap& ModulesService::ActiveModuleSlots() { return _profile->ActiveModules(); }

}  // namespace Meta::Modules::Services
