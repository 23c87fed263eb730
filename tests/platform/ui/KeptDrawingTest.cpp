/*
 * Checks that changing a scene after it was drawn gives the same picture and the same hits as
 * building it with the change from the start. Each case runs twice in fresh worlds: once as build,
 * frame, change, frame, and once as build, change, frame. Frame() turns the passes and hits into
 * text, so the two results can be compared after the first world is gone. A change that fails to
 * refresh something kept from the first frame shows up as a difference.
 */
#include "UiFixture.h"

#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HoleShade.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

#include <functional>
#include <sstream>
#include <vector>

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

namespace {

// The objects of the scene each case changes.
struct Scene {
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;  // a mask with a canvas group
    Image* inner = nullptr;       // inside the panel, partly clipped
    Image* side = nullptr;        // sibling of the panel
    Text* label = nullptr;
    Text* fitted = nullptr;     // sized by a content size fitter
    GameObject* row = nullptr;  // a horizontal layout of two images
    Image* rowFirst = nullptr;
    HoleShade* shade = nullptr;  // over everything, with a hole over the side image
};

// What a frame draws and what a touch hits, written out so that two frames compare whole.
std::string Describe(const std::vector<engine::RenderPass>& passes, const std::vector<RaycastResult>& hits) {
    std::ostringstream out;
    for (const auto& p : passes) {
        out << p.cameraName << " " << p.pixelRect.width << "x" << p.pixelRect.height << "\n";
        for (const auto& b : p.batches) out << " batch " << b.firstVertex << "+" << b.quadCount << "\n";
        for (const auto& v : p.vertices)
            out << "  " << v.x << "," << v.y << "," << v.z << " " << v.u << "," << v.v << " " << v.r << "," << v.g
                << "," << v.b << "," << v.a << "\n";
    }
    for (const auto& h : hits) out << "hit " << h.gameObject->Name() << " " << h.depth << "\n";
    return out.str();
}

}  // namespace

class KeptDrawingTest : public UiTest {
protected:
    Scene Build() {
        Scene s;
        s.canvas = MakeCanvas("Hud");
        GameObject* root = s.canvas->GetGameObject();
        s.panel = MakeImage("Panel", root, {0, 0}, {400, 400})->GetGameObject();
        s.panel->AddComponent<Mask>();
        s.panel->AddComponent<CanvasGroup>();
        // Reaches from 50 to 250 right of the centre while the mask ends at 200, so the last 50
        // units are clipped.
        s.inner = MakeImage("Inner", s.panel, {150, 0}, {200, 100});
        s.side = MakeImage("Side", root, {100, 100}, {100, 100});
        s.label = MakeRect("Label", root, {0, -300}, {300, 80})->AddComponent<Text>();
        s.label->SetText("fuel");
        // Starts only 10 wide and leaves its width to the fitter, so a new text has to change the
        // rectangle as well as the letters.
        s.fitted = MakeRect("Fitted", root, {0, -400}, {10, 80})->AddComponent<Text>();
        s.fitted->SetText("depth");
        s.fitted->GetGameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        s.row = MakeRect("Row", root, {0, 500}, {400, 100});
        s.row->AddComponent<HorizontalLayoutGroup>();
        s.rowFirst = MakeImage("RowFirst", s.row, {0, 0}, {50, 50});
        MakeImage("RowSecond", s.row, {0, 0}, {50, 50});
        s.shade = MakeRect("Shade", root, {0, 0}, {1000, 1800})->AddComponent<HoleShade>();
        // Ties the hole to the rectangle of the side image, so moving that image must also change
        // the shade's mesh and hits.
        s.shade->AddHole(s.side->GetRectTransform());
        return s;
    }

    std::string Frame() {
        const auto passes = UiRenderer::BuildPasses(engine::Screen::Width(), engine::Screen::Height());
        // In the unchanged scene at 1080x1920 this point lies in the visible part of Inner and
        // under the shade, just below its hole. Changes to masks, order, raycast flags or holes
        // can therefore alter the hit list too.
        return Describe(passes, EventSystem::RaycastAll({600, 980}));
    }

    // Swaps the world for a new one in the middle of a test. Tearing down first matches the set-up
    // already done before the test body, and the last set-up is left for the normal tear-down.
    void Fresh() {
        TearDown();
        SetUp();
    }
};

