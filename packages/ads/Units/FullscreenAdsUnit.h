/*
 * Drives one full-screen ad format through pointers to the adapter's members, so the same code
 * serves each format that fills in a Format. Initialize wires the adapter's callbacks to the
 * unit's own events and then starts the loader; a failed or hidden ad makes the loader load again.
 * Subscriptions made here and those handed to Keep share one vector, which Dispose empties.
 */
#pragma once

#include "packages/ads/Adapter/IAdsAdapter.h"
#include "packages/ads/Adapter/IInitializer.h"
#include "packages/ads/Loaders/IAdsLoader.h"
#include "packages/ads/Units/IAds.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Ads::Units {

/// The interstitial and rewarded units' common work over their loader. `TBase` is the
/// unit interface; the format names the adapter's events and show call.
template <class TBase>
class FullscreenAdsUnit : public TBase {
public:
    /// Waits for the mediation, follows the format's display events, starts the loader.
    void Initialize() override {
        // The handlers capture this, so their subscriptions must not outlive the unit. A second
        // Initialize without a Dispose between would add a second set, and one hidden ad would
        // then raise OnHidden and call Load twice.
        _subscriptions.push_back(_adapterInitializer->OnInitialize.Subscribe([this] { _adsLoader->Load(); }));
        auto& a = *_adsAdapter;
        _subscriptions.push_back(
            (a.*_format.failed)
                .Subscribe([this](const std::string& id, const sdk::ErrorInfo& error, const sdk::AdInfo& info) {
                    // The explicit this-> is required because the event is a member of the
                    // dependent base TBase. Listeners hear of the failure before the reload
                    // starts.
                    this->OnFailedToDisplay(id, error, info);
                    _adsLoader->Load();
                }));
        _subscriptions.push_back((a.*_format.hidden).Subscribe([this](const std::string& id, const sdk::AdInfo& info) {
            this->OnHidden(id, info);
            _adsLoader->Load();
        }));
        _subscriptions.push_back(
            (a.*_format.displayed).Subscribe([this](const std::string& id, const sdk::AdInfo& info) {
                this->OnDisplayed(id, info);
            }));
        _subscriptions.push_back((a.*_format.clicked).Subscribe([this](const std::string& id, const sdk::AdInfo& info) {
            this->OnClicked(id, info);
        }));
        // Called from here and not from the constructor, where a virtual call would not reach the
        // derived class's override.
        SubscribeMore(a);
        // Last, so that the handlers are in place before the loader starts working.
        _adsLoader->Initialize();
    }
    void Initialize(const std::string&) override { throw std::logic_error("an ads unit starts without an identity"); }
    void Dispose() override {
        // Dropped before the loader is disposed, because the handlers call Load on it.
        _subscriptions.clear();
        _adsLoader->Dispose();
    }
    bool AdsReady() const override { return _adsLoader->HasAds(); }
    void Show(const std::string& adUnitId) override { ((*_adsAdapter).*_format.show)(adUnitId); }

protected:
    // Pointers to members, not to one adapter's objects: they are combined with the adapter only
    // when subscribing or showing.
    struct Format {
        Adapter::IAdsAdapter::DisplayFailedEvent Adapter::IAdsAdapter::*failed;
        Adapter::IAdsAdapter::AdEvent Adapter::IAdsAdapter::*hidden;
        Adapter::IAdsAdapter::AdEvent Adapter::IAdsAdapter::*displayed;
        Adapter::IAdsAdapter::AdEvent Adapter::IAdsAdapter::*clicked;
        void (Adapter::IAdsAdapter::*show)(const std::string&);
    };
    FullscreenAdsUnit(Format format, std::shared_ptr<Loaders::IAdsLoader> loader,
                      std::shared_ptr<Adapter::IAdsAdapter> adapter, std::shared_ptr<Adapter::IInitializer> initializer)
        : _format(format), _adsLoader(std::move(loader)), _adsAdapter(std::move(adapter)),
          _adapterInitializer(std::move(initializer)) {
        // Tests the members, since the parameters have already been moved from and are null by
        // now.
        if (!_adsLoader || !_adsAdapter || !_adapterInitializer)
            throw std::invalid_argument("an ads unit needs its loader, the adapter and the initializer");
    }
    /// Further adapter events of the format (the reward).
    virtual void SubscribeMore(Adapter::IAdsAdapter&) {}
    // Lets a derived class's SubscribeMore store its handle in the private vector, so Dispose
    // drops it with the others.
    void Keep(core::Subscription s) { _subscriptions.push_back(std::move(s)); }

private:
    Format _format;
    std::shared_ptr<Loaders::IAdsLoader> _adsLoader;
    std::shared_ptr<Adapter::IAdsAdapter> _adsAdapter;
    std::shared_ptr<Adapter::IInitializer> _adapterInitializer;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Ads::Units
