#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Windows {

/// The resource path of each window's template, by the window's view type.
class IPathWindowProvider {
public:
    virtual ~IPathWindowProvider() = default;

    /// The path for the view type T exactly; throws when T has none.
    template <class T>
    std::string Get() const {
        return GetPath(std::type_index(typeid(T)));
    }
    virtual std::string GetPath(std::type_index viewType) const = 0;
};

}  // namespace Windows
