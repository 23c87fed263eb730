#pragma once

namespace Meta::Offers::Signals {

/// Fired once an offer has been obtained (its pack granted).
struct OfferObtainedSignal {};

}  // namespace Meta::Offers::Signals
