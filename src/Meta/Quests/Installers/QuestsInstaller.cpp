#include "Meta/Quests/Installers/QuestsInstaller.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Configs/MissionsConfigReader.h"
#include "Meta/Quests/Services/QuestProgressService.h"
#include "Meta/Quests/Services/QuestTypeToGoalComparer.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Quests/Validators/QuestTargetValidatorFactory.h"
#include "platform/di/Container.h"
#include "platform/engine/KeptPerAssetsRoot.h"

#include <stdexcept>
#include <utility>

namespace Meta::Quests::Installers {

namespace {

const Configs::MissionsConfig& ShippedMissions() {
    static engine::KeptPerAssetsRoot<Configs::MissionsConfig> kept;
    return kept.Get([] { return Configs::MissionsConfigReader::Load(); });
}

}  // namespace

QuestsInstaller::QuestsInstaller() : _missionsConfig(std::make_shared<Configs::MissionsConfig>(ShippedMissions())) {}

QuestsInstaller::QuestsInstaller(std::shared_ptr<Configs::MissionsConfig> missionsConfig)
    : _missionsConfig(std::move(missionsConfig)) {
    if (!_missionsConfig) throw std::invalid_argument("QuestsInstaller needs the missions config");
}

// In this order. A commented line is a binding whose class is not written yet.
void QuestsInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::MissionsConfig>().FromInstance(_missionsConfig);
    container.BindInterfacesAndSelfTo<Services::QuestTypeToGoalComparer>();
    // QuestBlockerComparer: interfaces and self
    // QuestDataFactory: interfaces and self
    container.BindInterfacesAndSelfTo<Validators::QuestTargetValidatorFactory>();
    container.BindInterfacesAndSelfTo<Services::QuestProgressService>();
    // QuestRewardService: interfaces and self
    // MissionViewsDataFactory: at start
    // TemporaryMissionsService: at start
    // TemporaryMissionsLauncher: at start
    // BaseMissionsService: at start
    // Last: its initialisation reports the start's session to the listeners above.
    container.BindInterfacesAndSelfTo<Services::QuestsWrapper>().NonLazy();
}

}  // namespace Meta::Quests::Installers
