/*
 * Creates section presenters and picks the constructor shape at compile time. A type that declares
 * Inject gets its dependencies from the container; one without it is built from the model and view
 * alone.
 */
#pragma once

#include "platform/di/Args.h"
#include "platform/di/Container.h"

#include <memory>
#include <tuple>
#include <utility>

namespace Meta::Shop::Presenters {

/// Builds section presenters: the model and the section view first, then the
/// presenter's `Inject` dependencies from the container.
class SectionPresenterFactory {
public:
    explicit SectionPresenterFactory(di::Container& container) : _container(container) {}

    template <class TPresenter, class TModel, class TSection>
    std::shared_ptr<TPresenter> Create(TSection* view, std::shared_ptr<TModel> model) {
        if constexpr (requires { typename TPresenter::Inject; })
            return Make<TPresenter>(static_cast<typename TPresenter::Inject*>(nullptr), std::move(model), view);
        else
            return std::make_shared<TPresenter>(std::move(model), view);
    }

private:
    // The first parameter is a null pointer that only carries a type: Ds is deduced from it and it
    // is never dereferenced.
    template <class T, class... Ds, class TModel, class TSection>
    std::shared_ptr<T> Make(di::Args<Ds...>*, std::shared_ptr<TModel> model, TSection* view) {
        // Braces make the lookups run left to right, in Inject order. The tuple stays alive until
        // the presenter is built, as apply passes references to its elements.
        std::tuple<di::detail::Dep<Ds>...> deps{di::detail::Dep<Ds>::Get(_container)...};
        return std::apply([&](auto&... d) { return std::make_shared<T>(std::move(model), view, d.Value()...); }, deps);
    }

    // Held by reference, so the container must outlive the factory.
    di::Container& _container;
};

}  // namespace Meta::Shop::Presenters
