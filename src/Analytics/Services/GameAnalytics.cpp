/*
 * Turns the game's calls into statistics events by handing each one to its own command object. The
 * commands either come ready-made from the container or are built here over one service, and both
 * routes end in a private constructor that refuses nulls. Most methods only forward their
 * arguments, while the level and rate methods also change shared state in the profile or the rate
 * provider. A flag in the profile links level start and finish: a start clears it, a finish sets
 * it, and a start that finds it clear first sends the finish the previous run lacked.
 */
#include "Analytics/Services/GameAnalytics.h"

#include "Analytics/Commands/ChestOpenEvent.h"
#include "Analytics/Commands/MissionCompleteEvent.h"
#include "Analytics/Commands/PlanetCompleteEvent.h"
#include "Analytics/Commands/PlanetDestroyedEvent.h"
#include "Analytics/Commands/PlanetPurchaseEvent.h"
#include "Analytics/Commands/QuestCompleteEvent.h"
#include "Analytics/Commands/QuestStartEvent.h"
#include "Analytics/Commands/ResourceSellEvent.h"
#include "Analytics/Commands/SendFinishLevelEventCommand.h"
#include "Analytics/Commands/SendNewSessionEventCommand.h"
#include "Analytics/Commands/SendRateUsEventCommand.h"
#include "Analytics/Commands/SendStartLevelEventCommand.h"
#include "Analytics/Commands/TutorialStepEvent.h"
#include "Analytics/Payloads/FinishLevelEventPayload.h"
#include "Analytics/Payloads/NewSessionEventPayload.h"
#include "Analytics/Payloads/RateUsEventPayload.h"
#include "Analytics/Payloads/StartLevelEventPayload.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Services {

namespace {

// Fallback level source for when no level data is given. The level payload adds 1 to the number,
// so 0 here is reported as level 1.
class FirstLevel final : public Ads::ILevelAnalyticsDataProvider {
public:
    int LoadedLevelNumber() override { return 0; }
    bool RandomLevel() override { return false; }
};

}  // namespace

// Packs the commands into one struct for the private constructor, which does the null checks. The
// braces fill the struct by position, so this list must follow the member order of EventCommands.
GameAnalytics::GameAnalytics(std::shared_ptr<IAnalyticsProfile> profile,
                             std::shared_ptr<Commands::SendStartLevelEventCommand> startLevel,
                             std::shared_ptr<Commands::SendFinishLevelEventCommand> finishLevel,
                             std::shared_ptr<Commands::SendNewSessionEventCommand> newSession,
                             std::shared_ptr<Commands::SendRateUsEventCommand> rateUs,
                             std::shared_ptr<RateProvider> rateProvider,
                             std::shared_ptr<Commands::ChestOpenEvent> chestOpen,
                             std::shared_ptr<Commands::PlanetDestroyedEvent> planetDestroyed,
                             std::shared_ptr<Commands::PlanetCompleteEvent> planetComplete,
                             std::shared_ptr<Commands::PlanetPurchaseEvent> planetPurchase,
                             std::shared_ptr<Commands::ResourceSellEvent> resourceSell,
                             std::shared_ptr<Commands::TutorialStepEvent> tutorialStep,
                             std::shared_ptr<Commands::MissionCompleteEvent> missionComplete,
                             std::shared_ptr<Commands::QuestStartEvent> questStart,
                             std::shared_ptr<Commands::QuestCompleteEvent> questComplete)
    : GameAnalytics(std::move(profile),
                    EventCommands{std::move(startLevel), std::move(finishLevel), std::move(newSession),
                                  std::move(rateUs), std::move(rateProvider), std::move(chestOpen),
                                  std::move(planetDestroyed), std::move(planetComplete), std::move(planetPurchase),
                                  std::move(resourceSell), std::move(tutorialStep), std::move(missionComplete),
                                  std::move(questStart), std::move(questComplete)}) {}

// The profile is copied and not moved into the first argument: the order in which arguments are
// evaluated is unspecified, so a move could leave MakeCommands with a null profile.
GameAnalytics::GameAnalytics(std::shared_ptr<IAnalyticsProfile> profile, std::shared_ptr<IAnalyticsService> service,
                             std::shared_ptr<Ads::ILevelAnalyticsDataProvider> levelData,
                             std::shared_ptr<RateProvider> rateProvider)
    : GameAnalytics(profile, MakeCommands(profile, service, std::move(levelData), std::move(rateProvider))) {}

GameAnalytics::GameAnalytics(std::shared_ptr<IAnalyticsProfile> profile, EventCommands commands)
    : _profile(std::move(profile)), _commands(std::move(commands)) {
    // The check reads the member, because the parameter has been moved from and its pointers are
    // now null.
    const auto& c = _commands;
    if (!_profile || !c.startLevel || !c.finishLevel || !c.newSession || !c.rateUs || !c.rateProvider || !c.chestOpen ||
        !c.planetDestroyed || !c.planetComplete || !c.planetPurchase || !c.resourceSell || !c.tutorialStep ||
        !c.missionComplete || !c.questStart || !c.questComplete)
        throw std::invalid_argument("GameAnalytics needs the profile, the rate provider and every event command");
}

