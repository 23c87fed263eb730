#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace E2e {

struct ProgramRun {
    int code = -1;
    std::string output;  // standard output and error, interleaved
};

// Runs a shell command line, collecting its standard output and error.
inline ProgramRun RunCommand(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs `program` with `args` from the working folder `cwd`, as a user would with
// `cd <cwd> && <program> <args>`.
inline ProgramRun RunProgramIn(const std::filesystem::path& cwd, const std::filesystem::path& program,
                               const std::string& args) {
    return RunCommand("cd '" + cwd.string() + "' && '" + program.string() + "' " + args);
}

// Installs the built game under `prefix` (PREFIX/bin/drillship, PREFIX/share/drillship/assets).
inline bool InstallGame(const std::filesystem::path& prefix) {
    const std::string command = "cmake --install '" + std::string(std::getenv("DRILL_BINARY_DIR")) + "' --prefix '" +
                                prefix.string() + "' > /dev/null";
    return std::system(command.c_str()) == 0;
}

}  // namespace E2e
