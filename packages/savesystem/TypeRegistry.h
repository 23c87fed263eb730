#pragma once

#include "packages/savesystem/ISerializable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace SaveSystem {

/// The closed list of classes that a "$type" in a saved file may create.
/// A name that is not registered is refused, so stored data can never make the
/// reader build an arbitrary class.
class TypeRegistry {
public:
    using Factory = std::function<std::shared_ptr<ISerializable>()>;

    /// Registers `T` under `T::SaveTypeName`.
    template <class T>
    void Register() {
        static_assert(std::is_base_of_v<ISerializable, T> && !std::is_abstract_v<T>,
                      "only concrete serializable classes can be registered");
        Register(std::string(T::SaveTypeName), [] { return std::make_shared<T>(); });
    }

    /// Throws std::logic_error for an empty name or a name registered twice.
    void Register(std::string saveTypeName, Factory factory);

    bool Contains(std::string_view saveTypeName) const;
    /// A new object of the registered class, or null when the name is unknown.
    std::shared_ptr<ISerializable> Create(std::string_view saveTypeName) const;
    std::size_t Count() const { return _factories.size(); }

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace SaveSystem
