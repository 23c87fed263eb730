/*
 * Builds the whole inventory window as a tree of objects and wires the parts into the view's
 * handles. Build creates the background first, then the feature tabs, category tabs, panels, sale
 * widget, tutorial targets and close button. The helpers each make one part and return its
 * component, so that Build can store it in the view. No category is selected here: the highlights
 * start hidden and all panels start active until SetActiveCategory is called.
 */
#include "Meta/Inventory/View/InventoryWindowTemplate.h"

#include "Meta/Inventory/View/InventoryWindowView.h"
#include "Meta/RecipeExecution/View/CraftFeatureTabsTemplate.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::Inventory::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kCard = engine::Color::FromBytes(34, 46, 82);
const engine::Color kButton = engine::Color::FromBytes(40, 62, 104);
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);
// Used at full strength for selected slot texts and at quarter opacity for the frame laid over the
// slot.
const engine::Color kSelected = engine::Color::FromBytes(255, 200, 90);

// TView picks the concrete slot class, while callers work with the common base.
template <class TView>
InventoryResourceView* BuildSlot(engine::GameObject& parent) {
    auto* rect = TemplateParts::Child(parent, "ResourceSlot", {0.5f, 0.5f}, {0, 0}, {300, 250});
    auto& object = *rect->GetGameObject();
    TemplateParts::Panel(*rect, kCard);
    auto* view = object.AddComponent<TView>();
    // The button sits on the card object itself, so the whole 300 by 250 card is the click area.
    view->selectButton = object.AddComponent<engine::ui::Button>();
    auto* frame = TemplateParts::Fill(object, "Selected");
    auto* frameImage = TemplateParts::Panel(*frame, engine::Color(kSelected.r, kSelected.g, kSelected.b, 0.25f));
    // The frame covers the entire card, so it must let pointer hits through to the button. The
    // icon below does the same.
    frameImage->SetRaycastTarget(false);
    // Starts hidden to agree with the view's initial unselected state.
    frame->GetGameObject()->SetActive(false);
    view->selectedImage = frame->GetGameObject();
    auto* icon = TemplateParts::Child(object, "Icon", {0.5f, 0.5f}, {-70, 45}, {110, 110});
    view->iconImage = icon->GetGameObject()->AddComponent<engine::ui::Image>();
    view->iconImage->SetRaycastTarget(false);
    view->valueLabel = TemplateParts::LabelAt(object, "Value", {70, 45}, {150, 60}, 44);
    view->nameLabel = TemplateParts::LabelAt(object, "Name", {0, -40}, {290, 44}, 30);
    view->costValueLabel = TemplateParts::LabelAt(object, "Cost", {0, -90}, {290, 44}, 28);
    view->normalColor = engine::Color::FromBytes(245, 240, 225);
    view->selectedColor = kSelected;
    return view;
}

// Makes one category's panel with all its slots up front; updates later only fill, show or hide
// them.
template <class TView>
InventoryResourcesPanel* BuildPanel(engine::GameObject& root, const char* name, InventoryCategory category) {
    auto* rect = TemplateParts::Child(root, name, {0.5f, 0.5f}, {0, 90}, {960, 800});
    auto& object = *rect->GetGameObject();
    auto* panel = object.AddComponent<InventoryResourcesPanel>();
    panel->inventoryCategory = category;
    // The panel is its own root, so SetVisible hides the grid and the slots with it.
    panel->root = &object;
    auto* grid = object.AddComponent<engine::ui::GridLayoutGroup>();
    // Three columns take 3 x 300 + 2 x 20 = 940 of the 960 width, and three rows take 3 x 250 + 2
    // x 20 = 790 of the 800 height. A change to the cell size, spacing or slot count has to keep
    // these sums within the panel.
    grid->SetCellSize({300, 250});
    grid->SetSpacing({20, 20});
    grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    // Nine slots in three columns give three full rows. The order of creation is also the order of
    // the views, so slot i shows entry i.
    for (int i = 0; i < InventoryWindowTemplate::SlotsPerPanel; ++i) {
        auto* slot = BuildSlot<TView>(object);
        slot->SetCategory(category);
        panel->views.emplace_back(slot);
    }
    return panel;
}

InventoryTab* BuildTab(engine::GameObject& root, const char* name, const char* text, InventoryCategory category,
                       float x) {
    auto* button = TemplateParts::Button(root, name, {0.5f, 0.5f}, {x, 610}, {300, 90}, kButton, text, 34);
    auto* tab = button->GetGameObject()->AddComponent<InventoryTab>();
    tab->inventoryCategory = category;
    tab->button = button;
    // Finds the label that the button helper made; passing true includes inactive children in the
    // search.
    tab->label = button->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    auto* selected = TemplateParts::Fill(*button->GetGameObject(), "Selected");
    TemplateParts::Panel(*selected, kAccent)->SetRaycastTarget(false);
    // Moved to the front of the child list so that the plate is drawn beneath the label and does
    // not cover the text.
    selected->GetGameObject()->GetTransform()->SetSiblingIndex(0);
    selected->GetGameObject()->SetActive(false);
    tab->selectedImage = selected->GetGameObject();
    return tab;
}

