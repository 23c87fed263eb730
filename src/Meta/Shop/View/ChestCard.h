#pragma once

#include "Meta/Chests/TierId.h"
#include "Meta/Shop/Data/ChestState.h"
#include "Meta/Shop/View/ChestBuyWithHardButton.h"
#include "Meta/Shop/View/ChestOpenButton.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Meta::Shop::View {

/// One chest kind in the shop: tier, guarantee counters, the main, bundle and info buttons.
/// While enabled its buttons send their events up to the section.
class ChestCard final : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    std::string id;
    engine::Handle<engine::ui::Text> tier;
    std::vector<engine::Handle<engine::ui::Text>> guaranteeCountTexts;
    std::string tierFormat = "{0} CHEST";
    engine::Handle<engine::ui::Button> infoButton;
    engine::Handle<ChestOpenButton> openButton;
    engine::Handle<ChestBuyWithHardButton> buyWithHardButton;
    int32_t countToBuyWithHard = 10;
    engine::Handle<engine::ui::RectTransform> tutorialClick;

    const std::string& Id() const { return id; }
    int32_t CountToBuyWithHard() const { return countToBuyWithHard; }
    engine::ui::RectTransform* TutorialClick() const { return tutorialClick.Get(); }

    void SetTier(Chests::TierId value);
    /// Texts beyond the number of counts keep what they showed.
    void UpdateGuaranteeCount(const std::vector<int32_t>& counts);
    void UpdateOpenButtonView(Data::ChestState state, double payload);
    void UpdateBuyForHardButtonView(double value);
    void MakeInteractive(bool state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Listener {
        engine::Handle<engine::ui::Button> button;
        engine::ui::UiEvent<>::ListenerId id = 0;
    };
    std::vector<Listener> _listeners;
};

}  // namespace Meta::Shop::View
