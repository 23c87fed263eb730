#pragma once

#include "Meta/Inventory/Data/ResourceSaleWidgetInfo.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace Meta::Inventory::View {

/// Chooses the share of the held amount to sell, 0 to 1, and shows the amount and price.
class SaleResourceSlider : public engine::Component, public UI::Components::DraggableViews::IInteractable {
public:
    engine::Handle<engine::ui::Slider> slider;
    engine::Handle<engine::ui::Text> resourceCountLabel;
    engine::Handle<engine::ui::Image> resourceIconImage;
    engine::Handle<engine::ui::Image> handleImage;
    engine::Handle<engine::ui::Text> resourceCostLabel;
    engine::Color normalColor = engine::Color::FromBytes(245, 240, 225);
    engine::Color nullColor = engine::Color::FromBytes(120, 124, 140);

    core::Event<float>& OnValueChanged() { return _onValueChanged; }

    void UpdateView(const Data::ResourceSaleWidgetInfo& info);
    /// Moves the slider (which reports the change) only when the value differs; the handle
    /// is drawn for a value above 0 and hidden at 0.
    void SetValue(float value);
    float Value() const;
    void MakeInteractive(bool state) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    core::Event<float> _onValueChanged;
    engine::ui::UiEvent<float>::ListenerId _listener = 0;
};

}  // namespace Meta::Inventory::View
