/*
 * Builds the whole modules window in code and registers it, with the draggable card, as a prefab.
 * Build dresses the root and then calls one builder per part; most of them fill the handles of a
 * component and store it in the ModulesWindowView, and some also record places for the tutorials.
 * Later builders use what earlier ones stored, so their order counts: the drag copy needs the
 * inventory panel and the roll info panel needs the roll view. Positions are offsets from an
 * anchor, mostly the parent's centre, with y growing upwards.
 */
#include "Meta/Modules/View/ModulesWindowTemplate.h"

#include "Meta/Modules/Data/ModuleCategory.h"
#include "Meta/Modules/View/BreakModulePanel.h"
#include "Meta/Modules/View/BreakModuleView.h"
#include "Meta/Modules/View/DraggableModuleComponent.h"
#include "Meta/Modules/View/DraggableModuleView.h"
#include "Meta/Modules/View/DroneLevelPreview.h"
#include "Meta/Modules/View/DroneParameterView.h"
#include "Meta/Modules/View/DroneParametersContainer.h"
#include "Meta/Modules/View/DronePreviewPanel.h"
#include "Meta/Modules/View/MergeModulesPanel.h"
#include "Meta/Modules/View/ModuleInfoPanel.h"
#include "Meta/Modules/View/ModuleLevelInfoView.h"
#include "Meta/Modules/View/ModuleSlot.h"
#include "Meta/Modules/View/ModuleViewTemplate.h"
#include "Meta/Modules/View/ModulesInventoryPanel.h"
#include "Meta/Modules/View/ModulesTutorialElements.h"
#include "Meta/Modules/View/ModulesWindowView.h"
#include "Meta/Modules/View/RollInfoPanel.h"
#include "Meta/Modules/View/RollInfoView.h"
#include "Meta/Modules/View/RollModuleView.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Meta::Modules::View {

namespace {

using UI::Templates::TemplateParts;

// The palette shared by the builders here: kAccent marks the roll, merge, equip and OK buttons,
// kDanger the break slot and the break button.
const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kBoard = engine::Color::FromBytes(14, 18, 34);
const engine::Color kSlot = engine::Color::FromBytes(36, 50, 88);
const engine::Color kButton = engine::Color::FromBytes(40, 62, 104);
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);
const engine::Color kDanger = engine::Color::FromBytes(176, 60, 60);
const engine::Color kTitle = engine::Color::FromBytes(255, 196, 72);

// A clickable place that draws one module.
template <class TSlot>
TSlot* Slot(engine::GameObject& parent, const char* name, engine::Vector2 position, float size,
            Data::ModuleCategory category) {
    // Background, button and slot component share this object, so a ray that meets the background
    // finds the slot right there.
    auto* rect = TemplateParts::Child(parent, name, {0.5f, 0.5f}, position, {size, size});
    TemplateParts::Panel(*rect, kSlot);
    auto* button = rect->GetGameObject()->AddComponent<engine::ui::Button>();
    auto* viewRect = TemplateParts::Fill(*rect->GetGameObject(), "ModuleView");
    // A 190 slot leaves a 174 picture, with a rim of 8 on each side.
    viewRect->SetSizeDelta({-16.f, -16.f});
    auto* slot = rect->GetGameObject()->AddComponent<TSlot>();
    slot->category = category;
    // The slot's Wire reads the button and the view once, so both must be set before it runs.
    slot->button = button;
    slot->moduleView = ModuleViewTemplate::BuildStatic(*viewRect->GetGameObject());
    return slot;
}

// A picture without button or slot: it shows a module but raises no click and takes no drop.
BaseModuleView* StaticView(engine::GameObject& parent, const char* name, engine::Vector2 position, float size) {
    auto* rect = TemplateParts::Child(parent, name, {0.5f, 0.5f}, position, {size, size});
    return ModuleViewTemplate::BuildStatic(*rect->GetGameObject());
}

