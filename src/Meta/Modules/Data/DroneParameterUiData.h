#pragma once

#include <string>

namespace Meta::Modules::Data {

/// One row of the drone parameters: a ModulesConstants name and its value.
struct DroneParameterUiData {
    std::string parameterName;
    double value = 0;
};

}  // namespace Meta::Modules::Data