// Wires up the full command set over one service and one profile. The start and finish payloads
// are given one level source, and the rate payload reads the provider that SendRateUsEvent writes
// to.
GameAnalytics::EventCommands GameAnalytics::MakeCommands(const std::shared_ptr<IAnalyticsProfile>& profile,
                                                         const std::shared_ptr<IAnalyticsService>& service,
                                                         std::shared_ptr<Ads::ILevelAnalyticsDataProvider> levelData,
                                                         std::shared_ptr<RateProvider> rateProvider) {
    // A null profile would otherwise be reported by the first payload built, with a message that
    // does not name GameAnalytics.
    if (!profile || !service) throw std::invalid_argument("GameAnalytics needs the profile and the statistics service");
    // Level data and rate provider are optional, but the defaults must be in place before the
    // payloads are made, as their constructors throw on null.
    if (!levelData) levelData = std::make_shared<FirstLevel>();
    if (!rateProvider) rateProvider = std::make_shared<RateProvider>();
    using namespace Commands;
    EventCommands c;
    c.startLevel = std::make_shared<SendStartLevelEventCommand>(
        service, std::make_shared<Payloads::StartLevelEventPayload>(profile, levelData));
    c.finishLevel = std::make_shared<SendFinishLevelEventCommand>(
        service, std::make_shared<Payloads::FinishLevelEventPayload>(profile, levelData), profile);
    c.newSession = std::make_shared<SendNewSessionEventCommand>(
        service, std::make_shared<Payloads::NewSessionEventPayload>(profile));
    c.rateUs =
        std::make_shared<SendRateUsEventCommand>(service, std::make_shared<Payloads::RateUsEventPayload>(rateProvider));
    // Moved only now, after the rate payload has taken its own reference; an earlier move would
    // hand that payload a null pointer and make it throw.
    c.rateProvider = std::move(rateProvider);
    c.chestOpen = std::make_shared<ChestOpenEvent>(service);
    c.planetDestroyed = std::make_shared<PlanetDestroyedEvent>(service, profile);
    c.planetComplete = std::make_shared<PlanetCompleteEvent>(service, profile);
    c.planetPurchase = std::make_shared<PlanetPurchaseEvent>(service, profile);
    c.resourceSell = std::make_shared<ResourceSellEvent>(service);
    c.tutorialStep = std::make_shared<TutorialStepEvent>(service);
    c.missionComplete = std::make_shared<MissionCompleteEvent>(service, profile);
    c.questStart = std::make_shared<QuestStartEvent>(service, profile);
    c.questComplete = std::make_shared<QuestCompleteEvent>(service, profile);
    return c;
}

GameAnalytics::~GameAnalytics() = default;

void GameAnalytics::SendNewSessionEvent() { _commands.newSession->Execute(); }

void GameAnalytics::SendPlanetCompleteEvent(const std::string& planetId) {
    _commands.planetComplete->Execute(planetId);
}

void GameAnalytics::SendPlanetDestroyedEvent(const std::string& planetId) {
    _commands.planetDestroyed->Execute(planetId);
}

// Does not look at the sent flag itself, so a second call for the same run reaches the finish
// command again.
void GameAnalytics::SendFinishLevelEvent(const std::string& result, float progress, bool multiply, bool autoEvent) {
    // Execute is not given the result or the progress, so they have to be in the profile before it
    // runs.
    _profile->SetLastLevelResultAndProgress(result, progress);
    _commands.finishLevel->Execute(multiply, autoEvent, true);
    // Set last: if Execute throws, the flag stays as it was, and a run still marked unsent gets
    // its finish at the next start.
    _profile->SetLevelFinishEventState(true);
}

// Example: a start clears the flag, the application closes during the run, and the next start
// finds the flag still clear. It then sends a finish with "game_closed" and progress 0, followed
// by its own start event.
void GameAnalytics::SendStartLevelEvent(const std::string& startPoint) {
    // A run left with the application closed never got its finish; it goes out first.
    // Its tally is reported there, so it must not be reported again with this run's.
    if (!_profile->LevelFinishIsSent()) {
        SendFinishLevelEvent("game_closed", 0.f, false, true);
        _profile->FlushAnalyticsResources();
    }
    // Must follow the block above, which sets the flag to true; cleared before the check, it would
    // make every previous run look unfinished.
    _profile->SetLevelFinishEventState(false);
    // Replaced only after the closing finish has gone out, so the old run's start time is still in
    // the profile while that event is sent.
    _profile->SetStartLevelTime(_profile->GetTimeNow());
    _commands.startLevel->Execute(startPoint, "normal");
}

void GameAnalytics::SendPlanetPurchaseEvent(const std::string& planetId) {
    _commands.planetPurchase->Execute(planetId);
}

void GameAnalytics::SendResourceSellEvent(const std::string& resourceId, double countToSale) {
    _commands.resourceSell->Execute(resourceId, countToSale);
}

void GameAnalytics::SendRateUsEvent(int32_t userRate) {
    // The rate reaches the event through the provider, not as an argument. With the two calls
    // swapped, a rate of 5 given after an earlier 3 would be sent as 3.
    _commands.rateProvider->SetRate(userRate);
    _commands.rateUs->Execute();
}

void GameAnalytics::SendTutorialEvent(const std::string& tutorialId, int32_t stepId) {
    _commands.tutorialStep->Execute(tutorialId, stepId);
}

void GameAnalytics::SendChestOpenEvent(int32_t tier, const std::string& method) {
    _commands.chestOpen->Execute(tier, method);
}

void GameAnalytics::SendQuestCompleteEvent(const std::string& questId, Data::AnalyticsQuestType type,
                                           const std::string& goalName) {
    _commands.questComplete->Execute(questId, type, goalName);
}

void GameAnalytics::SendQuestStartEvent(const std::string& questId, Data::AnalyticsQuestType type,
                                        const std::string& goalName) {
    _commands.questStart->Execute(questId, type, goalName);
}

void GameAnalytics::SendMissionCompleteEvent(const std::string& questId, Data::AnalyticsQuestType questType,
                                             const std::string& goalName, int32_t startMissionTime) {
    _commands.missionComplete->Execute(questId, questType, goalName, startMissionTime);
}

}  // namespace Analytics::Services
