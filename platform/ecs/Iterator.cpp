/*
 * Connects an iterator to the filter its world shares for the same include and exclude set. An
 * iterator owned by an aspect only registers here and gets its filter later through BindIterators,
 * while a standalone one is bound at once and tracked by the world.
 */
#include "platform/ecs/Iterator.h"

#include <stdexcept>

#include "platform/ecs/Aspect.h"
#include "platform/ecs/World.h"

namespace ecs {

Iterator::Iterator(Aspect& owner, std::vector<TypeKey> include, std::vector<TypeKey> exclude)
    : _include(std::move(include)), _exclude(std::move(exclude)) {
    owner.Register(*this);
}

Iterator::Iterator(World& world, std::vector<TypeKey> include, std::vector<TypeKey> exclude)
    : _include(std::move(include)), _exclude(std::move(exclude)) {
    _filter = &world.GetFilter(_include, _exclude);
    _standaloneWorld = &world;
    world.TrackIterator(this);
}

Iterator::~Iterator() {
    if (_standaloneWorld) _standaloneWorld->ForgetIterator(this);
}

void Iterator::ThrowUnbound() { throw std::logic_error("ecs: iterator used while not bound to a world"); }

void Iterator::BindIterators(World& world) { _filter = &world.GetFilter(_include, _exclude); }

void Iterator::Unbind() {
    // Both are cleared, so the destructor no longer calls into the world.
    _filter = nullptr;
    _standaloneWorld = nullptr;
}

}  // namespace ecs
