/*
 * Builds the layered picture of a module in code, either alone or as a card that can be dragged.
 * Both entry points go through BuildView, which creates the layers under a common ViewRoot and
 * hands them to a BaseModuleView on the given object. They differ in the hit image: the static
 * picture passes null, while the card passes its own image and adds the drag components.
 */
#include "Meta/Modules/View/ModuleViewTemplate.h"

#include "Meta/Modules/View/BaseModuleView.h"
#include "Meta/Modules/View/DraggableModuleComponent.h"
#include "Meta/Modules/View/DraggableModuleView.h"
#include "Meta/Modules/View/ModuleLevelView.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Modules::View {

using UI::Templates::TemplateParts;

BaseModuleView* ModuleViewTemplate::BuildView(engine::GameObject& go, engine::ui::Image* hit) {
    auto* viewRoot = TemplateParts::Fill(go, "ViewRoot");
    auto* back = TemplateParts::Panel(*viewRoot, engine::Color::FromBytes(32, 44, 78));
    back->SetRaycastTarget(false);
    auto* outlineRect = TemplateParts::Fill(*viewRoot->GetGameObject(), "Outline");
    auto* outline = TemplateParts::Panel(*outlineRect, engine::Color::FromBytes(255, 208, 96));
    outline->SetRaycastTarget(false);
    // Grows the filled layer by 12: on a 150 card the outline measures 162 and sticks out 6 on
    // each side.
    outlineRect->SetSizeDelta({12.f, 12.f});
    auto* frameRect = TemplateParts::Fill(*viewRoot->GetGameObject(), "LevelFrame");
    auto* frame = TemplateParts::Panel(*frameRect, engine::Color::FromBytes(58, 74, 118));
    frame->SetRaycastTarget(false);
    // Shrunk by 10: on the same card the frame is 140, which leaves a rim of 5 for the layers
    // beneath.
    frameRect->SetSizeDelta({-10.f, -10.f});
    auto* iconRect = TemplateParts::Child(*viewRoot->GetGameObject(), "Icon", {0.5f, 0.5f}, {0.f, 6.f}, {96.f, 96.f});
    auto* icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    icon->SetRaycastTarget(false);
    auto* typeRect = TemplateParts::Child(*viewRoot->GetGameObject(), "Type", {1.f, 1.f}, {-24.f, -24.f}, {40.f, 40.f});
    auto* type = TemplateParts::Panel(*typeRect, engine::Color::White());
    type->SetRaycastTarget(false);
    auto* markerRect = TemplateParts::Fill(*viewRoot->GetGameObject(), "SelectedForMerge");
    TemplateParts::Panel(*markerRect, engine::Color(0.f, 0.f, 0.f, 0.55f))->SetRaycastTarget(false);
    // The merge marker and, further down, the outline start switched off, so a fresh view is
    // neither marked nor outlined.
    markerRect->GetGameObject()->SetActive(false);

    auto* level = frameRect->GetGameObject()->AddComponent<ModuleLevelView>();
    // The level view changes the frame layer, not the outline layer, although its field is called
    // outlineImage.
    level->outlineImage = frame;
    auto* view = go.AddComponent<BaseModuleView>();
    view->viewRoot = viewRoot;
    view->raycastImage = hit;
    view->iconImage = icon;
    view->typeImage = type;
    view->outlineImage = outline;
    view->selectedForMergeRoot = markerRect->GetGameObject();
    view->levelView = level;
    outlineRect->GetGameObject()->SetActive(false);
    return view;
}

BaseModuleView* ModuleViewTemplate::BuildStatic(engine::GameObject& go) {
    // Drawn only: the pointer goes to whatever holds the view (a slot's button).
    return BuildView(go, nullptr);
}

void ModuleViewTemplate::BuildDraggable(engine::GameObject& go) {
    auto* rect = engine::ui::RectTransform::Of(&go);
    rect->SetSizeDelta({CardSize, CardSize});
    // The card's own image takes the pointer; the parts drawn over it do not.
    auto* hit = go.AddComponent<engine::ui::Image>();
    // Nearly invisible: the image is there for hits, and the layers above it supply the picture.
    hit->SetColor(engine::Color(1.f, 1.f, 1.f, 0.01f));
    auto* view = BuildView(go, hit);

    auto* card = go.AddComponent<DraggableModuleView>();
    auto* draggable = go.AddComponent<DraggableModuleComponent>();
    // Card and drag component point at each other, so both must exist before these links are set.
    draggable->baseModuleView = card;
    card->view = view;
    card->draggable = draggable;
    // The tutorials point at and uncover the whole card.
    card->tutorialClick = &go;
    card->tutorialHighlight = &go;
}

}  // namespace Meta::Modules::View
