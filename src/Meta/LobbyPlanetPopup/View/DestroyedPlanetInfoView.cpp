/*
 * Formats the reward multiplier into the caption of the multiply button.
 */
#include "Meta/LobbyPlanetPopup/View/DestroyedPlanetInfoView.h"

#include <cstdio>

namespace Meta::LobbyPlanetPopup::View {

void DestroyedPlanetInfoView::Show(float multiplier) {
    auto* label = multiplierLabel.Get();
    if (!label) return;
    char number[32];
    // %g drops trailing zeros, so 2.0f gives "2" and 1.5f gives "1.5".
    std::snprintf(number, sizeof number, "%g", static_cast<double>(multiplier));
    std::string text = multiplierFormat;
    const auto at = text.find("{0}");
    // "x{0}" with 2 becomes "x2"; a format without the mark gets the number appended.
    label->SetText(at == std::string::npos ? text + number : text.replace(at, 3, number));
}

}  // namespace Meta::LobbyPlanetPopup::View
