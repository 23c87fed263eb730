/*
 * Draws what a chest opening yields and writes its effects to the save record in the player's
 * profile. Open looks up the config, checks ownership and draws the content for the next opening
 * number; RecordOpening then counts the opening, consumes the chest and starts the cooldown, and
 * OnOpened follows. The saved counter ties this together: the draw compares the number derived
 * from it with the guarantees, RecordOpening clears it at the last one, and GetGuaranteesCount
 * measures from it.
 */
#include "Meta/Chests/Services/ChestService.h"

#include "Analytics/Commands/ChestOpenEvent.h"
#include "GameLogs/GameDebug.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Chests/Logs/ChestLog.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Quests/Commands/CheckChestOpenQuestsCommand.h"
#include "Utils/EnumTable.h"
#include "platform/core/SeedSource.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>

namespace Meta::Chests::Services {
namespace {

using GameLogs::GameDebug;
using Logs::ChestLog;

// A value missing from the enum's table falls back to ValueText, so the opening log still shows
// something for it.
template <class E>
std::string NameOf(E value) {
    const auto* name = Utils::EnumTable<E>::Get().Find(value);
    return name ? std::string(*name) : Utils::EnumTable<E>::ValueText(value);
}

// Float sums of chances authored to add up to 1 can fall a hair short of it.
constexpr double TopOfRangeTolerance = 1e-4;

}  // namespace

ChestService::ChestService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                           std::shared_ptr<const Configs::ChestDatabase> database,
                           std::shared_ptr<Modules::Services::ModulesService> modules,
                           std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                           std::shared_ptr<Analytics::Commands::ChestOpenEvent> chestOpenEvent,
                           std::shared_ptr<GameTime::Services::TimeService> time)
    : _profile(std::move(profile)), _database(std::move(database)), _modules(std::move(modules)),
      _commands(std::move(commands)), _chestOpenEvent(std::move(chestOpenEvent)), _time(std::move(time)) {
    // Only these two are required; the other services are tested for null where they are used.
    if (!_profile || !_database) throw std::invalid_argument("ChestService needs the profile and the chests");
    // std::function needs a copyable callable, so the engine sits behind a shared pointer; copies
    // of the source then continue one sequence instead of repeating it.
    _random = [engine = std::make_shared<std::mt19937>(core::SeedSource::Next("chests"))] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
    };
    // Captures the time service itself rather than this; without a service the clock stands at 0.
    _clock = [time = _time] { return time ? time->GetUtcNowTimeInSeconds() : 0.0; };
}

Data::ChestSaveData& ChestService::Save() const { return _profile->MetaData().ChestData(); }

void ChestService::Initialize() {
    // The callback captures this, so the subscription must not outlive the service; Dispose ends
    // it.
    _saveUpdates = Save().OnUpdate().Subscribe([this] { _onUpdate.Raise(); });
}

void ChestService::Dispose() { _saveUpdates.Reset(); }

void ChestService::Create(const std::string& id) {
    Save().AddCollectedChest(id, 1, false);
    GameDebug::Log<ChestLog>("Chest with id: " + id + " created!");
    _onUpdate.Raise();
}

// Scans in database order, skipping null entries, so the first of two configs with the same id
// wins. The reference points into the database and is not a copy.
const Configs::ChestConfig& ChestService::GetChest(const std::string& id) const {
    for (const auto& chest : _database->Chests)
        if (chest && chest->Id == id) return *chest;
    throw GameDebug::ThrowException<ChestLog>("Chest config with id " + id + " not found in database!");
}

bool ChestService::CanOpen(const std::string& id, bool useCollectedChest) const {
    // Ownership matters only when a collected chest is to be used up; other openings pass without
    // reading the save.
    if (!useCollectedChest || Save().GetChests(id) > 0) return true;
    GameDebug::LogWarning<ChestLog>("Chest with id: " + id + " is not owned, nothing opened");
    return false;
}

std::optional<Data::DropResult> ChestService::Open(const std::string& id, const std::string& method,
                                                   bool useCollectedChest, bool addRvCooldown) {
    const auto& chest = GetChest(id);
    if (!CanOpen(id, useCollectedChest)) return std::nullopt;
    // The number counts the opening about to happen: with 9 saved openings this is number 10, and
    // a guarantee set at 10 applies.
    const int32_t openingNumber = Save().GetOpenings(id) + 1;
    const auto content = GetChestContent(chest, openingNumber);
    Data::DropResult result;
    result.ChestId = id;
    result.contentType = content.contentType;
    result.SoftCurrency = content.SoftCurrencyAmount;
    result.HardCurrency = content.HardCurrencyAmount;
    result.ShuttleStars = content.ShuttleStars;
    // The module is rolled before RecordOpening, so an exception from the roll leaves the counter
    // and the owned chests untouched.
    if (content.IsModule() && _modules) result.ModuleRollData = _modules->RollAndReturnModule(content.ModuleType);

    RecordOpening(chest, openingNumber, method, useCollectedChest, addRvCooldown);
    std::ostringstream log;
    log << "Chest with id: " << id << " opened!\n"
        << " Content type: " << NameOf(content.contentType) << "\n"
        << " Soft currency: " << content.SoftCurrencyAmount << "\n"
        << " Hard currency: " << content.HardCurrencyAmount << "\n"
        << " Module type: " << NameOf(content.ModuleType) << "\n"
        << " Shuttle stars: " << content.ShuttleStars;
    GameDebug::Log<ChestLog>(log.str());
    // Raised after the save has changed, so a listener that asks for counts sees this opening
    // included.
    _onOpened.Raise(id);
    _onUpdate.Raise();
    return result;
}

