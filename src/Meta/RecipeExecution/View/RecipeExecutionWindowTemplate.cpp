/*
 * Creates the objects of the window and connects the handles of its views to them. Register ties
 * the building code to the window's resource path; the one-argument Build loads the databases and
 * hands them to the full Build, which makes the frame, the two tabs and the hints. BuildTab lays
 * out one tab and passes the card and slot functions to RecipesViewsBuilder as templates, so the
 * handles of the tab have to be set before CreateViews is called. Cards start opened, slots start
 * free and hints start transparent.
 */
#include "Meta/RecipeExecution/View/RecipeExecutionWindowTemplate.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Meta/RecipeExecution/Configs/RecipesDatabaseReader.h"
#include "Meta/RecipeExecution/View/CraftFeatureTabsTemplate.h"
#include "Meta/RecipeExecution/View/RecipeExecutionWindowView.h"
#include "Meta/RecipeExecution/View/RecipesViewsBuilder.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::RecipeExecution::View {

namespace {

using UI::Templates::TemplateParts;

// The colours are shared between parts, so a change to one shows in several places: kPanel is the
// window panel and the free slot, kLockedCard also lies behind the progress bar, and kAccent is
// used for the start button, the add-slot button and the hints.
const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kCard = engine::Color::FromBytes(34, 46, 82);
const engine::Color kLockedCard = engine::Color::FromBytes(28, 30, 40);
const engine::Color kButton = engine::Color::FromBytes(40, 62, 104);
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);
const engine::Color kVideo = engine::Color::FromBytes(70, 150, 90);
const engine::Color kBar = engine::Color::FromBytes(90, 190, 240);
const engine::Color kDim = engine::Color::FromBytes(160, 165, 180);

// These sizes serve both the templates and the grid cells. Three columns with two gaps of 20 take
// 3 * 310 + 2 * 20 = 970 of the 1000 available. Two rows of cards take 2 * 400 + 20 = 820 and two
// rows of slots 2 * 210 + 20 = 440, which are the heights of their areas in BuildTab. Change the
// sizes and the areas together.
constexpr engine::Vector2 kCardSize{310, 400};
constexpr engine::Vector2 kSlotSize{310, 210};

// Makes a square icon with an optional amount label. The label's offset grows with the icon: for
// size 120 it sits at (54, -48), towards the lower right corner. Without withValue the valueLabel
// handle stays unset.
ResourceWithValueView* ResourceAt(engine::GameObject& parent, const char* name, engine::Vector2 position, float size,
                                  bool withValue) {
    auto* rect = TemplateParts::Child(parent, name, {0.5f, 0.5f}, position, {size, size});
    auto* view = rect->GetGameObject()->AddComponent<ResourceWithValueView>();
    view->resourceImage = rect->GetGameObject()->AddComponent<engine::ui::Image>();
    // The icon is only a picture, so it is kept from catching clicks meant for what lies behind
    // it.
    view->resourceImage->SetRaycastTarget(false);
    if (withValue)
        view->valueLabel =
            TemplateParts::LabelAt(*rect->GetGameObject(), "Value", {size * 0.45f, -size * 0.4f}, {140, 44}, 30);
    return view;
}

// Builds one row for a fixed number of ingredients, each cell holding an icon, the needed count
// below it and the held count above it. The count divides the width, so it must be at least 1.
RecipeIngredientViews* IngredientLayout(engine::GameObject& parent, int count) {
    const std::string name = "Ingredients" + std::to_string(count);
    auto* rect = TemplateParts::Child(parent, name.c_str(), {0.5f, 0.5f}, {0, -60}, {300, 100});
    auto* layout = rect->GetGameObject()->AddComponent<RecipeIngredientViews>();
    // The 300 units of the row are shared evenly: one ingredient gets 300, two get 150 each and
    // three get 100 each.
    const float step = 300.f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // The half step places a cell by its centre. With three cells the centres are -100, 0 and
        // 100; with two they are -75 and 75.
        auto* cell = TemplateParts::Child(*rect->GetGameObject(), "Ingredient", {0.5f, 0.5f},
                                          {-150.f + step * (i + 0.5f), 0}, {step, 100});
        auto* view = cell->GetGameObject()->AddComponent<RecipeIngredientView>();
        auto* icon = TemplateParts::Child(*cell->GetGameObject(), "Icon", {0.5f, 0.5f}, {0, 14}, {56, 56});
        view->resourceImage = icon->GetGameObject()->AddComponent<engine::ui::Image>();
        view->resourceImage->SetRaycastTarget(false);
        view->ingredientCountLabel = TemplateParts::LabelAt(*cell->GetGameObject(), "Count", {0, -34}, {step, 34}, 28);
        view->inventoryCountLabel = TemplateParts::LabelAt(*cell->GetGameObject(), "Held", {0, 44}, {step, 30}, 24);
        layout->views.emplace_back(view);
    }
    return layout;
}

