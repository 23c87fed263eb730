/*
 * Answers the popup's questions about one planet by joining configs with the player's profile, and
 * carries out its payments and rewards. The state queries read the public PlanetId at call time
 * and nothing is cached, so changing that id moves the whole model to another planet. Previous and
 * next only return an id; the caller assigns it. For a destruction, a reward is built first and
 * the same object is then handed to the Add methods, which pay out the amounts stored in it.
 */
#include "Meta/LobbyPlanetPopup/Models/LobbyPlanetPopupModel.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/IdleResourceMining/Extensions/IdleResourceMiningExtensions.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfig.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "platform/engine/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Meta::LobbyPlanetPopup::Models {

namespace {

// Single precision, as the reward is specified; a whole number held in a double.
double CeilTimes(double amount, int32_t multiplier) {
    // Rounds up after multiplying: 2.5 times 3 is 7.5 and gives 8. Whole results are exact up to
    // 16777216, where float stops holding every integer.
    return static_cast<double>(std::ceil(static_cast<float>(amount) * static_cast<float>(multiplier)));
}

}  // namespace

LobbyPlanetPopupModel::LobbyPlanetPopupModel(
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
    std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase> mining,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencies,
    std::shared_ptr<PlanetDestruction::Configs::PlanetDestroyConfig> destroyConfig,
    std::shared_ptr<Talents::Services::EngineeringTalentsService> engineering,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
    std::shared_ptr<Shuttles::Configs::ShuttlesConfig> shuttles)
    : _planets(std::move(planets)), _mining(std::move(mining)), _profile(std::move(profile)), _items(std::move(items)),
      _currencies(std::move(currencies)), _destroyConfig(std::move(destroyConfig)),
      _engineering(std::move(engineering)), _resources(std::move(resources)), _shuttles(std::move(shuttles)) {
    // The engineering service and the shuttles are left out of this check because both may be
    // null: the first then hides the destroy button, the second leaves the preview empty.
    if (!_planets || !_mining || !_profile || !_items || !_currencies || !_destroyConfig || !_resources)
        throw std::invalid_argument("LobbyPlanetPopupModel is missing a collaborator");
}

LobbyPlanetPopupModel::~LobbyPlanetPopupModel() = default;

// Follows a chain from the planet's mining record to its slot, the slot's shuttle and the look for
// that shuttle's star count. A gap anywhere in the chain gives nullopt, never a half-filled
// preview.
std::optional<Shuttles::Data::ShuttleSlotViewData> LobbyPlanetPopupModel::GetShuttlesPreviewData() const {
    if (!_shuttles) return std::nullopt;
    for (const auto& planet : _profile->PlanetMiningDatas()) {
        // HasShuttleSlot must hold before the slot id is read below.
        if (!planet || planet->PlanetId() != PlanetId || !planet->HasShuttleSlot()) continue;
        const auto slot = _profile->GetShuttleSlot(planet->MiningProgressData()->ShuttleSlotId());
        // The planet has been found by now, so an empty slot ends the search instead of moving on
        // to other records.
        if (!slot || !slot->HasShuttleId()) return std::nullopt;
        const auto shuttle = _profile->GetShuttle(*slot->ShuttleId());
        // The look depends on the star count alone, not on which shuttle it is. Both a missing
        // shuttle and a star count unknown to the config end up as a null info.
        const auto* info = shuttle ? _shuttles->GetShuttleInfoToStars(shuttle->StarsCount()) : nullptr;
        if (!info) return std::nullopt;
        Shuttles::Data::ShuttleSlotViewData data(slot->ID());
        data.SetShuttleInfo(info->Icon, info->Color, shuttle->StarsCount(), info->Multiplier);
        return data;
    }
    return std::nullopt;
}

// Can be null for an id the database does not know, so every caller here has a fallback: zero
// cost, empty name or no icon.
std::shared_ptr<const Game::Planet::Configs::PlanetConfig> LobbyPlanetPopupModel::Config() const {
    return _planets->GetPlanet(PlanetId);
}

