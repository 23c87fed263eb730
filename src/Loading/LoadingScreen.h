#pragma once

#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "Loading/Services/IBlockPoolsInitializer.h"
#include "packages/consent/Gdpr/IGdprService.h"
#include "packages/vibration/IVibrationController.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <string>

namespace Loading {

/// The first screen: fills its bar while consent runs, the block pools start filling
/// and the first scene loads held, then lets that scene replace the loading scene.
class LoadingScreen : public engine::Component, public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    static constexpr const char* LogChannel = "scenes";

    engine::Handle<engine::ui::Image> progress;
    engine::Handle<engine::ui::RectTransform> endRect;
    float loadingTime = 0.3f;
    float firstLoadingStep = 0.33f;
    float firstLoadingDuration = 1.f;
    tween::Ease firstStepEase = tween::Ease::InCubic;
    engine::Handle<engine::GameObject> androidLogo;

    using ConstructArgs =
        di::Args<std::shared_ptr<Infrastructure::SceneLoading::ISceneLoader>, std::shared_ptr<UCM::Gdpr::IGdprService>,
                 std::shared_ptr<Services::IBlockPoolsInitializer>, std::shared_ptr<Vibration::IVibrationController>,
                 std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    void Construct(std::shared_ptr<Infrastructure::SceneLoading::ISceneLoader> sceneLoader,
                   std::shared_ptr<UCM::Gdpr::IGdprService> gdprService,
                   std::shared_ptr<Services::IBlockPoolsInitializer> blockPoolsInitializer,
                   std::shared_ptr<Vibration::IVibrationController> vibrationController,
                   std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);

    /// Starts the loading flow.
    void Initialize() override;

    /// True once the held first scene has been allowed to activate.
    bool HasActivated() const { return _activated; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    tasks::Task<> LoadingFlow();
    static tasks::Task<> RunConsent(std::shared_ptr<UCM::Gdpr::IGdprService> gdpr);
    static tasks::Task<std::shared_ptr<engine::AsyncOperation>> LoadFirstScene(
        std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
        std::shared_ptr<Infrastructure::SceneLoading::ISceneLoader> loader);
    tasks::Task<bool> Fill(float end, float duration, const tween::Ease* ease);

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<UCM::Gdpr::IGdprService> _gdprService;
    std::shared_ptr<Services::IBlockPoolsInitializer> _blockPoolsInitializer;
    // Kept only to fall back on the lobby when the chosen scene cannot load.
    std::shared_ptr<Infrastructure::SceneLoading::ISceneLoader> _sceneLoader;
    engine::Handle<engine::ui::RectTransform> _fillingRect;
    engine::Handle<engine::ui::RectTransform> _spriteRect;
    bool _activated = false;
};

}  // namespace Loading
