#pragma once

#include "packages/savesystem/TypeRegistry.h"

namespace SaveSystem {

/// The one set of JSON settings for every saved object: indented output and the
/// closed registry of classes that "$type" may name.
struct SerializerSettings {
    int indent = 2;
    TypeRegistry types;
};

}  // namespace SaveSystem
