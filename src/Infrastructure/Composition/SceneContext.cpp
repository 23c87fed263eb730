/*
 * Gives a scene its own container under the application's; the definition is held by reference, so
 * it must outlive the context.
 */
#include "Infrastructure/Composition/SceneContext.h"

namespace Infrastructure::Composition {

SceneContext::SceneContext(di::Container& application, const SceneDefinition& definition)
    : _name(definition.name), _definition(definition), _container(&application) {}

void SceneContext::Compose() {
    if (_definition.install) _definition.install(_container);
    _container.Validate();
    _container.Start();
}

}  // namespace Infrastructure::Composition
