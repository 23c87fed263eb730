/*
 * Shows one planet and turns clicks on its buttons into events that carry the current planet's id.
 * OnEnable subscribes and records each button with its listener id, and OnDisable unsubscribes
 * from that record. The two must alternate: a second OnEnable in a row would raise each event
 * twice per click.
 */
#include "Meta/Lobby/View/PlanetSwitchWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"

namespace Meta::Lobby::View {

void PlanetSwitchWidget::SetPlanetData(const std::string& planetId, const std::string& name, const std::string& icon) {
    _currentPlanetId = planetId;
    if (auto* label = planetNameLabel.Get()) label->SetText(name);
    if (auto* image = planetImage.Get(); image && !icon.empty()) image->SetSprite(engine::SpriteLibrary::Get(icon));
}

void PlanetSwitchWidget::SetSwitchButtonsVisibility(bool visible) {
    for (const auto* handle : {&previousButton, &nextButton})
        if (auto* button = handle->Get()) button->GetGameObject()->SetActive(visible);
}

void PlanetSwitchWidget::Listen(const engine::Handle<engine::ui::Button>& button,
                                core::Event<const std::string&>& event) {
    auto* b = button.Get();
    // A missing button, such as the optional select button, is left out of the record.
    if (!b) return;
    // The id is read at the click, so a planet set after enabling is the one reported.
    const auto id = b->OnClick().AddListener([this, &event] { event.Raise(_currentPlanetId); });
    // The handle is kept, not the pointer, so OnDisable can check that the button still exists.
    _listening.push_back({button, id});
}

void PlanetSwitchWidget::OnEnable() {
    Listen(previousButton, _onPreviousPlanetButton);
    Listen(nextButton, _onNextPlanetButton);
    Listen(selectCurrentPlanetButton, _onSelectCurrentPlanetButton);
}

void PlanetSwitchWidget::OnDisable() {
    for (const auto& listening : _listening)
        if (auto* button = listening.button.Get()) button->OnClick().RemoveListener(listening.id);
    // Emptied so the next disable does not remove old ids again.
    _listening.clear();
}

}  // namespace Meta::Lobby::View
