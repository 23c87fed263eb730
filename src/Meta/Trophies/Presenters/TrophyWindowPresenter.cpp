/*
 * Fills the trophy window and keeps it in step with its model while it is open. ConstructWindow
 * draws the experience, levels, rank and cards once, then subscribes to the view and the model, so
 * later changes arrive as events that rerun the same update methods. A tap goes from the card to
 * OnCollectRequest, which either shows an offer or passes the trophy to the service and its
 * content to the processor. DeconstructWindow undoes the subscriptions before it empties the card
 * list.
 */
#include "Meta/Trophies/Presenters/TrophyWindowPresenter.h"

#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Ranks/Services/RankService.h"
#include "Meta/Trophies/Factories/TrophyFactory.h"
#include "Meta/Trophies/Services/TrophyContentProcessor.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Trophies::Presenters {

TrophyWindowPresenter::TrophyWindowPresenter(std::shared_ptr<Models::TrophyWindowModel> model,
                                             View::TrophyWindowView* window, Windows::IWindowService& windowService,
                                             std::shared_ptr<Services::TrophyService> service,
                                             std::shared_ptr<Factories::TrophyFactory> factory,
                                             std::shared_ptr<Services::TrophyContentProcessor> contentProcessor,
                                             std::shared_ptr<Offers::Services::OfferProvider> offerProvider,
                                             std::shared_ptr<Ranks::Services::RankService> ranks)
    : BasePresenter(std::move(model), window, windowService), _service(std::move(service)),
      _factory(std::move(factory)), _contentProcessor(std::move(contentProcessor)),
      _offerProvider(std::move(offerProvider)), _ranks(std::move(ranks)) {
    // The members are tested, not the parameters, which have been moved from by now. The window is
    // left out here; ConstructWindow tests it when it is first needed.
    if (!Model || !_service || !_factory || !_contentProcessor || !_offerProvider || !_ranks)
        throw std::invalid_argument("TrophyWindowPresenter is missing a collaborator");
}

tasks::Task<Windows::Common::IPresenter*> TrophyWindowPresenter::ConstructWindow() {
    View::TrophyWindowView* view = WindowInstance.Get();
    if (!view) throw std::runtime_error("The trophy window has been destroyed");
    view->Initialize();
    // Drawn by direct calls because the events below only report later changes.
    UpdateExperience();
    UpdateLevels();
    UpdateRank();
    CreateCards();

    // Each handler captures this, so the subscriptions are kept in _subscriptions and must not
    // outlive the presenter. Forget starts the hiding without waiting for it.
    _subscriptions.push_back(
        view->OnCloseRequest().Subscribe([this] { WindowService.HidePopupWindow(*this).Forget(); }));
    _subscriptions.push_back(
        view->OnCollectRequest().Subscribe([this](View::TrophyCard& card) { OnCollectRequest(card); }));
    _subscriptions.push_back(Model->OnPackObtained().Subscribe([this] { OnPackObtained(); }));
    _subscriptions.push_back(Model->OnExperienceUpdate().Subscribe([this] { UpdateExperience(); }));
    // The id is ignored: the whole list is rebuilt, not one card removed.
    _subscriptions.push_back(Model->OnTrophyCollect().Subscribe([this](const std::string&) { RebuildCards(); }));
    _subscriptions.push_back(Model->OnLevelUp().Subscribe([this] {
        UpdateLevels();
        UpdateRank();
    }));
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> TrophyWindowPresenter::DeconstructWindow() {
    // Subscriptions go first, so no event can rebuild cards after ClearTrophies has emptied the
    // list.
    _subscriptions.clear();
    if (auto* view = WindowInstance.Get()) view->ClearTrophies();
    return BasePresenter::DeconstructWindow();
}

void TrophyWindowPresenter::OnCollectRequest(View::TrophyCard& card) {
    // A copy: collecting rebuilds the cards, and the pool may hand this one out again.
    const std::string trophyId = card.TrophyId();
    // A trophy with an offer is not collected by the tap. It stays as it is until OnPackObtained
    // finds its offer obtained.
    if (Model->IsTrophyContainsOffer(trophyId)) {
        _offerProvider->TryDisplayPopup(Model->GetTrophyOfferId(trophyId));
        return;
    }
    CollectTrophy(trophyId);
}

void TrophyWindowPresenter::OnPackObtained() {
    for (const auto& id : Model->GetOpened())
        if (Model->IsTrophyContainsOffer(id) && Model->IsOfferObtained(Model->GetTrophyOfferId(id))) CollectTrophy(id);
    // Runs even when the loop collected nothing, so the cards are redrawn after each obtained
    // pack.
    RebuildCards();
}

void TrophyWindowPresenter::CollectTrophy(const std::string& trophyId) {
    // The service marks the trophy collected before it returns the content, so a second call for
    // the same id gets an empty content and grants nothing.
    _contentProcessor->ProcessContent(_service->CollectTrophy(trophyId));
}

void TrophyWindowPresenter::UpdateExperience() {
    auto* view = WindowInstance.Get();
    // A destroyed window is skipped quietly here and in the other updates, while ConstructWindow
    // throws for it.
    if (!view) return;
    view->SetExperience(Model->Experience());
    view->SetExperienceProgress(Model->GetExperienceProgress());
}

void TrophyWindowPresenter::UpdateLevels() {
    auto* view = WindowInstance.Get();
    if (!view) return;
    view->SetCurrentLevel(Model->GetCurrentLevel());
    view->SetNextLevel(Model->GetNextLevel());
}

void TrophyWindowPresenter::UpdateRank() {
    if (auto* view = WindowInstance.Get()) view->SetRank(_ranks->GetDescriptor(_ranks->GetRank()));
}

void TrophyWindowPresenter::CreateCards() {
    auto* view = WindowInstance.Get();
    if (!view) return;
    // The factory may give null for an id; that trophy is left out and the rest still appear.
    for (const auto& id : Model->GetFiltered())
        if (auto* card = _factory->CreateCard(id)) view->AddTrophy(*card);
}

void TrophyWindowPresenter::RebuildCards() {
    // Clearing has to come first, because CreateCards only adds and would otherwise show the
    // trophies twice.
    if (auto* view = WindowInstance.Get()) view->ClearTrophies();
    CreateCards();
}

}  // namespace Meta::Trophies::Presenters
