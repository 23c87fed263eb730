/*
 * Draws the planet header for one of four looks. Show writes name, colour and picture from the
 * data, then sets the visibility of every part from the look alone, except for the switch buttons,
 * which also depend on the data.
 */
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetViewWidget.h"

namespace Meta::LobbyPlanetPopup::View {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

template <class T>
void SetObjectActive(const engine::Handle<T>& component, bool active) {
    if (auto* c = component.Get()) c->GetGameObject()->SetActive(active);
}

}  // namespace

// "{0} №{1}" with "Mars" and 3 gives "Mars №3". Only the first of each mark is replaced, and a
// value whose mark is missing is left out.
std::string LobbyPlanetViewWidget::NameText(const std::string& format, const std::string& name, int number) {
    std::string text = format;
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

void LobbyPlanetViewWidget::Show(const Data::LobbyPlanetViewWidgetViewData& data, Look look) {
    const bool destroyed = look == Look::Destroyed;
    // Only the destroy offer uses the warning colour; the destroyed look gets the default, but its
    // labels are hidden.
    const engine::Color color = look == Look::Destroy ? destroyNameColor : defaultNameColor;
    if (auto* label = nameLabel.Get()) {
        label->SetText(NameText(nameFormat, data.PlanetName, data.PlanetNumber));
        label->SetColor(color);
        label->GetGameObject()->SetActive(!destroyed);
    }
    // The level text itself is never written here; only its colour and visibility follow the look.
    if (auto* label = levelLabel.Get()) {
        label->SetColor(color);
        label->GetGameObject()->SetActive(!destroyed);
    }
    if (auto* image = planetImage.Get()) image->SetSprite(data.PlanetIcon);
    // Switching needs other planets and an ordinary look, so the arrows vanish during and after
    // destruction even if HasPlanetsToSwitch is true.
    const bool switchable = data.HasPlanetsToSwitch && (look == Look::Available || look == Look::Locked);
    SetObjectActive(previousButton, switchable);
    SetObjectActive(nextButton, switchable);
    SetActive(planetRoot, !destroyed);
    SetActive(availableRoot, look == Look::Available);
    SetActive(lockedRoot, look == Look::Locked);
    SetActive(destroyRoot, look == Look::Destroy);
    SetActive(destroyedRoot, destroyed);
}

}  // namespace Meta::LobbyPlanetPopup::View