// Each change made after a drawn frame must draw and hit exactly as in a world that was
// built with the change from the start.
TEST_F(KeptDrawingTest, AChangeAfterAFrameShowsInTheNextOne) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"colour",
         [](Scene& s) {
             s.inner->SetColor({1, 0, 0, 1});
         }},
        {"tint",
         [](Scene& s) {
             s.inner->SetTint({0.5f, 0.5f, 0.5f, 1});
         }},
        {"fill amount",
         [](Scene& s) {
             s.inner->SetType(ImageType::Filled);
             s.inner->SetFillMethod(FillMethod::Horizontal);
             s.inner->SetFillAmount(0.3f);
         }},
        {"sprite",
         [](Scene& s) {
             // A 4 x 2 texture with four bytes a pixel, all 255. The sprite takes only its two
             // middle columns.
             auto tex = engine::Texture::Create(4, 2, std::vector<uint8_t>(4 * 2 * 4, 255));
             s.inner->SetSprite(std::make_shared<engine::Sprite>(tex, engine::Rect{1, 0, 2, 2}));
         }},
        {"text", [](Scene& s) { s.label->SetText("fuel low"); }},
        {"fitted text", [](Scene& s) { s.fitted->SetText("depth 1200 m"); }},
        {"font size", [](Scene& s) { s.label->SetFontSize(30); }},
        {"anchored position",
         [](Scene& s) {
             s.inner->GetRectTransform()->SetAnchoredPosition({120, 30});
         }},
        {"layout child position",
         [](Scene& s) {
             // The row's layout group places this child itself. No particular position is
             // expected, only the same one whether or not a frame was drawn before.
             s.rowFirst->GetRectTransform()->SetAnchoredPosition({9, 9});
         }},
        {"transform moved directly",
         [](Scene& s) {
             // Goes through the plain transform instead of the anchored position, so a move that
             // bypasses the RectTransform setters must be noticed as well.
             s.panel->GetTransform()->SetLocalPosition({40, -20, 0});
         }},
        {"size",
         [](Scene& s) {
             // The panel is also the mask, so its new size changes what is cut off from Inner, not
             // just its own quad.
             s.panel->GetComponent<RectTransform>()->SetSizeDelta({300, 500});
         }},
        {"layout child size",
         [](Scene& s) {
             s.rowFirst->GetRectTransform()->SetSizeDelta({80, 60});
         }},
        {"sibling order", [](Scene& s) { s.side->GetTransform()->SetSiblingIndex(0); }},
        {"parent", [](Scene& s) { s.inner->GetTransform()->SetParent(s.canvas->GetTransform(), false); }},
        {"deactivated", [](Scene& s) { s.inner->GetGameObject()->SetActive(false); }},
        {"graphic disabled", [](Scene& s) { s.side->SetEnabled(false); }},
        {"mask disabled", [](Scene& s) { s.panel->GetComponent<Mask>()->SetEnabled(false); }},
        {"group alpha", [](Scene& s) { s.panel->GetComponent<CanvasGroup>()->SetAlpha(0.5f); }},
        {"group blocks no raycasts", [](Scene& s) { s.panel->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"no raycast target", [](Scene& s) { s.inner->SetRaycastTarget(false); }},
        {"screen size", [](Scene&) { engine::Screen::SetSize(720, 1280); }},
        {"canvas scale", [](Scene& s) { s.canvas->GetGameObject()->AddComponent<CanvasScaler>(); }},
        {"hole followed",
         [](Scene& s) {
             // Nothing on the shade is touched. The hole moves from (590..690, 1010..1110) to
             // (550..650, 950..1050) and now contains the point Frame() asks about, so drawing and
             // hits both change.
             s.side->GetRectTransform()->SetAnchoredPosition({60, 40});
         }},
        {"hole added", [](Scene& s) { s.shade->AddHole(s.inner->GetRectTransform()); }},
        {"destroyed", [](Scene& s) { GameObject::DestroyImmediate(s.side->GetGameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Scene changed = Build();
        // The result is dropped on purpose: this call fills whatever is kept between frames.
        // Without it both sides would be first frames and the comparison would show nothing.
        Frame();
        c.change(changed);
        // Kept as text because the next Fresh() ends the world it describes.
        const std::string kept = Frame();

        Fresh();
        Scene direct = Build();
        // Same change, but made before anything was drawn, so nothing from an earlier frame can be
        // reused.
        c.change(direct);
        EXPECT_EQ(kept, Frame());
    }
}