// Builds one recipe card with an opened and a locked part of the same size on top of each other.
// Used as a template function, it is given the parent and returns the new object.
engine::GameObject* BuildRecipeCard(engine::GameObject& parent) {
    auto* rect = TemplateParts::Child(parent, "RecipeView", {0.5f, 0.5f}, {0, 0}, kCardSize);
    auto& object = *rect->GetGameObject();
    auto* card = object.AddComponent<RecipeView>();
    // The tutorial highlights the whole card, while its click target, set below, is the start
    // button alone.
    card->tutorialHighlight = rect;

    auto* openedRect = TemplateParts::Fill(object, "Opened");
    TemplateParts::Panel(*openedRect, kCard);
    auto* opened = openedRect->GetGameObject()->AddComponent<RecipeOpenedView>();
    auto& openedObject = *openedRect->GetGameObject();
    opened->resultView = ResourceAt(openedObject, "Result", {0, 110}, 120, true);
    opened->durationLabel = TemplateParts::LabelAt(openedObject, "Duration", {0, 25}, {300, 40}, 30);
    // Layouts for one, two and three ingredients are added in that order, so the layout for n
    // ingredients is at index n - 1. They share one position, so a card is readable with just one
    // of them showing.
    for (int count = 1; count <= 3; ++count) opened->recipeItems.emplace_back(IngredientLayout(openedObject, count));
    opened->startExecutionButton =
        TemplateParts::Button(openedObject, "StartButton", {0.5f, 0.f}, {0, 50}, {250, 80}, kAccent, "START", 36);
    card->tutorialClick = engine::ui::RectTransform::Of(opened->startExecutionButton->GetGameObject());
    card->openedView = opened;

    auto* lockedRect = TemplateParts::Fill(object, "Locked");
    TemplateParts::Panel(*lockedRect, kLockedCard);
    auto* locked = lockedRect->GetGameObject()->AddComponent<RecipeLockedView>();
    auto& lockedObject = *lockedRect->GetGameObject();
    TemplateParts::LabelAt(lockedObject, "LockedTitle", {0, 110}, {300, 60}, 40, "LOCKED", kDim);
    locked->durationLabel = TemplateParts::LabelAt(lockedObject, "Duration", {0, 25}, {300, 40}, 30, "", kDim);
    locked->openButton =
        TemplateParts::Button(lockedObject, "OpenButton", {0.5f, 0.f}, {0, 50}, {270, 80}, kButton, "", 32);
    // The button is made with an empty caption. Its own text component is passed to the view,
    // which needs it to write the caption later.
    locked->coinsLabel = locked->openButton->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    card->lockedView = locked;
    // The card starts out showing its opened part, so the locked part is hidden here.
    lockedRect->GetGameObject()->SetActive(false);
    return &object;
}

