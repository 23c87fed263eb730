#pragma once

#include <memory>
#include <string>

namespace Meta::Shop::Models {
class ShopWindowModel;
}
namespace Meta::Shop::View {
class ChestCard;
class ShopWindowView;
}  // namespace Meta::Shop::View

namespace Meta::Shop::Presenters {

class ChestSectionPresenter;

/// What the shop's tutorials do in the open shop window.
class ShopTutorialPresenter {
public:
    ShopTutorialPresenter(View::ShopWindowView& view, std::shared_ptr<Models::ShopWindowModel> model,
                          std::shared_ptr<ChestSectionPresenter> chestSection);

    /// The list to the top at once, then to `value` over `duration` seconds.
    void ScrollTo(float value, float duration);
    /// The first chest card of that id, or null.
    View::ChestCard* GetChestCard(const std::string& chestId) const;
    void MakeInteractable(bool state);
    void UseFreeChestOpeningMode(bool state);
    void UseConcreteModuleChestDropMode(const std::string& moduleId);
    void UseDefaultChestDrop();

private:
    View::ShopWindowView& _view;
    std::shared_ptr<Models::ShopWindowModel> _model;
    std::shared_ptr<ChestSectionPresenter> _chestSection;
};

}  // namespace Meta::Shop::Presenters
