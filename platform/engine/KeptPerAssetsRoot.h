#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Resources.h"

namespace engine {

/// A value read from the assets folder, kept for as long as that folder stays the assets
/// folder: shipped configs do not change while the game runs, so they are read once, not
/// by every scene that needs them. A read that throws keeps nothing and is tried again.
template <class T>
class KeptPerAssetsRoot {
public:
    template <class Read>
    const T& Get(Read&& read) {
        const std::string& root = Resources::AssetsRoot();
        if (!_value || _root != root) {
            _value.emplace(std::forward<Read>(read)());
            _root = root;
        }
        return *_value;
    }

private:
    std::string _root;
    std::optional<T> _value;
};

}  // namespace engine
