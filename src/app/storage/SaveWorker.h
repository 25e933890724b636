#pragma once
// The one thread that does the file work of saves (writes, syncs, links, renames), so that a save
// costs the main thread only the encoding of its record.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Vornis::Storage {

/// Saves are queued by file (the name all writers of the file know it by: its full path) and done
/// one at a time, in the order asked. A save asked while an older one of the same file is still
/// queued and not started replaces it: the older work is dropped, never run. Whoever reads a file
/// waits for its queued saves first (WaitFor), so no reader meets a half-written or superseded
/// state; pause and quit wait for every queued save (Flush).
///
/// The error of a save reaches its failure handler on the main thread, in the frame after it
/// failed (or in Flush, for saves that end there). The worker logs the failures itself: the first
/// one while every file's last save was good is an error that says the progress is kept in memory
/// only from then on, and tells the player (SetSavesFailingAlert); the failures that follow it
/// are debug lines; a good save of a file whose last save failed logs the recovery.
///
/// Should the worker thread die (it cannot be started, or something beyond a save's own work
/// throws on it), the error is logged and the saves it left are done on the main thread, at the
/// next frame or wait; later saves get a new thread.
class SaveWorker {
public:
    /// The file work of one save; throws its error.
    using Work = std::function<void()>;
    /// Told of a save's error, on the main thread, after the worker has logged it.
    using Failure = std::function<void(std::exception_ptr error)>;
    /// Told, on the main thread, that saves have started failing: the player's progress is no
    /// longer kept. Once for each run of failures, after its error line.
    using SavesFailingAlert = std::function<void()>;

    /// How long a wait for saves may take before it is given up as hung.
    static constexpr int HangGuardSeconds = 60;

    /// The one instance; a process reset finishes its saves and stops its thread.
    static SaveWorker& Instance();
    /// Hands the preference store's file writes to the worker (the composition root does, once).
    static void TakeOverPreferences();
    ~SaveWorker();
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    /// Queues a save of `file`. Any thread.
    void Submit(const std::string& file, Work work, Failure failed = {});
    /// Returns once no save of `file` is queued or running; IOException naming the file when that
    /// takes longer than the hang guard. Any thread; on the main thread it also does the saves a
    /// dead worker left.
    void WaitFor(const std::string& file);
    /// Returns once no save is queued or running (or, logged as an error, after the hang guard).
    /// Any thread; on the main thread it also does the saves a dead worker left.
    void WaitForAll();
    /// Main thread: WaitForAll, then reports the failures not yet reported (pause and quit, which
    /// have no next frame to leave them to).
    void Flush();
    /// A save of `file` is queued or running.
    bool IsBusy(const std::string& file) const;
    /// How many saves' work has ended without an error so far.
    std::uint64_t SavesWritten() const;
    /// How many threads wait in WaitFor or Flush now.
    std::size_t Waiting() const;
    /// Main thread: the files whose last reported save failed, in the order they started failing
    /// (after Flush: of every save asked so far). Empty while the saves keep the progress.
    std::vector<std::string> FailingFiles() const;
    /// Main thread; installed by the composition root, removed by a process reset.
    void SetSavesFailingAlert(SavesFailingAlert alert) { _alert = std::move(alert); }

    /// Tests: the worker thread dies, as on a crash, before it starts its next save.
    void CrashBeforeNextSave();
    /// Tests: runs `action` on the thread the saves are done on (to give it a file identity, say)
    /// and returns when it has run.
    void RunOnSaveThread(std::function<void()> action);

private:
    struct Entry {
        std::string file;
        Work work;
        Failure failed;
    };
    /// A save that failed, or a good one of a file whose last save had failed, in the order they
    /// ended; reported on the main thread.
    struct Outcome {
        std::string file;
        Failure failed;
        std::exception_ptr error;  // null: the file's save is good again
    };
    /// Since when a file's saves fail, and how many did.
    struct Failing {
        std::string file;
        std::chrono::steady_clock::time_point since;
        std::size_t saves = 0;
    };
    /// Who does the queued saves: no one yet, the worker thread, or the main thread after the
    /// worker died.
    enum class Serving { Nobody, Worker, MainThread };

    SaveWorker() = default;
    void Reset();
    void StartWorkerLocked();
    void WorkerLoop();
    /// Takes the first queued save and does it, the lock released meanwhile.
    void RunNextLocked(std::unique_lock<std::mutex>& lock);
    void RunEntry(Entry& entry);
    void DoneLocked(const std::string& file);
    /// Main thread: does the saves a dead worker left, then lets later saves start a new one.
    void DrainOnMainThread();
    /// Waits (doing a dead worker's saves, on the main thread) until `done` holds under the lock;
    /// false once the hang guard is over.
    bool WaitUntil(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done);
    void ReportFailures();
    void ReportOutcome(Outcome& outcome);
    void PostReport();
    void PostDrain();

    mutable std::mutex _mutex;
    std::condition_variable _wake;     // the worker: work arrived or stop
    std::condition_variable _changed;  // the waiters: a save ended or the worker died
    std::deque<std::shared_ptr<Entry>> _queue;
    std::unordered_map<std::string, std::shared_ptr<Entry>> _queuedByFile;  // not started yet
    std::unordered_map<std::string, std::size_t> _busy;                     // queued or running, by file
    std::vector<Outcome> _outcomes;               // not reported yet
    std::unordered_set<std::string> _lastFailed;  // files whose last save failed, as the worker saw it
    std::vector<Failing> _failing;                // as reported: main thread
    SavesFailingAlert _alert;
    std::thread _thread;
    Serving _serving = Serving::Nobody;
    std::string _deathReason;  // why the worker died, logged by the main thread
    bool _stopping = false;
    bool _crashBeforeNext = false;
    bool _drainPosted = false;
    std::uint64_t _written = 0;
    std::size_t _waiting = 0;
};

}  // namespace Vornis::Storage
