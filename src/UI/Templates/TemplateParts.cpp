/*
 * Builds pieces of UI windows in code: rectangles, panels, labels, buttons, a card grid and a drag
 * copy. Nearly everything goes through Child, which creates the object, parents it and sets its
 * rectangle; the other builders add components to the result or adjust its anchors. Nothing is
 * stored between calls, and the returned pointers refer to components or objects that live in the
 * scene under the given parent.
 */
#include "UI/Templates/TemplateParts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace UI::Templates {

engine::ui::RectTransform* TemplateParts::Child(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                                engine::Vector2 position, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    auto* rect = engine::ui::RectTransform::Of(go);
    // With both anchors on the same point the rectangle does not stretch, so the size delta is its
    // real size. For anchor {0.5, 1} and size {200, 80} it stays 200 by 80 whatever the parent
    // measures.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::ui::RectTransform* TemplateParts::ScrollingCardGrid(engine::GameObject& parent, engine::Vector2 position,
                                                            engine::Vector2 size, float cardSize,
                                                            engine::Color background) {
    auto* viewport = Child(parent, "Viewport", {0.5f, 0.5f}, position, size);
    Panel(*viewport, background);
    // The mask clips to the graphic on its own object, so the panel has to be added before it;
    // showing that graphic keeps the background visible.
    viewport->GetGameObject()->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(true);
    auto* content = Child(*viewport->GetGameObject(), "Content", {0.5f, 1.f}, {0.f, 0.f}, size);
    // Anchor and pivot both sit on the top edge, so the content grows downwards as rows are added
    // and the first row stays at the top.
    content->SetPivot({0.5f, 1.f});
    auto* grid = content->GetGameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    grid->SetCellSize({cardSize, cardSize});
    grid->SetSpacing({34.f, 34.f});
    grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // The width is not fitted to the cards, so the caller picks a size that holds a full row. With
    // cards of 150, five cells and four gaps take 5 * 150 + 4 * 34 = 886 units, before padding.
    grid->SetConstraintCount(5);
    grid->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    grid->SetPadding({20, 20, 24, 24});
    // The height follows the rows, which gives the scroll its range: twelve cards of 150 make
    // three rows, 3 * 150 + 2 * 34 = 518 units plus padding.
    content->GetGameObject()->AddComponent<engine::ui::ContentSizeFitter>()->SetVerticalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    return content;
}

engine::ui::RectTransform* TemplateParts::Fill(engine::GameObject& parent, const char* name) {
    // A zero size delta means "no larger than the anchors' span", so moving the upper anchor to
    // the far corner makes the child exactly as large as its parent.
    auto* rect = Child(parent, name, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    return rect;
}

engine::ui::Image* TemplateParts::Panel(engine::ui::RectTransform& rect, engine::Color color) {
    auto* image = rect.GetGameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(color);
    return image;
}

engine::ui::Text* TemplateParts::Label(engine::GameObject& parent, const char* name, engine::Vector2 size, int fontSize,
                                       const std::string& text, engine::Color color) {
    auto* label =
        Child(parent, name, {0.5f, 0.5f}, {0.f, 0.f}, size)->GetGameObject()->AddComponent<engine::ui::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetText(text);
    label->SetRaycastTarget(false);
    return label;
}

engine::ui::Text* TemplateParts::LabelAt(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                         engine::Vector2 size, int fontSize, const std::string& text,
                                         engine::Color color) {
    auto* label = Label(parent, name, size, fontSize, text, color);
    // Label puts the text at the centre, so this position replaces a zero offset and is measured
    // from there.
    engine::ui::RectTransform::Of(label->GetGameObject())->SetAnchoredPosition(position);
    return label;
}

// The copy under the finger sits in canvas units from the bottom-left corner.
engine::GameObject* TemplateParts::DragCopy(engine::GameObject& root, const char* path) {
    auto* layer = Fill(root, "DragLayer");
    auto* copy = engine::Object::Instantiate(*engine::Resources::Load<engine::Prefab>(path));
    copy->GetTransform()->SetParent(layer->GetTransform(), false);
    auto* rect = engine::ui::RectTransform::Of(copy);
    // The layer covers the whole root, so its corner is the root's corner, and an anchored
    // position of {300, 200} puts the copy's pivot 300 right and 200 up from it.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({0.f, 0.f});
    // A copy that caught touches would sit between the finger and the drop target. A prefab
    // without an image on its top object is accepted.
    if (auto* hit = copy->GetComponent<engine::ui::Image>()) hit->SetRaycastTarget(false);
    copy->SetActive(false);
    return copy;
}

engine::ui::Button* TemplateParts::Button(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                          engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                          const std::string& label, int fontSize) {
    auto* rect = Child(parent, name, anchor, position, size);
    // This image is the button's touch area, since the label on top of it ignores touches.
    Panel(*rect, color);
    auto* button = rect->GetGameObject()->AddComponent<engine::ui::Button>();
    Label(*rect->GetGameObject(), "Label", size, fontSize, label);
    return button;
}

}  // namespace UI::Templates
