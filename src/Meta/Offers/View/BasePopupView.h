#pragma once

#include "Meta/Offers/View/OfferBaseView.h"

namespace Meta::Offers::View {

/// The base of an offer's own popup view; no popup of an offer type is shown yet.
class BasePopupView : public OfferBaseView {};

}  // namespace Meta::Offers::View
