#pragma once

#include <cstdint>

namespace Meta::Shop::Data {

/// How an exchange card is paid.
enum class ConversionType : int32_t { Unknown = 0, ForAds = 1, ForHardCurrency = 2 };

}  // namespace Meta::Shop::Data