const PlanetDestruction::Configs::PlanetDestroyData* LobbyPlanetPopupModel::DestroyData() const {
    return _destroyConfig->GetPlanetDestroyData(PlanetId);
}

bool LobbyPlanetPopupModel::IsPlanetLocked() const { return _profile->IsPlanetLocked(PlanetId); }

bool LobbyPlanetPopupModel::IsPlanetCompleted() const { return _profile->IsPlanetCompleted(PlanetId); }

// Gives 0 without a config, so 0 does not prove that the planet is free.
double LobbyPlanetPopupModel::GetCostToOpenPlanet() const {
    auto config = Config();
    return config ? config->softCostToOpen : 0.0;
}

double LobbyPlanetPopupModel::GetHardCostToPlayCompletedPlanet() const {
    auto config = Config();
    return config ? config->hardCostToPlayCompleted : 0.0;
}

// Costs of destruction come from the destroy config, not from the planet's own; 0 when the planet
// has no entry there.
double LobbyPlanetPopupModel::GetHardCostToDestroyPlanet() const {
    const auto* data = DestroyData();
    return data ? static_cast<double>(data->HardCostToDestroyPlanet) : 0.0;
}

std::string LobbyPlanetPopupModel::PlanetName() const {
    auto config = Config();
    return config ? config->planetName : std::string();
}

std::shared_ptr<engine::Sprite> LobbyPlanetPopupModel::PlanetIcon() const {
    auto config = Config();
    return config ? engine::SpriteLibrary::Get(config->planetSprite) : nullptr;
}

int32_t LobbyPlanetPopupModel::PlanetNumber() const { return _planets->GetNumber(PlanetId); }

bool LobbyPlanetPopupModel::HasPlanetsToSwitch() const {
    // Opened and locked planets are counted together, the same two lists that IsSwitchable
    // accepts. One opened and one locked planet make 2, which is enough to switch; a single planet
    // is not.
    return _profile->OpenedPlanets().size() + _profile->LockedPlanets().size() > 1;
}

Data::LobbyPlanetViewWidgetViewData LobbyPlanetPopupModel::GetPlanetViewData() const {
    return {HasPlanetsToSwitch(), PlanetName(), PlanetNumber(), PlanetIcon()};
}

bool LobbyPlanetPopupModel::IsSwitchable(const std::string& planetId) const {
    // Completed planets stay in the opened list; destroyed ones are in neither.
    return _profile->IsPlanetLocked(planetId) || _profile->IsOpenedPlanet(planetId);
}

// Walks the database order in a circle, one place at a time, and returns the first planet the
// player can switch to. Direction is +1 or -1.
std::string LobbyPlanetPopupModel::Step(int direction) const {
    const auto& ids = _planets->GetPlanetIds();
    if (ids.empty()) return PlanetId;
    const auto count = static_cast<int64_t>(ids.size());
    const auto found = std::find(ids.begin(), ids.end(), PlanetId);
    // For an unknown id, next computes -1 + 1 = 0. Previous starts at count instead, so with 4 ids
    // it computes 4 - 1 = 3.
    int64_t index = found == ids.end() ? -1 : found - ids.begin();
    // An unknown id starts outside the list: next begins at the first id, previous at the last.
    if (index < 0 && direction < 0) index = count;
    // Exactly one lap. From a known id the last place tried is the current planet itself, so it is
    // returned when no other one fits.
    for (int64_t tried = 0; tried < count; ++tried) {
        // The remainder of a negative number is negative in C++, hence the added count: from index
        // 0 of 4, a step back gives -1, then 3, the last planet.
        index = ((index + direction) % count + count) % count;
        if (IsSwitchable(ids[static_cast<size_t>(index)])) return ids[static_cast<size_t>(index)];
    }
    // Nothing switchable at all: stay.
    return PlanetId;
}

std::string LobbyPlanetPopupModel::GetNextAvailablePlanet() const { return Step(+1); }

std::string LobbyPlanetPopupModel::GetPreviousAvailablePlanet() const { return Step(-1); }

