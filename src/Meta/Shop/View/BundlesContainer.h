#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <vector>

namespace Meta::Shop::View {

class OfferRenderer;

/// A carousel of bundle slots, one shown at a time, stepped by its arrows.
class BundlesContainer : public engine::Component {
public:
    /// At least two: the update selects the slot at index 1.
    std::vector<engine::Handle<OfferRenderer>> offerRenderers;
    int32_t currentIndex = 0;
    engine::Handle<engine::ui::Button> nextButton;
    engine::Handle<engine::ui::Button> previousButton;

    /// Every filled slot back at its origin and hidden, then the slot at index 1 shown.
    void UpdateOffers();
    void SetArrowsState(bool state);
    void Next();
    void Previous();
    /// Hides the current slot and shows the one at `index` (wrapping).
    void Select(int32_t index);
    /// When the current slot's offer is hidden, the first slot whose offer is shown.
    void SelectVisible();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::UiEvent<>::ListenerId _next = 0;
    engine::ui::UiEvent<>::ListenerId _previous = 0;
};

}  // namespace Meta::Shop::View
