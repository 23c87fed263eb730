#pragma once

#include "Meta/Offers/OfferId.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

#include <string>

namespace Meta::Offers::View {
class OfferBaseView;
}

namespace Meta::Offers::Services {

/// One offer: whether it may be shown, its card views, and obtaining its pack.
/// Initialised and disposed by the offer service, not by the container.
class IOffer : public di::IInitializable, public di::IDisposable {
public:
    /// A new card, unparented (the caller places it); null when the template is missing.
    virtual View::OfferBaseView* CreateView() = 0;
    /// Takes down a card this offer made.
    virtual void ClearView(View::OfferBaseView* offerBaseView) = 0;
    virtual OfferId GetOfferId() const = 0;
    /// Buys the pack of `key` and grants it.
    virtual void Obtain(const std::string& key) = 0;
    virtual bool IsCanDisplay() = 0;
};

}  // namespace Meta::Offers::Services
