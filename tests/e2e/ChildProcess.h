#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace E2e {

// A program started beside the test, its standard output and error read through one
// pipe, so that a test can wait for a line, send a signal and see how it ended.
class ChildProcess {
public:
    struct End {
        bool exited = false;
        int code = -1;   // when it exited
        int signal = 0;  // when a signal ended it
    };

    // `args[0]` is looked up on the PATH; `extraEnvironment` holds "NAME=value" entries
    // added to the test's own.
    explicit ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment = {}) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> environment = extraEnvironment;
        for (char** e = environ; *e; ++e) environment.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _fd = fds[0];
    }
    ~ChildProcess() {
        if (_pid > 0 && !_ended) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
        if (_fd >= 0) ::close(_fd);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return _pid > 0; }
    pid_t Pid() const { return _pid; }
    const std::string& Output() const { return _output; }

    // Reads until the output holds `text` after what earlier waits consumed; false when
    // the output ends first or nothing comes for `patience`.
    bool WaitFor(const std::string& text, std::chrono::seconds patience = std::chrono::seconds(300)) {
        for (;;) {
            const auto at = _output.find(text, _consumed);
            if (at != std::string::npos) {
                _consumed = at + text.size();
                return true;
            }
            if (!ReadSome(patience)) return false;
        }
    }

    /// Waits for a whole line of output that `accept` takes and returns it in `line`.
    template <class Accept>
    bool WaitForLine(Accept accept, std::string& line, std::chrono::seconds patience = std::chrono::seconds(300)) {
        for (;;) {
            for (std::size_t end; (end = _output.find('\n', _consumed)) != std::string::npos;) {
                const std::string candidate = _output.substr(_consumed, end - _consumed);
                _consumed = end + 1;
                if (accept(candidate)) {
                    line = candidate;
                    return true;
                }
            }
            if (!ReadSome(patience)) return false;
        }
    }

    void Signal(int signal) const {
        if (_pid > 0) ::kill(_pid, signal);
    }

    // Reads the rest of the output and waits for the end.
    End Wait() {
        while (ReadSome(std::chrono::seconds(300))) {}
        if (_pid <= 0 || _ended) return _end;
        int status = 0;
        while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {}
        _ended = true;
        if (WIFEXITED(status)) {
            _end.exited = true;
            _end.code = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            _end.signal = WTERMSIG(status);
        }
        return _end;
    }

private:
    bool ReadSome(std::chrono::seconds patience) {
        if (_fd < 0) return false;
        pollfd p{_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(patience.count() * 1000));
        if (ready <= 0) return false;
        char buf[4096];
        const ssize_t n = ::read(_fd, buf, sizeof buf);
        if (n <= 0) return false;
        _output.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    pid_t _pid = -1;
    int _fd = -1;
    std::string _output;
    std::size_t _consumed = 0;
    bool _ended = false;
    End _end;
};

}  // namespace E2e