// Fills the tab area with four active slots on top, the drone and its level below on the left, and
// the parameters on the right. Everything hangs below one object, so the whole tab can be switched
// at once.
void BuildDronePanel(engine::GameObject& area, ModulesWindowView& view, ModulesTutorialElements& tutorial) {
    auto* rect = TemplateParts::Fill(area, "DronePreviewPanel");
    tutorial.DronePanel = rect;
    auto& object = *rect->GetGameObject();
    auto* panel = object.AddComponent<DronePreviewPanel>();
    // In the order of the category values: slot i is category i.
    const Data::ModuleCategory categories[] = {Data::ModuleCategory::Damage, Data::ModuleCategory::Fuel,
                                               Data::ModuleCategory::Capacity, Data::ModuleCategory::Speed};
    // Runs parallel to categories: a new slot needs an entry in both arrays and a higher loop
    // bound.
    const char* names[] = {"DAMAGE", "FUEL", "CAPACITY", "SPEED"};
    auto* slots = TemplateParts::Child(object, "ActiveSlots", {0.5f, 0.5f}, {0.f, 150.f}, {1000.f, 260.f});
    // The highlight is the row as a whole, not the single slots.
    tutorial.DeployAreaHighlight = slots->GetGameObject();
    for (int i = 0; i < 4; ++i) {
        // Gives -375, -125, 125 and 375: centred on the row, with 60 between slots 190 wide.
        const float x = -375.f + 250.f * static_cast<float>(i);
        panel->activeSlots.emplace_back(
            Slot<ModuleSlot>(*slots->GetGameObject(), names[i], {x, 10.f}, 190.f, categories[i]));
        TemplateParts::LabelAt(*slots->GetGameObject(), "SlotName", {x, -115.f}, {240.f, 40.f}, 26, names[i]);
    }

    auto* level = TemplateParts::Child(object, "DroneLevel", {0.5f, 0.5f}, {-300.f, -120.f}, {300.f, 260.f});
    auto* preview = level->GetGameObject()->AddComponent<DroneLevelPreview>();
    auto* droneRect = TemplateParts::Child(*level->GetGameObject(), "Drone", {0.5f, 0.5f}, {0.f, 30.f}, {180.f, 180.f});
    // White leaves the sprite's own colours unchanged.
    preview->droneImage = TemplateParts::Panel(*droneRect, engine::Color::White());
    preview->droneImage->SetSprite(engine::SpriteLibrary::Get("ship"));
    preview->levelText = TemplateParts::LabelAt(*level->GetGameObject(), "LevelText", {0.f, -100.f}, {300.f, 50.f}, 34);
    panel->preview = preview;

    auto* parameters = TemplateParts::Child(object, "Parameters", {0.5f, 0.5f}, {180.f, -120.f}, {560.f, 260.f});
    TemplateParts::Panel(*parameters, kBoard);
    auto* container = parameters->GetGameObject()->AddComponent<DroneParametersContainer>();
    for (int i = 0; i < 4; ++i) {
        // Anchored to the top edge, the rows sit at -35, -97, -159 and -221; a step of 62 leaves 6
        // between rows 56 high, and the last one ends at -249, inside the 260 board.
        auto* row = TemplateParts::Child(*parameters->GetGameObject(), "Parameter", {0.5f, 1.f},
                                         {0.f, -35.f - 62.f * static_cast<float>(i)}, {520.f, 56.f});
        auto* parameter = row->GetGameObject()->AddComponent<DroneParameterView>();
        parameter->nameText = TemplateParts::LabelAt(*row->GetGameObject(), "Name", {-130.f, 0.f}, {260.f, 50.f}, 30);
        parameter->valueText =
            TemplateParts::LabelAt(*row->GetGameObject(), "Value", {150.f, 0.f}, {200.f, 50.f}, 30, "", kTitle);
        // The list order is the order from top to bottom.
        container->parametersText.emplace_back(parameter);
    }
    panel->parametersContainer = container;
    view.dronePreviewPanel = panel;
}

