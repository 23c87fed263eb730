/*
 * Answers consent requests from scripted state: a request captures its handlers and hands them to
 * a coroutine that replies one frame later. The reply reads the outcome, status and mediation flag
 * at that moment, so a script changed between the call and the next frame still counts.
 * ClearUserSession succeeds only once an Initialize has answered ready, while ShowFirstLayer makes
 * no such check.
 */
#include "platform/sdk/Consent/StandInConsentPlatform.h"

#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <utility>

namespace sdk {

namespace {

// Both parameters are taken by value because they must live in the coroutine across the wait; the
// weak pointer expires with the platform, so `then` never runs on a destroyed `this`.
tasks::Task<void> NextFrameThen(std::weak_ptr<bool> alive, std::function<void()> then) {
    co_await tasks::NextFrame();
    if (!alive.expired()) then();
}

}  // namespace

StandInConsentPlatform::StandInConsentPlatform() : _status(DefaultStatus()) {}

StandInConsentPlatform::~StandInConsentPlatform() { *_alive = false; }

void StandInConsentPlatform::SetTimeouts(int initializationTimeoutMs, int requestTimeoutMs) {
    _initTimeoutMs = initializationTimeoutMs;
    _requestTimeoutMs = requestTimeoutMs;
}

ConsentReadyStatus StandInConsentPlatform::DefaultStatus() {
    ConsentReadyStatus status;
    status.shouldCollectConsent = false;
    status.consents = {{"Statistics", "stat-0001", false}};
    status.bannerRequiredAtLocation = false;
    status.location = {"US", "CA"};
    return status;
}

void StandInConsentPlatform::ScriptInit(InitOutcome outcome, ConsentReadyStatus status, std::string error) {
    _outcome = outcome;
    _status = std::move(status);
    _error = std::move(error);
}

void StandInConsentPlatform::Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                                        std::function<void(const std::string&)> onError) {
    ++_initializations;
    // The attempt is already counted, but neither handler will be called and `_initialized` keeps
    // its value.
    if (_outcome == InitOutcome::Never) return;
    NextFrameThen(_alive, [this, onReady = std::move(onReady), onError = std::move(onError)] {
        if (_outcome == InitOutcome::Error) {
            if (onError) onError(_error.empty() ? "Initialization failed" : _error);
            return;
        }
        // Set before the handler, so code inside onReady already sees an initialised platform and
        // may clear the session.
        _initialized = true;
        if (onReady) onReady(_status);
    }).Forget();
}

void StandInConsentPlatform::ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) {
    ++_firstLayers;
    NextFrameThen(_alive, [this, onResponse = std::move(onResponse)] {
        ConsentResponse response{"ACCEPT_ALL", _status.consents};
        std::vector<MediatedConsent> mediated;
        for (auto& consent : response.consents) {
            consent.status = true;
            mediated.push_back({consent.name, consent.templateId, true, _mediation});
        }
        // Mediation hears the granted list before the caller does, so partners are up to date when
        // onResponse runs.
        if (_mediation && _mediationHandler) _mediationHandler(mediated);
        if (onResponse) onResponse(response);
    }).Forget();
}

void StandInConsentPlatform::ClearUserSession(std::function<void()> onSuccess,
                                              std::function<void(const std::string&)> onError) {
    NextFrameThen(_alive, [this, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (!_initialized) {
            if (onError) onError("Not initialized");
            return;
        }
        // Withdraws the grants in the stored status; the platform stays initialised.
        for (auto& consent : _status.consents) consent.status = false;
        if (onSuccess) onSuccess();
    }).Forget();
}

}  // namespace sdk
