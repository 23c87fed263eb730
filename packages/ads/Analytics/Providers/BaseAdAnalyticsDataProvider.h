/*
 * Keeps one format's ad statistics in plain fields: setters overwrite, getters return references
 * to the live strings, and Reset returns everything to the initial state.
 */
#pragma once

#include "packages/ads/Analytics/Providers/IAdAnalyticsDataProvider.h"

namespace Ads::Analytics::Providers {

class BaseAdAnalyticsDataProvider : public IAdAnalyticsDataProvider {
public:
    bool Clicked() const override { return _clicked; }
    const std::string& Placement() const override { return _placement; }
    const std::string& Result() const override { return _result; }
    // Repeated clicks leave the flag set; only Reset clears it, so without a reset a click carries
    // over to the next ad.
    void Click() override { _clicked = true; }
    void SetResult(const std::string& result) override { _result = result; }
    void SetPlacement(const std::string& placement) override { _placement = placement; }
    void Reset() override {
        _clicked = false;
        _placement.clear();
        _result.clear();
    }

private:
    bool _clicked = false;
    std::string _placement;
    std::string _result;
};

}  // namespace Ads::Analytics::Providers