// Builds one execution slot with the in-progress, free and locked parts that
// RecipeExecutionSlotView switches between. The three fill the same rectangle, so two of them are
// turned off here and the slot starts as free.
engine::GameObject* BuildSlot(engine::GameObject& parent) {
    auto* rect = TemplateParts::Child(parent, "RecipeExecutionSlotView", {0.5f, 0.5f}, {0, 0}, kSlotSize);
    auto& object = *rect->GetGameObject();
    auto* slot = object.AddComponent<RecipeExecutionSlotView>();

    auto* busyRect = TemplateParts::Fill(object, "InProgress");
    TemplateParts::Panel(*busyRect, kCard);
    auto& busyObject = *busyRect->GetGameObject();
    auto* busy = busyObject.AddComponent<RecipeExecutionSlotInProgressView>();
    auto* progressRect = TemplateParts::Fill(busyObject, "Progress");
    auto* progress = progressRect->GetGameObject()->AddComponent<RecipeExecutionProgressView>();
    progress->remainingItem = ResourceAt(*progressRect->GetGameObject(), "Remaining", {-90, 40}, 90, true);
    progress->timerLabel = TemplateParts::LabelAt(*progressRect->GetGameObject(), "Timer", {60, 55}, {180, 44}, 34);
    auto* barBack = TemplateParts::Child(*progressRect->GetGameObject(), "BarBack", {0.5f, 0.5f}, {60, 15}, {170, 22});
    TemplateParts::Panel(*barBack, kLockedCard);
    auto* barRect = TemplateParts::Fill(*barBack->GetGameObject(), "Bar");
    auto* barImage = TemplateParts::Panel(*barRect, kBar);
    // A horizontally filled image shows progress through its fill amount, so the bar's rectangle
    // keeps the full width of its background.
    barImage->SetType(engine::ui::ImageType::Filled);
    barImage->SetFillMethod(engine::ui::FillMethod::Horizontal);
    barImage->SetRaycastTarget(false);
    auto* animation = barRect->GetGameObject()->AddComponent<ChangeColorsInImageAnimationHandler>();
    // The list is set before Reset is called, and it ends with kBar, the colour the bar was
    // created with.
    animation->colors = {engine::Color::FromBytes(255, 200, 80), engine::Color::FromBytes(255, 120, 200), kBar};
    animation->Reset();
    auto* bar = barRect->GetGameObject()->AddComponent<SlotProgressBarView>();
    bar->Reset();
    progress->progressBar = bar;
    busy->progressView = progress;
    // Both skip buttons have the same position and size, so they would cover each other if shown
    // together.
    busy->getAllButtonWithHard =
        TemplateParts::Button(busyObject, "SkipHard", {0.5f, 0.f}, {0, 45}, {270, 70}, kButton, "", 30);
    busy->getAllButtonHardLabel =
        busy->getAllButtonWithHard->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    busy->getAllButtonWithRewarded =
        TemplateParts::Button(busyObject, "SkipVideo", {0.5f, 0.f}, {0, 45}, {270, 70}, kVideo, "SKIP FREE", 30);
    slot->inProgressView = busy;
    // Hidden until SetInProgress shows it through ShowParts.
    busyObject.SetActive(false);

    auto* freeRect = TemplateParts::Fill(object, "Free");
    TemplateParts::Panel(*freeRect, kPanel);
    TemplateParts::LabelAt(*freeRect->GetGameObject(), "FreeLabel", {0, 0}, {300, 60}, 34, "FREE SLOT", kDim);
    slot->freeView = freeRect->GetGameObject()->AddComponent<RecipeExecutionSlotFreeView>();

    auto* lockedRect = TemplateParts::Fill(object, "Locked");
    TemplateParts::Panel(*lockedRect, kLockedCard);
    auto* locked = lockedRect->GetGameObject()->AddComponent<RecipeExecutionSlotLockedView>();
    TemplateParts::LabelAt(*lockedRect->GetGameObject(), "LockedLabel", {0, 50}, {300, 50}, 32, "LOCKED", kDim);
    auto* addButton = TemplateParts::Button(*lockedRect->GetGameObject(), "AddSlot", {0.5f, 0.f}, {0, 50}, {270, 70},
                                            kAccent, "", 30);
    // The view sits on the button's own object, so hiding that object in SetLocked hides the
    // button and its cost label together.
    auto* add = addButton->GetGameObject()->AddComponent<AddRecipeExecutionSlotButtonView>();
    add->button = addButton;
    add->costLabel = addButton->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    locked->addSlotButton = add;
    slot->lockedView = locked;
    lockedRect->GetGameObject()->SetActive(false);
    return &object;
}

