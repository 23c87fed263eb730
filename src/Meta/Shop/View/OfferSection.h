#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::Shop::View {

class BundlesContainer;
class OfferRenderer;

/// The shop's offers: a slot per offer card and the bundle carousel; the spacer stands in
/// the list while the section is hidden.
class OfferSection : public engine::Component {
public:
    std::vector<engine::Handle<OfferRenderer>> offers;
    engine::Handle<engine::GameObject> spacer;
    engine::Handle<BundlesContainer> bundlesContainer;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// Fills `offers` with every renderer under the section, in hierarchy order.
    void FindOffers();

private:
    bool _enabled = false;
};

}  // namespace Meta::Shop::View
