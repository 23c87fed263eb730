/*
 * Sets up a scene that loads the configured effect list and replays its kinds side by side in a
 * labelled grid. Register hands Build to the scene manager, and Build adds a camera and the player
 * component. The player's Start loads the config, fills the factory's pools and places the labels;
 * Update then plays from those pools at a fixed interval.
 */
#include "Game/FX/VfxDemo.h"

#include "Game/FX/Configs/VfxServiceConfigReader.h"
#include "Game/FX/VfxFactory.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TextRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>

namespace Game::FX {

namespace {

constexpr int Columns = 5;
constexpr float Cell = 1.3f;
constexpr float Replay = 1.5f;  // seconds between plays of one kind
constexpr float Scale = 0.5f;   // the effects are made for a planet; the cells are small

/// Owns the factory and plays each kind in its cell, over and over.
class VfxDemoPlayer final : public engine::Component {
protected:
    void Start() override {
        _config = std::make_shared<Configs::VfxServiceConfig>(Configs::VfxServiceConfigReader::Load());
        _factory = std::make_unique<VfxFactory>(_config);
        // Prewarming here keeps the cost of making the copies out of the first replay.
        _factory->Initialize();
        for (std::size_t i = 0; i < _config->VFXData().size(); ++i) {
            auto* label = engine::GameObject::Create("Label");
            label->GetTransform()->SetPosition(At(i) + engine::Vector3{0.f, -0.45f, 0.f});
            auto* text = label->AddComponent<engine::TextRenderer>();
            text->SetFont(engine::Font::Default(14));
            text->SetText(_config->VFXData()[i].vfx->RootName());
            text->SetColor(engine::Color::FromBytes(160, 170, 200));
        }
    }
    void Update() override {
        _time += engine::Time::DeltaTime();
        if (_time < _next) return;
        // _next starts at 0, so the first Update plays at once. The next round is counted from the
        // actual play time, so a long frame does not cause several rounds to catch up.
        _next = _time + Replay;
        for (std::size_t i = 0; i < _config->VFXData().size(); ++i)
            _factory->PlayVfx(_config->VFXData()[i].id, At(i), {0.f, 1.f, 0.f}, {Scale, Scale, 1.f}).Forget();
    }
    // Destroying the factory disposes it, which cancels the returns still waiting.
    void OnDestroy() override { _factory.reset(); }

private:
    static engine::Vector3 At(std::size_t i) {
        // Cells fill row by row, centred on x = 0: index 7 is column 2, row 1, so x = (2 - 2) *
        // 1.3 = 0 and y = 5.2 - 1.3 = 3.9.
        const float column = static_cast<float>(i % Columns), row = static_cast<float>(i / Columns);
        return {(column - (Columns - 1) * 0.5f) * Cell, 5.2f - row * Cell, 0.f};
    }

    std::shared_ptr<Configs::VfxServiceConfig> _config;
    std::unique_ptr<VfxFactory> _factory;
    float _time = 0.f;
    float _next = 0.f;
};

void Build(engine::Scene&) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(6.f);
    camera->SetBackgroundColor(engine::Color::FromBytes(8, 10, 24));
    engine::GameObject::Create("VfxDemo")->AddComponent<VfxDemoPlayer>();
}

}  // namespace

void VfxDemo::Register() { engine::SceneManager::RegisterScene(SceneName, -1, Build); }

}  // namespace Game::FX
