/*
 * Builds the trophy card's object tree: a panel with the icon, the id and reward labels, and the
 * collect button. Build also stores each part in the TrophyCard's handles, which is how the card's
 * setters and its click listener find them.
 */
#include "Meta/Trophies/View/TrophyCardTemplate.h"

#include "Meta/Trophies/View/TrophyCard.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Meta::Trophies::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kCard = engine::Color::FromBytes(36, 48, 84);
// kDim and kGold repeat the values in the trophy window's template; change both places to keep
// card and window alike.
const engine::Color kDim = engine::Color::FromBytes(150, 156, 180);
const engine::Color kGold = engine::Color::FromBytes(250, 214, 90);
const engine::Color kCollect = engine::Color::FromBytes(70, 150, 90);

engine::ui::Text* LeftLabel(engine::GameObject& parent, const char* name, engine::Vector2 position,
                            engine::Vector2 size, int font, engine::Color color) {
    // The text starts empty and is filled through TrophyCard's setters.
    auto* label = TemplateParts::LabelAt(parent, name, position, size, font, "", color);
    label->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    return label;
}

}  // namespace

void TrophyCardTemplate::Build(engine::GameObject& root) {
    auto* rect = engine::ui::RectTransform::Of(&root);
    // The window's column takes its width and height from the same constants, so the card and its
    // slot stay equal in size.
    rect->SetSizeDelta({Width, Height});
    TemplateParts::Panel(*rect, kCard);
    auto* card = root.AddComponent<TrophyCard>();

    auto* iconRect = TemplateParts::Child(root, "Icon", {0.f, 0.5f}, {85.f, 0.f}, {130.f, 130.f});
    auto* icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    // The picture is no tap target; only the button collects.
    icon->SetRaycastTarget(false);
    card->icon = icon;
    card->id = LeftLabel(root, "Id", {-70.f, 40.f}, {440.f, 50.f}, 28, kDim);
    card->content = LeftLabel(root, "Content", {-70.f, -22.f}, {440.f, 90.f}, 30, kGold);
    // Wraps a long reward text within the label's 440 width instead of letting it run on towards
    // the button.
    card->content->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    card->collectButton = TemplateParts::Button(root, "CollectButton", {1.f, 0.5f}, {-130.f, 0.f}, {220.f, 110.f},
                                                kCollect, "COLLECT", 36);
}

}  // namespace Meta::Trophies::View
