#pragma once

#include "packages/windows/Common/IPresenter.h"
#include "packages/windows/Common/ModelsFactory.h"
#include "packages/windows/IWindowFactory.h"
#include "platform/di/Container.h"

#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace Windows::Common {

/// Builds one window: the model (unless given), then the window, then the presenter.
class PresentersFactory {
public:
    PresentersFactory(di::Container& container, std::shared_ptr<IWindowFactory> windowFactory,
                      std::shared_ptr<ModelsFactory> modelsFactory)
        : _container(container), _windowFactory(std::move(windowFactory)), _modelsFactory(std::move(modelsFactory)) {}

    template <class TPresenter, class TWindow, class TModel>
    std::shared_ptr<TPresenter> Create() {
        auto model = _modelsFactory->Create<TModel>();
        try {
            return Create<TPresenter, TWindow, TModel>(model);
        } catch (...) {
            model->Dispose();  // made here, so nobody else will
            throw;
        }
    }

    /// A presenter bound to `model`. When the presenter cannot be built, the new window is
    /// destroyed again.
    template <class TPresenter, class TWindow, class TModel>
    std::shared_ptr<TPresenter> Create(std::shared_ptr<TModel> model) {
        static_assert(std::is_base_of_v<IPresenter, TPresenter>, "a presenter implements IPresenter");
        if (!model) throw std::invalid_argument("PresentersFactory: null model");
        TWindow* window = _windowFactory->Create<TWindow>();
        try {
            return Make<TPresenter>(static_cast<typename TPresenter::Inject*>(nullptr), std::move(model), window);
        } catch (...) {
            window->Dispose();
            throw;
        }
    }

private:
    // The model and the window first, then the presenter's own dependencies.
    template <class T, class... Ds, class TModel, class TWindow>
    std::shared_ptr<T> Make(di::Args<Ds...>*, std::shared_ptr<TModel> model, TWindow* window) {
        std::tuple<di::detail::Dep<Ds>...> deps{di::detail::Dep<Ds>::Get(_container)...};
        auto presenter =
            std::apply([&](auto&... d) { return std::make_shared<T>(std::move(model), window, d.Value()...); }, deps);
        _container.Inject(*presenter);
        return presenter;
    }

    di::Container& _container;
    std::shared_ptr<IWindowFactory> _windowFactory;
    std::shared_ptr<ModelsFactory> _modelsFactory;
};

}  // namespace Windows::Common
