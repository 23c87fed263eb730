#pragma once

namespace Meta::Modules {

/// Names of the drone parameter rows.
struct ModulesConstants {
    static constexpr const char* Fuel = "FUEL";
    static constexpr const char* Capacity = "CAPACITY";
    static constexpr const char* Damage = "DAMAGE";
    static constexpr const char* Speed = "SPEED";
};

}  // namespace Meta::Modules
