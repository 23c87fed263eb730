#pragma once

#include "Meta/Offers/View/OfferBaseView.h"

namespace Meta::Offers::View {

/// The no-ads offer's card.
class NoAdsView : public OfferBaseView {};

}  // namespace Meta::Offers::View
