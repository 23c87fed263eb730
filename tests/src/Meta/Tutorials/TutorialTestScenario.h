/*
 * Gives tests a tutorial whose steps follow a script and leave a trace. ScriptedTutorial adds one
 * step for each mode listed under its id; a ScriptedStep looks up its mode and notes what happens
 * to it in the journal. Both reach the data through Script::Current(), which must point to a live
 * Script while they are in use.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "platform/core/Event.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace TutorialTests {

// What each step of a scripted tutorial does, and what the steps did.
enum class StepMode { CompleteOnTick, CompleteInRun, Wait, ThrowOnTick };

struct Script {
    std::map<std::string, std::vector<StepMode>> steps;  // by tutorial id
    // Entries hold the tutorial id, the step index and the event, such as "A 0 run".
    std::vector<std::string> journal;
    core::Event<> ping;  // steps listen to it while they run

    // Returns a reference to the pointer so that the fixture can set and clear it.
    static Script*& Current() {
        static Script* current = nullptr;
        return current;
    }
};

class ScriptedStep final : public Meta::Tutorials::Base::TutorialStepBase<Meta::Tutorials::Configs::TutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Meta::Tutorials::Configs::TutorialConfig>>;
    explicit ScriptedStep(std::shared_ptr<Meta::Tutorials::Configs::TutorialConfig> config)
        : TutorialStepBase(std::move(config)) {}

    void Run() override {
        TutorialStepBase::Run();
        Note("run");
        // The callback captures this, so the subscription must not outlive the step.
        Keep(S().ping.Subscribe([this] { Note("ping"); }));
        if (Mode() == StepMode::CompleteInRun) SetCompleted();
    }
    void Tick() override {
        if (Mode() == StepMode::ThrowOnTick) Error("broken");
        if (Mode() == StepMode::CompleteOnTick) SetCompleted();
    }
    void End() override {
        TutorialStepBase::End();
        Note("end");
    }

protected:
    void OnDisposeCompleted() override { Note("dispose completed"); }
    void OnDisposeNotCompleted() override { Note("dispose running"); }

private:
    static Script& S() { return *Script::Current(); }
    // at() throws for an id or index the script lacks; a negative index becomes a huge one and
    // throws too.
    StepMode Mode() const { return S().steps.at(Config().Id).at(static_cast<size_t>(Id())); }
    void Note(const std::string& what) { S().journal.push_back(Config().Id + " " + std::to_string(Id()) + " " + what); }
};

// A scenario of the script's steps for its id.
class ScriptedTutorial final
    : public Meta::Tutorials::Base::TutorialBase<Meta::Tutorials::Configs::UpgradeFuelTutorialConfig> {
public:
    ScriptedTutorial(std::shared_ptr<Meta::Tutorials::Configs::UpgradeFuelTutorialConfig> config,
                     std::shared_ptr<Meta::Tutorials::Factories::TutorialFactory> factory)
        : TutorialBase(std::move(config), std::move(factory)) {
        // The id is read through the base because the config parameter has been moved from.
        const auto& modes = Script::Current()->steps.at(Config().Id);
        for (size_t i = 0; i < modes.size(); ++i) AddStep<ScriptedStep>(static_cast<int32_t>(i));
    }
};

}  // namespace TutorialTests
