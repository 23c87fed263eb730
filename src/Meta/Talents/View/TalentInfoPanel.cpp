/*
 * Fills one reusable panel for whichever talent node was last passed to Show, and turns its
 * buttons into events. Show checks the id, writes the node's texts, sprites and price, decides the
 * skip offer and then activates the object. The chosen id stays in _selected, which the buy and
 * skip handlers read. Skip requests answer later through callbacks that carry their own id and a
 * shared flag cleared in OnDestroy. Construct has to supply the services before Show can do
 * anything.
 */
#include "Meta/Talents/View/TalentInfoPanel.h"

#include "Meta/Talents/Events/BuyTalentClickEvent.h"
#include "Meta/Talents/Events/CloseTalentInfoEvent.h"
#include "Meta/Talents/Services/SkipTalentsService.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/View/GrayscaleImage.h"
#include "Meta/Talents/View/TalentInfoTexts.h"
#include "Meta/Talents/View/TalentLevelInfoView.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Utils/AbbreviationUtility.h"
#include "platform/engine/SpriteLibrary.h"

namespace Meta::Talents::View {

namespace {

constexpr const char* kDefaultLockIcon = "talents/lock";

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Switches the whole game object of a component. Handles to game objects are passed as .Get()
// instead, which picks the pointer overload above.
template <class T>
void SetActive(const engine::Handle<T>& handle, bool active) {
    if (auto* component = handle.Get()) component->GetGameObject()->SetActive(active);
}
void SetText(const engine::Handle<engine::ui::Text>& handle, const std::string& text) {
    if (auto* label = handle.Get()) label->SetText(text);
}

}  // namespace

void TalentInfoPanel::Awake() {
    UiElement::Awake();
    // Index i ties a button to its handler and to its slot in _listeners. OnDestroy relies on the
    // same order, so a change here must be made there too.
    const std::array<engine::ui::Button*, 4> buttons{buyButton.Get(), rewardVideoSkipButton.Get(),
                                                     hardCurrencySkipButton.Get(), closeButton.Get()};
    const std::array<std::function<void()>, 4> handlers{[this] { OnBuyClick(); }, [this] { OnRewardedSkipClick(); },
                                                        [this] { OnHardSkipClick(); }, [this] { OnCloseClick(); }};
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) _listeners[i] = buttons[i]->OnClick().AddListener(handlers[i]);
}

// Pending skip callbacks hold their own copy of the _alive pointer, so the flag outlives the panel
// and a late answer returns before touching its members. The click handlers capture `this` as
// well, hence their removal.
void TalentInfoPanel::OnDestroy() {
    *_alive = false;
    const std::array<engine::ui::Button*, 4> buttons{buyButton.Get(), rewardVideoSkipButton.Get(),
                                                     hardCurrencySkipButton.Get(), closeButton.Get()};
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->OnClick().RemoveListener(_listeners[i]);
}

// An id outside the tree, or a missing talents service, leaves the panel as it was, including an
// earlier node still on display.
void TalentInfoPanel::Show(const std::string& id) {
    if (!_services.talents || !_services.talents->IsInTree(id)) return;
    SetActive(startElementsRoot.Get(), false);
    SetupNodeInfo(id);
    SetSkipButton(id);
    GetGameObject()->SetActive(true);
}

void TalentInfoPanel::Hide() { GetGameObject()->SetActive(false); }

// The same widgets serve one node after another, so colours, sprites and roots are set for both
// the available and the locked case. The caller must have checked the service and the id.
void TalentInfoPanel::SetupNodeInfo(const std::string& id) {
    const auto& talents = *_services.talents;
    const auto& node = talents.GetTalent(id);
    _selected = id;
    SetText(talentNameText, node.Name);
    SetText(talentDescription, node.description);

    const bool available = talents.IsTalentAvailableToUnlock(id);
    SetActive(openRoot.Get(), available);
    SetActive(lockedRoot.Get(), !available);
    if (auto* name = talentNameText.Get()) name->SetColor(available ? normalNameColor : lockedNameColor);
    if (auto* text = talentDescription.Get())
        text->SetColor(available ? normalDescriptionColor : lockedDescriptionColor);
    if (auto* line = lineImage.Get()) line->SetGrayscale(!available);
    SetNodeSprites(id, available);

    const size_t levels = node.talentData.size();
    // ShownLevel returns 0 for a node without levels, which is no valid index into an empty list,
    // hence the check on levels.
    if (auto* effects = talentLevelInfoView.Get(); effects && levels > 0)
        effects->SetLevelInfo(node.talentData[TalentInfoTexts::ShownLevel(talents, id)]);

    const int index = talents.GetTalentIndex(id);
    // Nothing is left to buy at the last level, so the price texts are emptied and no price is
    // built. The path below turns the same objects back on for a later node.
    if (talents.IsTalentMaxLevel(id)) {
        SetActive(buyButton, false);
        SetActive(maxLevelText, true);
        SetActive(levelText, false);
        SetActive(upgradeToLevelText, false);
        SetText(coinsText, "");
        SetText(coinsTextLock, "");
        return;
    }
    SetActive(buyButton, true);
    SetActive(maxLevelText, false);
    SetActive(levelText, levels > 0);
    SetActive(upgradeToLevelText, levels > 0);
    // Index 0 of 3 levels reads "LEVEL: 1/3" and "UPGRADE TO LEVEL 2"; an unopened node, index -1,
    // reads "LEVEL: 0/3" and "UPGRADE TO LEVEL 1".
    SetText(levelText, TalentInfoTexts::LevelText(index, levels));
    SetText(upgradeToLevelText, TalentInfoTexts::UpgradeText(index));
    if (levels == 0) return;
    // The context is requested anew for each showing; availability and colours are then
    // overwritten with the panel's own values.
    auto context = _services.priceContext ? _services.priceContext() : TalentPriceText::Context{};
    context.available = available;
    context.colors = priceColors;
    const auto price = TalentPriceText::Build(node.talentData[TalentInfoTexts::ShownLevel(talents, id)], context);
    if (auto* image = buyButton.Get() ? buyButton->GetGameObject()->GetComponent<engine::ui::Image>() : nullptr) {
        // A sprite that isn't set leaves the button's current image in place.
        const auto& sprite = price.forCore ? purchaseForCoreSprite : purchaseNormalSprite;
        if (sprite) image->SetSprite(sprite);
    }
    SetText(coinsText, price.text);
    SetText(coinsTextLock, price.text);
}

