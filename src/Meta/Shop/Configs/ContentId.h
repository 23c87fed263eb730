#pragma once

namespace Meta::Shop::Configs {

/// The content types of a pack line.
struct ContentId {
    static constexpr const char* HARD_CURRENCY = "hard_currency";
    static constexpr const char* COINS_CURRENCY = "coins_currency";
    static constexpr const char* CHEST_2 = "chest_2";
    static constexpr const char* CHEST_3 = "chest_3";
    static constexpr const char* NO_ADS = "no_ads";
    /// The prefix of a module line; the whole type is the module's id.
    static constexpr const char* MODULE = "module_";
};

}  // namespace Meta::Shop::Configs
