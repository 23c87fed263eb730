#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Meta/Talents/Configs/TalentNodeLevelData.h"
#include "Meta/Talents/Configs/TalentTreeData.h"
#include "Meta/Talents/TalentsCategory.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Quests::Services {
class QuestsWrapper;
}
namespace Analytics::Commands {
class TalentUnlockedEvent;
}

namespace Meta::Talents::Services {

/// The one owner of the talent rules: which nodes are opened and at which level
/// (the profile's "skills" category, count = level index), what is available and
/// affordable, the purchase of the next level, and what the opened levels hand to the
/// run and to the meta services.
class TalentsService final : public di::IInitializable, public di::IDisposable, public ::Ecs::IEcsInjectable {
public:
    using Level = Configs::TalentNodeLevelData;
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<
        std::shared_ptr<Configs::TalentTreeData>, std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
        std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
        std::shared_ptr<Data::Providers::PlayerCurrencyProvider>, std::shared_ptr<Quests::Services::QuestsWrapper>,
        std::shared_ptr<Analytics::Commands::TalentUnlockedEvent>>;

    /// Throws on a repeated node id.
    TalentsService(std::shared_ptr<Configs::TalentTreeData> tree,
                   std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                   std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                   std::shared_ptr<Data::Providers::PlayerCurrencyProvider> wallet,
                   std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                   std::shared_ptr<Analytics::Commands::TalentUnlockedEvent> talentUnlockedEvent);

    /// Re-evaluates HasTalentsToPurchase on every resource change, and once now.
    void Initialize() override;
    void Dispose() override;

    /// After every purchase, with the node id and the level just bought.
    core::Event<const std::string&, const Level&>& OnTalentUnlocked() { return _onTalentUnlocked; }
    /// After every re-evaluation of HasTalentsToPurchase, changed or not.
    core::Event<>& HasTalentsToPurchaseChange() { return _hasTalentsToPurchaseChange; }

    bool HasTalentsToPurchase() const { return _hasTalentsToPurchase; }

    /// Throws std::out_of_range for an id that is not in the tree (as do the queries below).
    const Configs::TalentNodeData& GetTalent(const std::string& id) const;
    bool IsInTree(const std::string& id) const { return _index.count(id) != 0; }
    const Configs::TalentTreeData::NodeList& GetAllTalents() const { return _tree->allTalents; }
    const Configs::TalentTreeData::Node& GetStartFocusNode() const { return _tree->startFocusNode; }

    bool HasTalent(const std::string& id) const;
    /// Every opened id of the profile, "base_talent" included.
    std::vector<std::string> GetOpenedTalents() const;
    /// -1 when not opened, else the stored level index (fraction dropped).
    int GetTalentIndex(const std::string& id) const;
    bool IsTalentMaxLevel(const std::string& id) const;
    /// Every prerequisite opened; true without prerequisites.
    bool IsTalentAvailableToUnlock(const std::string& id) const;
    /// The next level's coins and resources are owned; a resource listed on several
    /// lines must be owned in their sum. False at the maximum level.
    bool IsCanPurchaseTalent(const std::string& id) const;
    /// Buys the next level; false (with nothing spent) at the maximum level or when it
    /// cannot be paid. Does not check prerequisites.
    bool TryPurchaseTalent(const std::string& id, const std::string& getMethod);

    TalentsCategory GetTalentCategory(const Configs::TalentNodeData& node) const;
    /// The sum of AddDroneLevelRequest over the core levels.
    int GetDroneLevel() const;

    /// Levels 0 .. index of each opened node with run components, in tree order; levels
    /// without components are included. A stored index past the node's last level counts
    /// as the last (warned once per node), here and in the category query.
    std::vector<Level> GetOpenedEcsCoreTalentsData() const;
    /// Levels 0 .. index with components of each opened node of the category (of every
    /// node for a value outside the four).
    std::vector<Level> GetOpenedEcsTalentsData(TalentsCategory category) const;

private:
    using PriceTotals = std::vector<std::pair<std::string, double>>;
    // A price line per resource with the amounts of repeated lines summed.
    static PriceTotals TotalResourcePrice(const Level& level);
    bool OwnsResources(const PriceTotals& totals) const;
    const Level& NextLevel(const Configs::TalentNodeData& node) const;
    // The stored level index of an opened node, at most its last level's.
    int OpenedLevelIndex(const Configs::TalentNodeData& node) const;
    void CheckAvailableTalents();

    std::shared_ptr<Configs::TalentTreeData> _tree;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    std::shared_ptr<Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
    std::shared_ptr<Analytics::Commands::TalentUnlockedEvent> _talentUnlockedEvent;
    // The tree's nodes in `allTalents` order, and their places by id.
    std::vector<Configs::TalentTreeData::Node> _nodes;
    std::unordered_map<std::string, std::size_t> _index;
    bool _hasTalentsToPurchase = false;
    mutable std::unordered_set<std::string> _warnedPastLastLevel;
    core::Event<const std::string&, const Level&> _onTalentUnlocked;
    core::Event<> _hasTalentsToPurchaseChange;
    core::Subscription _resourcesListener;
};

}  // namespace Meta::Talents::Services
