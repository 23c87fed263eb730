/*
 * Applies the talent rules by combining the static tree with the player's saved levels, resources
 * and coins. The constructor builds a null-free node list and an id index, which the id lookups
 * and whole-tree scans rely on. A purchase checks the whole price, pays, stores the level, reports
 * it to quests and statistics, notifies listeners and finally recomputes the cached "something can
 * be bought" flag. That flag is also recomputed on resource updates between Initialize and
 * Dispose. The level queries replay each opened node's levels from the first up to the stored one.
 */
#include "Meta/Talents/Services/TalentsService.h"

#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Game/Player/Ecs/Components/AddDroneLevelRequest.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Talents/Components/TalentComponentOf.h"
#include "platform/ecs/Authoring.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Meta::Talents::Services {

using Configs::TalentNodeData;

namespace {

// Compares addresses, not ids, so a copy of a node is not found; null entries simply never match.
bool Contains(const Configs::TalentTreeData::NodeList& list, const TalentNodeData& node) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &node; });
}

// Stream formatting drops needless zeros: 3.0 gives "3" and 2.5 gives "2.5", where std::to_string
// would give "3.000000".
std::string FormatIndex(double index) {
    std::ostringstream text;
    text << index;
    return text.str();
}

}  // namespace

TalentsService::TalentsService(std::shared_ptr<Configs::TalentTreeData> tree,
                               std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                               std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                               std::shared_ptr<Data::Providers::PlayerCurrencyProvider> wallet,
                               std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                               std::shared_ptr<Analytics::Commands::TalentUnlockedEvent> talentUnlockedEvent)
    : _tree(std::move(tree)), _profile(std::move(profile)), _resources(std::move(resources)),
      _wallet(std::move(wallet)), _quests(std::move(quests)), _talentUnlockedEvent(std::move(talentUnlockedEvent)) {
    if (!_tree || !_profile || !_resources || !_wallet || !_quests || !_talentUnlockedEvent)
        throw std::invalid_argument(
            "TalentsService needs the tree, the profile, the resources, the wallet, the quests and the statistics");
    for (const auto& node : _tree->allTalents) {
        if (!node) continue;
        // The size before the push is the position the node is about to take. Null entries are
        // skipped, so positions can differ from those in `allTalents`: for {A, null, B}, B gets 1.
        if (!_index.emplace(node->id, _nodes.size()).second)
            throw std::invalid_argument("TalentsService: the talent id \"" + node->id + "\" is used twice");
        _nodes.push_back(node);
    }
}

void TalentsService::Initialize() {
    _resourcesListener = _resources->OnGameResourcesUpdate().Subscribe([this] { CheckAvailableTalents(); });
    CheckAvailableTalents();
}

void TalentsService::Dispose() { _resourcesListener.Reset(); }

const TalentNodeData& TalentsService::GetTalent(const std::string& id) const {
    const auto found = _index.find(id);
    if (found == _index.end()) throw std::out_of_range("No talent \"" + id + "\" in the tree");
    return *_nodes[found->second];
}

bool TalentsService::HasTalent(const std::string& id) const { return _profile->HasTalent(id); }

std::vector<std::string> TalentsService::GetOpenedTalents() const { return _profile->GetOpenedTalents(); }

int TalentsService::GetTalentIndex(const std::string& id) const {
    // Called only for its throw, so an unknown id is reported instead of passing for a talent that
    // is not opened.
    GetTalent(id);
    if (!_profile->HasTalent(id)) return -1;
    return static_cast<int>(_profile->GetTalentLevelIndex(id));
}

bool TalentsService::IsTalentMaxLevel(const std::string& id) const {
    // With three levels, index 2 is the maximum and -1 (not opened) is not. A node without levels
    // gives -1 >= -1, so it counts as complete and is never offered for sale.
    return GetTalentIndex(id) >= static_cast<int>(GetTalent(id).talentData.size()) - 1;
}

bool TalentsService::IsTalentAvailableToUnlock(const std::string& id) const {
    const TalentNodeData& node = GetTalent(id);
    if (node.prerequisites.empty()) return true;
    // Any opened level of a prerequisite is enough; its level index plays no part.
    const auto opened = _profile->GetOpenedTalents();
    return std::all_of(node.prerequisites.begin(), node.prerequisites.end(), [&](const std::string& prerequisite) {
        return std::find(opened.begin(), opened.end(), prerequisite) != opened.end();
    });
}

const TalentsService::Level& TalentsService::NextLevel(const TalentNodeData& node) const {
    // A talent that is not opened has index -1, so its next level is 0. Callers rule out the
    // maximum level first, because past the last level this throws.
    const int next = GetTalentIndex(node.id) + 1;
    if (next < 0 || next >= static_cast<int>(node.talentData.size()))
        throw std::out_of_range("Talent \"" + node.id + "\" has no level " + std::to_string(next));
    return node.talentData[static_cast<size_t>(next)];
}

// Keeps resources in order of first appearance. Lines A 3, B 1, A 4 become A 7, B 1; with 5 of A
// owned, each line alone would pass but the sum correctly fails.
TalentsService::PriceTotals TalentsService::TotalResourcePrice(const Level& level) {
    PriceTotals totals;
    for (const auto& line : level.resourcePrice) {
        auto same = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == line.itemId; });
        if (same == totals.end())
            totals.emplace_back(line.itemId, line.count);
        else
            same->second += line.count;
    }
    return totals;
}

bool TalentsService::OwnsResources(const PriceTotals& totals) const {
    return std::all_of(totals.begin(), totals.end(),
                       [&](const auto& total) { return !(total.second > _resources->GetResourceCount(total.first)); });
}

