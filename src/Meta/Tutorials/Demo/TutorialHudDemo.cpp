/*
 * Registers a scene whose builder lays out three buttons, then puts the tutorial shade, a tapping
 * hand and a dialogue window over the middle one. The builder only creates the dialogue; it starts
 * playing later, from the Start of a keeper component on the canvas. That keeper shares ownership
 * of the shade service and the dialogue, so both outlive the builder. Order matters: the canvas is
 * laid out first, the shade is prewarmed before its canvases get a camera, and the window exists
 * before the dialogue that speaks in it.
 */
#include "Meta/Tutorials/Demo/TutorialHudDemo.h"

#include "Infrastructure/Demo/DemoStage.h"
#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Dialogues/View/DialogueTemplates.h"
#include "Meta/Dialogues/View/DialogueCharacterViewController.h"
#include "Meta/Dialogues/View/DialogueTextViewController.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Tutorials/Hud/Configs/TutorialHudDatabase.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/PulsationAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnchor.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialHudTemplates.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "Meta/Tutorials/Hud/View/TutorialShadeIgnore.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace Meta::Tutorials::Demo {

namespace {

using UI::Templates::TemplateParts;

// Keeps the demo's services and its dialogue for as long as the scene lives.
class DemoKeeper : public engine::Component {
public:
    std::shared_ptr<Hud::Services::TutorialShadeService> shade;
    std::shared_ptr<Dialogues::Core::AutoDialogue> dialogue;
    // Declared last, so it is destroyed before the dialogue it plays.
    tasks::Task<void> playing;

protected:
    // Once the scene is built: the window's own start-up hides its content.
    void Start() override {
        // The scene builder fills this pointer well after adding the component, so Start must not
        // run inside AddComponent.
        dialogue->Initialize();
        playing = dialogue->Play();
    }
};

}  // namespace

void TutorialHudDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto* canvas = Infrastructure::Demo::DemoStage::CreateCanvas();
        // Placed before anything moves from it to the shade's canvases.
        canvas->GetComponent<engine::ui::Canvas>()->UpdateRoot();
        const engine::Color button = engine::Color::FromBytes(40, 62, 104);
        // Centres 300 apart with widths of 240 leave a gap of 60 between neighbours.
        TemplateParts::Button(*canvas, "Talents", {0.5f, 0.f}, {-300.f, 260.f}, {240.f, 180.f}, button, "TALENTS", 40);
        auto* modules =
            TemplateParts::Button(*canvas, "Modules", {0.5f, 0.f}, {0.f, 260.f}, {240.f, 180.f}, button, "MODULES", 40);
        TemplateParts::Button(*canvas, "Craft", {0.5f, 0.f}, {300.f, 260.f}, {240.f, 180.f}, button, "CRAFT", 40);

        // A ring pulsing behind the Modules button.
        auto* ringRect =
            TemplateParts::Child(*modules->GetGameObject(), "Pulsation", {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 300.f});
        auto* ring = TemplateParts::Panel(*ringRect, engine::Color::White());
        ring->SetSprite(engine::SpriteLibrary::Get(Hud::View::TutorialHudTemplates::PulsationSprite));
        // The ring is 300 by 300 over a 240 by 180 button, so as a raycast target it would take
        // touches up to 60 units outside it.
        ring->SetRaycastTarget(false);
        ringRect->GetTransform()->SetSiblingIndex(0);
        auto* pulsation = ringRect->GetGameObject()->AddComponent<Hud::View::PulsationAnimation>();
        pulsation->Pulsation = ring;
        pulsation->Run();

        auto* keeper = canvas->AddComponent<DemoKeeper>();
        auto database = Hud::Configs::TutorialHudDatabase::Shipped();
        keeper->shade = std::make_shared<Hud::Services::TutorialShadeService>(nullptr, database);
        // Under the stage's camera, as the lobby's shade is under the windows' one.
        keeper->shade->Prewarm();
        engine::Camera* camera = canvas->GetComponent<engine::ui::Canvas>()->WorldCamera();
        // The shade and the ignore layer have separate canvases, so each is given the camera the
        // stage's canvas uses.
        keeper->shade->Shade()->SetupCanvas(camera);
        keeper->shade->ShadeIgnore()->SetupCanvas(camera);
        keeper->shade->FadeIn(0.75f);
        keeper->shade->Highlight(modules);
        Hud::Factories::TutorialHudFactory factory(database);
        auto* hand = factory.CreateClickAnimation(Hud::View::TutorialClickAnchor::On(modules->GetGameObject()));
        // The angle and the pointer's direction are set before Run, so the animation starts with
        // them.
        hand->EndAngle = -60;
        hand->ReversePointer();
        hand->Run();
        keeper->shade->Ignore(hand);

        // The module tutorial's dialogue, in a window of its own over the shade.
        Dialogues::View::DialogueTemplates::RegisterWindow(
            Dialogues::Configs::DialogueConfigReader::ShippedCharacters());
        // The prefab lookup is dereferenced unchecked, so the window has to be registered first.
        auto* windowObject =
            engine::Object::Instantiate(*engine::Resources::FindPrefab(Dialogues::View::DialogueTemplates::WindowPath));
        Infrastructure::Demo::DemoStage::Stretch(*windowObject, *canvas);
        windowObject->SetActive(true);
        auto* window = windowObject->GetComponent<Dialogues::View::DialogueWindow>();
        // Leaves the button reachable by touch through the window that covers it.
        window->AddRaycastHole(engine::ui::RectTransform::Of(modules->GetGameObject()));
        keeper->shade->Ignore(window);
        // A missing dialogue name throws here; auto copies the entry, so it does not depend on the
        // returned map staying alive.
        auto config =
            Dialogues::Configs::DialogueConfigReader::TutorialDialogues("MODULE_DEPLOY_1").at("DroneUpgradeDialogue");
        // The empty deleter makes this a non-owning pointer: the view belongs to the window, which
        // must outlive the dialogue's use of it.
        std::shared_ptr<Dialogues::View::DialogueView> view(window->Dialogue(), [](Dialogues::View::DialogueView*) {});
        keeper->dialogue = std::make_shared<Dialogues::Core::AutoDialogue>(config, view);
    });
}

}  // namespace Meta::Tutorials::Demo
