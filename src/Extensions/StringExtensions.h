#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Extensions {

class StringExtensions {
public:
    /// A type's name without namespaces, with its template arguments named the same
    /// way: "vector<Item, allocator<Item>>" for std::vector<Game::Item>.
    static std::string GetCleanGenericTypeName(const std::type_info& type);
    template <class T>
    static std::string GetCleanGenericTypeName() {
        return GetCleanGenericTypeName(typeid(T));
    }

    /// The cleaning step on an already readable name ("a::B<c::D>" -> "B<D>").
    static std::string CleanTypeName(std::string_view name);
};

}  // namespace Extensions
