/*
 * Declares the object through which the game reports statistics, holding the profile and a bundle
 * of event commands. The container uses the long constructor, while the short one builds the
 * commands from a service; both delegate to a private constructor. Level start and finish depend
 * on the order of calls, because a flag in the profile ties them together. The rating event
 * depends on the provider being shared with its payload.
 */
#pragma once

#include "Analytics/Services/IAnalyticsProfile.h"
#include "Analytics/Services/IGameAnalytics.h"
#include "Analytics/Services/RateProvider.h"
#include "packages/ads/ILevelAnalyticsDataProvider.h"
#include "packages/analytics/Services/IAnalyticsService.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>

namespace Analytics::Commands {
// Declared without their definitions, which std::shared_ptr allows for a pointer that is only held
// or copied. The implementation includes the full headers, since it creates and calls the
// commands.
class SendStartLevelEventCommand;
class SendFinishLevelEventCommand;
class SendNewSessionEventCommand;
class SendRateUsEventCommand;
class ChestOpenEvent;
class PlanetDestroyedEvent;
class PlanetCompleteEvent;
class PlanetPurchaseEvent;
class ResourceSellEvent;
class TutorialStepEvent;
class MissionCompleteEvent;
class QuestStartEvent;
class QuestCompleteEvent;
}  // namespace Analytics::Commands

namespace Analytics::Services {

/// The game's statistics facade: one event command per event, over the profile.
class GameAnalytics : public IGameAnalytics {
public:
    using Interfaces = di::Interfaces<IGameAnalytics>;
    using Inject =
        di::Args<std::shared_ptr<IAnalyticsProfile>, std::shared_ptr<Commands::SendStartLevelEventCommand>,
                 std::shared_ptr<Commands::SendFinishLevelEventCommand>,
                 std::shared_ptr<Commands::SendNewSessionEventCommand>,
                 std::shared_ptr<Commands::SendRateUsEventCommand>, std::shared_ptr<RateProvider>,
                 std::shared_ptr<Commands::ChestOpenEvent>, std::shared_ptr<Commands::PlanetDestroyedEvent>,
                 std::shared_ptr<Commands::PlanetCompleteEvent>, std::shared_ptr<Commands::PlanetPurchaseEvent>,
                 std::shared_ptr<Commands::ResourceSellEvent>, std::shared_ptr<Commands::TutorialStepEvent>,
                 std::shared_ptr<Commands::MissionCompleteEvent>, std::shared_ptr<Commands::QuestStartEvent>,
                 std::shared_ptr<Commands::QuestCompleteEvent>>;

    /// The event commands as the container binds them (GameAnalyticsInstaller).
    GameAnalytics(std::shared_ptr<IAnalyticsProfile> profile,
                  std::shared_ptr<Commands::SendStartLevelEventCommand> startLevel,
                  std::shared_ptr<Commands::SendFinishLevelEventCommand> finishLevel,
                  std::shared_ptr<Commands::SendNewSessionEventCommand> newSession,
                  std::shared_ptr<Commands::SendRateUsEventCommand> rateUs, std::shared_ptr<RateProvider> rateProvider,
                  std::shared_ptr<Commands::ChestOpenEvent> chestOpen,
                  std::shared_ptr<Commands::PlanetDestroyedEvent> planetDestroyed,
                  std::shared_ptr<Commands::PlanetCompleteEvent> planetComplete,
                  std::shared_ptr<Commands::PlanetPurchaseEvent> planetPurchase,
                  std::shared_ptr<Commands::ResourceSellEvent> resourceSell,
                  std::shared_ptr<Commands::TutorialStepEvent> tutorialStep,
                  std::shared_ptr<Commands::MissionCompleteEvent> missionComplete,
                  std::shared_ptr<Commands::QuestStartEvent> questStart,
                  std::shared_ptr<Commands::QuestCompleteEvent> questComplete);
    /// Builds its own commands over `service` (tests and demos). Without level data (no
    /// planets) every run is level number 1.
    GameAnalytics(std::shared_ptr<IAnalyticsProfile> profile, std::shared_ptr<IAnalyticsService> service,
                  std::shared_ptr<Ads::ILevelAnalyticsDataProvider> levelData = nullptr,
                  std::shared_ptr<RateProvider> rateProvider = nullptr);
    ~GameAnalytics() override;

