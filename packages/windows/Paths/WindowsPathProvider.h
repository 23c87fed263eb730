#pragma once

#include "packages/windows/IPathWindowProvider.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Windows::Paths {

/// The game's table of every window and popup it can open: view type → resource path.
///
/// The views belong to the features that own them, so the table names each view by its
/// class name (without namespaces) and a type matches only under that exact name: a
/// class derived from a listed view has a name of its own and is not found.
class WindowsPathProvider : public IPathWindowProvider {
public:
    struct Entry {
        std::string viewType;
        std::string path;
    };

    WindowsPathProvider();

    /// Throws std::runtime_error "Not found path for window : <short type name>".
    std::string GetPath(std::type_index viewType) const override;
    /// The path for a view class name; null when the table has none.
    const std::string* Find(std::string_view viewTypeName) const;
    const std::vector<Entry>& Entries() const { return _map; }

    /// The class name of a type without its namespaces or template arguments.
    static std::string ShortName(std::type_index type);

private:
    std::vector<Entry> _map;
};

}  // namespace Windows::Paths
