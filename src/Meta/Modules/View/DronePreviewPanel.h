#pragma once

#include "Meta/Modules/Data/SetupModuleData.h"
#include "Meta/Modules/View/DroneLevelPreview.h"
#include "Meta/Modules/View/DroneParametersContainer.h"
#include "Meta/Modules/View/ModuleSlot.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::Modules::View {

/// The drone tab: the active slots (in category order), the parameters and the level.
class DronePreviewPanel : public engine::Component {
public:
    std::vector<engine::Handle<ModuleSlot>> activeSlots;
    engine::Handle<DroneParametersContainer> parametersContainer;
    engine::Handle<DroneLevelPreview> preview;
    core::Event<ModuleSlot*> OnClickModule;

    const std::vector<engine::Handle<ModuleSlot>>& ActiveSlots() const { return activeSlots; }

    /// Orders the slots by their place and forwards their clicks; runs once, at the latest on Start.
    void Wire();
    void SetupSlots(const std::vector<Data::SetupModuleData>& pairs);
    void SetupParameters(const std::vector<Data::DroneParameterUiData>& rows);
    void SetDroneLevelView(int32_t level);

    /// A slot shows the pair when both record and type are there, else it is empty.
    static void SetupSlot(ModuleSlot& slot, const Data::SetupModuleData& pair);

protected:
    void Start() override { Wire(); }

private:
    std::vector<core::Subscription> _clicks;
    bool _wired = false;
};

}  // namespace Meta::Modules::View
