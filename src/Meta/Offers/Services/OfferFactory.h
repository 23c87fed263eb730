#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

#include <memory>
#include <string>
#include <vector>

namespace di {
class Container;
}
namespace engine {
class Transform;
}
namespace Meta::Offers::Configs {
class OfferConfigs;
}

namespace Meta::Offers::Services {

class IOffer;

/// Makes the three offers through the container, and their card views from templates.
class OfferFactory {
public:
    explicit OfferFactory(di::Container& container) : _container(container) {}

    /// The no-ads offer, the first and the second start bundle, in this order. Throws when a
    /// config is missing or of the wrong kind.
    std::vector<std::shared_ptr<IOffer>> Create();

    /// A copy of the template at `viewReference` under `parent`; null when there is no such
    /// template or it holds no TView.
    template <class TView>
    TView* CreateView(const std::string& viewReference, engine::Transform* parent) {
        const auto prefab = engine::Resources::FindPrefab(viewReference);
        if (!prefab) return nullptr;
        engine::GameObject* copy = engine::Object::Instantiate(*prefab, parent);
        TView* view = copy ? copy->GetComponent<TView>() : nullptr;
        if (copy && !view) engine::Object::Destroy(copy);
        return view;
    }

private:
    di::Container& _container;
};

}  // namespace Meta::Offers::Services
