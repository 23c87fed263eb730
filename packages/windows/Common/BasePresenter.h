#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "packages/windows/Common/IPresenter.h"
#include "packages/windows/Common/IWindow.h"
#include "platform/di/Args.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Windows {
class IWindowService;
}

namespace Windows::Common {

/// Wires a model and a view. The plain form opens a window without logic of its own.
/// A derived presenter fills and subscribes to the view, then calls the base
/// ConstructWindow last; it releases the view, then calls the base DeconstructWindow last.
///
/// Built by PresentersFactory: the constructor takes the model and the window first, then
/// the dependencies named in `Inject` (a derived presenter lists its own, the service first).
template <class TModel, class TWindow>
requires std::derived_from<TModel, BaseWindowModel> && std::derived_from<TWindow, IWindow> &&
    std::derived_from<TWindow, engine::Component>
class BasePresenter : public IPresenter {
public:
    using Inject = di::Args<IWindowService&>;
    using ModelType = TModel;
    using WindowType = TWindow;

    BasePresenter(std::shared_ptr<TModel> model, TWindow* window, IWindowService& windowService)
        : Model(std::move(model)), WindowInstance(window), WindowService(windowService) {}

    IWindow* Window() const final { return WindowInstance.Get(); }
    IWindow* GetWindowView() const { return Window(); }

    tasks::Task<IPresenter*> ConstructWindow() override {
        TWindow* window = WindowInstance.Get();
        if (!window) throw std::runtime_error("The presenter's window has been destroyed");
        co_await window->Construct();
        co_return this;
    }

    tasks::Task<void> DeconstructWindow() override {
        if (TWindow* window = WindowInstance.Get()) return window->Deconstruct();
        return tasks::Task<void>::Completed();
    }

    /// The model first, then the window. Runs once.
    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        if (Model) Model->Dispose();
        if (TWindow* window = WindowInstance.Get()) window->Dispose();
    }
    bool IsDisposed() const final { return _disposed; }

protected:
    std::shared_ptr<TModel> Model;
    engine::Handle<TWindow> WindowInstance;
    IWindowService& WindowService;

private:
    bool _disposed = false;
};

}  // namespace Windows::Common
