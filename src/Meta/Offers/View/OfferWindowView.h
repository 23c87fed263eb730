#pragma once

#include "Meta/Offers/View/BundleView.h"
#include "Meta/Offers/View/ITemporaryProductView.h"
#include "UI/Components/RootUIElement.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace engine {
class Transform;
}

namespace Meta::Offers::View {

/// The offer popup: the two start bundles side by side.
class OfferWindowView : public Windows::Common::BaseWindow, public ITemporaryProductView {
public:
    // Template set-up.
    engine::Handle<UI::Components::RootUIElement> rootUIElement;
    engine::Handle<engine::ui::Text> timerText;
    engine::Transform* viewContainer = nullptr;
    /// Shows the first start bundle.
    engine::Handle<BundleView> firstBundleView;
    /// Shows the second, larger one.
    engine::Handle<BundleView> megaBundleView;

    UI::Components::RootUIElement* RootUIElement() const { return rootUIElement.Get(); }
    engine::Transform* ViewContainer() const { return viewContainer; }
    BundleView* FirstBundle() const { return firstBundleView.Get(); }
    BundleView* MegaBundle() const { return megaBundleView.Get(); }

    void UpdateTimeView(int32_t timeLeftInSeconds) override;
};

}  // namespace Meta::Offers::View
