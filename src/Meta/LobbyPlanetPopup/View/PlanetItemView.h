/*
 * Holds the widget handles and text formats of one resource row, which PlanetItemsWidget fills
 * through Show and finishes with SetMultiplierVisible.
 */
#pragma once

#include "Meta/LobbyPlanetPopup/Data/PlanetItemViewData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::LobbyPlanetPopup::View {

/// One resource line of the popup.
class PlanetItemView final : public engine::Component {
public:
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Text> nameLabel;
    engine::Handle<engine::ui::Text> amountLabel;
    engine::Handle<engine::ui::Text> multiplierAmountLabel;
    // "{0}" marks where the value goes: an amount abbreviated to 12 reads "x12".
    std::string amountFormat = "x{0}";
    std::string percentageFormat = "{0}%";

    void Show(const Data::PlanetItemViewData& data);
    // Called after Show, because the multiplier label is switched separately from the row's data.
    void SetMultiplierVisible(bool visible);

    /// The format filled with the abbreviated amount.
    static std::string AmountText(const std::string& format, double amount);
};

}  // namespace Meta::LobbyPlanetPopup::View
