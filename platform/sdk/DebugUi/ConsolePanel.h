#pragma once

#include "platform/sdk/DebugUi/IDebugPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace sdk {

/// A developer console of the ImGuiLayer: hidden until F1 or the backquote key, then a
/// command line with its answers and a button per command.
class ConsolePanel final : public IDebugPanel {
public:
    struct Command {
        std::string name;
        std::string arguments;  // empty: the button runs the command at once
        std::string description;
    };
    /// Runs one typed line and answers with text.
    using Execute = std::function<std::string(const std::string& line)>;

    ConsolePanel(std::string title, std::vector<Command> commands, Execute execute);

    bool IsOpen() const { return _open; }
    void Draw() override;
    bool ProcessEvent(const SDL_Event& event) override;

private:
    void Run(const std::string& line);

    std::string _title;
    std::vector<Command> _commands;
    Execute _execute;
    bool _open = false;
    bool _focusInput = false;
    char _input[256] = {};
    std::vector<std::string> _output;
};

}  // namespace sdk