// Fills the same area as the drone tab, so the two lie over each other while both are active;
// MergeModulesPanel switches itself off in Wire.
void BuildMergePanel(engine::GameObject& area, ModulesWindowView& view, ModulesTutorialElements& tutorial) {
    auto* rect = TemplateParts::Fill(area, "MergeModulesPanel");
    tutorial.MergePanel = rect;
    auto& object = *rect->GetGameObject();
    auto* panel = object.AddComponent<MergeModulesPanel>();
    auto* slots = TemplateParts::Child(object, "MergeSlots", {0.5f, 0.5f}, {-150.f, 120.f}, {660.f, 220.f});
    tutorial.MergeAreaHighlight = slots->GetGameObject();
    // Three slots at -220, 0 and 220, with 30 between them. They all get the same category, since
    // MergeModulesPanel numbers them by list position and reads no category.
    for (int i = 0; i < 3; ++i)
        panel->slots.emplace_back(Slot<MergeModuleSlot>(*slots->GetGameObject(), "MergeSlot",
                                                        {-220.f + 220.f * static_cast<float>(i), 0.f}, 190.f,
                                                        Data::ModuleCategory::Damage));
    TemplateParts::LabelAt(object, "Arrow", {240.f, 120.f}, {80.f, 80.f}, 60, ">", kTitle);
    panel->finalModule = StaticView(object, "FinalModule", {380.f, 120.f}, 190.f);
    panel->mergeResultText = TemplateParts::LabelAt(object, "MergeResultText", {0.f, -40.f}, {960.f, 60.f}, 32);
    panel->tryMergeButton = TemplateParts::Button(object, "TryMergeButton", {0.5f, 0.5f}, {0.f, -160.f}, {420.f, 110.f},
                                                  kAccent, "MERGE", 48);
    // The caption was created along with the button; it is fetched here so that
    // SetMergeButtonState can dim it together with the button.
    panel->mergeText = panel->tryMergeButton->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    view.mergeModulesPanel = panel;
}

// One gem per rarity, levels 0 to 3.
std::vector<std::shared_ptr<engine::Sprite>> RarityIcons() {
    // The position is the level: index 0 is common and index 3 legendary, so the names must stay
    // in this order.
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    for (const char* name :
         {"modules/rarity_common", "modules/rarity_rare", "modules/rarity_epic", "modules/rarity_legendary"})
        icons.push_back(engine::SpriteLibrary::Get(name));
    return icons;
}

// Lays out the inventory with the heading and sort button in a strip along the top and the
// scrolling card grid below. The grid ends at 290 and the sort button starts at 308, so a taller
// grid would run into the strip.
void BuildInventory(engine::GameObject& root, ModulesWindowView& view, ModulesTutorialElements& tutorial) {
    auto* rect = TemplateParts::Child(root, "InventoryPanel", {0.5f, 0.5f}, {0.f, -330.f}, {1000.f, 760.f});
    TemplateParts::Panel(*rect, kPanel);
    tutorial.InventoryPanel = rect;
    auto& object = *rect->GetGameObject();
    auto* panel = object.AddComponent<ModulesInventoryPanel>();

    auto* content =
        TemplateParts::ScrollingCardGrid(object, {0.f, -40.f}, {960.f, 660.f}, ModuleViewTemplate::CardSize, kBoard);
    // The root is the content of the grid, where the cards belong, not the panel's own object.
    panel->root = content->GetTransform();

    TemplateParts::LabelAt(object, "Title", {-230.f, 340.f}, {460.f, 60.f}, 38, "INVENTORY");
    panel->changeSortingButton = TemplateParts::Button(object, "ChangeSortingButton", {0.5f, 0.5f}, {370.f, 340.f},
                                                       {220.f, 64.f}, kButton, "SORT", 32);
    view.inventoryPanel = panel;
}

