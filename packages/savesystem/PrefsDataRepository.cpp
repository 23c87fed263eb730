/*
 * Keeps saved objects in a preference store: _fields reads and writes the values, and an integer
 * key named after the class marks that it has been saved. Load tests that marker for a fresh
 * object and either fills it from the store or saves its defaults. When no store was given at
 * construction, the current one is looked up again in the calls that need it.
 */
#include "packages/savesystem/PrefsDataRepository.h"

#include "packages/savesystem/SaveableExtensions.h"

#include <stdexcept>
#include <utility>

namespace SaveSystem {

PrefsDataRepository::PrefsDataRepository(std::vector<std::shared_ptr<IConverter>> converters, engine::Prefs* store)
    : _fields(std::move(converters)), _store(store) {}

engine::Prefs& PrefsDataRepository::Store() const {
    engine::Prefs* store = _store ? _store : engine::Prefs::Current();
    if (!store) throw std::runtime_error("PrefsDataRepository: no preference store");
    return *store;
}

void PrefsDataRepository::Save(const SaveableBase& saveable) {
    auto& store = Store();
    _fields.SaveAll(store, saveable);
    // Set after the fields, so a throw from SaveAll leaves a class not saved before unmarked, and
    // the next Load takes the defaults branch.
    store.SetInt(SaveableExtensions::GetContainerName(saveable), 1);
    if (!store.Save()) throw std::runtime_error("cannot write the preference store " + store.FilePath());
}

bool PrefsDataRepository::IsSaveableExists(const SaveableBase& saveable) {
    return Store().HasKey(SaveableExtensions::GetContainerName(saveable));
}

std::shared_ptr<SaveableBase> PrefsDataRepository::Load(SaveableBase& saveable) {
    saveable.InitDefaultData();
    // The container owns `saveable` and replaces it with what is returned, so the
    // result is a new object of the same class, filled the same way.
    auto loaded = std::dynamic_pointer_cast<SaveableBase>(saveable.CreateNew());
    if (!loaded) throw std::runtime_error("cannot create " + SaveableExtensions::GetContainerName(saveable));
    loaded->InitDefaultData();
    if (IsSaveableExists(*loaded))
        LoadData(*loaded);
    else
        Save(*loaded);
    return loaded;
}

void PrefsDataRepository::Create(SaveableBase& saveable) {
    saveable.InitDefaultData();
    Save(saveable);
}

void PrefsDataRepository::LoadData(SaveableBase& saveable) { _fields.LoadAll(Store(), saveable); }

}  // namespace SaveSystem