// Shared start of the item lines: id, name and icon. Amounts are left to the caller, and an
// unknown item keeps its id with an empty name and no icon.
Data::PlanetItemViewData LobbyPlanetPopupModel::ItemView(const std::string& itemId) const {
    Data::PlanetItemViewData view;
    view.Id = itemId;
    if (auto item = _items->GetItem(itemId)) {
        view.ItemName = item->Name();
        view.ItemIcon = engine::SpriteLibrary::Get(item->Icon());
    }
    return view;
}

// The planet's yield as percentages, one line per item in config order. The multiplied amount and
// the core resource stay unset, as they belong to destruction rewards.
Data::PlanetItemsWidgetViewData LobbyPlanetPopupModel::GetItemsData() const {
    Data::PlanetItemsWidgetViewData data;
    const auto* mining = _mining->GetPlanetData(PlanetId);
    // Without mining data the list is empty, which is a valid result.
    if (!mining) return data;
    for (const auto& share : mining->itemsPercentages) {
        Data::PlanetItemViewData view = ItemView(share.itemId);
        view.ItemAmount = static_cast<double>(share.PercentageTo100());
        view.IsPercentageFormat = true;
        data.ItemDatas.push_back(std::move(view));
    }
    return data;
}

bool LobbyPlanetPopupModel::IsDestroyButtonVisible() const {
    // Tied to the talent alone; whether this particular planet may be destroyed is decided by
    // IsDestroyButtonInteractable.
    return _engineering && _engineering->IsPlanetDestroyUnlocked();
}

bool LobbyPlanetPopupModel::HasPlanetDestroyData() const { return DestroyData() != nullptr; }

// Allows destruction only if every item this planet yields is also yielded by another opened
// planet, so no resource loses its last source. If the planet gives iron and gold and the other
// opened ones give only iron, gold is uncovered and the answer is false.
bool LobbyPlanetPopupModel::IsDestroyButtonInteractable() const {
    if (!HasPlanetDestroyData()) return false;
    const auto* mining = _mining->GetPlanetData(PlanetId);
    // A planet that mines nothing takes no resource away with it.
    if (!mining) return true;
    for (const auto& share : mining->itemsPercentages) {
        bool covered = false;
        for (const std::string& other : _profile->OpenedPlanets()) {
            // The planet to be destroyed may be in the opened list itself and must not count as
            // its own replacement.
            if (other == PlanetId) continue;
            const auto* otherMining = _mining->GetPlanetData(other);
            if (!otherMining) continue;
            covered = std::any_of(otherMining->itemsPercentages.begin(), otherMining->itemsPercentages.end(),
                                  [&share](const auto& o) { return o.itemId == share.itemId; });
            // One other source is enough; different items may be covered by different planets.
            if (covered) break;
        }
        if (!covered) return false;
    }
    return true;
}

Data::PlanetItemsWidgetViewData LobbyPlanetPopupModel::GetDestroyRewardItemsData() const {
    // An empty picker selects the item split's default way of picking.
    return GetDestroyRewardItemsData(nullptr);
}