// Puts the widget and its slider view on one object, so showing or hiding the widget enables or
// disables both and their listeners together.
ResourceSaleWidget* BuildSaleWidget(engine::GameObject& root) {
    auto* rect = TemplateParts::Child(root, "SaleWidget", {0.5f, 0.5f}, {0, -600}, {960, 300});
    TemplateParts::Panel(*rect, kCard);
    auto& object = *rect->GetGameObject();
    auto* widget = object.AddComponent<ResourceSaleWidget>();

    auto* sliderView = object.AddComponent<SaleResourceSlider>();
    auto* icon = TemplateParts::Child(object, "Icon", {0.5f, 0.5f}, {-390, 60}, {120, 120});
    sliderView->resourceIconImage = icon->GetGameObject()->AddComponent<engine::ui::Image>();
    sliderView->resourceIconImage->SetRaycastTarget(false);
    sliderView->resourceCountLabel = TemplateParts::LabelAt(object, "Count", {-390, -50}, {180, 60}, 44);
    auto* track = TemplateParts::Child(object, "Slider", {0.5f, 0.5f}, {20, 60}, {560, 40});
    TemplateParts::Panel(*track, engine::Color::FromBytes(14, 18, 34));
    auto* slider = track->GetGameObject()->AddComponent<engine::ui::Slider>();
    // The slider works in shares of the held amount, not in units: 0 sells nothing and 1 sells
    // everything.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    auto* fill = TemplateParts::Fill(*track->GetGameObject(), "Fill");
    TemplateParts::Panel(*fill, kAccent)->SetRaycastTarget(false);
    slider->SetFillRect(fill);
    auto* handle = TemplateParts::Child(*track->GetGameObject(), "Handle", {0.f, 0.5f}, {0, 0}, {60, 60});
    // Kept as a handle because SetValue recolours it, making the handle vanish at 0.
    sliderView->handleImage = TemplateParts::Panel(*handle, engine::Color::FromBytes(245, 240, 225));
    sliderView->handleImage->SetSprite(engine::SpriteLibrary::Get("ui/slot_opened"));
    slider->SetHandleRect(handle);
    sliderView->slider = slider;
    sliderView->resourceCostLabel = TemplateParts::LabelAt(object, "Cost", {20, -50}, {400, 60}, 44);
    TemplateParts::LabelAt(object, "CoinIcon", {-210, -50}, {60, 60}, 44, "");
    widget->slider = sliderView;

    // White leaves the colours of the two button sprites unchanged, as UpdateView swaps those
    // sprites on this same image.
    auto* sale = TemplateParts::Button(object, "SaleButton", {0.5f, 0.5f}, {370, -50}, {200, 100},
                                       engine::Color::White(), "SELL", 44);
    widget->saleButton = sale;
    widget->saleButtonImage = sale->GetComponent<engine::ui::Image>();
    widget->saleButtonLabel = sale->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    widget->saleButtonInteractableSprite = engine::SpriteLibrary::Get("ui/tab_selected");
    widget->saleButtonNotInteractableSprite = engine::SpriteLibrary::Get("ui/tab_normal");
    return widget;
}

}  // namespace

// Only hands over the function; no object is made until Build is called with a root.
void InventoryWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &InventoryWindowTemplate::Build); }

void InventoryWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<InventoryWindowView>(root);
    view->rootUIElement = root.AddComponent<UI::Components::RootUIElement>();
    // The backdrop and panel come first because later siblings are drawn over earlier ones.
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), engine::Color(0.f, 0.f, 0.f, 0.6f));
    TemplateParts::Panel(*TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1060, 1700}), kPanel);
    view->featureTabs = RecipeExecution::View::CraftFeatureTabsTemplate::Build(root, {0, 760});

    // Tabs are 300 wide and placed 320 apart, which leaves a gap of 20 between neighbours.
    auto* resources = BuildTab(root, "DefaultTab", "RESOURCES", InventoryCategory::Default, -320);
    auto* crafted = BuildTab(root, "CraftingTab", "CRAFTED", InventoryCategory::Crafting, 0);
    auto* melted = BuildTab(root, "MeltingTab", "MELTED", InventoryCategory::Melting, 320);
    view->tabs = {resources, crafted, melted};
    // Each panel carries the category of one tab above; that value links them. The braces
    // guarantee left-to-right evaluation, so the panels are also created in this order.
    view->panels = {BuildPanel<DefaultInventoryResourceView>(root, "DefaultPanel", InventoryCategory::Default),
                    BuildPanel<CraftingInventoryResourceView>(root, "CraftingPanel", InventoryCategory::Crafting),
                    BuildPanel<MeltingInventoryResourceView>(root, "MeltingPanel", InventoryCategory::Melting)};
    view->saleWidget = BuildSaleWidget(root);

    // The tutorials lead through the feature tabs, the ones that open the crafting and
    // melting windows, not through the category tabs of the held resources.
    auto* tutorial = root.AddComponent<InventoryTutorialElements>();
    // Read straight from the view, so the feature tabs must have been built and stored before this
    // point.
    auto* features = view->featureTabs.Get();
    tutorial->DefaultTab = features->inventoryButton;
    tutorial->CraftingTab = features->craftButton;
    tutorial->MeltingTab = features->meltButton;
    tutorial->CraftingTabAnchor = engine::ui::RectTransform::Of(features->craftButton->GetGameObject());
    tutorial->MeltingTabAnchor = engine::ui::RectTransform::Of(features->meltButton->GetGameObject());
    // Anchor and highlight are the same rectangle: the tutorial points at the button it frames.
    tutorial->CraftingTabHighlight = tutorial->CraftingTabAnchor;
    tutorial->MeltingTabHighlight = tutorial->MeltingTabAnchor;
    view->tutorial = tutorial;

    // Anchored to the top right corner, with negative offsets that move it inwards.
    auto* close =
        TemplateParts::Button(root, "CloseButton", {1.f, 1.f}, {-90.f, -110.f}, {120.f, 120.f}, kButton, "X", 56);
    view->closeButton = close->GetGameObject()->AddComponent<UI::Components::CloseWindowButton>();
}

}  // namespace Meta::Inventory::View