    void SendNewSessionEvent() override;
    void SendPlanetCompleteEvent(const std::string& planetId) override;
    void SendPlanetDestroyedEvent(const std::string& planetId) override;
    // Overwrites the previous result and progress in the profile. The resource tally is not
    // flushed by this method itself; SendStartLevelEvent does that after a closing finish.
    void SendFinishLevelEvent(const std::string& result, float progress, bool multiply, bool autoEvent) override;
    // Call it once per run, before that run's finish: two starts with no finish between them make
    // the second send a "game_closed" finish for the first.
    void SendStartLevelEvent(const std::string& startPoint) override;
    void SendPlanetPurchaseEvent(const std::string& planetId) override;
    void SendResourceSellEvent(const std::string& resourceId, double countToSale) override;
    // Takes the rate as given, with no range check here; it stays in the provider until it is next
    // set.
    void SendRateUsEvent(int32_t userRate) override;
    void SendTutorialEvent(const std::string& tutorialId, int32_t stepId) override;
    void SendChestOpenEvent(int32_t tier, const std::string& method) override;
    void SendQuestCompleteEvent(const std::string& questId, Data::AnalyticsQuestType type,
                                const std::string& goalName) override;
    void SendQuestStartEvent(const std::string& questId, Data::AnalyticsQuestType type,
                             const std::string& goalName) override;
    void SendMissionCompleteEvent(const std::string& questId, Data::AnalyticsQuestType questType,
                                  const std::string& goalName, int32_t startMissionTime) override;

private:
    // Groups the commands so that both construction paths can pass them on as one value. A new
    // command needs its place in the container constructor's list, a line in MakeCommands and a
    // term in the null check; if it is left null, its first use dereferences a null pointer.
    struct EventCommands {
        std::shared_ptr<Commands::SendStartLevelEventCommand> startLevel;
        std::shared_ptr<Commands::SendFinishLevelEventCommand> finishLevel;
        std::shared_ptr<Commands::SendNewSessionEventCommand> newSession;
        std::shared_ptr<Commands::SendRateUsEventCommand> rateUs;
        // Not a command, but the link between SendRateUsEvent and its payload. It has to be the
        // object the rateUs payload holds: the constructor checks only for null, so a different
        // provider would leave the event with a stale rate.
        std::shared_ptr<RateProvider> rateProvider;
        std::shared_ptr<Commands::ChestOpenEvent> chestOpen;
        std::shared_ptr<Commands::PlanetDestroyedEvent> planetDestroyed;
        std::shared_ptr<Commands::PlanetCompleteEvent> planetComplete;
        std::shared_ptr<Commands::PlanetPurchaseEvent> planetPurchase;
        std::shared_ptr<Commands::ResourceSellEvent> resourceSell;
        std::shared_ptr<Commands::TutorialStepEvent> tutorialStep;
        std::shared_ptr<Commands::MissionCompleteEvent> missionComplete;
        std::shared_ptr<Commands::QuestStartEvent> questStart;
        std::shared_ptr<Commands::QuestCompleteEvent> questComplete;
    };
    // Static because it runs while the constructor's arguments are evaluated, before the members
    // exist. Level data and rate provider may be null here; profile and service may not.
    static EventCommands MakeCommands(const std::shared_ptr<IAnalyticsProfile>& profile,
                                      const std::shared_ptr<IAnalyticsService>& service,
                                      std::shared_ptr<Ads::ILevelAnalyticsDataProvider> levelData,
                                      std::shared_ptr<RateProvider> rateProvider);
    // Throws std::invalid_argument when the profile or a member of the bundle is null, so the
    // methods can use the pointers unchecked.
    GameAnalytics(std::shared_ptr<IAnalyticsProfile> profile, EventCommands commands);

    // Carries the finish flag and the last result between calls. MakeCommands passes this same
    // object on, so those commands see what the methods here store.
    std::shared_ptr<IAnalyticsProfile> _profile;
    EventCommands _commands;
};

}  // namespace Analytics::Services