// The reward is what the planet would mine in a configured time span at its current level, split
// among its items, plus its core resource. Each line holds both the plain and the multiplied
// amount, so the view and the payout can use either without computing again.
Data::PlanetItemsWidgetViewData LobbyPlanetPopupModel::GetDestroyRewardItemsData(const Picker& pick) const {
    Data::PlanetItemsWidgetViewData reward;
    const int32_t multiplier = _destroyConfig->rewardedMultiplier;
    if (const auto* mining = _mining->GetPlanetData(PlanetId)) {
        const auto save = _profile->GetPlanetMiningData(PlanetId);
        double nextCost = 0;
        // Without saved mining data the planet counts as level 0. GetLevelInfo needs nextCost as
        // an argument; its value is not used here.
        const auto level = mining->GetLevelInfo(save ? save->MiningLevel() : 0, nextCost);
        // Only whole cycles count: a span of 3600 with a duration of 1000 gives 3, not 3.6. The
        // guard avoids dividing by zero and makes the total 0 instead.
        const float cycles = mining->miningDuration > 0.f
                                 ? std::floor(_destroyConfig->timeToCountRewardedResources / mining->miningDuration)
                                 : 0.f;
        // Rounded up once, before the split: 3 cycles of 2.5 make 7.5, so 8 units are shared out.
        const double total = std::ceil(static_cast<double>(cycles) * level.resourcesPerTime);
        using Split = IdleResourceMining::Extensions::IdleResourceMiningExtensions;
        // A given picker replaces the default choice, which lets a caller control how the total is
        // divided.
        const auto counts = pick ? Split::ItemsCountData(*mining, total, pick) : Split::ItemsCountData(*mining, total);
        for (const auto& [itemId, count] : counts) {
            Data::PlanetItemViewData view = ItemView(itemId);
            view.ItemAmount = count;
            view.IsPercentageFormat = false;
            view.MultiplierItemAmount = CeilTimes(count, multiplier);
            reward.ItemDatas.push_back(std::move(view));
        }
    }
    // Independent of the mining block above: a planet without mining data still gives its core
    // resource if it has destroy data.
    if (const auto* data = DestroyData()) {
        Data::PlanetItemViewData core = ItemView(data->CoreResource.itemId);
        core.ItemAmount = data->CoreResource.amount;
        core.MultiplierItemAmount = CeilTimes(core.ItemAmount, multiplier);
        reward.CoreData = std::move(core);
    }
    return reward;
}

// Pays the plain amounts of the reward it is given and does not rebuild it, so the caller can pay
// exactly what it has shown. Calling it twice pays twice.
void LobbyPlanetPopupModel::AddPlanetDestroyReward(const Data::PlanetItemsWidgetViewData& reward) {
    for (const auto& item : reward.ItemDatas) _resources->AddResource(item.Id, item.ItemAmount);
    if (reward.CoreData) _resources->AddResource(reward.CoreData->Id, reward.CoreData->ItemAmount);
}

// Pays only the difference to the multiplied amount, on the premise that AddPlanetDestroyReward
// has already paid the plain one. With 7 items and a multiplier of 3 the line holds 21, so 14 are
// added here.
void LobbyPlanetPopupModel::AddPlanetMultiplierDestroyReward(const Data::PlanetItemsWidgetViewData& reward) {
    for (const auto& item : reward.ItemDatas) {
        const double extra = item.MultiplierItemAmount - item.ItemAmount;
        // A multiplier of 1 leaves whole counts with no difference, and such lines are skipped;
        // the test also keeps a negative amount from being added.
        if (extra > 0) _resources->AddResource(item.Id, extra);
    }
}

float LobbyPlanetPopupModel::DestroyRewardMultiplier() const {
    return static_cast<float>(_destroyConfig->rewardedMultiplier);
}

std::string LobbyPlanetPopupModel::GetDestroyRewardHeaderText() const {
    return _destroyConfig->destroyRewardHeaderText;
}

std::string LobbyPlanetPopupModel::GetDestroiedRewardHeaderText() const {
    return _destroyConfig->destroiedRewardHeaderText;
}

// Also counts a game session, so call it once when a run really starts, not each time a planet is
// selected.
void LobbyPlanetPopupModel::SetPlanetIdToLoad() {
    _profile->SetPlanetIdToLoad(PlanetId);
    _profile->IncreaseGameSessionCount();
}

bool LobbyPlanetPopupModel::TryRemoveCoins(double amount) { return _currencies->TryRemoveCoins(amount); }

bool LobbyPlanetPopupModel::TryRemoveHard(double amount) { return _currencies->TryRemoveHard(amount); }

// Takes its own id instead of using PlanetId, so a caller can look at another planet without
// switching the model. The pointer is null for a planet without mining data and belongs to the
// database.
const IdleResourceMining::Configs::IdlePlanetMiningData* LobbyPlanetPopupModel::GetPlanetMiningDataFromConfig(
    const std::string& planetId) const {
    return _mining->GetPlanetData(planetId);
}

}  // namespace Meta::LobbyPlanetPopup::Models