// Looks at price only; a caller that cares about prerequisites must ask IsTalentAvailableToUnlock
// as well, as CheckAvailableTalents does.
bool TalentsService::IsCanPurchaseTalent(const std::string& id) const {
    // Nothing left to buy is nothing affordable.
    if (IsTalentMaxLevel(id)) return false;
    const Level& level = NextLevel(GetTalent(id));
    if (_wallet->GetCoinsCount() < level.coinsPrice) return false;
    return OwnsResources(TotalResourcePrice(level));
}

bool TalentsService::TryPurchaseTalent(const std::string& id, const std::string& getMethod) {
    const TalentNodeData& node = GetTalent(id);
    // Must come before NextLevel, which throws when no level is left.
    if (IsTalentMaxLevel(id)) return false;
    const Level& level = NextLevel(node);
    // Repeated lines of one resource are compared as their sum, so a price is never
    // paid only in part.
    if (!OwnsResources(TotalResourcePrice(level))) return false;
    // Removing coins is the first step that changes anything, so it follows the resource check: a
    // missing resource then returns false with the coins untouched.
    if (!_wallet->TryRemoveCoins(level.coinsPrice)) return false;
    for (const auto& line : level.resourcePrice) _resources->TryRemoveResource(line.itemId, line.count);
    // `level` refers into the tree's node, so it still means the level just bought after the
    // profile's index moves on.
    _profile->TryAddTalent(id);
    _quests->CheckProgress(Quests::QuestType::OpenTalent, 1.f, id);
    // Read after the profile was updated, so the number is one-based: index 0 is reported as 1.
    // Nodes with fewer than two levels report 0 instead.
    const int32_t reportedLevel = node.talentData.size() < 2 ? 0 : GetTalentIndex(id) + 1;
    _talentUnlockedEvent->Execute(id, reportedLevel, getMethod);
    // Listeners find the new level in the profile already, but HasTalentsToPurchase may still hold
    // its earlier value until the next call.
    _onTalentUnlocked.Raise(id, level);
    // Needed even when no resource was spent: a price in coins alone also changes what is
    // affordable.
    CheckAvailableTalents();
    return true;
}

// The lists are tried in order, so a node in several takes the first match. Drone skills are the
// fallback for a node in none of the three lists, not a lookup of their own.
TalentsCategory TalentsService::GetTalentCategory(const TalentNodeData& node) const {
    if (Contains(_tree->craftTalents, node)) return TalentsCategory::CraftSkills;
    if (Contains(_tree->planetTalents, node)) return TalentsCategory::PlanetSkills;
    if (Contains(_tree->engineeringTalents, node)) return TalentsCategory::EngineeringSkills;
    return TalentsCategory::DroneSkills;
}

int TalentsService::GetDroneLevel() const {
    int level = 0;
    for (const Level& opened : GetOpenedEcsCoreTalentsData()) {
        // Core levels may carry no components at all.
        if (!opened.EcsComponents) continue;
        // Every opened level adds its own amount, so values are increments: levels with 1, 1 and 2
        // give a drone level of 4.
        for (const auto& component : opened.EcsComponents->components)
            if (const auto* request =
                    Components::TalentComponentOf<Game::Player::Ecs::Components::AddDroneLevelRequest>(component))
                level += request->Value;
    }
    return level;
}

std::vector<TalentsService::Level> TalentsService::GetOpenedEcsCoreTalentsData() const {
    std::vector<Level> levels;
    for (const auto& node : _nodes) {
        if (!node->hasCoreEcsComponents || !_profile->HasTalent(node->id)) continue;
        const int index = OpenedLevelIndex(*node);
        // Levels accumulate rather than replace one another: index 2 contributes levels 0, 1 and
        // 2. An index of -1, from a node without levels, adds nothing.
        for (int i = 0; i <= index; ++i) levels.push_back(node->talentData[static_cast<size_t>(i)]);
    }
    return levels;
}

std::vector<TalentsService::Level> TalentsService::GetOpenedEcsTalentsData(TalentsCategory category) const {
    std::vector<Level> levels;
    for (const auto& node : _tree->GetTalents(category)) {
        // These lists come straight from the tree, so unlike `_nodes` they may contain null
        // entries.
        if (!node || !_profile->HasTalent(node->id)) continue;
        const int index = OpenedLevelIndex(*node);
        for (int i = 0; i <= index; ++i)
            if (node->talentData[static_cast<size_t>(i)].EcsComponents)
                levels.push_back(node->talentData[static_cast<size_t>(i)]);
    }
    return levels;
}

// Expects an opened node. A stored index of 4 on a node with three levels gives 2, which keeps the
// callers' loops within `talentData`.
int TalentsService::OpenedLevelIndex(const TalentNodeData& node) const {
    const double stored = _profile->GetTalentLevelIndex(node.id);
    const int index = static_cast<int>(stored);
    const int last = static_cast<int>(node.talentData.size()) - 1;
    if (index <= last) return index;
    // The tree lost levels in an update: the player keeps what the node still has.
    if (_warnedPastLastLevel.insert(node.id).second)
        GameLogs::GameDebug::LogWarning<GameLogs::BaseLogs>(node.id + ". " + FormatIndex(stored));
    return last;
}

void TalentsService::CheckAvailableTalents() {
    _hasTalentsToPurchase = false;
    for (const auto& node : _nodes) {
        if (!IsTalentMaxLevel(node->id) && IsTalentAvailableToUnlock(node->id) && IsCanPurchaseTalent(node->id)) {
            _hasTalentsToPurchase = true;
            break;
        }
    }
    // Raised after the flag is final, so a listener that reads HasTalentsToPurchase gets the new
    // value.
    _hasTalentsToPurchaseChange.Raise();
}

}  // namespace Meta::Talents::Services
