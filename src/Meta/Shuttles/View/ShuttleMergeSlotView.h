#pragma once

#include "Meta/Shuttles/Data/ShuttleViewData.h"
#include "Meta/Shuttles/View/ShuttleView.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Meta::Shuttles::View {

/// One place of the merge row (or its result): free, holding a shuttle, or showing a
/// faded example of what belongs there while staying free.
class ShuttleMergeSlotView : public engine::Component {
public:
    engine::Handle<engine::GameObject> activeRoot;
    engine::Handle<engine::GameObject> freeRoot;
    engine::Handle<View::ShuttleView> shuttleView;
    engine::Handle<engine::ui::Button> selectButton;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    float exampleCanvasGroupAlphaValue = 0.5f;
    bool enableDropInSlot = true;

    /// Null while the slot is free.
    const std::shared_ptr<Data::ShuttleViewData>& Data() const { return _data; }
    bool IsFree() const { return !_data; }
    /// Raised with the slot itself when its button is pressed.
    core::Event<ShuttleMergeSlotView*>& OnSelectButton() { return _onSelectButton; }

    void SetFree();
    void SetShuttle(std::shared_ptr<Data::ShuttleViewData> data);
    void SetShuttleExample(const Data::ShuttleViewData& data);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Listen();
    void SetLook(bool active, float alpha, bool interactable);

    std::shared_ptr<Data::ShuttleViewData> _data;
    core::Event<ShuttleMergeSlotView*> _onSelectButton;
    std::optional<uint64_t> _listener;
};

}  // namespace Meta::Shuttles::View