// Nothing keeps a handle to this slot. The inventory's drop routing finds it by looking for a
// BreakModuleView on the object that was hit or its parents, which is why the component sits on
// the coloured background.
void BuildBreakSlot(engine::GameObject& root) {
    auto* rect = TemplateParts::Child(root, "BreakSlot", {0.5f, 0.5f}, {-390.f, 100.f}, {220.f, 110.f});
    TemplateParts::Panel(*rect, kDanger);
    rect->GetGameObject()->AddComponent<BreakModuleView>();
    TemplateParts::LabelAt(*rect->GetGameObject(), "Label", {0.f, 0.f}, {210.f, 100.f}, 30, "DROP TO\nBREAK");
}

// Builds the two roll buttons and the info button beside them. Must run before BuildRollInfoPanel,
// which stores its panel in the roll view made here.
void BuildRolls(engine::GameObject& root, ModulesWindowView& view) {
    auto* rect = TemplateParts::Child(root, "RollModuleView", {0.5f, 0.5f}, {130.f, 100.f}, {760.f, 110.f});
    auto& object = *rect->GetGameObject();
    auto* roll = object.AddComponent<RollModuleView>();
    roll->rollOneButton =
        TemplateParts::Button(object, "RollOneButton", {0.5f, 0.5f}, {-230.f, 0.f}, {280.f, 100.f}, kAccent, "", 30);
    // Fetched before the Caption is added: from then on the button has a second text below it, and
    // the search could meet the wrong one.
    roll->rollOneText = roll->rollOneButton->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    // Moved down to make room for the Caption: the two lines sit at -22 and 20.
    engine::ui::RectTransform::Of(roll->rollOneText->GetGameObject())->SetAnchoredPosition({0.f, -22.f});
    TemplateParts::LabelAt(*roll->rollOneButton->GetGameObject(), "Caption", {0.f, 20.f}, {260.f, 44.f}, 30, "ROLL 1");
    roll->rollX10Button =
        TemplateParts::Button(object, "RollX10Button", {0.5f, 0.5f}, {80.f, 0.f}, {280.f, 100.f}, kAccent, "", 30);
    // Same order as for the first button: fetch the label, then add the Caption.
    roll->rollX10Text = roll->rollX10Button->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    engine::ui::RectTransform::Of(roll->rollX10Text->GetGameObject())->SetAnchoredPosition({0.f, -22.f});
    TemplateParts::LabelAt(*roll->rollX10Button->GetGameObject(), "Caption", {0.f, 20.f}, {260.f, 44.f}, 30, "ROLL 10");
    roll->infoButton =
        TemplateParts::Button(object, "InfoButton", {0.5f, 0.5f}, {310.f, 0.f}, {100.f, 100.f}, kButton, "?", 50);
    view.rollModuleView = roll;
}

