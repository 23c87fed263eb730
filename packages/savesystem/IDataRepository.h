#pragma once

#include "packages/savesystem/SaveableBase.h"

#include <memory>
#include <string>
#include <vector>

namespace SaveSystem {

/// A saved object that a save had to leave out, and why.
struct SaveFailure {
    std::string name;
    std::string error;
};

/// Where and how saved objects are stored; the key is the class name (`GetContainerName`).
class IDataRepository {
public:
    virtual ~IDataRepository() = default;

    /// Writes the object. Throws on failure; the stored copy then stays as it was.
    virtual void Save(const SaveableBase& saveable) = 0;
    /// Whether a stored copy exists for the object's class.
    virtual bool IsSaveableExists(const SaveableBase& saveable) = 0;
    /// The stored copy, as an object of the same class as `saveable`. `saveable` has
    /// its defaults filled first, so it can stand in when the stored copy is unusable.
    /// Throws when the stored copy cannot be read.
    virtual std::shared_ptr<SaveableBase> Load(SaveableBase& saveable) = 0;
    /// Fills the defaults of a new object and stores it for the first time.
    virtual void Create(SaveableBase& saveable) = 0;

    /// Writes the objects as one save. Their state is read before this returns; the
    /// writing itself may go on afterwards (`WaitForWrites`). An object that cannot be
    /// written is left out and returned; the others are still written. By default each
    /// object is saved in turn.
    virtual std::vector<SaveFailure> SaveAll(const std::vector<const SaveableBase*>& saveables);
    /// Waits for every write handed over before. True when all of them reached storage.
    virtual bool WaitForWrites() { return true; }
};

}  // namespace SaveSystem
