#include "platform/di/Container.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IFixedTickable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateDisposable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"

namespace di {

namespace {

// Classes being built right now, outermost first, for cycle and "required by" texts.
std::vector<std::string>& BuildChain() {
    thread_local std::vector<std::string> chain;
    return chain;
}

// The class being built right now, innermost last; void at the top level.
std::vector<std::type_index>& Building() {
    thread_local std::vector<std::type_index> stack;
    return stack;
}

std::type_index CurrentlyBuilding() {
    const auto& stack = Building();
    return stack.empty() ? std::type_index(typeid(void)) : stack.back();
}

bool Answers(const detail::Binding& b, std::type_index building) {
    if (b.injectedInto.empty()) return true;
    return std::find(b.injectedInto.begin(), b.injectedInto.end(), building) != b.injectedInto.end();
}

std::string RequiredBy() {
    const auto& chain = BuildChain();
    if (chain.empty()) return {};
    std::string text = " (required by ";
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i > 0) text += " -> ";
        text += "'" + chain[i] + "'";
    }
    return text + ")";
}

template <class F>
void RunLogged(const char* what, const std::string& name, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        core::Log(core::LogLevel::Error, "di", std::string(what) + " of '" + name + "' failed: " + e.what());
    } catch (...) {
        core::Log(core::LogLevel::Error, "di", std::string(what) + " of '" + name + "' failed");
    }
}

}  // namespace

Container::~Container() { Dispose(); }

Container::BuildScope::BuildScope(std::type_index type) { Building().push_back(type); }
Container::BuildScope::~BuildScope() { Building().pop_back(); }

void Container::CheckUsable() const {
    if (_disposed) throw std::runtime_error("di: the container was disposed");
}

detail::Binding& Container::NewBinding() {
    CheckUsable();
    _bindings.push_back(std::make_unique<detail::Binding>());
    auto& binding = *_bindings.back();
    binding.owner = this;
    binding.index = _bindings.size() - 1;
    return binding;
}

// The builder fills in the contracts after NewBinding, so the index is built lazily.
std::vector<detail::Binding*> Container::Matching(std::type_index type, std::type_index building) {
    std::vector<detail::Binding*> found;
    bool decorated = false;
    for (auto& b : _bindings) {
        if (std::find(b->contracts.begin(), b->contracts.end(), type) == b->contracts.end()) continue;
        if (!Answers(*b, building)) continue;
        found.push_back(b.get());
        // Inside the decorator's own constructor the decorated bindings answer instead.
        decorated = decorated || (b->decorator && b->concreteType != building);
    }
    std::erase_if(found, [&](const detail::Binding* b) {
        return decorated ? !b->decorator : (b->decorator && b->concreteType == building);
    });
    return found;
}

std::pair<Container*, std::vector<detail::Binding*>> Container::FindNearest(std::type_index type,
                                                                            std::type_index building) {
    for (Container* c = this; c; c = c->_parent) {
        c->CheckUsable();
        auto found = c->Matching(type, building);
        if (!found.empty()) return {c, std::move(found)};
    }
    return {nullptr, {}};
}

std::shared_ptr<void> Container::ResolveOne(std::type_index type, bool required) {
    CheckUsable();
    auto [owner, found] = FindNearest(type, CurrentlyBuilding());
    if (found.empty()) {
        if (!required) return nullptr;
        throw std::runtime_error("di: no binding for '" + TypeName(type) + "'" + RequiredBy());
    }
    if (found.size() > 1) {
        throw std::runtime_error("di: '" + TypeName(type) + "' is bound " + std::to_string(found.size()) +
                                 " times; resolve every binding with di::All<" + TypeName(type) + ">" + RequiredBy());
    }
    return found.front()->Cast(type, owner->Produce(*found.front()));
}

std::vector<std::shared_ptr<void>> Container::ResolveMany(std::type_index type) {
    CheckUsable();
    std::vector<std::shared_ptr<void>> result;
    const auto building = CurrentlyBuilding();
    for (Container* c = this; c; c = c->_parent) {
        c->CheckUsable();
        for (auto* b : c->Matching(type, building)) result.push_back(b->Cast(type, c->Produce(*b)));
    }
    return result;
}

std::shared_ptr<void> Container::Produce(detail::Binding& binding) {
    if (!binding.transient) {
        Materialize(binding);
        return binding.instance;
    }
    if (binding.resolving) {
        throw std::runtime_error("di: dependency cycle through transient '" + binding.concreteName + "'");
    }
    struct Guard {
        detail::Binding& b;
        ~Guard() {
            b.resolving = false;
            BuildChain().pop_back();
            Building().pop_back();
        }
    };
    binding.resolving = true;
    BuildChain().push_back(binding.concreteName);
    Building().push_back(binding.concreteType);
    Guard guard{binding};
    return binding.create(*this);
}

