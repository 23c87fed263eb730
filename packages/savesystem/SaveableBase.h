#pragma once

#include "packages/savesystem/ISerializable.h"

namespace SaveSystem {

/// The base of every saved class. The container creates instances with the
/// parameterless constructor, so every saved class must have one.
class SaveableBase : public ISerializable {
public:
    SaveableBase() = default;

    /// Fills what a brand-new object needs (not run for an object read from storage).
    virtual void InitDefaultData() {}
};

}  // namespace SaveSystem
