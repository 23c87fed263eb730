/*
 * Declares the sale area below the resource panels. It holds the last sale data it was given, and
 * both the display and the outgoing events are based on that copy. The calculation of count and
 * price happens elsewhere: the widget reports the slider's share and waits for UpdateView. Its
 * listeners are active only while the component is enabled.
 */
#pragma once

#include "Meta/Inventory/Data/ResourceSaleWidgetInfo.h"
#include "Meta/Inventory/Events/SaleSliderValueChangeEvent.h"
#include "Meta/Inventory/View/SaleResourceSlider.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>

namespace Meta::Inventory::View {

/// The selected resource's sale: the slider and the sale button.
class ResourceSaleWidget : public com::ostrelgames::uieventsystem::Runtime::UiElement,
                           public UI::Components::DraggableViews::IInteractable {
public:
    engine::Handle<SaleResourceSlider> slider;
    engine::Handle<engine::ui::Button> saleButton;
    engine::Handle<engine::ui::Image> saleButtonImage;
    engine::Handle<engine::ui::Text> saleButtonLabel;
    std::shared_ptr<engine::Sprite> saleButtonInteractableSprite;
    std::shared_ptr<engine::Sprite> saleButtonNotInteractableSprite;
    engine::Color saleButtonInteractableLabelColor = engine::Color::FromBytes(40, 30, 10);
    engine::Color saleButtonNotInteractableLabelColor = engine::Color::FromBytes(150, 150, 160);

    void UpdateView(const Data::ResourceSaleWidgetInfo& info);
    // A changed value is reported like a drag by the user, so this can dispatch a slider event.
    void SetSliderValue(float value);
    void Show();
    void Hide();
    // Empty until the first UpdateView; Hide does not clear it.
    const std::optional<Data::ResourceSaleWidgetInfo>& Info() const { return _info; }
    void MakeInteractive(bool state) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSliderValueChanged(float value);
    void OnSaleClick();

    std::optional<Data::ResourceSaleWidgetInfo> _info;
    // One event object reused for every slider move; both fields are overwritten before each
    // dispatch.
    Events::SaleSliderValueChangeEvent _sliderEvent;
    // Owned here and reset in OnDisable, whereas the button's listener is removed by its id.
    core::Subscription _sliderChange;
    engine::ui::UiEvent<>::ListenerId _saleClick = 0;
};

}  // namespace Meta::Inventory::View
