/*
 * Checks how cameras pass their picture through image effects, replacement shaders and target
 * textures, and how frustum planes sort boxes. The fixture builds cameras and sprites, Render runs
 * the pipeline on a NullRenderer, and the tests read back the draw calls with their shader and
 * target. TintEffect takes part in that path and also records the names of the images it was
 * handed.
 */
#include "EngineFixture.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GeometryUtility.h"
#include "platform/engine/ImageBlitter.h"
#include "platform/engine/ImageEffect.h"
#include "platform/engine/Material.h"
#include "platform/engine/NullRenderer.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

/// Copies its image through a material and notes what it was given.
class TintEffect final : public ImageEffect {
public:
    // May stay null, in which case the image is blitted without a material.
    std::shared_ptr<Material> material;
    std::vector<std::string> seen;
    void OnRenderImage(const RenderTexture& source, RenderTexture* destination, ImageBlitter& blitter) override {
        // A null destination stands for the screen, so it must be tested before its name is read.
        seen.push_back(source.Name() + " -> " + (destination ? destination->Name() : std::string("screen")));
        blitter.Blit(source, destination, material.get());
    }
};

class ImageEffectTest : public EngineTest {
protected:
    Camera* MakeCamera(const char* name, float depth) {
        auto* go = GameObject::Create(name);
        // Ten units back along z, which puts sprites placed at z = 0 in front of the camera.
        go->GetTransform()->SetPosition({0, 0, -10});
        auto* c = go->AddComponent<Camera>();
        c->SetDepth(depth);
        return c;
    }
    void Sprite(Vector3 at, int layer = 0) {
        auto* go = GameObject::Create("block");
        go->GetTransform()->SetPosition(at);
        go->SetLayer(layer);
        go->AddComponent<SpriteRenderer>()->SetSprite(SpriteLibrary::Get("block"));
    }
    // The draw calls read afterwards are those of the latest render: a second call in the same
    // test finds 1, not 3 + 1.
    void Render() { RenderPipeline::Render(renderer, 540, 960); }
    NullRenderer renderer;
};

TEST_F(ImageEffectTest, ACameraWithEffectsDrawsIntoItsImageAndTheEffectsWriteTheScreen) {
    Camera* camera = MakeCamera("cam", 0);
    Sprite({0, 0, 0});
    auto* first = camera->GetGameObject()->AddComponent<TintEffect>();
    first->material = Material::Create("Custom/FlashScreen");
    // Its material is left unset, so only the first effect's draw call carries the flash shader.
    auto* second = camera->GetGameObject()->AddComponent<TintEffect>();
    Render();
    // One call for the sprite, then one per effect in the order they were added. Only the last
    // effect gets the screen; the first writes into another image of the same name.
    ASSERT_EQ(renderer.DrawCalls().size(), 3u);
    EXPECT_EQ(renderer.DrawCalls()[0].target, "cam image") << "the scene goes into the first effect's image";
    EXPECT_EQ(renderer.DrawCalls()[1].shader, "Custom/FlashScreen");
    EXPECT_EQ(renderer.DrawCalls()[1].target, "cam image");
    EXPECT_EQ(renderer.DrawCalls()[2].target, "") << "the last effect writes the screen";
    EXPECT_EQ(first->seen.size(), 1u);
    EXPECT_EQ(second->seen.back(), "cam image -> screen");

    first->SetEnabled(false);
    second->SetEnabled(false);
    Render();
    ASSERT_EQ(renderer.DrawCalls().size(), 1u);
    EXPECT_EQ(renderer.DrawCalls()[0].target, "") << "without effects the camera draws straight";
}

TEST_F(ImageEffectTest, AReplacementShaderDrawsEveryBatchOfItsCamera) {
    Camera* camera = MakeCamera("mask", 0);
    camera->SetReplacementShader(Shader::Find("Custom/FlashScreen"), "RenderType");
    camera->SetTargetTexture(RenderTexture::Create(64, 64, "mask texture"));
    // The 64 x 64 target alone would give an aspect of 1, so 0.5 shows that the set value is used
    // until ResetAspect.
    camera->SetAspect(0.5f);
    Sprite({0, 0, 0});
    Render();
    ASSERT_EQ(renderer.DrawCalls().size(), 1u);
    EXPECT_EQ(renderer.DrawCalls()[0].shader, "Custom/FlashScreen");
    EXPECT_EQ(renderer.DrawCalls()[0].target, "mask texture");
    EXPECT_EQ(camera->Aspect(), 0.5f) << "a set aspect wins over the square target";
    camera->ResetAspect();
    EXPECT_EQ(camera->Aspect(), 1.f);
}

TEST_F(ImageEffectTest, FrustumPlanesKeepWhatTheCameraSees) {
    Camera* camera = MakeCamera("cam", 0);
    camera->SetOrthographicSize(5.f);
    camera->SetAspect(0.5f);  // sees x in -2.5..2.5, y in -5..5
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    struct Case {
        Vector3 center, extents;
        bool inside;
    };
    // A box counts as inside as soon as part of it is: 2.6 - 0.2 = 2.4 is within 2.5, while 2.8 -
    // 0.2 = 2.6 is not. A box without extents works as a point, and z = -20 lies behind the camera
    // at -10.
    const Case cases[] = {{{0, 0, 0}, {0.1f, 0.1f, 0}, true},     {{2.6f, 0, 0}, {0.2f, 0.2f, 0}, true},
                          {{2.8f, 0, 0}, {0.2f, 0.2f, 0}, false}, {{0, -5.5f, 0}, {0.2f, 0.2f, 0}, false},
                          {{0, 4.9f, 0}, {0, 0, 0}, true},        {{0, 0, -20.f}, {0.1f, 0.1f, 0}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, {c.center, c.extents}), c.inside)
            << c.center.x << ", " << c.center.y << ", " << c.center.z;
}

}  // namespace
