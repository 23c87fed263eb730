/*
 * Turns window events and ImGui widgets into command lines, passes them to the supplied function
 * and keeps the answers as scrollback. ProcessEvent only flips the open state and asks for focus;
 * the next Draw acts on both. Typed lines and argument-less buttons meet in Run, so they are
 * echoed, answered and trimmed alike.
 */
#include "platform/sdk/DebugUi/ConsolePanel.h"

#include <SDL.h>
#include <imgui.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace sdk {

namespace {
constexpr std::size_t kOutputLines = 200;
}

ConsolePanel::ConsolePanel(std::string title, std::vector<Command> commands, Execute execute)
    : _title(std::move(title)), _commands(std::move(commands)), _execute(std::move(execute)) {
    // Checked once here, so Run can call it without a test.
    if (!_execute) throw std::invalid_argument("the console panel needs a way to run its commands");
}

bool ConsolePanel::ProcessEvent(const SDL_Event& event) {
    // Key repeats are skipped, or holding the key would make the panel flicker open and shut.
    if (event.type == SDL_KEYDOWN && !event.key.repeat &&
        (event.key.keysym.sym == SDLK_F1 || event.key.keysym.sym == SDLK_BACKQUOTE)) {
        _open = !_open;
        _focusInput = _open;
        return true;
    }
    // The backquote's own character would land in the command line.
    return event.type == SDL_TEXTINPUT && std::strcmp(event.text.text, "`") == 0;
}

// Splits the answer at line breaks: "a\nb" adds two lines, "a\n" adds one because the start then
// reaches the end, and an empty answer adds none beyond the echo.
void ConsolePanel::Run(const std::string& line) {
    _output.push_back("> " + line);
    std::string answer = _execute(line);
    for (std::size_t start = 0; start < answer.size();) {
        const std::size_t end = answer.find('\n', start);
        _output.push_back(answer.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Trimmed from the front after each command: 203 lines lose the oldest 3.
    if (_output.size() > kOutputLines)
        _output.erase(_output.begin(), _output.begin() + static_cast<long>(_output.size() - kOutputLines));
}

void ConsolePanel::Draw() {
    if (!_open) return;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 460), ImGuiCond_FirstUseEver);
    // Passing `_open` gives the window a close button that clears it. End below must run whatever
    // Begin returns.
    if (ImGui::Begin(_title.c_str(), &_open)) {
        const float footer = ImGui::GetFrameHeightWithSpacing() * 5;
        ImGui::BeginChild("output", ImVec2(0, -footer), true);
        for (const auto& line : _output) ImGui::TextUnformatted(line.c_str());
        // Follows new output only while the view is already at the bottom, so scrolling back to
        // read is not undone.
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.f);
        ImGui::EndChild();
        // The focus call applies to the next widget, so the request waits in a flag until just
        // before the input is drawn.
        if (_focusInput) {
            ImGui::SetKeyboardFocusHere();
            _focusInput = false;
        }
        if (ImGui::InputText("##command", _input, sizeof _input, ImGuiInputTextFlags_EnterReturnsTrue)) {
            // Copied before the buffer is cleared, since Run needs the text.
            const std::string line = _input;
            _input[0] = '\0';
            if (!line.empty()) Run(line);
            // -1 means the previous widget, the input itself, which would otherwise lose focus on
            // Enter.
            ImGui::SetKeyboardFocusHere(-1);
        }
        ImGui::BeginChild("commands", ImVec2(0, 0), false);
        for (const auto& command : _commands) {
            if (ImGui::SmallButton(command.name.c_str())) {
                if (command.arguments.empty()) {
                    Run(command.name);
                } else {
                    // Typed on: the arguments go after the name.
                    std::snprintf(_input, sizeof _input, "%s ", command.name.c_str());
                    _focusInput = true;
                }
            }
            if (ImGui::IsItemHovered())
                ImGui::SetTooltip("%s %s\n%s", command.name.c_str(), command.arguments.c_str(),
                                  command.description.c_str());
            ImGui::SameLine();
            // Wraps the row: with less than 140 units left, the next button starts a new line.
            if (ImGui::GetContentRegionAvail().x < 140) ImGui::NewLine();
        }
        ImGui::EndChild();
    }
    ImGui::End();
}

}  // namespace sdk
