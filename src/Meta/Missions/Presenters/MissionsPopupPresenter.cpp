/*
 * Connects the missions popup to the two mission services. ConstructWindow subscribes first, then
 * picks the tab, asks both services for fresh missions and draws everything. From then on a
 * service's update event rebuilds the cards of its kind and the tabs, while the view's tick drives
 * the countdown. A claim travels from the card's event through OnGetReward to the service, and the
 * redraw comes back through the update event, so the claiming code touches no card itself. The
 * handlers capture this presenter, so DeconstructWindow drops them.
 */
#include "Meta/Missions/Presenters/MissionsPopupPresenter.h"

#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Missions/Events/BaseButtonMissionTabEvent.h"
#include "Meta/Missions/Events/TemporaryButtonMissionTabEvent.h"
#include "Meta/Missions/Factories/MissionViewsDataFactory.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "packages/vibration/IVibrationController.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Missions::Presenters {

MissionsPopupPresenter::MissionsPopupPresenter(std::shared_ptr<Models::MissionsPopupModel> model,
                                               View::MissionsPopupView* window, Windows::IWindowService& windowService,
                                               std::shared_ptr<Services::TemporaryMissionsService> temporaryMissions,
                                               std::shared_ptr<Services::BaseMissionsService> baseMissions,
                                               std::shared_ptr<Factories::MissionViewsDataFactory> viewsDataFactory,
                                               std::shared_ptr<Vibration::IVibrationController> vibration,
                                               std::shared_ptr<Lobby::Services::LobbyService> lobby)
    : BasePresenter(std::move(model), window, windowService), _temporaryMissions(std::move(temporaryMissions)),
      _baseMissions(std::move(baseMissions)), _viewsDataFactory(std::move(viewsDataFactory)),
      _vibration(std::move(vibration)), _lobby(std::move(lobby)) {
    // The base class has taken over the model, so its member Model is tested, not the moved-from
    // parameter. The window is checked later, in ConstructWindow.
    if (!Model || !_temporaryMissions || !_baseMissions || !_viewsDataFactory || !_vibration || !_lobby)
        throw std::invalid_argument("MissionsPopupPresenter is missing a collaborator");
}

