/*
 * Declares the popup's read side: lists, flags, countdown and badge checks for both kinds of
 * mission, drawn from shared collaborators. MissionsPopupPresenter sorts a kind first and then
 * reads its records and configs, which the card factory joins by id. The profile and the mission
 * services are only forward declared, so code that calls them has to include their headers.
 */
#pragma once

#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Data/QuestData.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Items::Configs {
class ItemsDatabase;
struct ResourceConfig;
}  // namespace Game::Items::Configs
namespace GameTime::Services {
class TimeService;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Missions::Services {
class BaseMissionsService;
class TemporaryMissionsService;
}  // namespace Meta::Missions::Services

namespace Meta::Missions::Models {

/// The missions of both kinds as the popup reads them.
class MissionsPopupModel : public Windows::Common::BaseWindowModel {
public:
    using QuestList = std::vector<std::shared_ptr<Quests::Data::QuestData>>;
    using Inject =
        di::Args<std::shared_ptr<Game::Items::Configs::ItemsDatabase>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 std::shared_ptr<GameTime::Services::TimeService>, std::shared_ptr<Quests::Configs::MissionsConfig>,
                 std::shared_ptr<Services::TemporaryMissionsService>, std::shared_ptr<Services::BaseMissionsService>>;

    // Takes its arguments in the order of Inject, and throws std::invalid_argument if one other
    // than items is null.
    MissionsPopupModel(std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
                       std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                       std::shared_ptr<GameTime::Services::TimeService> time,
                       std::shared_ptr<Quests::Configs::MissionsConfig> missionsConfig,
                       std::shared_ptr<Services::TemporaryMissionsService> temporaryMissions,
                       std::shared_ptr<Services::BaseMissionsService> baseMissions);

    // Needs no null test, because the constructor has refused a missing config. The reference is
    // good for as long as the shared config lives.
    const Quests::Configs::MissionsConfig& MissionsConfig() const { return *_missionsConfig; }
    // Configs describe the missions that can be given out; the records in TemporaryQuestDatas
    // carry the progress of those handed to the player.
    const Quests::Configs::QuestConfigList& TemporaryQuestConfigs() const;
    const Quests::Configs::QuestConfigList& BaseQuestConfigs() const;
    const QuestList& TemporaryQuestDatas() const;
    const QuestList& BaseQuestDatas() const;
    bool IsTemporaryEnabled() const;
    bool IsBaseEnabled() const;

    /// From now to the next replacement of the temporary missions; zero once it is due.
    std::chrono::duration<double> GetTemporaryTimerDateTime() const;
    // Feeds the tab's badge by running the static check below on the current list.
    bool IsAnyTemporaryCompleted() const;
    bool IsAnyBaseCompleted() const;
    // Call before building cards: the factory keeps record order, so this order is the one shown.
    void SortTemporaryQuests();
    void SortBaseQuests();
    // Null without an items database; otherwise the database's own answer for the id.
    std::shared_ptr<const Game::Items::Configs::ResourceConfig> GetItem(std::string_view id) const;

    /// Some temporary mission has reached its goal and its reward is still to take.
    static bool IsAnyTemporaryCompleted(const QuestList& quests, const Services::TemporaryMissionsService& service);
    /// Some running base mission has reached its goal.
    static bool IsAnyBaseCompleted(const QuestList& quests, const Services::BaseMissionsService& service);

private:
    // The one collaborator that may be null.
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> _items;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<GameTime::Services::TimeService> _time;
    std::shared_ptr<Quests::Configs::MissionsConfig> _missionsConfig;
    std::shared_ptr<Services::TemporaryMissionsService> _temporaryMissions;
    std::shared_ptr<Services::BaseMissionsService> _baseMissions;
};

}  // namespace Meta::Missions::Models
