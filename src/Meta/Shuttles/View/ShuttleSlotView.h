#pragma once

#include "Meta/Shuttles/Data/ShuttleSlotViewData.h"
#include "Meta/Shuttles/View/ShuttleStarsHandler.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Meta::Shuttles::View {

/// One shuttle slot in three looks: locked, empty, with its shuttle (stars, multiplier
/// and the planet it mines). The button, planet image and label are optional.
class ShuttleSlotView : public engine::Component {
public:
    engine::Handle<engine::GameObject> viewRoot;
    engine::Handle<engine::GameObject> lockedRoot;
    engine::Handle<engine::GameObject> withShuttleRoot;
    engine::Handle<engine::GameObject> withoutShuttleRoot;
    engine::Handle<engine::ui::Image> shuttleImage;
    engine::Handle<ShuttleStarsHandler> starsHandler;
    engine::Handle<engine::ui::Button> selectButton;
    engine::Handle<engine::ui::Image> planetImage;
    engine::Handle<engine::ui::Text> multiplierLabel;
    std::string multiplierLabelFormat = "x{0}";

    const std::optional<Data::ShuttleSlotViewData>& Data() const { return _data; }
    /// Raised with the slot id when the button is pressed.
    core::Event<const std::string&>& OnSelectButton() { return _onSelectButton; }

    void SetLockedView();
    /// With data: the shuttle look when it has an icon, else the empty look. Without: empty.
    void SetOpenedView(const std::optional<Data::ShuttleSlotViewData>& data);
    bool IsOpened() const;
    bool IsBusy() const;
    void Show();
    void Hide();

    /// The label's text for a multiplier: the format with the number in general form.
    static std::string FormatMultiplier(const std::string& format, float multiplier);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ListenToButton();
    void SetLooks(bool locked, bool withShuttle, bool withoutShuttle, bool interactable);
    void ShowShuttle();
    void OnSelectButtonClick();

    std::optional<Data::ShuttleSlotViewData> _data;
    core::Event<const std::string&> _onSelectButton;
    std::optional<uint64_t> _clickListener;
};

}  // namespace Meta::Shuttles::View
