#pragma once

#include "packages/windows/Common/IWindow.h"
#include "platform/di/TypeName.h"
#include "platform/engine/GameObject.h"

#include <concepts>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

namespace Windows {

/// Makes a window instance from the template of its view type.
class IWindowFactory {
public:
    virtual ~IWindowFactory() = default;

    /// The T component of a new, injected copy of T's template, under no parent. Throws
    /// (and destroys the copy) when the template lacks a T.
    template <class T>
    requires std::derived_from<T, Common::IWindow> T* Create() {
        engine::GameObject* go = Instantiate(std::type_index(typeid(T)));
        T* window = go->GetComponent<T>();
        if (!window) {
            const std::string name = go->Name();
            engine::Object::Destroy(go);
            throw std::runtime_error("The window template '" + name + "' has no " + di::TypeName<T>() + " component");
        }
        return window;
    }

    /// A new copy of the template found for the view type, with its windows injected.
    virtual engine::GameObject* Instantiate(std::type_index viewType) = 0;
};

}  // namespace Windows
