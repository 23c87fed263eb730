#pragma once

#include <string>

namespace SaveSystem {

/// The mark that puts a field of a saved class into the preference store under its own
/// key. `Name` is the key, used unchanged: two classes that mark the same name share it.
struct PrefsSerialize {
    std::string Name;
};

}  // namespace SaveSystem
