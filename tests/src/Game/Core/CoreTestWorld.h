/*
 * Builds a small but complete level around one core, so that tests can hit it and follow the
 * outcome frame by frame. The constructor registers the block config, creates the ship, core, HUD,
 * level and input entities, and creates the damage system last, when everything it uses exists.
 * Hit() then runs that system once, while time moves forward only when a test steps the loop.
 * Recording classes take the place of the haptics device and of the core's own view, and small
 * accessors read the results from components and from the flash material.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Configs/CoreStagesConfig.h"
#include "Game/Blocks/Ecs/Components/BlockDurabilityLevel.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/Ecs/Components/CoreStage.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/IDamageable.h"
#include "Game/Core/Ecs/Systems/CoreDamageSystem.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Damage/Ecs/Components/DamageableComponent.h"
#include "Game/Damage/Ecs/Components/DestroyBlockRequest.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Input/Ecs/Components/EnableInput.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/LevelCompletion/Ecs/Components/LevelInProgressComponent.h"
#include "Game/LevelCompletion/Ecs/Components/LevelState.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/ScreenEffects/Services/ScreenEffectsMediator.h"
#include "Game/ScreenEffects/View/FlashScreenEffect.h"
#include "Game/ScreenEffects/View/MoveCoreResourceEffect.h"
#include "Game/Vibrations/Configs/VibrationConfig.h"
#include "packages/vibration/IVibrationController.h"
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/src/Game/Cargo/CargoTestWorld.h"
#include "tests/support/FrameLoop.h"

namespace CoreTests {

// Counts continuous haptics and ignores the preset ones, so `plays` does not change for calls to
// Haptic().
class RecordingHaptics final : public Vibration::IVibrationController {
public:
    int plays = 0;
    void Initialize() override {}
    void Haptic(sdk::HapticPreset) override {}
    void SetVibrationState(bool) override {}
    // Reports vibration as switched on, so that no caller has a reason to hold its request back.
    bool IsVibrationEnabled() const override { return true; }
    void ContinuousHaptic(float, float, float) override { ++plays; }
};

/// The core's view as the damage system sees it.
struct RecordingCore final : Game::Blocks::View::IDamageable {
    std::vector<std::pair<float, int>> damages;  // (health fraction, stage)
    void Damage(float hpPart, int stageIndex) override { damages.emplace_back(hpPart, stageIndex); }
};

// Frames, tasks and tweens first, so the engine is there before any object.
struct WithLoop {
    // As the first base of CoreTestWorld, the loop is also destroyed last, so it still exists
    // while that world's members and its other base are torn down.
    Tests::FrameLoop loop;
};

/// Health fractions with exact binary values: stage 0 covers 0.75..1, stage 1 covers
/// 0.25..0.5 and stage 2 covers 0..0.125; between them the nearest window counts.
inline std::vector<Game::Blocks::Configs::CoreStage> GappedStages() {
    std::vector<Game::Blocks::Configs::CoreStage> stages(3);
    // The targets are given as health lost, not health left: {0, 0.25} lost means 0.75..1 left,
    // and {0.875, 1} lost means 0..0.125 left.
    stages[0].healthTarget = {0.f, 0.25f};
    stages[1].healthTarget = {0.5f, 0.75f};
    stages[2].healthTarget = {0.875f, 1.f};
    // With the same factor for all stages, the core's final scale tells how many stage animations
    // ran: 0.5 after one, 0.125 after three.
    for (auto& stage : stages) stage.scaleFactor = 0.5f;
    return stages;
}

/// A level in progress with a ship, a core of 64 health on planet "planet_1", and the
/// HUD's flash and flying-resource effects registered with the mediator.
struct CoreTestWorld : WithLoop, CargoTests::CargoTestWorld {
    static constexpr int CoreId = 100;
    static constexpr float CoreHealth = 64.f;

    engine::Physics2D physics{{0.f, 0.f}};
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<Game::Vibrations::Services::VibrationEcsWrapper> vibration =
        std::make_shared<Game::Vibrations::Services::VibrationEcsWrapper>(haptics);
    std::shared_ptr<Game::FX::VfxFactory> vfx = std::make_shared<Game::FX::VfxFactory>();
    std::shared_ptr<Game::ScreenEffects::Services::ScreenEffectsMediator> mediator =
        std::make_shared<Game::ScreenEffects::Services::ScreenEffectsMediator>();
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> recorded =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Game::LevelCompletion::Controllers::CompleteLevelController> controller;
    std::shared_ptr<Game::Blocks::Configs::BlockConfig> coreConfig =
        std::make_shared<Game::Blocks::Configs::BlockConfig>();
    RecordingCore coreView;
    // These pointers refer to components on objects made by engine::GameObject::Create; this
    // struct does not delete them. They stay null until the constructor's Add functions fill them.
    Game::Blocks::View::BlockPart* corePart = nullptr;
    Game::Player::View::PlayerView* shipView = nullptr;
    Game::ScreenEffects::View::FlashScreenEffect* flash = nullptr;
    Game::ScreenEffects::View::MoveCoreResourceEffect* move = nullptr;
    ecs::Entity core = ecs::NullEntity;
    ecs::Entity level = ecs::NullEntity;
    ecs::Entity input = ecs::NullEntity;
    // Held by pointer because the system can be created only at the end of the constructor. As the
    // last member it is destroyed first, before the services that were passed to it.
    std::unique_ptr<Game::Core::Ecs::Systems::CoreDamageSystem> system;

    explicit CoreTestWorld(std::vector<Game::Blocks::Configs::CoreStage> stages = GappedStages()) {
        auto planet = std::make_shared<Game::Planet::Configs::PlanetConfig>();
        // Tests complete a planet under this same id to get the flow without the flight.
        planet->id = "planet_1";
        controller = std::make_shared<Game::LevelCompletion::Controllers::CompleteLevelController>(
            profile, std::vector<std::shared_ptr<Meta::Modules::Services::IModulesService>>{},
            std::make_shared<Game::Planet::Configs::PlanetsDataBase>(
                std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>>{planet}),
            wallet, trophies, commands, std::make_shared<Analytics::Services::GameAnalytics>(profile, recorded));

        auto stagesConfig = std::make_shared<Game::Blocks::Configs::CoreStagesConfig>();
        stagesConfig->stages = std::move(stages);
        coreConfig->id = CoreId;
        coreConfig->coreStageConfig = stagesConfig;
        coreConfig->vibrationConfig = std::make_shared<Game::Vibrations::Configs::VibrationConfig>();
        blockConfigs->configs.push_back(coreConfig);
        // Has to come after the core's config is pushed, and before `blocks` is passed to the
        // damage system below.
        Blocks();

        AddShip();
        AddCore();
        AddHud();
        level = Aspect().LevelState.NewEntity();
        // The damage system acts on the core only while a level is in progress, so without this
        // component hits would have no effect.
        Aspect().LevelInProgress.Add(level);
        input = Aspect().Movement.NewEntity();
        Aspect().EnableInput.Add(input);

        system = std::make_unique<Game::Core::Ecs::Systems::CoreDamageSystem>(Aspect(), blocks, *vfx, *mediator,
                                                                              *vibration, *profile, *controller);
    }
    // A test may finish while the destruction flow is still running, for example right after a hit
    // of 64. Disposing the controller ends that flow before the members it works with are
    // destroyed.
    ~CoreTestWorld() { controller->Dispose(); }

    /// One damaging frame of the core.
    void Hit(float damage) {
        // The value is set, not added up, so damage left on the core by an earlier hit is
        // replaced. No frame is stepped here; tweens and the flow wait for the test to step the
        // loop.
        Aspect().Damage.Ensure(core).Value = damage;
        system->Run();
    }
    float Health() { return Aspect().Health.Get(core).Current; }
    int CurrentStage() { return Aspect().CoreStage.Get(core).CurrentStage; }
    bool DestructionRequested() { return Aspect().DestroyBlockRequest.Has(core); }
    float Alpha() const { return flash->FlashScreenMaterial()->GetFloat("_Alpha"); }
    float Radius() const { return flash->FlashScreenMaterial()->GetFloat("_Radius"); }
    bool FlightShown() const { return move->GetGameObject()->ActiveSelf(); }

private:
    void AddShip() {
        auto* go = engine::GameObject::Create("ship");
        shipView = go->AddComponent<Game::Player::View::PlayerView>();
        // The ship needs a real body, because the destruction flow is expected to turn it static.
        shipView->rb = physics.CreateBody({});
        // The ship entity and its Player component come from the base world, so the view is just
        // filled in here.
        Aspect().Player.Get(ship).View = shipView;
    }

    void AddCore() {
        auto* go = engine::GameObject::Create("core");
        corePart = go->AddComponent<Game::Blocks::View::BlockPart>();
        // Without a collider there would be nothing for the destruction flow to disable.
        corePart->AttachCollider(physics);
        core = Aspect().BlockId.NewEntity();
        // The id has to equal the one in coreConfig, since it is what ties this entity to its
        // stages and vibration config.
        Aspect().BlockId.Get(core).ID = CoreId;
        Aspect().Block.Add(core).Reference = corePart;
        Aspect().BlockDurabilityLevel.Add(core);
        // Both health values start at 64, so the first hit is measured from a fraction of 1.
        Aspect().Health.Add(core) = {CoreHealth, CoreHealth};
        // Points at a member of this world, so it is valid only as long as the world lives; the
        // unique_ptr member already rules out copying it.
        Aspect().Damageable.Add(core).Damageable = &coreView;
        Aspect().CoreTag.Add(core);
        // -1 stands for no stage yet. Starting at 0 would hide the change to stage 0, and its
        // animation would not be triggered on the first hit.
        Aspect().CoreStage.Add(core).CurrentStage = -1;
    }

    // The two effects as the game window carries them, on an overlay canvas.
    void AddHud() {
        auto* hud = engine::GameObject::Create("hud");
        hud->AddComponent<engine::ui::Canvas>();

        auto* flashObject = engine::GameObject::Create("flash");
        flashObject->GetTransform()->SetParent(hud->GetTransform(), false);
        auto* image = flashObject->AddComponent<engine::ui::Image>();
        image->SetMaterial(std::make_shared<engine::Material>(nullptr));
        // The image starts disabled because tests take the moment it becomes enabled as the start
        // of the flash.
        image->SetEnabled(false);
        flash = flashObject->AddComponent<Game::ScreenEffects::View::FlashScreenEffect>();
        // The effect takes its material from the image, so the material has to be set on the image
        // first. Alpha() and Radius() read it through the effect.
        flash->flashScreenMaterial = image->GetMaterial();
        flash->flashImage = image;

        auto* moveObject = engine::GameObject::Create("move");
        moveObject->GetTransform()->SetParent(hud->GetTransform(), false);
        auto* container = engine::ui::RectTransform::Of(moveObject);
        // Anchors from 0 to 1 with no size delta stretch the container over its whole parent.
        container->SetAnchorMin({0.f, 0.f});
        container->SetAnchorMax({1.f, 1.f});
        container->SetSizeDelta({0.f, 0.f});
        auto* iconObject = engine::GameObject::Create("icon");
        iconObject->GetTransform()->SetParent(moveObject->GetTransform(), false);
        move = moveObject->AddComponent<Game::ScreenEffects::View::MoveCoreResourceEffect>();
        move->resourceIcon = iconObject->AddComponent<engine::ui::Image>();
        move->hudTarget = hud->GetTransform();
        move->containerTransform = container;
        // The flight starts hidden, so the first time FlightShown() returns true marks the flight
        // itself.
        move->Deactivate();

        // Registered last, once both effects have all their references, so the mediator is not
        // handed a half-built one.
        mediator->SetEffectReference(flash);
        mediator->SetMoveResourceEffect(move);
    }
};

}  // namespace CoreTests
