#pragma once

#include "Meta/Shop/Models/CurrencySectionModel.h"
#include "Meta/Shop/Presenters/SectionPresenter.h"
#include "Meta/Shop/View/CurrencySection.h"

namespace Meta::Shop::Presenters {

/// The currency packs' section; nothing to drive yet.
class CurrencySectionPresenter final : public SectionPresenter<Models::CurrencySectionModel, View::CurrencySection> {
public:
    using SectionPresenter::SectionPresenter;
};

}  // namespace Meta::Shop::Presenters
