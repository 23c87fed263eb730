/*
 * Creates window models by having the container instantiate them, so their dependencies are
 * injected; the constraint admits only types derived from BaseWindowModel.
 */
#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Container.h"

#include <concepts>
#include <memory>

namespace Windows::Common {

/// Makes window models through the container (constructor injection).
class ModelsFactory {
public:
    explicit ModelsFactory(di::Container& container) : _container(container) {}

    template <class TModel>
    requires std::derived_from<TModel, BaseWindowModel> std::shared_ptr<TModel> Create() {
        return _container.Instantiate<TModel>();
    }

private:
    // Held by reference, so the container must outlive the factory.
    di::Container& _container;
};

}  // namespace Windows::Common