// The component sits on the outer object, while shade and box hang below Root; switching Root off
// hides them without switching off the component. The shade fills the window and darkens what lies
// behind the box.
void BuildRollInfoPanel(engine::GameObject& root, ModulesWindowView& view) {
    auto* shade = TemplateParts::Fill(root, "RollInfoPanel");
    auto& object = *shade->GetGameObject();
    auto* panel = object.AddComponent<RollInfoPanel>();
    auto* rootRect = TemplateParts::Fill(object, "Root");
    TemplateParts::Panel(*rootRect, engine::Color(0.f, 0.f, 0.f, 0.7f));
    panel->root = rootRect->GetGameObject();
    auto* box = TemplateParts::Child(*rootRect->GetGameObject(), "Box", {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 820.f});
    TemplateParts::Panel(*box, kPanel);
    auto& boxObject = *box->GetGameObject();
    TemplateParts::LabelAt(boxObject, "Title", {0.f, 340.f}, {800.f, 70.f}, 48, "ROLL CHANCES", kTitle);
    const char* columns[] = {"ROLL 1", "ROLL 10"};
    for (int column = 0; column < 2; ++column) {
        // Columns 400 wide at -220 and 220 leave 40 between them.
        const float x = column == 0 ? -220.f : 220.f;
        TemplateParts::LabelAt(boxObject, "Column", {x, 250.f}, {400.f, 60.f}, 36, columns[column]);
        // Rows start at 160 and go down by 90, so the next ones are at 70 and -20. They are added
        // in loop order, which makes a row's place in its view list equal to i.
        for (int i = 0; i < RollInfoPanel::RarityCount; ++i) {
            auto* row = TemplateParts::Child(boxObject, "RollInfoView", {0.5f, 0.5f},
                                             {x, 160.f - 90.f * static_cast<float>(i)}, {400.f, 80.f});
            auto* info = row->GetGameObject()->AddComponent<RollInfoView>();
            auto* icon = TemplateParts::Child(*row->GetGameObject(), "Icon", {0.5f, 0.5f}, {-160.f, 0.f}, {60.f, 60.f});
            info->rarityImage = TemplateParts::Panel(*icon, engine::Color::White());
            info->rarityIcons = RarityIcons();
            info->rarityText = TemplateParts::LabelAt(*row->GetGameObject(), "Rarity", {-10.f, 0.f}, {220.f, 60.f}, 28);
            info->rarityPercentText =
                TemplateParts::LabelAt(*row->GetGameObject(), "Percent", {140.f, 0.f}, {120.f, 60.f}, 32, "", kTitle);
            (column == 0 ? panel->rollX1Views : panel->rollX10Views).emplace_back(info);
        }
    }
    panel->okButton =
        TemplateParts::Button(boxObject, "OkButton", {0.5f, 0.5f}, {0.f, -320.f}, {360.f, 110.f}, kAccent, "OK", 48);
    // The anchor is the box's top right corner; a centre 50 inwards with a size of 80 leaves 10 to
    // both edges.
    panel->closeButton =
        TemplateParts::Button(boxObject, "CloseButton", {1.f, 1.f}, {-50.f, -50.f}, {80.f, 80.f}, kButton, "X", 40);
    view.rollModuleView->rollInfoPanel = panel;
}

// Laid out like the roll info panel, with Root as the part to switch. The price text starts empty,
// and the module picture comes without a button of its own.
void BuildBreakPanel(engine::GameObject& root, ModulesWindowView& view) {
    auto* holder = TemplateParts::Fill(root, "BreakModulePanel");
    auto& object = *holder->GetGameObject();
    auto* panel = object.AddComponent<BreakModulePanel>();
    auto* rootRect = TemplateParts::Fill(object, "Root");
    TemplateParts::Panel(*rootRect, engine::Color(0.f, 0.f, 0.f, 0.7f));
    panel->root = rootRect->GetGameObject();
    auto* box = TemplateParts::Child(*rootRect->GetGameObject(), "Box", {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 640.f});
    TemplateParts::Panel(*box, kPanel);
    auto& boxObject = *box->GetGameObject();
    TemplateParts::LabelAt(boxObject, "Title", {0.f, 250.f}, {700.f, 70.f}, 46, "BREAK MODULE?", kTitle);
    panel->view = StaticView(boxObject, "Module", {0.f, 80.f}, 200.f);
    TemplateParts::LabelAt(boxObject, "PriceCaption", {-90.f, -80.f}, {300.f, 60.f}, 34, "YOU GET");
    panel->priceText = TemplateParts::LabelAt(boxObject, "PriceText", {120.f, -80.f}, {240.f, 60.f}, 40, "", kTitle);
    panel->breakButton = TemplateParts::Button(boxObject, "BreakButton", {0.5f, 0.5f}, {0.f, -220.f}, {360.f, 110.f},
                                               kDanger, "BREAK", 46);
    panel->closeButton =
        TemplateParts::Button(boxObject, "CloseButton", {1.f, 1.f}, {-50.f, -50.f}, {80.f, 80.f}, kButton, "X", 40);
    view.breakModulePanel = panel;
}

