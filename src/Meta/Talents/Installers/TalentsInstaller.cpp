#include "Meta/Talents/Installers/TalentsInstaller.h"

#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Talents/Configs/TalentTreeData.h"
#include "Meta/Talents/Configs/TalentTreeDataReader.h"
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "Meta/Talents/Services/PlanetTalentsService.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/Services/TalentsStartItemsCatalog.h"
#include "platform/di/Container.h"
#include "platform/engine/KeptPerAssetsRoot.h"

#include <stdexcept>
#include <utility>

namespace Meta::Talents::Installers {

namespace {

// Every scene installing the tree gets a copy of its own, as a fresh read would give it.
const Configs::TalentTreeData& ShippedTree() {
    static engine::KeptPerAssetsRoot<Configs::TalentTreeData> kept;
    return kept.Get([] { return Configs::TalentTreeDataReader::Load(); });
}

}  // namespace

TalentsInstaller::TalentsInstaller() : _treeData(std::make_shared<Configs::TalentTreeData>(ShippedTree())) {}

void TalentsInstaller::KeepShippedTree() {
    try {
        (void)ShippedTree();
    } catch (const std::exception&) {
        // Read again, and reported, when a scene installs the tree.
    }
}

TalentsInstaller::TalentsInstaller(std::shared_ptr<Configs::TalentTreeData> treeData) : _treeData(std::move(treeData)) {
    if (!_treeData) throw std::invalid_argument("TalentsInstaller needs the talent tree");
}

// In this order. A commented line is a binding whose class is not written yet.
void TalentsInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::TalentTreeData>().FromInstance(_treeData);
    container.BindInterfacesAndSelfTo<Services::TalentsService>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::RecipeTalentsService>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::EngineeringTalentsService>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::PlanetTalentsService>().NonLazy();
    // The skip and the window's transmitter need lobby services: SkipTalentsInstaller.
    container.BindInterfacesTo<Services::TalentsStartItemsCatalog>();
}

}  // namespace Meta::Talents::Installers
