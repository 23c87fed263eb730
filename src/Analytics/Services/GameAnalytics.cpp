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

#include <stdexcept>
#include <utility>

namespace Analytics::Services {

namespace {

class FirstLevel final : public Ads::ILevelAnalyticsDataProvider {
public:
    int LoadedLevelNumber() override { return 0; }
    bool RandomLevel() override { return false; }
};

}  // namespace

GameAnalytics::GameAnalytics(std::shared_ptr<IAnalyticsProfile> profile, std::shared_ptr<IAnalyticsService> service,
                             std::shared_ptr<Ads::ILevelAnalyticsDataProvider> levelData,
                             std::shared_ptr<RateProvider> rateProvider)
    : _profile(std::move(profile)), _rateProvider(std::move(rateProvider)) {
    if (!_profile || !service)
        throw std::invalid_argument("GameAnalytics needs the profile and the statistics service");
    if (!levelData) levelData = std::make_shared<FirstLevel>();
    if (!_rateProvider) _rateProvider = std::make_shared<RateProvider>();
    using namespace Commands;
    _startLevel = std::make_shared<SendStartLevelEventCommand>(
        service, std::make_shared<Payloads::StartLevelEventPayload>(_profile, levelData));
    _finishLevel = std::make_shared<SendFinishLevelEventCommand>(
        service, std::make_shared<Payloads::FinishLevelEventPayload>(_profile, levelData), _profile);
    _newSession = std::make_shared<SendNewSessionEventCommand>(
        service, std::make_shared<Payloads::NewSessionEventPayload>(_profile));
    _rateUs = std::make_shared<SendRateUsEventCommand>(service,
                                                       std::make_shared<Payloads::RateUsEventPayload>(_rateProvider));
    _chestOpen = std::make_shared<ChestOpenEvent>(service);
    _planetDestroyed = std::make_shared<PlanetDestroyedEvent>(service, _profile);
    _planetComplete = std::make_shared<PlanetCompleteEvent>(service, _profile);
    _planetPurchase = std::make_shared<PlanetPurchaseEvent>(service, _profile);
    _resourceSell = std::make_shared<ResourceSellEvent>(service);
    _tutorialStep = std::make_shared<TutorialStepEvent>(service);
    _missionComplete = std::make_shared<MissionCompleteEvent>(service, _profile);
    _questStart = std::make_shared<QuestStartEvent>(service, _profile);
    _questComplete = std::make_shared<QuestCompleteEvent>(service, _profile);
}

GameAnalytics::~GameAnalytics() = default;

void GameAnalytics::SendNewSessionEvent() { _newSession->Execute(); }

void GameAnalytics::SendPlanetCompleteEvent(const std::string& planetId) { _planetComplete->Execute(planetId); }

void GameAnalytics::SendPlanetDestroyedEvent(const std::string& planetId) { _planetDestroyed->Execute(planetId); }

void GameAnalytics::SendFinishLevelEvent(const std::string& result, float progress, bool multiply, bool autoEvent) {
    _profile->SetLastLevelResultAndProgress(result, progress);
    _finishLevel->Execute(multiply, autoEvent, true);
    _profile->SetLevelFinishEventState(true);
}

void GameAnalytics::SendStartLevelEvent(const std::string& startPoint) {
    // A run left with the application closed never got its finish; it goes out first.
    // Its tally is reported there, so it must not be reported again with this run's.
    if (!_profile->LevelFinishIsSent()) {
        SendFinishLevelEvent("game_closed", 0.f, false, true);
        _profile->FlushAnalyticsResources();
    }
    _profile->SetLevelFinishEventState(false);
    _profile->SetAnalyticsStartLevelTime();
    _startLevel->Execute(startPoint, "normal");
}

void GameAnalytics::SendPlanetPurchaseEvent(const std::string& planetId) { _planetPurchase->Execute(planetId); }

void GameAnalytics::SendResourceSellEvent(const std::string& resourceId, double countToSale) {
    _resourceSell->Execute(resourceId, countToSale);
}

void GameAnalytics::SendRateUsEvent(int32_t userRate) {
    _rateProvider->SetRate(userRate);
    _rateUs->Execute();
}

void GameAnalytics::SendTutorialEvent(const std::string& tutorialId, int32_t stepId) {
    _tutorialStep->Execute(tutorialId, stepId);
}

void GameAnalytics::SendChestOpenEvent(int32_t tier, const std::string& method) { _chestOpen->Execute(tier, method); }

void GameAnalytics::SendQuestCompleteEvent(const std::string& questId, Data::AnalyticsQuestType type,
                                           const std::string& goalName) {
    _questComplete->Execute(questId, type, goalName);
}

void GameAnalytics::SendQuestStartEvent(const std::string& questId, Data::AnalyticsQuestType type,
                                        const std::string& goalName) {
    _questStart->Execute(questId, type, goalName);
}

void GameAnalytics::SendMissionCompleteEvent(const std::string& questId, Data::AnalyticsQuestType questType,
                                             const std::string& goalName, int32_t startMissionTime) {
    _missionComplete->Execute(questId, questType, goalName, startMissionTime);
}

}  // namespace Analytics::Services
