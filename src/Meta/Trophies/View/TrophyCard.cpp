/*
 * Shows one trophy and turns a tap on its button into an event that carries the card itself. The
 * id is stored apart from its label, so TrophyId works even without one.
 */
#include "Meta/Trophies/View/TrophyCard.h"

#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

#include <utility>

namespace Meta::Trophies::View {

void TrophyCard::SetId(const std::string& trophyId) {
    _trophyId = trophyId;
    if (auto* label = id.Get()) label->SetText("ID: " + trophyId);
}

void TrophyCard::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* image = icon.Get()) image->SetSprite(std::move(sprite));
}

void TrophyCard::SetContent(const std::string& text) {
    if (auto* label = content.Get()) label->SetText(text);
}

void TrophyCard::SetParent(engine::ui::RectTransform* parent) {
    GetTransform()->SetParent(parent ? parent->GetTransform() : nullptr, false);
}

void TrophyCard::Start() {
    if (auto* button = collectButton.Get())
        _click = button->OnClick().AddListener([this] { _onCollectRequest.Raise(*this); });
}

void TrophyCard::OnDestroy() {
    // The listener captures this, so it must be removed before the card is gone. _click is empty
    // if Start found no button.
    if (auto* button = collectButton.Get(); button && _click) button->OnClick().RemoveListener(*_click);
    _click.reset();
}

}  // namespace Meta::Trophies::View