void Container::Materialize(detail::Binding& binding) {
    if (binding.instance) return;
    auto& chain = BuildChain();
    if (binding.resolving) {
        std::string text = "di: dependency cycle: ";
        bool inCycle = false;
        for (const auto& name : chain) {
            inCycle = inCycle || name == binding.concreteName;
            if (inCycle) text += "'" + name + "' -> ";
        }
        throw std::runtime_error(text + "'" + binding.concreteName + "'");
    }
    // Undone on failure too, so a failed build leaves nothing behind and can be retried.
    struct Guard {
        detail::Binding& b;
        std::vector<std::string>& chain;
        ~Guard() {
            b.resolving = false;
            chain.pop_back();
            Building().pop_back();
        }
    };
    binding.resolving = true;
    chain.push_back(binding.concreteName);
    Building().push_back(binding.concreteType);
    Guard guard{binding, chain};
    auto instance = binding.create(*this);
    binding.instance = std::move(instance);
    binding.CacheLifecycle();
    _created.push_back(&binding);
    const auto list = [&binding, this](std::vector<std::size_t>& l) {
        l.insert(std::lower_bound(l.begin(), l.end(), binding.index), binding.index);
        ++_tickListsVersion;
    };
    if (binding.tickable) list(_tickables);
    if (binding.lateTickable) list(_lateTickables);
    if (binding.fixedTickable) list(_fixedTickables);
}

void Container::Validate() {
    CheckUsable();
    for (auto& b : _bindings) {
        for (auto need : b->needs) {
            auto [owner, found] = FindNearest(need, b->concreteType);
            const std::string by = " (required by '" + b->concreteName + "')";
            if (found.empty()) throw std::runtime_error("di: no binding for '" + TypeName(need) + "'" + by);
            if (found.size() > 1) {
                throw std::runtime_error("di: '" + TypeName(need) + "' is bound " + std::to_string(found.size()) +
                                         " times; resolve every binding with di::All<" + TypeName(need) + ">" + by);
            }
        }
    }
}

void Container::Start() {
    CheckUsable();
    if (_started) throw std::runtime_error("di: the container was already started");
    _started = true;
    // Lifecycle objects have to exist to receive their calls, so they are made now too.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        auto& b = *_bindings[i];
        if (!b.transient && (b.nonLazy || b.HasLifecycleContract())) Materialize(b);
    }
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (auto* init = _bindings[i]->initializable) init->Initialize();
    }
}

template <class Call>
void Container::InBindingOrder(const std::vector<std::size_t>& list, Call call) {
    std::size_t k = 0;
    while (k < list.size()) {
        const std::size_t index = list[k];
        const uint64_t version = _tickListsVersion;
        call(*_bindings[index]);
        if (version == _tickListsVersion) {
            ++k;
        } else {
            // Something was created (or all was disposed) meanwhile: go on after this binding.
            k = static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), index) - list.begin());
        }
    }
}

void Container::Tick() {
    if (_disposed) return;
    InBindingOrder(_tickables, [](detail::Binding& b) {
        if (auto* t = b.tickable) t->Tick();
    });
}

void Container::LateTick() {
    if (_disposed) return;
    InBindingOrder(_lateTickables, [](detail::Binding& b) {
        if (auto* t = b.lateTickable) t->LateTick();
    });
}

void Container::FixedTick() {
    if (_disposed) return;
    InBindingOrder(_fixedTickables, [](detail::Binding& b) {
        if (auto* t = b.fixedTickable) t->FixedTick();
    });
}

void Container::Dispose() {
    if (_disposed) return;
    _disposed = true;
    const auto created = _created;
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        if (auto* d = (*it)->disposable) RunLogged("Dispose", (*it)->concreteName, [d] { d->Dispose(); });
    }
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        if (auto* d = (*it)->lateDisposable) RunLogged("LateDispose", (*it)->concreteName, [d] { d->LateDispose(); });
    }
    // Dependents were created after their dependencies, so they are released first.
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        auto& b = **it;
        b.initializable = nullptr;
        b.tickable = nullptr;
        b.lateTickable = nullptr;
        b.fixedTickable = nullptr;
        b.disposable = nullptr;
        b.lateDisposable = nullptr;
        RunLogged("Release", b.concreteName, [&b] { b.instance.reset(); });
    }
    _created.clear();
    _tickables.clear();
    _lateTickables.clear();
    _fixedTickables.clear();
    ++_tickListsVersion;
    while (!_bindings.empty()) _bindings.pop_back();
}

}  // namespace di
