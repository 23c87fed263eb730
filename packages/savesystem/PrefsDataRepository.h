#pragma once

#include "packages/savesystem/FieldInfoToPrefsRepository.h"
#include "packages/savesystem/IConverter.h"
#include "packages/savesystem/IDataRepository.h"
#include "platform/engine/Prefs.h"

#include <memory>
#include <vector>

namespace SaveSystem {

/// A data repository over the engine's preference store: each marked field of a saved
/// class (PrefsSerializable) under its own key, plus the class name as a marker key
/// holding 1 once the class has been saved. The application binds the file repository;
/// this is the alternative binding.
class PrefsDataRepository : public IDataRepository {
public:
    /// `store` null: the application's store (engine::Prefs::Current()) at each call.
    explicit PrefsDataRepository(std::vector<std::shared_ptr<IConverter>> converters, engine::Prefs* store = nullptr);

    /// Writes the marked fields and the marker, then the store's file. Throws
    /// std::runtime_error when the file cannot be written.
    void Save(const SaveableBase& saveable) override;
    bool IsSaveableExists(const SaveableBase& saveable) override;
    /// Fills the defaults of `saveable`, then returns a new object of its class filled
    /// from the store (or, without a marker, default-filled and saved).
    std::shared_ptr<SaveableBase> Load(SaveableBase& saveable) override;
    void Create(SaveableBase& saveable) override;
    /// Sets the marked fields of `saveable` from the store.
    void LoadData(SaveableBase& saveable);

private:
    engine::Prefs& Store() const;

    FieldInfoToPrefsRepository _fields;
    engine::Prefs* _store;
};

}  // namespace SaveSystem
