/*
 * Turns a view type into a live window object: the path provider gives the resource path, the
 * template is loaded from it, and the container injects its views while it is being instantiated.
 */
#include "packages/windows/WindowFactory.h"

#include "packages/windows/Common/BaseWindow.h"
#include "packages/windows/IWindowService.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"

#include <stdexcept>
#include <utility>

namespace Windows {

WindowFactory::WindowFactory(di::Container& container, std::shared_ptr<IPathWindowProvider> pathWindowProvider)
    : _container(container), _pathWindowProvider(std::move(pathWindowProvider)) {}

engine::GameObject* WindowFactory::Instantiate(std::type_index viewType) {
    const std::string path = _pathWindowProvider->GetPath(viewType);
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) throw std::runtime_error("No window template at resource path: " + path);
    // The callback injects each BaseWindow under the new root; `true` takes in inactive objects,
    // which matters because templates are stored inactive.
    return engine::Object::Instantiate(*prefab, nullptr, [this](engine::GameObject& root) {
        for (auto* window : root.GetComponentsInChildren<Common::BaseWindow>(true)) _container.Inject(*window);
    });
}

}  // namespace Windows
