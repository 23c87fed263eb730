/*
 * Assembles the map's templates in code and registers a builder function for each resource path.
 * Each builder receives a root object, adds children and components to it, and fills the view's
 * handles, which the views later use to reach their parts. The planet template is the most
 * involved: its object hierarchy decides which parts inherit the planet's scale, and its strip
 * gets one prepared layout per icon count.
 */
#include "Meta/GlobalMap/View/GlobalMapTemplates.h"

#include "Ecs/Utils/LayerConstants.h"
#include "Meta/GlobalMap/View/GlobalMapBoundariesView.h"
#include "Meta/GlobalMap/View/GlobalMapCamera.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetResourcesHandler.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetResourcesView.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/GlobalMap/View/GlobalMapUiCamera.h"
#include "Meta/GlobalMap/View/GlobalMapView.h"
#include "UI/Components/DrawableBoundaries.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"

#include <string>

namespace Meta::GlobalMap::View {

namespace {

using Layers = ::Ecs::Utils::LayerConstants;

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 at = {}) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    return go;
}

engine::SpriteRenderer* Sprite(engine::GameObject& go, const char* sprite, int order) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::SpriteLibrary::Get(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// World sizes of the strip: icons are IconSize wide, laid 1.1 icon widths apart, with a
// line of LineLength on each side. Line ends are placed for a planet of scale 2.4.
constexpr float IconSize = 0.9f;
// Counted in icon widths, not world units: the slots lie under ResourcesRoot, whose scale brings
// one unit to IconSize in the world.
constexpr float IconSpacing = 1.1f;
constexpr float LineLength = 1.f;
constexpr float LineThickness = 0.03f;
// UpdateResources does not adjust the line offsets to the planet's scale, so they are worked out
// for this one.
constexpr float TypicalRootScale = 2.4f;

}  // namespace

void GlobalMapTemplates::Register() {
    engine::Resources::RegisterPrefab(GlobalMapViewPath, &GlobalMapTemplates::BuildGlobalMapView);
    engine::Resources::RegisterPrefab(PlanetViewPath, &GlobalMapTemplates::BuildPlanetView);
    engine::Resources::RegisterPrefab(BoundariesPath, &GlobalMapTemplates::BuildBoundaries);
    engine::Resources::RegisterPrefab(CameraPath, &GlobalMapTemplates::BuildCamera);
    engine::Resources::RegisterPrefab(UiCameraPath, &GlobalMapTemplates::BuildUiCamera);
}

void GlobalMapTemplates::BuildGlobalMapView(engine::GameObject& root) {
    auto* view = root.AddComponent<GlobalMapView>();
    view->rootTransform = Child(root, "Planets")->GetTransform();
    auto* plane = Child(root, "RaycastPlane");
    plane->SetLayer(Layers::GLOBAL_MAP_PLANE_INDEX);
    // A collider size set later is multiplied by this scale, so a box 10 wide covers 40 units of
    // the map. Depth keeps the factor 1.
    plane->GetTransform()->SetLocalScale({RaycastPlaneScale, RaycastPlaneScale, 1.f});
    auto* collider = plane->AddComponent<engine::BoxCollider>();
    collider->SetSize({1.f, 1.f, 0.f});
    view->raycastPlane = collider;
}

