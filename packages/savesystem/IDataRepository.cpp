/*
 * Saves the objects one by one through the virtual Save and turns a std::exception into a failure
 * entry, so the loop goes on. The pointers must not be null.
 */
#include "packages/savesystem/IDataRepository.h"

#include "packages/savesystem/SaveableExtensions.h"

#include <exception>

namespace SaveSystem {

std::vector<SaveFailure> IDataRepository::SaveAll(const std::vector<const SaveableBase*>& saveables) {
    std::vector<SaveFailure> failures;
    for (const SaveableBase* saveable : saveables) {
        try {
            Save(*saveable);
        } catch (const std::exception& e) {
            failures.push_back({SaveableExtensions::GetContainerName(*saveable), e.what()});
        }
    }
    return failures;
}

}  // namespace SaveSystem