tasks::Task<Windows::Common::IPresenter*> MissionsPopupPresenter::ConstructWindow() {
    View::MissionsPopupView* view = WindowInstance.Get();
    if (!view) throw std::runtime_error("The missions popup has been destroyed");

    // Subscribed before the UpdateData calls below, so missions added there already reach these
    // handlers.
    _subscriptions.push_back(_baseMissions->OnUpdateQuests().Subscribe([this] {
        UpdateBaseViews();
        UpdateTabs();
    }));
    _subscriptions.push_back(_temporaryMissions->OnUpdateQuests().Subscribe([this] {
        UpdateTemporaryViews();
        UpdateTabs();
    }));
    _subscriptions.push_back(view->OnTick().Subscribe([this] { Tick(); }));
    if (auto* root = view->RootUIElement()) {
        root->AddEventListener<UI::Components::Events::CloseWindowButtonEvent>([this](auto&) { OnClose(); });
        root->AddEventListener<Events::BaseButtonMissionTabEvent>([this](auto&) { ChangeShouldShowTemporary(); });
        root->AddEventListener<Events::TemporaryButtonMissionTabEvent>([this](auto&) { ChangeShouldShowTemporary(); });
        root->AddEventListener<Events::MissionGetRewardButtonEvent>([this](auto& event) { OnGetReward(event); });
    }

    const bool temporary = Model->IsTemporaryEnabled();
    const bool base = Model->IsBaseEnabled();
    // With both kinds enabled the view's setting decides. Otherwise only temporary gives true,
    // while only base, or neither, gives false. Set before UpdateData, whose events redraw the
    // tabs from this flag.
    _shouldShowTemporary = temporary && base ? view->isTemporaryTabShouldShowFirst : temporary;

    _temporaryMissions->UpdateData();
    _baseMissions->UpdateData();

    // The first draw cannot be left to the events: UpdateData of the base missions raises nothing
    // when it adds no mission.
    UpdateTabs();
    UpdateTimer();
    UpdateTemporaryViews();
    UpdateBaseViews();
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> MissionsPopupPresenter::DeconstructWindow() {
    // Done before the base class takes the window down, so that no event reaches a half-closed
    // popup.
    StopListening();
    return BasePresenter::DeconstructWindow();
}

void MissionsPopupPresenter::StopListening() {
    _subscriptions.clear();
    // The view may be destroyed already; then only the subscriptions are left to drop.
    if (auto* view = WindowInstance.Get())
        if (auto* root = view->RootUIElement()) root->RemoveAllListeners();
}

void MissionsPopupPresenter::UpdateTabs() {
    auto* view = WindowInstance.Get();
    if (!view) return;
    Data::MissionTabsWidgetViewData data;
    // One flag drives both fields, so exactly one tab is selected, even when neither kind is
    // enabled.
    data.IsTemporarySelected = _shouldShowTemporary;
    data.IsBaseSelected = !_shouldShowTemporary;
    data.IsTemporaryAvailable = Model->IsTemporaryEnabled();
    data.IsBaseAvailable = Model->IsBaseEnabled();
    data.IsAnyTemporaryCompleted = Model->IsAnyTemporaryCompleted();
    data.IsAnyBaseCompleted = Model->IsAnyBaseCompleted();
    view->SetupTabs(data);
}

void MissionsPopupPresenter::UpdateTemporaryViews() {
    auto* view = WindowInstance.Get();
    if (!view) return;
    // Sorted first, because the factory emits cards in record order.
    Model->SortTemporaryQuests();
    view->SetupTemporaryViews(_viewsDataFactory->Create(Model->TemporaryQuestDatas(), Model->TemporaryQuestConfigs(),
                                                        Model->MissionsConfig()));
}

void MissionsPopupPresenter::UpdateBaseViews() {
    auto* view = WindowInstance.Get();
    if (!view) return;
    Model->SortBaseQuests();
    view->SetupBaseViews(
        _viewsDataFactory->Create(Model->BaseQuestDatas(), Model->BaseQuestConfigs(), Model->MissionsConfig()));
}

void MissionsPopupPresenter::UpdateTimer() {
    if (auto* view = WindowInstance.Get()) view->UpdateTemporaryTimer(Model->GetTemporaryTimerDateTime());
}

void MissionsPopupPresenter::Tick() {
    // A replacement that falls due while the popup is open swaps the cards at once.
    _temporaryMissions->UpdateData();
    // Comes after UpdateData, so that the countdown is read from the times that call leaves in the
    // profile.
    UpdateTimer();
}

void MissionsPopupPresenter::OnGetReward(const Events::MissionGetRewardButtonEvent& event) {
    switch (event.Type) {
        case Data::MissionType::Temporary:
            TemporaryGetRewardButtonListener(event.QuestId);
            return;
        case Data::MissionType::Base:
            BaseGetRewardButtonListener(event.QuestId);
            return;
    }
    // Reached only by a value outside the enum, such as 2 cast to MissionType; both named kinds
    // return above.
    throw std::out_of_range("Unknown mission type " + std::to_string(static_cast<int32_t>(event.Type)));
}

void MissionsPopupPresenter::BaseGetRewardButtonListener(const std::string& questId) {
    // A successful claim has already raised OnUpdateQuests inside TryGetReward, so the result is
    // needed only for the haptic.
    OnClaimed(_baseMissions->TryGetReward(questId));
}

void MissionsPopupPresenter::TemporaryGetRewardButtonListener(const std::string& questId) {
    OnClaimed(_temporaryMissions->TryGetReward(questId));
}

void MissionsPopupPresenter::OnClaimed(bool claimed) {
    // Once per reward taken; rebuilding the cards of received missions plays nothing.
    if (claimed) _vibration->Haptic(sdk::HapticPreset::Success);
}

void MissionsPopupPresenter::ChangeShouldShowTemporary() {
    _shouldShowTemporary = !_shouldShowTemporary;
    // Cards of both kinds are given to the view as they change, so a switch redraws only the tabs.
    UpdateTabs();
}

void MissionsPopupPresenter::OnClose() {
    // The flag is not reset, so a repeated close event neither reports to the lobby nor hides the
    // popup again.
    if (_closing) return;
    _closing = true;
    // Held here: hiding the popup disposes this presenter.
    auto lobby = _lobby;
    lobby->ManualClosingWindow(*this);
    WindowService.HidePopupWindow(*this).Forget();
}

}  // namespace Meta::Missions::Presenters
