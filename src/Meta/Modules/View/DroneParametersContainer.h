#pragma once

#include "Meta/Modules/Data/DroneParameterUiData.h"
#include "Meta/Modules/View/DroneParameterView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::Modules::View {

/// The drone's parameter rows; rows beyond the data are hidden.
class DroneParametersContainer : public engine::Component {
public:
    std::vector<engine::Handle<DroneParameterView>> parametersText;

    void SetupParameters(const std::vector<Data::DroneParameterUiData>& rows);
};

}  // namespace Meta::Modules::View
