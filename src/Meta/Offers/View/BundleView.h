#pragma once

#include "Meta/Offers/View/ITemporaryProductView.h"
#include "Meta/Offers/View/OfferBaseView.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace Meta::Offers::View {

/// A start bundle's card: its name, its gems and, when it has one, its countdown.
class BundleView : public OfferBaseView, public ITemporaryProductView {
public:
    /// May be absent.
    engine::Handle<engine::ui::Text> timerText;
    engine::Handle<engine::ui::Text> bundleName;
    engine::Handle<engine::ui::Text> gemsCount;

    /// Hours, minutes and seconds ("01:02:05").
    void UpdateTimeView(int32_t timeLeftInSeconds) override;
    void SetGemsCount(int32_t count);
    void SetBundleName(const std::string& name);
};

}  // namespace Meta::Offers::View
