#pragma once

#include "Meta/Talents/View/TalentPriceText.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Meta::Talents::Services {
class TalentsService;
class SkipTalentsService;
}  // namespace Meta::Talents::Services

namespace Meta::Talents::View {

class GrayscaleImage;
class TalentLevelInfoView;

/// The selected node of the talents window: name, description, the next level's effects,
/// level counter and price, buying and the offer to skip missing resources. Its buttons
/// send BuyTalentClickEvent and CloseTalentInfoEvent up to the window.
class TalentInfoPanel : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    struct Services {
        std::shared_ptr<Talents::Services::TalentsService> talents;
        std::shared_ptr<Talents::Services::SkipTalentsService> skip;
        /// What the price line needs besides the level: wallet, owned counts and icons.
        std::function<TalentPriceText::Context()> priceContext;
        std::function<std::string()> hardIconText;
        /// Opens the shop over the window after a refused hard payment.
        std::function<void()> openShop;
    };

    // Template set-up.
    engine::Handle<engine::GameObject> openRoot, lockedRoot, skipButtonRoot, startElementsRoot, levelRowsRoot;
    engine::Handle<engine::ui::Text> talentNameText, talentDescription, upgradeToLevelText, maxLevelText, levelText,
        hardCurrencySkipText, coinsText, coinsTextLock;
    engine::Handle<TalentLevelInfoView> talentLevelInfoView;
    engine::Handle<engine::ui::Button> buyButton, closeButton, rewardVideoSkipButton, hardCurrencySkipButton;
    engine::Handle<engine::ui::Image> talentIcon, talentIconBack;
    engine::Handle<GrayscaleImage> lineImage;
    engine::Color lockedNameColor{0.6f, 0.6f, 0.6f, 1}, normalNameColor{1, 1, 1, 1};
    engine::Color lockedDescriptionColor{0.55f, 0.55f, 0.55f, 1}, normalDescriptionColor{0.85f, 0.88f, 0.95f, 1};
    /// The buy button's looks: plain, or for a level that asks for the core resource.
    std::shared_ptr<engine::Sprite> purchaseNormalSprite, purchaseForCoreSprite;
    TalentPriceText::Colors priceColors;

    void Construct(Services services) { _services = std::move(services); }

    void Show(const std::string& id);
    void Hide();
    void MakeInteractive(bool interactive);
    void MakeBuyButtonInteractable(bool interactable);
    const std::string& SelectedId() const { return _selected; }

    void OnBuyClick();
    void OnRewardedSkipClick();
    void OnHardSkipClick();
    void OnCloseClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetupNodeInfo(const std::string& id);
    void SetSkipButton(const std::string& id);
    void SetNodeSprites(const std::string& id, bool available);

    Services _services;
    std::string _selected;
    std::array<engine::ui::UiEvent<>::ListenerId, 4> _listeners{};
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Meta::Talents::View