void GlobalMapTemplates::BuildPlanetView(engine::GameObject& root) {
    auto* view = root.AddComponent<GlobalMapPlanetView>();
    // The position lives on the root and the planet's scale on PlanetRoot below it, so the two can
    // change independently.
    view->planetTransform = root.GetTransform();

    auto* planetRoot = Child(root, "PlanetRoot");
    planetRoot->SetLayer(Layers::GLOBAL_MAP_ELEMENT_INDEX);
    view->planetRootTransform = planetRoot->GetTransform();
    auto* collider = planetRoot->AddComponent<engine::BoxCollider>();
    // Sitting on PlanetRoot, the box scales with the planet: at root scale 2.4 it is 4.8 units
    // wide, like the sprite.
    collider->SetSize({2.f, 2.f, 0.2f});  // the planet sprites are 2 units across
    view->boxCollider = collider;
    auto* sprite = Child(*planetRoot, "Sprite")->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(1);  // the planet's own sprite comes with its set-up
    view->spriteRenderer = sprite;
    auto* locked = Child(*planetRoot, "Locked");
    view->lockedRenderer = Sprite(*locked, "global_map/locked_planet", 1);
    view->lockedPlanetRoot = locked;
    // Starts in the unlocked look, with the sprite object active; UpdateIsLocked swaps the two.
    locked->SetActive(false);

    // The offset is in planet units, below the sprite's lower edge at -1, so the strip moves down
    // as the planet grows: at scale 2.4 it sits 3.12 units under the centre.
    auto* strip = Child(*planetRoot, "Resources", {0.f, -1.3f, 0.f});
    auto* resources = strip->AddComponent<GlobalMapPlanetResourcesView>();
    // UpdateResources divides this by the root scale, so ResourcesRoot gets 0.9 / 2.4 = 0.375 on a
    // planet of scale 2.4 and an icon unit stays 0.9 in the world.
    resources->baseSize = IconSize;
    view->resourcesView = resources;
    auto* left = Child(*strip, "LeftLineRoot");
    auto* right = Child(*strip, "RightLineRoot");
    resources->leftLineRoot = left->GetTransform();
    resources->rightLineRoot = right->GetTransform();
    // Each line and its start size are added together, because UpdateResources pairs the two lists
    // by index. The lines take sorting order 2, between the planet's 1 and the icons' 3.
    for (auto* side : {left, right}) {
        resources->lines.emplace_back(Sprite(*Child(*side, "Line"), "global_map/line", 2));
        resources->startLineSizes.push_back({LineLength, LineThickness});
    }
    auto* icons = Child(*strip, "ResourcesRoot");
    resources->resourcesRoot = icons->GetTransform();
    // One handler per icon count, since a handler is chosen by an exact match. Raising
    // MaxStripIcons adds the layouts for longer strips.
    for (int count = 1; count <= MaxStripIcons; ++count) {
        auto* handlerObject = Child(*icons, "Handler" + std::to_string(count));
        auto* handler = handlerObject->AddComponent<GlobalMapPlanetResourcesHandler>();
        for (int i = 0; i < count; ++i) {
            // Centres the row on zero: three icons stand at -1.1, 0 and 1.1, two at -0.55 and
            // 0.55.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * IconSpacing;
            auto* icon = Child(*handlerObject, "Icon" + std::to_string(i), {x, 0.f, 0.f});
            auto* renderer = icon->AddComponent<engine::SpriteRenderer>();
            renderer->SetSortingOrder(3);
            icon->AddComponent<GlobalMapPlanetResourceView>()->spriteRenderer = renderer;
        }
        // Has to come after the icons are added, as it collects them from the children; run
        // earlier it would leave the handler with a count of zero.
        handler->Reset();
        // World distance from the strip's centre to a line root: half the icon row, a gap of 0.1
        // and half a line. For two icons that is 0.99 + 0.1 + 0.5 = 1.59.
        const float reach = static_cast<float>(count) * IconSpacing * IconSize * 0.5f + 0.1f + LineLength * 0.5f;
        // The line roots inherit the planet's scale, so the distance is divided by the typical
        // one: 1.59 / 2.4 = 0.6625. On a larger planet the lines stand farther out, on a smaller
        // one closer in.
        handler->leftLineDeltaXPosition = -reach / TypicalRootScale;
        handler->rightLineDeltaXPosition = reach / TypicalRootScale;
        resources->handlers.emplace_back(handler);
    }
}

void GlobalMapTemplates::BuildBoundaries(engine::GameObject& root) {
    auto* view = root.AddComponent<GlobalMapBoundariesView>();
    auto* drawable = root.AddComponent<UI::Components::DrawableBoundaries>();
    // The drawable part and the view share the root's transform, so both refer to the same box
    // object.
    drawable->boundariesTransform = root.GetTransform();
    view->_boundariesTransform = root.GetTransform();
    view->_drawableBoundaries = drawable;
}

void GlobalMapTemplates::BuildCamera(engine::GameObject& root) {
    // The camera is a child set back from the map plane, and cameraTransform points to this child.
    // Whatever moves it has to keep its z, or the distance to the plane changes.
    auto* cameraObject = Child(root, "Camera", {0.f, 0.f, -CameraDistance});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(18.f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(100.f);
    camera->SetBackgroundColor(engine::Color::FromBytes(10, 12, 30));
    // Every layer except the UI one, the exact complement of the UI camera's mask, so no layer is
    // drawn by both cameras.
    camera->SetCullingMask(~(1 << Layers::UI_LAYER_INDEX));
    auto* view = cameraObject->AddComponent<GlobalMapCamera>();
    view->camera = camera;
    view->cameraTransform = cameraObject->GetTransform();
}

void GlobalMapTemplates::BuildUiCamera(engine::GameObject& root) {
    auto* cameraObject = Child(root, "Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetDepth(10.f);  // over the map camera
    // The canvases are drawn on their own; the map is the map camera's alone.
    camera->SetCullingMask(1 << Layers::UI_LAYER_INDEX);
    auto* view = cameraObject->AddComponent<GlobalMapUiCamera>();
    view->Reset();
    view->cameraTransform = cameraObject->GetTransform();
}

}  // namespace Meta::GlobalMap::View
