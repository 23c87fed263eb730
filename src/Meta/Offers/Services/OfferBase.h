/*
 * Keeps the card views of one offer from creation to destruction and leaves what a card shows and
 * what a tap does to the derived class. CreateView stores each card in Views together with its
 * click subscription; ClearView takes out one card, HideAllView the whole list, and both end in
 * HideView. Cards are held through handles because the engine may destroy one without the offer
 * knowing, so a handle that yields null is skipped.
 */
#pragma once

#include "Meta/Offers/Services/IOffer.h"
#include "Meta/Offers/Services/OfferFactory.h"
#include "Meta/Offers/View/OfferBaseView.h"
#include "platform/core/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Offers::Services {

/// What the offers share: the card views they made and still hold, and their clicks.
template <class TConfig, class TView>
class OfferBase : public IOffer {
public:
    OfferBase(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
              std::shared_ptr<OfferFactory> offerFactory, std::shared_ptr<TConfig> config)
        : UserProfile(std::move(userProfile)), _offerFactory(std::move(offerFactory)), Config(std::move(config)) {
        if (!UserProfile || !_offerFactory || !Config) throw std::invalid_argument("An offer needs its config");
    }

    View::OfferBaseView* CreateView() override {
        TView* view = _offerFactory->template CreateView<TView>(GetViewReference(), nullptr);
        if (!view) return nullptr;
        // The handler is virtual and is looked up at the click, so the derived class decides what
        // a tap does.
        auto click =
            view->OnButtonClick().Subscribe([this](View::OfferBaseView* pressed) { OnButtonClickHandler(pressed); });
        Views.push_back(ViewEntry{engine::Handle<TView>(view), std::move(click)});
        // Comes after the push, so an override that walks Views reaches the new card too.
        UpdateView();
        return view;
    }

    void ClearView(View::OfferBaseView* offerBaseView) override {
        // A null pointer or a view of another type gives null here and is left alone.
        auto* view = dynamic_cast<TView*>(offerBaseView);
        if (!view) return;
        auto it = std::find_if(Views.begin(), Views.end(), [view](const ViewEntry& e) { return e.view.Get() == view; });
        // A card missing from the list is still destroyed: this stand-alone entry has no click and
        // goes to HideView like a listed one.
        ViewEntry entry{engine::Handle<TView>(view), {}};
        if (it != Views.end()) {
            entry = std::move(*it);
            Views.erase(it);
        }
        HideView(entry);
    }

    OfferId GetOfferId() const override { return Config->offerId; }
    void Initialize() override {}
    void Dispose() override {}

    /// The live cards this offer made (tests and the section read them).
    std::vector<TView*> LiveViews() const {
        // Entries with a dead handle stay in Views until they are cleared, so the result can be
        // shorter than Views.
        std::vector<TView*> views;
        for (const auto& entry : Views)
            if (TView* view = entry.view.Get()) views.push_back(view);
        return views;
    }

protected:
    struct ViewEntry {
        engine::Handle<TView> view;
        core::Subscription click;
    };

    /// Destroys every card and forgets them.
    virtual void HideAllView() {
        // The list is emptied before the first card is destroyed, so code that a destroy sets off
        // and that reaches back here finds no cards and cannot disturb the loop.
        auto views = std::move(Views);
        Views.clear();
        for (auto& entry : views) HideView(entry);
    }
    virtual void UpdateView() = 0;
    virtual const std::string& GetViewReference() const = 0;
    virtual void OnButtonClickHandler(View::OfferBaseView* view) = 0;

    void SetInteractableView(bool state) {
        for (auto& entry : Views)
            if (TView* view = entry.view.Get()) view->SetInteractable(state);
    }

    /// A card already destroyed is skipped.
    static void HideView(ViewEntry& entry) {
        // The click goes first, even for a card that is already gone, so no tap reaches the offer
        // from a card being taken down.
        entry.click.Reset();
        TView* view = entry.view.Get();
        // The view can still be reachable while its object is on the way out; these checks keep it
        // from being destroyed twice.
        if (!view || view->IsDestroying() || !view->GetGameObject() || view->GetGameObject()->IsDestroying()) return;
        engine::Object::Destroy(view->GetGameObject());
    }

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> UserProfile;
    std::shared_ptr<OfferFactory> _offerFactory;
    std::shared_ptr<TConfig> Config;
    std::vector<ViewEntry> Views;
};

}  // namespace Meta::Offers::Services
