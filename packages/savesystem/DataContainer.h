#pragma once

#include "packages/savesystem/IDataRepository.h"
#include "packages/savesystem/IPreSaveHook.h"
#include "packages/savesystem/ISerializerSettingsProvider.h"
#include "packages/savesystem/SaveableBase.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace SaveSystem {

/// The one in-memory registry of the player's saved objects: one instance per class,
/// loaded (or created with its defaults) on the first `Get`, written by `Save`.
/// Callers change the objects in place; nothing is copied.
class DataContainer {
public:
    static constexpr const char* LogChannel = "SaveSystem";

    DataContainer(std::shared_ptr<ISerializerSettingsProvider> settings, std::shared_ptr<IDataRepository> repository);

    /// The one instance of T. The first call reads the stored copy, or creates and
    /// stores a default one. A stored copy that cannot be read is logged once and the
    /// object starts with its defaults.
    template <class T>
    std::shared_ptr<T> Get() {
        static_assert(std::is_base_of_v<SaveableBase, T>, "saved classes derive from SaveableBase");
        static_assert(std::is_default_constructible_v<T>, "saved classes need a parameterless constructor");
        if (auto found = Find(typeid(T))) return std::static_pointer_cast<T>(found);
        return std::static_pointer_cast<T>(LoadOrCreate(typeid(T), std::make_shared<T>()));
    }

    /// Runs the hooks once and forgets them, then hands every object, in registration
    /// order, to the repository as one save, and returns: the state is read here, the
    /// files are written off this thread, one save after the other. An object that
    /// cannot be saved does not stop the others; each failure is logged with its class
    /// name. False when an object was left out.
    bool StartSave();
    /// Waits until every save started before is written. False when one could not be.
    bool WaitForSaves();
    /// StartSave, then WaitForSaves: true when every object was written.
    bool Save();

    /// Logs "Try to add hook, which already added!" for a hook already in the list.
    void AddHook(const std::shared_ptr<IPreSaveHook>& hook);
    /// Logs "Try to remove hook, which no added!" for a hook not in the list.
    void RemoveHook(const std::shared_ptr<IPreSaveHook>& hook);
    void ClearHooks();
    std::size_t HookCount() const { return _hooks.size(); }

    ISerializerSettingsProvider& SettingsProvider() const { return *_settings; }

private:
    std::shared_ptr<SaveableBase> Find(std::type_index type) const;
    std::shared_ptr<SaveableBase> LoadOrCreate(std::type_index type, std::shared_ptr<SaveableBase> fresh);

    std::vector<std::pair<std::type_index, std::shared_ptr<SaveableBase>>> _registry;
    // Weak: a hook's owner may go away before the container.
    std::vector<std::weak_ptr<IPreSaveHook>> _hooks;
    std::shared_ptr<ISerializerSettingsProvider> _settings;
    std::shared_ptr<IDataRepository> _repository;
};

}  // namespace SaveSystem
