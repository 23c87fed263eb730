#pragma once

#include "Meta/Shop/Presenters/ISectionPresenter.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Meta::Shop::Presenters {

/// The base of the section presenters: the section's model and view; every step does
/// nothing until overridden. Built by SectionPresenterFactory, which passes the model and
/// the view first and the presenter's own `Inject` dependencies after them.
template <class TModel, class TSection>
class SectionPresenter : public ISectionPresenter {
public:
    using ModelType = TModel;
    using SectionType = TSection;

    SectionPresenter(std::shared_ptr<TModel> model, TSection* section) : Model(std::move(model)), Section(section) {
        if (!Model) throw std::invalid_argument("A shop section needs its model");
    }

    void SubscribeToEvents() override {}
    void UnsubscribeFromEvents() override {}
    void ConstructSection() override {}
    void DestructSection() override {}
    void Tick() override {}

protected:
    std::shared_ptr<TModel> Model;
    /// Null once the section's object is destroyed.
    engine::Handle<TSection> Section;
};

}  // namespace Meta::Shop::Presenters
