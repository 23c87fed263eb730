#include "Infrastructure/Composition/GameScenes.h"

#include "Game/Background/View/StarFieldTemplates.h"
#include "Game/Blocks/Pools/BlockPoolInstaller.h"
#include "Game/Common/Physics/RunPhysicsInstaller.h"
#include "Game/Planet/Installers/PlanetsDataBaseInstaller.h"
#include "Game/Planet/View/PlanetViewTemplates.h"
#include "Infrastructure/Composition/GameTemplates.h"
#include "Infrastructure/Installers/AdsBootstrapInstaller.h"
#include "Infrastructure/Installers/AdsServiceInstaller.h"
#include "Infrastructure/Installers/AppInstaller.h"
#include "Infrastructure/Installers/ConfigsInstaller.h"
#include "Infrastructure/Installers/GlobalCancellationTokenInstaller.h"
#include "Infrastructure/Installers/LoadingSceneInstaller.h"
#include "Infrastructure/Installers/LobbySceneInstaller.h"
#include "Infrastructure/Installers/MainSceneInstaller.h"
#include "Infrastructure/Installers/SaveSystemInstaller.h"
#include "Infrastructure/Installers/SceneTransitionInstaller.h"
#include "Infrastructure/Installers/TimeServiceInstaller.h"
#include "Infrastructure/Installers/WindowsServiceInstaller.h"
#include "Infrastructure/Scenes.h"
#include "Loading/View/LoadingSceneView.h"
#include "Meta/Modules/Installers/ModulesInstaller.h"
#include "Meta/StartData/Installers/MetaStartDataInstaller.h"
#include "Meta/Talents/Installers/TalentsInstaller.h"
#include "RateUs/Installers/RateUsInstaller.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "UI/IconsConverter/Installers/IconsTextInstaller.h"
#include "packages/consent/Attribution/GdprAttributionInstaller.h"
#include "packages/consent/Gdpr/GdprModuleInstaller.h"
#include "packages/vibration/VibrationControllerInstaller.h"
#include "platform/di/Container.h"
#include "platform/sdk/Attribution/StandInAttributionSdk.h"
#include "platform/sdk/Consent/StandInConsentPlatform.h"
#include "platform/sdk/Haptics/StandInHaptics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/EventSystem.h"

namespace Infrastructure::Composition {

using namespace Installers;

void InstallApplication(di::Container& container,
                        const SaveSystem::SerializerSettingsProvider::TypeRegistration& savedTypes) {
    // Before any binding: installers and the first resolves copy templates.
    GameTemplates::Register();
    container.Install<AppInstaller>();
    container.Install<SaveSystemInstaller>(savedTypes);
    container.Install<TimeServiceInstaller>();
    container.Install<ConfigsInstaller>();
    // Inline currency and resource icons in texts (the talents window's prices).
    container.Install<UI::IconsConverter::Installers::IconsTextInstaller>(
        std::make_shared<UI::IconsConverter::Configs::IconsTextConfig>(
            UI::IconsConverter::Configs::IconsTextConfig::Load()));
    container.Install<Game::Planet::Installers::PlanetsDataBaseInstaller>();
    container.Install<Meta::StartData::Installers::MetaStartDataInstaller>();
    container.Install<SceneTransitionInstaller>();
    container.Install<GlobalCancellationTokenInstaller>();
    // Before the block pools: their colliders live in this world.
    container.Install<Game::Common::Physics::RunPhysicsInstaller>();
    Game::Planet::View::PlanetViewTemplates::Register();
    container.Install<Game::Blocks::Pools::BlockPoolInstaller>(std::vector<std::shared_ptr<engine::Prefab>>{
        engine::Resources::FindPrefab(Game::Planet::View::PlanetViewTemplates::BlockPath)});
    // Consent, identity and attribution, which start statistics and ads; the desktop has
    // stand-ins of the consent platform and of the attribution SDK.
    container.Bind<sdk::IConsentPlatform>().To<sdk::StandInConsentPlatform>().AsSingle();
    container.Bind<sdk::IAttributionSdk>().To<sdk::StandInAttributionSdk>().AsSingle();
    container.Install<UCM::Gdpr::GdprModuleInstaller>(
        std::make_shared<UCM::Gdpr::GdprModuleConfig>(UCM::Gdpr::GdprModuleConfig::Load()),
        std::make_shared<UCM::UserConsentSettings>(UCM::UserConsentSettings::Load()),
        std::make_shared<UCM::UserConsentLocalization>(UCM::UserConsentLocalization::Load()));
    container.Install<UCM::Attribution::GdprAttributionInstaller>(
        std::make_shared<UCM::Attribution::AttributionConfig>(UCM::Attribution::AttributionConfig::Load()));
    // The desktop's haptics record what a phone would play (and rumble a controller).
    container.Bind<sdk::IHaptics>().To<sdk::StandInHaptics>().AsSingle();
    container.Install<Vibration::VibrationControllerInstaller>(
        std::make_shared<Vibration::VibrationControllerSettings>(Vibration::VibrationControllerSettings::Load()));
    // Started by the consent step, stopped by the bootstrap object at the end.
    container.Install<AdsServiceInstaller>();
    container.Install<AdsBootstrapInstaller>();
    // Read while composing, not in the frame the first scene using them activates in.
    Meta::Talents::Installers::TalentsInstaller::KeepShippedTree();
    Meta::Modules::Installers::ModulesInstaller::KeepShippedConfigs();
    container.Install<RateUs::Installers::RateUsInstaller>(
        std::make_shared<RateUs::Configs::RateUsConfig>(RateUs::Configs::RateUsConfig::Load()));
}

namespace {

// Every scene also gets a window system and a cancellation service of its own: its
// windows and pools go away with it.
template <class TSceneInstaller>
void InstallScene(di::Container& container) {
    container.Install<WindowsServiceInstaller>();
    container.Install<TSceneInstaller>();
    container.Install<GlobalCancellationTokenInstaller>();
}

// The lobby and the run take touches on their windows.
void BuildTouchScene(engine::Scene&) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
}

// The run also has its star field behind the planet.
void BuildRunScene(engine::Scene& scene) {
    BuildTouchScene(scene);
    Game::Background::View::StarFieldTemplates::CreateStarField();
}

}  // namespace

std::vector<SceneDefinition> GameScenes() {
    return {
        {Scenes::Loading, Scenes::LoadingIndex, &InstallScene<LoadingSceneInstaller>,
         &Loading::View::LoadingSceneView::Build},
        {Scenes::Lobby, Scenes::LobbyIndex, &InstallScene<LobbySceneInstaller>, &BuildTouchScene},
        {Scenes::Game, Scenes::GameIndex, &InstallScene<MainSceneInstaller>, &BuildRunScene},
    };
}

}  // namespace Infrastructure::Composition