void TalentInfoPanel::SetNodeSprites(const std::string& id, bool available) {
    const auto& node = _services.talents->GetTalent(id);
    const auto pick = [](const std::string& name, const char* fallback) {
        return engine::SpriteLibrary::Get(name.empty() ? std::string(fallback) : name);
    };
    // Both cases fall back to the lock, so an available node that names no icon shows the lock
    // too.
    if (auto* icon = talentIcon.Get())
        icon->SetSprite(available ? pick(node.icon, kDefaultLockIcon) : pick(node.lockIcon, kDefaultLockIcon));
    if (auto* back = talentIconBack.Get())
        back->SetSprite(available ? pick(node.backIcon, TalentNode::DefaultBackIcon)
                                  : pick(node.lockedBackIcon, TalentNode::DefaultLockedBackIcon));
}

// Starts with both offers hidden, so the early return and the None case need no clean-up and at
// most one offer is visible.
void TalentInfoPanel::SetSkipButton(const std::string& id) {
    SetActive(rewardVideoSkipButton, false);
    SetActive(hardCurrencySkipButton, false);
    SetActive(skipButtonRoot.Get(), false);
    if (!_services.skip || _services.talents->IsTalentMaxLevel(id)) return;
    switch (_services.skip->GetSkipButtonType(id)) {
        case SkipButtonType::HardCurrency:
            // The click handler disables this button and a success doesn't enable it again, so it
            // is restored whenever the offer is shown.
            if (auto* button = hardCurrencySkipButton.Get()) button->SetInteractable(true);
            SetActive(hardCurrencySkipButton, true);
            SetActive(skipButtonRoot.Get(), true);
            SetText(hardCurrencySkipText,
                    (_services.hardIconText ? _services.hardIconText() : std::string()) +
                        Utils::AbbreviationUtility::AbbreviateNumber(_services.skip->GetHardPrice()));
            break;
        case SkipButtonType::RewardVideo:
            if (auto* button = rewardVideoSkipButton.Get()) button->SetInteractable(true);
            SetActive(rewardVideoSkipButton, true);
            SetActive(skipButtonRoot.Get(), true);
            break;
        case SkipButtonType::None:
            break;
    }
}

void TalentInfoPanel::MakeInteractive(bool interactive) {
    for (auto* button : {buyButton.Get(), closeButton.Get(), rewardVideoSkipButton.Get(), hardCurrencySkipButton.Get()})
        if (button) button->SetInteractable(interactive);
    // The close button disappears while a tutorial holds the panel.
    if (auto* close = closeButton.Get())
        if (auto* image = close->GetGameObject()->GetComponent<engine::ui::Image>()) {
            // Only alpha changes, so the image keeps its tint.
            auto color = image->GetColor();
            color.a = interactive ? 1.f : 0.f;
            image->SetColor(color);
        }
}

void TalentInfoPanel::MakeBuyButtonInteractable(bool interactable) {
    if (auto* button = buyButton.Get()) button->SetInteractable(interactable);
}

// Checks neither price nor level here. The second value tells the routes apart: "default" for a
// plain click, "RV" and "hard" after a granted skip.
void TalentInfoPanel::OnBuyClick() { DispatchEvent(Events::BuyTalentClickEvent{_selected, "default"}); }

// The button is disabled before the request goes out, so a second click can't start another while
// the first is pending. A refusal enables it again.
void TalentInfoPanel::OnRewardedSkipClick() {
    if (!_services.skip) return;
    if (auto* button = rewardVideoSkipButton.Get()) button->SetInteractable(false);
    // The id travels with the request: the answer may come after another node is shown.
    const std::string id = _selected;
    _services.skip->BuyForRewardVideoRequest(id, [this, id, alive = _alive](bool success) {
        if (!*alive) return;
        if (success) {
            DispatchEvent(Events::BuyTalentClickEvent{id, "RV"});
        } else if (auto* button = rewardVideoSkipButton.Get()) {
            button->SetInteractable(true);
        }
    });
}

// Follows the rewarded skip, with its own button. After a refusal the button is usable again
// before the shop opens, so the player can retry from the same panel.
void TalentInfoPanel::OnHardSkipClick() {
    if (!_services.skip) return;
    if (auto* button = hardCurrencySkipButton.Get()) button->SetInteractable(false);
    const std::string id = _selected;
    _services.skip->BuyForHardCurrencyRequest(id, [this, id, alive = _alive](bool success) {
        if (!*alive) return;
        if (success) {
            DispatchEvent(Events::BuyTalentClickEvent{id, "hard"});
            return;
        }
        if (auto* button = hardCurrencySkipButton.Get()) button->SetInteractable(true);
        if (_services.openShop) _services.openShop();
    });
}

// The panel hides itself, so closing doesn't depend on what a receiver of the event does.
void TalentInfoPanel::OnCloseClick() {
    DispatchEvent(Events::CloseTalentInfoEvent{});
    Hide();
}

}  // namespace Meta::Talents::View
