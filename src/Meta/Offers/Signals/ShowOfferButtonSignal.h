#pragma once

namespace Meta::Offers::Signals {

/// Lets the lobby show its gift button.
struct ShowOfferButtonSignal {};

}  // namespace Meta::Offers::Signals