// Builds the objects that ModuleInfoPanel drives. The component is on the outer object, so its
// Hide can switch off Root and leave the component's own object active.
void BuildInfoPanel(engine::GameObject& root, ModulesWindowView& view, ModulesTutorialElements& tutorial) {
    auto* holder = TemplateParts::Fill(root, "ModuleInfoPanel");
    auto& object = *holder->GetGameObject();
    auto* panel = object.AddComponent<ModuleInfoPanel>();
    auto* rootRect = TemplateParts::Fill(object, "Root");
    TemplateParts::Panel(*rootRect, engine::Color(0.f, 0.f, 0.f, 0.7f));
    panel->root = rootRect->GetGameObject();
    auto* box = TemplateParts::Child(*rootRect->GetGameObject(), "Box", {0.5f, 0.5f}, {0.f, 0.f}, {960.f, 1100.f});
    TemplateParts::Panel(*box, kPanel);
    auto& boxObject = *box->GetGameObject();
    panel->moduleView = StaticView(boxObject, "Module", {-300.f, 370.f}, 220.f);
    panel->moduleNameText = TemplateParts::LabelAt(boxObject, "Name", {140.f, 430.f}, {580.f, 70.f}, 44, "", kTitle);
    panel->rarityText = TemplateParts::LabelAt(boxObject, "Rarity", {140.f, 360.f}, {580.f, 50.f}, 32);
    panel->moduleDescriptionText = TemplateParts::LabelAt(boxObject, "Description", {140.f, 290.f}, {580.f, 80.f}, 28);
    // Six rows from 170 down to -230, with 10 between them. ShowPanel hands row i level i, so a
    // type with four levels uses the first four rows and leaves the last two hidden.
    for (int i = 0; i < 6; ++i) {
        auto* row = TemplateParts::Child(boxObject, "LevelInfo", {0.5f, 0.5f},
                                         {0.f, 170.f - 80.f * static_cast<float>(i)}, {880.f, 70.f});
        auto* info = row->GetGameObject()->AddComponent<ModuleLevelInfoView>();
        auto* state = TemplateParts::Child(*row->GetGameObject(), "State", {0.f, 0.5f}, {40.f, 0.f}, {50.f, 50.f});
        info->stateImage = TemplateParts::Panel(*state, engine::Color::White());
        info->levelDataText = TemplateParts::LabelAt(*row->GetGameObject(), "Text", {40.f, 0.f}, {760.f, 64.f}, 28);
        panel->levelInfoViews.emplace_back(info);
    }
    panel->equipButton = TemplateParts::Button(boxObject, "EquipButton", {0.5f, 0.5f}, {0.f, -420.f}, {400.f, 110.f},
                                               kAccent, "EQUIP", 46);
    // Lies exactly over the equip button: SetEquipType and SetUnEquipType show one and hide the
    // other.
    panel->unEquipButton = TemplateParts::Button(boxObject, "UnEquipButton", {0.5f, 0.5f}, {0.f, -420.f},
                                                 {400.f, 110.f}, kButton, "UNEQUIP", 46);
    panel->closeButton =
        TemplateParts::Button(boxObject, "CloseButton", {1.f, 1.f}, {-50.f, -50.f}, {80.f, 80.f}, kButton, "X", 40);
    tutorial.EquipButton = panel->equipButton;
    // Taken from the same button, so the place pointed at and the click target move together.
    tutorial.EquipButtonAnchor = engine::ui::RectTransform::Of(panel->equipButton->GetGameObject());
    view.moduleInfoPanel = panel;
}

// Makes one card from the draggable path and gives its drag component to the inventory panel as
// the copy to drag. BuildInventory must have stored the panel by then, and Register is what puts
// the card's builder under that path.
void BuildDragCopy(engine::GameObject& root, ModulesWindowView& view) {
    view.inventoryPanel->copyDraggingView =
        TemplateParts::DragCopy(root, ModuleViewTemplate::DraggablePath)->GetComponent<DraggableModuleComponent>();
}

}  // namespace

