#pragma once

#include "platform/ecs/Authoring.h"
#include "platform/ecs/IAuthoring.h"

#include <memory>

namespace Meta::Talents::Components {

/// The value of an authored component when it is exactly of kind T; null for another
/// kind and for an empty entry.
template <class T>
const T* TalentComponentOf(const std::shared_ptr<const ecs::IAuthoring>& component) {
    const auto* authored = dynamic_cast<const ecs::Authoring<T>*>(component.get());
    return authored ? &authored->Value : nullptr;
}

}  // namespace Meta::Talents::Components
