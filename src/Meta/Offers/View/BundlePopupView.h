/*
 * Adds nothing of its own to the popup base it extends.
 */
#pragma once

#include "Meta/Offers/View/BasePopupView.h"

namespace Meta::Offers::View {

class BundlePopupView : public BasePopupView {};

}  // namespace Meta::Offers::View
