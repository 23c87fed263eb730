#include "platform/ecs/Aspect.h"

#include "platform/ecs/AspectField.h"

namespace ecs {

Aspect::~Aspect() = default;

void Aspect::Register(AspectField& field) { _fields.push_back(&field); }

void Aspect::Attach(World& world) {
    _world = &world;
    // Every pool exists before any iterator looks for one, whatever the declaration order.
    for (AspectField* field : _fields) field->BindPools(world);
    for (AspectField* field : _fields) field->BindIterators(world);
}

void Aspect::Detach() {
    for (AspectField* field : _fields) field->Unbind();
    _world = nullptr;
}

}  // namespace ecs
