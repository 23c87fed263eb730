#pragma once

#include "Meta/Shuttles/Data/ShuttleSlotViewData.h"
#include "Meta/Shuttles/View/DraggableShuttleSlotComponent.h"
#include "Meta/Shuttles/View/DraggableShuttleSlotView.h"
#include "Meta/Shuttles/View/PlanetShuttleSlotView.h"
#include "UI/Components/DraggableViews/DraggableViewsPanel.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Meta::Shuttles::View {

/// All slots of the slots window, a fixed list of views; a slot with a shuttle and no
/// planet can be dragged onto the planet's empty place.
class ShuttleSlotsToPlanetPanel
    : public UI::Components::DraggableViews::DraggableViewsPanel<DraggableShuttleSlotView,
                                                                 DraggableShuttleSlotComponent> {
public:
    engine::Handle<engine::ui::Button> buySlotForHardButton;

    core::Event<>& OnBuySlotForHardButton() { return _onBuySlotForHardButton; }
    core::Event<DraggableShuttleSlotView*> OnDropOnPlanetShuttleSlotView;

    PlanetShuttleSlotView* LastDropPlanetShuttleSlotView() const { return _planetSlot.Get(); }
    const std::vector<Data::ShuttleSlotViewData>& Datas() const { return _datas; }

    void Setup(std::vector<Data::ShuttleSlotViewData> datas);
    void SetAbilityToBuyShuttleSlotForHard(bool able);
    void UpdateShuttleView(const Data::ShuttleSlotViewData& data);
    /// Only a slot that holds a shuttle and mines no planet.
    static bool IsDraggable(const Data::ShuttleSlotViewData& data) {
        return data.ShuttleIcon.has_value() && !data.PlanetIcon.has_value();
    }

    /// Drop routing over the UI hits under the finger, nearest first; public for tests.
    bool TryFindRaycast(const std::vector<engine::ui::RaycastResult>& results, DraggableShuttleSlotView* card) override;

protected:
    void SetupAndShowAtIndex(DraggableShuttleSlotView* card, int index) override;
    void SetupAndShowAsCopy(DraggableShuttleSlotView* copy, DraggableShuttleSlotView* card) override;
    void Hide(DraggableShuttleSlotView* card) override;
    void Show(DraggableShuttleSlotView* card) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Listen();

    std::vector<Data::ShuttleSlotViewData> _datas;
    engine::Handle<PlanetShuttleSlotView> _planetSlot;
    core::Event<> _onBuySlotForHardButton;
    std::optional<uint64_t> _buyListener;
};

}  // namespace Meta::Shuttles::View