// Builds one tab: the recipe grid in the upper area, the slot counter and slot grid in the lower
// one, and the builder that fills both grids. Both recipe databases are passed for either type,
// because the builder holds both; here the type only decides which one gives the number of slots.
// Returns the view for the window to keep.
RecipeExecutionView* BuildTab(engine::GameObject& root, const char* name, RecipeExecutionType type,
                              const RecipesViewsBuilder::Template& card, const RecipesViewsBuilder::Template& slot,
                              const std::shared_ptr<const Game::Items::Configs::ItemsDatabase>& items,
                              const std::shared_ptr<const Configs::CraftingRecipesDatabase>& crafting,
                              const std::shared_ptr<const Configs::MeltingRecipesDatabase>& melting) {
    auto* rect = TemplateParts::Child(root, name, {0.5f, 0.5f}, {0, -60}, {1020, 1440});
    auto& object = *rect->GetGameObject();
    auto* tab = object.AddComponent<RecipeExecutionView>();
    tab->Type = type;

    auto* recipesRect = TemplateParts::Child(object, "Recipes", {0.5f, 1.f}, {0, -430}, {1000, 820});
    auto* recipes = recipesRect->GetGameObject()->AddComponent<RecipesHandlerView>();
    recipes->root = recipesRect;
    auto* recipesGrid = recipesRect->GetGameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    recipesGrid->SetCellSize(kCardSize);
    recipesGrid->SetSpacing({20, 20});
    recipesGrid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three cards to a row, which is what fits the width of 1000.
    recipesGrid->SetConstraintCount(3);
    recipesGrid->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    recipes->gridLayoutGroup = recipesGrid;
    tab->RecipesHandlerView = recipes;

    auto* slotsArea = TemplateParts::Child(object, "SlotsArea", {0.5f, 0.f}, {0, 290}, {1000, 560});
    auto* slots = slotsArea->GetGameObject()->AddComponent<RecipeExecutionSlotsHandlerView>();
    auto* widgetRect = TemplateParts::Child(*slotsArea->GetGameObject(), "States", {0.5f, 1.f}, {0, -30}, {1000, 60});
    auto* widget = widgetRect->GetGameObject()->AddComponent<RecipeExecutionSlotStatesWidget>();
    widget->statesLabel = TemplateParts::LabelAt(*widgetRect->GetGameObject(), "StatesLabel", {-200, 0}, {500, 60}, 36);
    widget->openedSprite = engine::SpriteLibrary::Get("ui/slot_opened");
    widget->lockedSprite = engine::SpriteLibrary::Get("ui/slot_locked");
    // The two branches have different pointer types, so each is cast to the shared base class to
    // give the conditional one type.
    const auto* base = type == RecipeExecutionType::Crafting
                           ? static_cast<const Configs::RecipesDatabaseBase*>(crafting.get())
                           : static_cast<const Configs::RecipesDatabaseBase*>(melting.get());
    // A null database counts as zero slots, which leaves the tab without state images.
    const int32_t slotCount = base ? base->maxExecutionSlotsCount : 0;
    // One image is made per slot, open or not, because the widget takes its total from the size of
    // this list. The images are 40 wide and 50 apart, so for three slots they sit at 150, 200 and
    // 250, to the right of the label.
    for (int32_t i = 0; i < slotCount; ++i) {
        auto* dot = TemplateParts::Child(*widgetRect->GetGameObject(), "State", {0.5f, 0.5f},
                                         {150.f + 50.f * static_cast<float>(i), 0}, {40, 40});
        auto* image = dot->GetGameObject()->AddComponent<engine::ui::Image>();
        image->SetRaycastTarget(false);
        widget->images.emplace_back(image);
    }
    slots->statesWidget = widget;
    auto* slotsRect = TemplateParts::Child(*slotsArea->GetGameObject(), "Slots", {0.5f, 1.f}, {0, -290}, {1000, 440});
    slots->root = slotsRect;
    auto* slotsGrid = slotsRect->GetGameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    slotsGrid->SetCellSize(kSlotSize);
    slotsGrid->SetSpacing({20, 20});
    slotsGrid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    slotsGrid->SetConstraintCount(3);
    slotsGrid->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    slots->gridLayoutGroup = slotsGrid;
    tab->SlotsHandler = slots;

    // The builder works on this tab through its fields. The view, with its recipe and slot
    // handlers, the databases and both templates are all assigned before CreateViews; assigning
    // any of them later would be too late for that call.
    auto* builder = object.AddComponent<RecipesViewsBuilder>();
    builder->view = tab;
    builder->itemsDatabase = items;
    builder->craftingDatabase = crafting;
    builder->meltingDatabase = melting;
    builder->recipeViewTemplate = card;
    builder->slotViewTemplate = slot;
    builder->CreateViews();
    return tab;
}

}  // namespace

