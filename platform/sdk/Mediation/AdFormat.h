#pragma once

namespace sdk {

enum class AdFormat { Interstitial, Rewarded, Banner };

}  // namespace sdk
