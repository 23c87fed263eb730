/*
 * Keeps one object per saved class in a list that fills on first request and is saved as a whole.
 * A first request registers a default object, then swaps in the stored copy if the repository
 * returns one of the right class. A save runs the pre-save hooks, drops them, and hands the
 * registered objects to the repository in one call. Exceptions derived from std::exception thrown
 * by hooks, loads and SaveAll are logged here, so callers see a default object or false instead.
 */
#include "packages/savesystem/DataContainer.h"

#include "packages/savesystem/SaveableExtensions.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace SaveSystem {

namespace {

void LogError(const std::string& text) { core::Log(core::LogLevel::Error, DataContainer::LogChannel, text); }

}  // namespace

DataContainer::DataContainer(std::shared_ptr<ISerializerSettingsProvider> settings,
                             std::shared_ptr<IDataRepository> repository)
    : _settings(std::move(settings)), _repository(std::move(repository)) {
    if (!_repository) throw std::invalid_argument("DataContainer needs a data repository");
}

std::shared_ptr<SaveableBase> DataContainer::Find(std::type_index type) const {
    for (const auto& [t, object] : _registry)
        if (t == type) return object;
    return nullptr;
}

std::shared_ptr<SaveableBase> DataContainer::LoadOrCreate(std::type_index type, std::shared_ptr<SaveableBase> fresh) {
    // Registered before anything is read, so the object stays even when reading fails.
    _registry.emplace_back(type, fresh);
    // An index stays valid if the list grows and reallocates during the repository calls; a
    // reference to the entry would not.
    const std::size_t slot = _registry.size() - 1;
    const std::string name = SaveableExtensions::GetContainerName(*fresh);
    try {
        if (_repository->IsSaveableExists(*fresh)) {
            auto stored = _repository->Load(*fresh);
            // Get casts statically to the requested class, so the dynamic class must match
            // exactly; even a subclass is refused.
            if (!stored || std::type_index(typeid(*stored)) != type)
                throw std::runtime_error("the repository returned another class");
            _registry[slot].second = std::move(stored);
        } else {
            _repository->Create(*fresh);
        }
    } catch (const std::exception& e) {
        // The slot still holds the fresh object, so later requests find it and do not try the load
        // again.
        LogError("Cannot load " + name + ", starting with defaults: " + e.what());
    }
    return _registry[slot].second;
}

bool DataContainer::StartSave() {
    // A copy: a hook may add or remove hooks while it runs.
    const auto hooks = _hooks;
    for (const auto& weak : hooks) {
        auto hook = weak.lock();
        if (!hook) continue;
        try {
            hook->Execute();
        } catch (const std::exception& e) {
            // One broken hook must not keep the whole state from being written.
            LogError(std::string("Pre-save hook failed: ") + e.what());
        }
    }
    // Hooks added while the loop ran are dropped too; one wanted for the next save has to be added
    // again.
    ClearHooks();

    std::vector<const SaveableBase*> objects;
    objects.reserve(_registry.size());
    // Collected after the hooks, so an object first requested by a hook is included. The registry
    // keeps ownership of what these raw pointers name.
    for (const auto& entry : _registry) objects.push_back(entry.second.get());
    std::vector<SaveFailure> failures;
    try {
        failures = _repository->SaveAll(objects);
    } catch (const std::exception& e) {
        LogError(std::string("Cannot save: ") + e.what());
        return false;
    }
    for (const auto& failure : failures) LogError("Cannot save " + failure.name + ": " + failure.error);
    return failures.empty();
}

bool DataContainer::WaitForSaves() { return _repository->WaitForWrites(); }

bool DataContainer::Save() {
    const bool started = StartSave();
    // Waiting comes first in the expression: with the operands swapped, a false `started` would
    // skip the wait.
    return WaitForSaves() && started;
}

void DataContainer::AddHook(const std::shared_ptr<IPreSaveHook>& hook) {
    if (!hook) return;
    const bool present = std::any_of(_hooks.begin(), _hooks.end(),
                                     [&](const std::weak_ptr<IPreSaveHook>& h) { return h.lock() == hook; });
    if (present) {
        LogError("Try to add hook, which already added!");
        return;
    }
    _hooks.push_back(hook);
}

void DataContainer::RemoveHook(const std::shared_ptr<IPreSaveHook>& hook) {
    // An expired hook locks to null, so without the `hook &&` test a null argument would match it.
    auto it = std::find_if(_hooks.begin(), _hooks.end(),
                           [&](const std::weak_ptr<IPreSaveHook>& h) { return hook && h.lock() == hook; });
    if (it == _hooks.end()) {
        LogError("Try to remove hook, which no added!");
        return;
    }
    _hooks.erase(it);
}

void DataContainer::ClearHooks() { _hooks.clear(); }

}  // namespace SaveSystem
