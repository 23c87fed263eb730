/*
 * Converts a binding's object to the contracts it answers to and caches its lifecycle pointers.
 * `contracts` and `casters` run in parallel: entry i of one belongs to entry i of the other.
 */
#include "platform/di/Binding.h"

#include "platform/di/IDisposable.h"
#include "platform/di/IFixedTickable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateDisposable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"

namespace di::detail {

namespace {

template <class K>
bool IsKind(std::type_index t) {
    return t == std::type_index(typeid(K));
}

bool IsLifecycle(std::type_index t) {
    // Compares exact types, so a contract that merely derives from ITickable does not count as a
    // lifecycle contract.
    return IsKind<IInitializable>(t) || IsKind<ITickable>(t) || IsKind<ILateTickable>(t) || IsKind<IFixedTickable>(t) ||
           IsKind<IDisposable>(t) || IsKind<ILateDisposable>(t);
}

}  // namespace

bool Binding::HasLifecycleContract() const {
    for (auto c : contracts) {
        if (IsLifecycle(c)) return true;
    }
    return false;
}

std::shared_ptr<void> Binding::Cast(std::type_index contract, const std::shared_ptr<void>& object) const {
    for (std::size_t i = 0; i < contracts.size(); ++i) {
        if (contracts[i] == contract) return casters[i](object);
    }
    return nullptr;
}

// Call it once `instance` is set; the cached pointers are raw and hold only while `instance` keeps
// the object alive.
void Binding::CacheLifecycle() {
    for (std::size_t i = 0; i < contracts.size(); ++i) {
        const auto c = contracts[i];
        if (!IsLifecycle(c)) continue;
        // The caster yields the address of that very interface, which makes the static_cast from
        // void* back to it valid under multiple inheritance.
        void* p = casters[i](instance).get();
        if (IsKind<IInitializable>(c)) initializable = static_cast<IInitializable*>(p);
        if (IsKind<ITickable>(c)) tickable = static_cast<ITickable*>(p);
        if (IsKind<ILateTickable>(c)) lateTickable = static_cast<ILateTickable*>(p);
        if (IsKind<IFixedTickable>(c)) fixedTickable = static_cast<IFixedTickable*>(p);
        if (IsKind<IDisposable>(c)) disposable = static_cast<IDisposable*>(p);
        if (IsKind<ILateDisposable>(c)) lateDisposable = static_cast<ILateDisposable*>(p);
    }
}

}  // namespace di::detail