void RecipeExecutionWindowTemplate::Register() {
    // The lambda picks the one-argument overload, so the databases are loaded when the prefab is
    // built and not at registration.
    engine::Resources::RegisterPrefab(Path, [](engine::GameObject& root) { Build(root); });
}

// Each call loads the three databases afresh and shares them, as const, with everything built
// under this root.
void RecipeExecutionWindowTemplate::Build(engine::GameObject& root) {
    Build(
        root,
        std::make_shared<const Game::Items::Configs::ItemsDatabase>(Game::Items::Configs::ItemsDatabaseReader::Load()),
        std::make_shared<const Configs::CraftingRecipesDatabase>(Configs::RecipesDatabaseReader::LoadCrafting()),
        std::make_shared<const Configs::MeltingRecipesDatabase>(Configs::RecipesDatabaseReader::LoadMelting()));
}

// Takes ready databases, so a caller can build the window from data of its own. The pointers are
// handed to both tabs, which keep them through their builders.
void RecipeExecutionWindowTemplate::Build(engine::GameObject& root,
                                          std::shared_ptr<const Game::Items::Configs::ItemsDatabase> items,
                                          std::shared_ptr<const Configs::CraftingRecipesDatabase> crafting,
                                          std::shared_ptr<const Configs::MeltingRecipesDatabase> melting) {
    auto* view = Windows::WindowTemplates::Dress<RecipeExecutionWindowView>(root);
    view->rootUIElement = root.AddComponent<UI::Components::RootUIElement>();
    // Black at 60 percent opacity over the whole root, dimming what is behind the window.
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), engine::Color(0.f, 0.f, 0.f, 0.6f));
    TemplateParts::Panel(*TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1060, 1700}), kPanel);

    view->featureTabs = CraftFeatureTabsTemplate::Build(root, {0, 760});

    view->meltingView = BuildTab(root, "MeltingView", RecipeExecutionType::Melting, &BuildRecipeCard, &BuildSlot, items,
                                 crafting, melting);
    view->craftingView = BuildTab(root, "CraftingView", RecipeExecutionType::Crafting, &BuildRecipeCard, &BuildSlot,
                                  items, crafting, melting);

    // Created after both tabs because it copies their handles, which would still be unset earlier.
    auto* tutorial = root.AddComponent<RecipeExecutionTutorialElements>();
    tutorial->Melting = view->meltingView;
    tutorial->Crafting = view->craftingView;
    view->tutorial = tutorial;

    // Builds the two hints, which differ only in name, text and component type: pass 0 is for
    // missing items, pass 1 for missing slots.
    for (int kind = 0; kind < 2; ++kind) {
        auto* rect = TemplateParts::Child(root, kind == 0 ? "NotEnoughItemsBubble" : "NotEnoughSlotsBubble",
                                          {0.5f, 0.5f}, {0, 0}, {600, 100});
        TemplateParts::Panel(*rect, kAccent)->SetRaycastTarget(false);
        TemplateParts::LabelAt(*rect->GetGameObject(), "Text", {0, 0}, {600, 100}, 36,
                               kind == 0 ? "NOT ENOUGH RESOURCES" : "NO FREE SLOT",
                               engine::Color::FromBytes(40, 30, 10));
        // Hides the hint by transparency while its object stays active.
        rect->GetGameObject()->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
        // The base pointer lets both kinds share the Reset call below, while the window keeps each
        // one under its own type.
        NotEnoughBubble* bubble = nullptr;
        if (kind == 0) {
            auto* items = rect->GetGameObject()->AddComponent<NotEnoughItemsBubble>();
            view->notEnoughItemsBubble = items;
            bubble = items;
        } else {
            auto* slots = rect->GetGameObject()->AddComponent<NotEnoughSlotsBubble>();
            view->notEnoughSlotsBubble = slots;
            bubble = slots;
        }
        bubble->Reset();
    }

    auto* exit =
        TemplateParts::Button(root, "ExitButton", {1.f, 1.f}, {-90.f, -110.f}, {120.f, 120.f}, kButton, "X", 56);
    view->exitButton = exit->GetGameObject()->AddComponent<UI::Components::CloseWindowButton>();
}

}  // namespace Meta::RecipeExecution::View
