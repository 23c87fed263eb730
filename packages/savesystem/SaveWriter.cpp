/*
 * Hands save groups from callers to one background thread through a queue guarded by _mutex.
 * Submit adds a group and signals _wake; Run writes the front group with the mutex released, then
 * removes it and signals _done, on which the waiting calls recheck the queue. A failed write is
 * remembered in _failed until WaitIdle reports it.
 */
#include "packages/savesystem/SaveWriter.h"

#include "packages/savesystem/DataContainer.h"
#include "platform/core/Log.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace SaveSystem {

namespace {

std::string Path(const SaveGroup& group, const SaveFile& file) {
    return (std::filesystem::path(group.folder) / file.name).string();
}

std::string Names(const SaveGroup& group) {
    std::string names;
    for (const auto& file : group.files) {
        if (!names.empty()) names += ", ";
        names += std::filesystem::path(file.name).stem().string();
    }
    return names;
}

[[noreturn]] void Kill() {
    std::raise(SIGKILL);
    std::abort();
}

}  // namespace

SaveWriter::SaveWriter(std::shared_ptr<IFileSystem> files) : _files(std::move(files)) {
#ifndef NDEBUG
    // Lets the whole-program tests stop the game at an exact point of a save.
    if (const char* kill = std::getenv("DRILL_TEST_KILL_SAVE")) {
        int group = 0, step = -1;
        if (std::sscanf(kill, "%d:%d", &group, &step) == 2 && group > 0 && step >= 0) {
            _killGroup = group;
            _killStep = step;
        }
    }
#endif
}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex; otherwise the change could fall between Run's test and its sleep,
        // and the wake-up would be lost.
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void SaveWriter::Submit(SaveGroup group) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(group));
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_all();
}

bool SaveWriter::WaitIdle() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _queue.empty(); });
    // Reading also clears the flag, so a failure already reported does not make the next WaitIdle
    // return false.
    return !std::exchange(_failed, false);
}

void SaveWriter::Drain() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _queue.empty(); });
}

// The caller must hold _mutex. Paths are compared as text: folder "saves" and file "a.json" match
// "saves/a.json" but not "./saves/a.json".
bool SaveWriter::IsPending(const std::string& path) const {
    for (const auto& group : _queue)
        for (const auto& file : group.files)
            if (Path(group, file) == path) return true;
    return false;
}

void SaveWriter::WaitFor(const std::string& path) {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [&] { return !IsPending(path); });
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
        // _stop alone does not end the loop: groups still queued are written first.
        if (_queue.empty()) return;
        // The group stays in the queue while it is written, so that it counts as pending;
        // nothing but this thread takes groups out.
        const SaveGroup& group = _queue.front();
        const int number = ++_written;
        // Submit can append meanwhile: push_back on a deque leaves references to its elements
        // valid.
        lock.unlock();
        Write(group, number);
        lock.lock();
        _queue.pop_front();
        _done.notify_all();
    }
}

void SaveWriter::Write(const SaveGroup& group, int number) {
    GroupCommit::StepHook afterStep;
    if (number == _killGroup) {
        if (_killStep == 0) Kill();
        afterStep = [this](int step) {
            if (step == _killStep) Kill();
        };
    }
    std::string error;
    if (GroupCommit::Write(*_files, group, error, afterStep)) return;
    core::Log(core::LogLevel::Error, DataContainer::LogChannel, "Cannot save " + Names(group) + ": " + error);
    // Run removes the group only after this, so a WaitIdle that finds the queue empty also sees
    // the failure.
    std::lock_guard lock(_mutex);
    _failed = true;
}

}  // namespace SaveSystem
