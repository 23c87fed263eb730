#pragma once

#include "packages/savesystem/GroupCommit.h"
#include "packages/savesystem/IFileSystem.h"
#include "packages/savesystem/SaveGroup.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace SaveSystem {

/// Writes save groups on a thread of its own, one at a time, in the order they were
/// handed over, so that writing and flushing the files never holds up a frame. What
/// a group holds was read before it was handed over; the writer only copies it to the
/// disk (`GroupCommit`), so its timing changes nothing the game sees. A group that
/// fails is logged with its records.
///
/// Test builds only: DRILL_TEST_KILL_SAVE="G:S" kills the process (SIGKILL) in the
/// G-th group this writer writes, after its S-th step (0: before the first one).
class SaveWriter {
public:
    explicit SaveWriter(std::shared_ptr<IFileSystem> files);
    /// Writes what is still queued, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Queues a group and returns at once; the thread starts with the first one.
    void Submit(SaveGroup group);
    /// Waits until every group handed over so far is written or has failed. True when
    /// none failed since the last wait.
    bool WaitIdle();
    /// As WaitIdle, keeping what failed for the next WaitIdle.
    void Drain();
    /// Waits until no queued or running group writes the file `path`.
    void WaitFor(const std::string& path);

private:
    bool IsPending(const std::string& path) const;
    void Run();
    void Write(const SaveGroup& group, int number);

    std::shared_ptr<IFileSystem> _files;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    // The front group is the one being written; it leaves the queue once it is done.
    std::deque<SaveGroup> _queue;
    bool _stop = false;
    bool _failed = false;
    int _written = 0;
    int _killGroup = 0;
    int _killStep = -1;
    std::thread _thread;
};

}  // namespace SaveSystem
