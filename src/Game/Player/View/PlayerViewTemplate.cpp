/*
 * Builds the ship's object tree in code and registers the builder as a prefab. Build makes
 * MovingRoot, RotationRoot below it and the parts below that, and stores them in PlayerView's
 * handles. The tables list the available looks; choosing one is left to SwitchDrill and
 * SwitchTrail. The body handle `rb` is not set here.
 */
#include "Game/Player/View/PlayerViewTemplate.h"

#include <memory>
#include <string>

#include "Game/Player/View/DrillAnimation.h"
#include "Game/Player/View/PlayerView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"

namespace Game::Player::View {

namespace {

// Number of hull sprites, loaded as "ship/body_0" to "ship/body_5". Raising it needs a sprite for
// each added level.
constexpr int kDroneLevels = 6;

// One look: the id and stage it is matched by, and the name of its sprite.
struct LookEntry {
    const char* id;
    int stage;
    const char* sprite;
};
// Both id and stage must match a row: "gold" with stage 1 shows the second drill, while a pair
// without a row hides them all.
constexpr LookEntry kDrills[] = {{"base", 0, "ship/drill_base"}, {"gold", 1, "ship/drill_gold"}};
constexpr LookEntry kTrails[] = {{"base", 0, "ship/trail_base"}};

// The parent is set first, so `at` is an offset from it.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 at = {}) {
    auto* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    child->GetTransform()->SetLocalPosition(at);
    return child;
}

// Draw order is fixed by the callers: trails 0, hull 1, drills 2, glow 3, so the glow lies over
// the drill.
engine::SpriteRenderer* Sprite(engine::GameObject& go, const std::string& sprite, int order) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::SpriteLibrary::Get(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// Each look gets its own object, because SwitchVisualizations shows and hides whole objects; its
// animation goes with it.
PlayerDrillContainer* Drills(engine::GameObject& parent) {
    auto& root = *Child(parent, "Drill", {0.f, 0.72f, 0.f});
    auto* container = root.AddComponent<PlayerDrillContainer>();
    for (const LookEntry& look : kDrills) {
        auto& go = *Child(root, std::string("Drill ") + look.id + " " + std::to_string(look.stage));
        auto* visualization = go.AddComponent<PlayerDrillVisualization>();
        visualization->ID = look.id;
        visualization->stage = look.stage;
        auto* animation = go.AddComponent<DrillAnimation>();
        // The frames come from the same sprite name as the still image, so one table entry covers
        // both.
        animation->frames = engine::SpriteLibrary::Frames(look.sprite);
        animation->targetSprite = Sprite(go, look.sprite, 2);
        container->drills.push_back(visualization);
    }
    return container;
}

PlayerTrailsContainer* Trails(engine::GameObject& parent) {
    auto& root = *Child(parent, "Trails", {0.f, -0.7f, 0.f});
    auto* container = root.AddComponent<PlayerTrailsContainer>();
    for (const LookEntry& look : kTrails) {
        auto& go = *Child(root, std::string("Trail ") + look.id + " " + std::to_string(look.stage));
        auto* visualization = go.AddComponent<PlayerTrailVisualization>();
        visualization->ID = look.id;
        visualization->stage = look.stage;
        Sprite(go, look.sprite, 0);
        container->trails.push_back(visualization);
    }
    return container;
}

DrillGlow* Glow(engine::GameObject& drill) {
    auto& go = *Child(drill, "DrillGlow", {0.f, 0.1f, 0.f});
    auto* renderer = Sprite(go, "ship/drill_glow", 3);
    // Its own material: the glow's intensity must not leak into every sprite.
    auto material = std::make_shared<engine::Material>(*engine::Material::DefaultSprite());
    material->SetName("DrillGlow");
    // Starts dark, matching the initial intensity of DrillGlow.
    material->SetFloat(DrillGlow::IntensityProperty, 0.f);
    renderer->SetSharedMaterial(std::move(material));
    auto* glow = go.AddComponent<DrillGlow>();
    glow->glowRenderer = renderer;
    return glow;
}

}  // namespace

void PlayerViewTemplate::Register() { engine::Resources::RegisterPrefab(Path, &PlayerViewTemplate::Build); }

void PlayerViewTemplate::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<PlayerView>();
    view->animator = root.AddComponent<engine::Animator>();
    auto& moving = *Child(root, "MovingRoot");
    auto& rotation = *Child(moving, "RotationRoot");
    auto& body = *Child(rotation, "Body");
    // SyncBody moves this transform, and everything visible hangs below it; the root object itself
    // stays put.
    view->movingRoot = moving.GetTransform();
    view->rotationRoot = rotation.GetTransform();
    view->cameraTarget = Child(rotation, "CameraTarget")->GetTransform();
    view->rocketLaunchPoint = Child(rotation, "RocketLaunchPoint", {0.f, 0.4f, 0.f})->GetTransform();
    view->laserPoint = Child(rotation, "LaserPoint", {0.f, 0.9f, 0.f})->GetTransform();

    // Pushed in level order, because SetPlayerLevel uses the level as the index.
    for (int level = 0; level < kDroneLevels; ++level)
        view->playerSprites.push_back(engine::SpriteLibrary::Get("ship/body_" + std::to_string(level)));
    view->bodyRenderer = Sprite(body, "ship/body_0", 1);

    PlayerDrillContainer* drills = Drills(rotation);
    view->playerDrillContainer = drills;
    // The glow hangs on the drill's container object and not on one look, so switching looks does
    // not hide it.
    view->drillGlow = Glow(*drills->GetGameObject());
    view->playerTrailsContainer = Trails(rotation);

    auto* idle = body.AddComponent<IdleAnimation>();
    // Only the hull sprite hovers; drill, trails and attachment points are siblings of Body and
    // keep still.
    idle->target = body.GetTransform();
    // Off until PlayerView::Idle(true) enables it.
    idle->SetEnabled(false);
    view->idleAnimation = idle;
}

}  // namespace Game::Player::View