// Makes both prefabs known by path; nothing is built here, the two build functions are just handed
// over.
void ModulesWindowTemplate::Register() {
    // The card may already be registered under this path, in which case that entry is kept.
    if (!engine::Resources::FindPrefab(ModuleViewTemplate::DraggablePath))
        engine::Resources::RegisterPrefab(ModuleViewTemplate::DraggablePath, &ModuleViewTemplate::BuildDraggable);
    engine::Resources::RegisterPrefab(Path, &ModulesWindowTemplate::Build);
}

// Builds from back to front: backdrop, tabs and main panels first, the panels with a full-window
// shade last, so that they lie over the rest.
void ModulesWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<ModulesWindowView>(root);
    view->root = root.AddComponent<UI::Components::RootUIElement>();
    auto* tutorial = root.AddComponent<ModulesTutorialElements>();
    view->tutorial = tutorial;
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), kBoard);
    TemplateParts::LabelAt(root, "Title", {0.f, 860.f}, {700.f, 90.f}, 64, "MODULES", kTitle);

    auto* exit =
        TemplateParts::Button(root, "ExitButton", {0.5f, 0.5f}, {450.f, 860.f}, {120.f, 120.f}, kButton, "X", 56);
    auto* close = exit->GetGameObject()->AddComponent<UI::Components::CloseWindowButton>();
    close->closeButton = exit;
    view->exitButton = close;

    // Tabs 470 wide at -245 and 245 leave 20 between them, and they end 10 above the tab area.
    view->dronePreviewButton = TemplateParts::Button(root, "DronePreviewButton", {0.5f, 0.5f}, {-245.f, 730.f},
                                                     {470.f, 100.f}, kButton, "DRONE", 42);
    view->mergeModulesButton = TemplateParts::Button(root, "MergeModulesButton", {0.5f, 0.5f}, {245.f, 730.f},
                                                     {470.f, 100.f}, kButton, "MERGE", 42);
    view->normalButton = engine::SpriteLibrary::Get("ui/modules_tab_normal");
    view->selectedButton = engine::SpriteLibrary::Get("ui/modules_tab_selected");
    // The tabs' sprites carry their colours.
    for (auto* tab : {view->dronePreviewButton.Get(), view->mergeModulesButton.Get()})
        if (auto* image = tab->GetComponent<engine::ui::Image>()) {
            image->SetColor(engine::Color::White());
            image->SetSprite(view->normalButton);
        }
    tutorial->PreviewTab = view->dronePreviewButton;
    tutorial->MergeTab = view->mergeModulesButton;
    tutorial->MergeAnchor = engine::ui::RectTransform::Of(view->mergeModulesButton->GetGameObject());

    // Covers y from 170 to 670. The inventory reaches down to -710, which gives the combined
    // highlight below its height of 1380 and its centre at -20; when either panel moves, those
    // numbers have to follow.
    auto* area = TemplateParts::Child(root, "TabArea", {0.5f, 0.5f}, {0.f, 420.f}, {1000.f, 500.f});
    TemplateParts::Panel(*area, kPanel);
    BuildDronePanel(*area->GetGameObject(), *view, *tutorial);
    BuildMergePanel(*area->GetGameObject(), *view, *tutorial);

    BuildBreakSlot(root);
    BuildRolls(root, *view);
    BuildInventory(root, *view, *tutorial);
    // From the inventory's bottom to the tab area's top: a merge needs the cards and the
    // merge panel's button alike.
    tutorial->MergeAndInventoryAreaHighlight =
        TemplateParts::Child(root, "MergeAndInventoryArea", {0.5f, 0.5f}, {0.f, -20.f}, {1000.f, 1380.f})
            ->GetGameObject();
    BuildDragCopy(root, *view);
    BuildRollInfoPanel(root, *view);
    BuildBreakPanel(root, *view);
    BuildInfoPanel(root, *view, *tutorial);
}

}  // namespace Meta::Modules::View
