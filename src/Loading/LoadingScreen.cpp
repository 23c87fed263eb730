/*
 * Drives the start-up sequence behind the progress bar as one coroutine. Initialize zeroes the bar
 * and starts LoadingFlow, which fills the first part, awaits consent, starts the block pools,
 * awaits the first scene, fills the rest and then lets the scene activate. Meanwhile LateUpdate
 * keeps the end sprite at the edge of the filled part. Construct must run before Initialize,
 * because the flow takes its copies of the injected services from the members.
 */
#include "Loading/LoadingScreen.h"

#include "Infrastructure/Commands/SceneCommands/LoadFirstSceneCommand.h"
#include "Infrastructure/Composition/SceneStartup.h"
#include "Infrastructure/SceneLoading/TweenCompletion.h"
#include "Infrastructure/Scenes.h"
#include "platform/core/Log.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Defaults.h"
#include "platform/ui/UiTweens.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace Loading {

using Infrastructure::Scenes;
using Infrastructure::Commands::SceneCommands::LoadFirstSceneCommand;

void LoadingScreen::Construct(std::shared_ptr<Infrastructure::SceneLoading::ISceneLoader> sceneLoader,
                              std::shared_ptr<Services::IGdprService> gdprService,
                              std::shared_ptr<Services::IBlockPoolsInitializer> blockPoolsInitializer,
                              std::shared_ptr<Vibration::IVibrationController> vibrationController,
                              std::shared_ptr<Infrastructure::Commands::ICommandsService> commands) {
    _sceneLoader = std::move(sceneLoader);
    _gdprService = std::move(gdprService);
    _blockPoolsInitializer = std::move(blockPoolsInitializer);
    _commands = std::move(commands);
    // The controller is needed for this one call only, so it is not kept in a member.
    vibrationController->Initialize();
}

void LoadingScreen::Awake() {
    if (androidLogo) androidLogo->SetActive(true);
}

void LoadingScreen::Initialize() {
    if (progress) {
        progress->SetFillAmount(0.f);
        _fillingRect = engine::ui::RectTransform::Of(progress->GetGameObject());
    }
    if (endRect) _spriteRect = endRect;
    // Started after the bar is zeroed, since the first step animates from there. The flow is
    // detached: Initialize returns without waiting for it to finish.
    Infrastructure::Composition::SceneStartup::Run(Scenes::Loading, LoadingFlow()).Forget();
}

void LoadingScreen::LateUpdate() {
    // Before Initialize has run _fillingRect is empty, so early frames stop here, as does a screen
    // without a bar or an end sprite.
    if (!endRect || !_fillingRect || !progress) return;
    // Centres the sprite on the fill's edge: a bar 600 wide at position 0, filled to 0.33, with a
    // sprite 40 wide gives 198 + 0 - 20 = 178.
    const float x = _fillingRect->Size().x * progress->FillAmount() + _fillingRect->AnchoredPosition().x -
                    _spriteRect->Size().x * 0.5f;
    _spriteRect->SetAnchoredPosition({x, _spriteRect->AnchoredPosition().y});
}

tasks::Task<> LoadingScreen::LoadingFlow() {
    // The screen may go while the flow waits (the application quitting); it then stops.
    engine::Handle<LoadingScreen> self(this);
    // The coroutine holds its own shared pointers, so the services stay alive while a step waits
    // on them even if the screen is destroyed.
    auto gdpr = _gdprService;
    auto pools = _blockPoolsInitializer;
    auto commands = _commands;
    auto loader = _sceneLoader;

    // Fill answers false when the bar went away, while self also catches a screen destroyed during
    // the plain delay used without a bar; either way no scene is activated.
    if (!co_await Fill(firstLoadingStep, firstLoadingDuration, &firstStepEase) || !self) co_return;
    co_await RunConsent(gdpr);
    if (!self) co_return;
    pools->Initialize();
    auto operation = co_await LoadFirstScene(commands, loader);
    if (!self) co_return;
    if (!co_await Fill(1.f, loadingTime, nullptr) || !self) co_return;
    // Activation waits for the bar to reach 1, so a scene that loads quickly does not cut the last
    // fill short.
    operation->SetAllowSceneActivation(true);
    _activated = true;
}

// Consent and the services behind it are not needed to play: a failure there must not
// keep the player on this screen.
tasks::Task<> LoadingScreen::RunConsent(std::shared_ptr<Services::IGdprService> gdpr) {
    std::string failure;
    try {
        auto consent = gdpr->RunWithGdpr();
        co_await consent;
        co_return;
    } catch (const tasks::OperationCanceled&) {
        // Cancellation is not a failed consent step: it is passed on to LoadingFlow, which does
        // not catch it, so the flow ends before any scene is loaded.
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    core::Log(core::LogLevel::Error, LogChannel, "Consent step failed: " + failure + "; loading goes on");
}

tasks::Task<std::shared_ptr<engine::AsyncOperation>> LoadingScreen::LoadFirstScene(
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
    std::shared_ptr<Infrastructure::SceneLoading::ISceneLoader> loader) {
    auto command = commands->GetCommand<LoadFirstSceneCommand>();
    // Gives the fallback and the log a scene name if ChooseScene itself throws; the fallback is
    // then the lobby.
    std::string first = Scenes::Game;
    // The message is carried out of the handler because C++ does not allow co_await inside a catch
    // block, and the fallback load has to be awaited.
    std::string failure;
    try {
        first = command->ChooseScene();
        auto load = command->ExecuteAsAsyncOperation();
        co_return co_await load;
    } catch (const tasks::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // A scene that cannot load must not keep the player on the loading screen for ever.
    const std::string fallback = first == Scenes::Lobby ? Scenes::Game : Scenes::Lobby;
    core::Log(core::LogLevel::Error, LogChannel,
              "First scene \"" + first + "\" failed: " + failure + "; loading \"" + fallback + "\"");
    auto load = loader->Load(fallback, engine::LoadSceneMode::Single);
    co_return co_await load;
}

tasks::Task<bool> LoadingScreen::Fill(float end, float duration, const tween::Ease* ease) {
    if (!progress) {
        // No bar to show: the steps keep their length all the same.
        auto delay = tasks::Delay(duration);
        co_await delay;
        co_return true;
    }
    auto fill = engine::ui::UiTweens::FillAmount(progress.Get(), end, duration);
    // A null ease selects the tween library's default; the last step uses that, the first passes
    // firstStepEase.
    fill.SetEase(ease ? *ease : tween::Defaults::Ease);
    // False when the bar went away and its tween with it.
    std::function<bool()> alive = [image = progress] { return static_cast<bool>(image); };
    // The check owns a copy of the bar's handle instead of using this, so it can still be called
    // after the screen is gone.
    auto done = Infrastructure::SceneLoading::TweenCompletion::Await(fill, std::move(alive));
    co_return co_await done;
}

}  // namespace Loading