std::optional<Data::DropResult> ChestService::OpenConcreteModule(const std::string& chestId,
                                                                 const std::string& moduleId, const std::string& method,
                                                                 bool useCollectedChest, bool addRvCooldown) {
    const auto& chest = GetChest(chestId);
    if (!CanOpen(chestId, useCollectedChest)) return std::nullopt;
    // No content is drawn here, but the opening still takes a number, so it moves the guarantee
    // counter on and can complete a cycle.
    const int32_t openingNumber = Save().GetOpenings(chestId) + 1;
    RecordOpening(chest, openingNumber, method, useCollectedChest, addRvCooldown);
    _onOpened.Raise(chestId);
    _onUpdate.Raise();
    Data::DropResult result;
    result.ChestId = chestId;
    result.contentType = ContentType::Module;
    if (_modules) result.ModuleRollData.module = _modules->GetModule(moduleId);
    return result;
}

void ChestService::RecordOpening(const Configs::ChestConfig& chest, int32_t openingNumber, const std::string& method,
                                 bool useCollectedChest, bool addRvCooldown) {
    auto& save = Save();
    // The caller worked out openingNumber before this increment, so it equals the new count. With
    // the last guarantee at 50, the 50th opening is counted and then cleared, and the next one is
    // number 1 again.
    save.AddOpening(chest.Id, 1);
    // A counter at or past the last guarantee (a saved one, or one left by a shortened
    // list) starts a new cycle instead of climbing for ever.
    if (chest.HasGuarantees() && openingNumber >= chest.MaxGuarantee()) save.ClearOpenings(chest.Id);
    if (_chestOpenEvent) _chestOpenEvent->Execute(static_cast<int32_t>(chest.Tier), method);
    // The order of the conditions matters: the chest is removed even when there is no commands
    // service, and quests hear only of openings that really took an owned chest.
    if (useCollectedChest && save.RemoveCollectedChest(chest.Id, 1) && _commands)
        _commands->GetCommand<Quests::Commands::CheckChestOpenQuestsCommand>()->Execute(chest.Id, 1);
    // The cooldown runs from the clock's current time for the length set in the chest's config.
    if (addRvCooldown) save.AddRVCooldown(chest.Id, _clock(), chest.RVCooldown);
}

const Configs::ChestContent& ChestService::PickContent(const Configs::ChestContentGroup& group) const {
    if (group.Content.empty()) throw std::runtime_error("Cannot select a random element from an empty list.");
    // The source may return exactly 1, which would index one past the end. With 4 entries, 0.5
    // gives index 2, while 1.0 gives 4 and is cut to 3.
    const double r = std::clamp(_random(), 0.0, 1.0);
    const auto index =
        std::min(group.Content.size() - 1, static_cast<size_t>(r * static_cast<double>(group.Content.size())));
    return group.Content[index];
}

Configs::ChestContent ChestService::GetChestContent(const Configs::ChestConfig& chest, int32_t openingNumber) const {
    if (chest.HasGuarantees()) {
        for (const auto& guarantee : chest.Guarantees) {
            // Only the first guarantee with this number is considered. If no group has its rarity,
            // the break leads to the ordinary draw below.
            if (guarantee.OpeningsNumberRequired != openingNumber) continue;
            for (const auto& group : chest.Groups)
                if (group.Rarity == guarantee.Rarity) return PickContent(group);
            break;
        }
    }
    // Sorts indices, so the shared config keeps its order; the stable sort leaves groups of equal
    // chance as configured.
    std::vector<size_t> order(chest.Groups.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return chest.Groups[a].Chance < chest.Groups[b].Chance; });
    const double r = _random();
    float sum = 0;
    for (size_t index : order) {
        // Running sum over ascending chances: 0.6, 0.3 and 0.1 are walked as 0.1, 0.4 and 1.0, so
        // a draw of 0.35 picks the group with chance 0.3.
        sum += chest.Groups[index].Chance;
        if (r <= sum) return PickContent(chest.Groups[index]);
    }
    // Rounding can leave the sum at, say, 0.99999 with a draw just above it; the last, most likely
    // group then takes it. Chances adding up to only 0.9 do not qualify, and a draw of 0.95
    // throws.
    if (!order.empty() && r <= 1.0 && sum >= 1.0 - TopOfRangeTolerance) return PickContent(chest.Groups[order.back()]);
    throw GameDebug::ThrowException<ChestLog>("Не удалось выбрать рандомный контент в сундуке с id: " + chest.Id);
}

std::vector<int32_t> ChestService::GetGuaranteesCount(const std::string& id) const {
    const auto& chest = GetChest(id);
    std::vector<int32_t> left;
    if (!chest.HasGuarantees()) return left;
    const int32_t counter = Save().GetOpenings(id);
    const int32_t max = chest.MaxGuarantee();
    for (const auto& guarantee : chest.Guarantees) {
        int32_t count = guarantee.OpeningsNumberRequired - counter;
        // A guarantee already passed in this cycle comes round in the next one. With guarantees at
        // 10 and 50 and a counter of 12, the first gives -2 + 50 = 48, which is 38 openings to
        // finish the cycle and 10 more; the second gives 38.
        if (count <= 0) count += max;
        left.push_back(count);
    }
    return left;
}

}  // namespace Meta::Chests::Services
