/*
 * Binds the quest and mission services to the container, along with the two authored tables they
 * read. Both tables come from holders kept per assets root, unless the caller hands in its own
 * missions config, and are bound as shared instances so that consumers see the same object. The
 * plain services are bound first; the mission listeners and then the hub follow as NonLazy, and
 * that order matters.
 */
#include "Meta/Quests/Installers/QuestsInstaller.h"

#include "Analytics/Services/IGameAnalytics.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabaseReader.h"
#include "Meta/Missions/Factories/MissionViewsDataFactory.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/TemporaryMissionsLauncher.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Configs/MissionsConfigReader.h"
#include "Meta/Quests/Services/QuestBlockerComparer.h"
#include "Meta/Quests/Services/QuestDataFactory.h"
#include "Meta/Quests/Services/QuestProgressService.h"
#include "Meta/Quests/Services/QuestRewardService.h"
#include "Meta/Quests/Services/QuestTypeToGoalComparer.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Quests/Validators/QuestTargetValidatorFactory.h"
#include "platform/di/Container.h"
#include "platform/engine/KeptPerAssetsRoot.h"

#include <stdexcept>
#include <utility>

namespace Meta::Quests::Installers {

namespace {

// The holder is a function-local static, so nothing is read until the first installer asks, and
// later installers reuse the result instead of parsing the config again.
const Configs::MissionsConfig& ShippedMissions() {
    static engine::KeptPerAssetsRoot<Configs::MissionsConfig> kept;
    return kept.Get([] { return Configs::MissionsConfigReader::Load(); });
}

const IdleResourceMining::Configs::IdleResourceMiningDatabase& ShippedIdleMining() {
    static engine::KeptPerAssetsRoot<IdleResourceMining::Configs::IdleResourceMiningDatabase> kept;
    return kept.Get([] { return IdleResourceMining::Configs::IdleResourceMiningDatabaseReader::Load(); });
}

}  // namespace

// Copies the kept config into an instance of this installer's own, so replacing a member of the
// bound config leaves the kept one as it was. What the config holds through shared pointers is
// still shared between the copies.
QuestsInstaller::QuestsInstaller() : _missionsConfig(std::make_shared<Configs::MissionsConfig>(ShippedMissions())) {}

QuestsInstaller::QuestsInstaller(std::shared_ptr<Configs::MissionsConfig> missionsConfig)
    : _missionsConfig(std::move(missionsConfig)) {
    // Tests the member, because the parameter has been moved from by now. Failing here names the
    // cause before any binding is made.
    if (!_missionsConfig) throw std::invalid_argument("QuestsInstaller needs the missions config");
}

// In this order. A commented line is a binding whose class is not written yet.
void QuestsInstaller::InstallBindings(di::Container& container) {
    // The same pointer the installer holds, so a caller that passed its own config and kept a
    // reference shares it with QuestDataFactory and the other consumers.
    container.Bind<Configs::MissionsConfig>().FromInstance(_missionsConfig);
    // Quest targets and blockers read the planets' idle-mining levels outside the lobby too.
    container.Bind<IdleResourceMining::Configs::IdleResourceMiningDatabase>().FromInstance(
        std::make_shared<IdleResourceMining::Configs::IdleResourceMiningDatabase>(ShippedIdleMining()));
    // These bindings up to the reward service are not NonLazy: they are helpers that take no part
    // in listening and need to exist only once something asks for them.
    container.BindInterfacesAndSelfTo<Services::QuestTypeToGoalComparer>();
    container.BindInterfacesAndSelfTo<Services::QuestBlockerComparer>();
    container.BindInterfacesAndSelfTo<Services::QuestDataFactory>();
    container.BindInterfacesAndSelfTo<Validators::QuestTargetValidatorFactory>();
    container.BindInterfacesAndSelfTo<Services::QuestProgressService>();
    // Grants through the lobby's receiver for what only a scene holds (chests, shuttles ...).
    container.BindInterfacesAndSelfTo<Services::QuestRewardService>();
    // NonLazy from here on, because these must exist even if nothing asks for them; a listener not
    // yet created would miss what the hub reports.
    container.BindInterfacesAndSelfTo<Missions::Factories::MissionViewsDataFactory>().NonLazy();
    container.BindInterfacesAndSelfTo<Missions::Services::TemporaryMissionsService>().NonLazy();
    container.BindInterfacesAndSelfTo<Missions::Services::TemporaryMissionsLauncher>().NonLazy();
    container.BindInterfacesAndSelfTo<Missions::Services::BaseMissionsService>().NonLazy();
    // Last: its initialisation reports the start's session to the listeners above.
    container.BindInterfacesAndSelfTo<Services::QuestsWrapper>().NonLazy();
}

}  // namespace Meta::Quests::Installers
