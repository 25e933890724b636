/*
 * Runs the file work of saves one at a time on a background thread that the first save starts, or
 * on the main thread when that thread cannot be started or has died. Submit queues work under a
 * file name; _queuedByFile finds an entry still waiting so that newer work can replace it, and
 * _busy counts the waiting and running work per file, which the waits look at. Results worth
 * telling gather in _outcomes until ReportFailures, posted to the dispatcher or called by Flush,
 * turns them into log lines and failure callbacks.
 */
#include "app/storage/SaveWorker.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StorageErrors.h"

namespace Vornis::Storage {
namespace {

/// What the worker thread throws when a test asks it to die.
class WorkerCrash : public Platform::Exception {
public:
    WorkerCrash() : Platform::Exception("The save worker was stopped by a simulated crash.") {}
};

std::chrono::steady_clock::time_point HangDeadline() {
    return std::chrono::steady_clock::now() + std::chrono::seconds(SaveWorker::HangGuardSeconds);
}

}  // namespace

SaveWorker& SaveWorker::Instance() {
    static SaveWorker worker;
    // Before anything else is reset: its saves may use any layer below.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Threads, [] { worker.Reset(); });
    return worker;
}

void SaveWorker::TakeOverPreferences() {
    Platform::PlayerPrefs::SetFileWriter(
        {.Write =
             [](const std::string& path, std::vector<std::uint8_t> bytes, Platform::PlayerPrefs::WriteFailed failed) {
                 // The path doubles as the queue's file name, so a preference write that is still
                 // waiting is replaced by the next one to the same path.
                 Instance().Submit(
                     path, [path, bytes = std::move(bytes)] { Platform::PlayerPrefs::WriteFile(path, bytes); },
                     std::move(failed));
             },
         .Wait = [](const std::string& path) { Instance().WaitFor(path); },
         .LogsFailures = true});
}

SaveWorker::~SaveWorker() {
    // The game flushes before it ends; what is left at exit is let go with the thread.
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void SaveWorker::Reset() {
    WaitForAll();
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
    // Locked only after the join: the worker needs the mutex to see _stopping and leave its loop.
    std::lock_guard lock(_mutex);
    _queue.clear();
    _queuedByFile.clear();
    _busy.clear();
    _outcomes.clear();
    _lastFailed.clear();
    _failing.clear();
    _alert = nullptr;
    _serving = Serving::Nobody;
    _deathReason.clear();
    // Cleared again so that, with _serving back at Nobody, the next Submit can start a thread that
    // does not quit at once.
    _stopping = false;
    _crashBeforeNext = false;
    _drainPosted = false;
    _written = 0;
}

void SaveWorker::Submit(const std::string& file, Work work, Failure failed) {
    std::unique_lock lock(_mutex);
    if (auto queued = _queuedByFile.find(file); queued != _queuedByFile.end()) {
        // Still waiting: the newer bytes take its place, the older ones are never written.
        queued->second->work = std::move(work);
        // The replaced save's handler goes with its work and is never called. _busy stays as it
        // is, since the entry is still one piece of waiting work.
        queued->second->failed = std::move(failed);
        return;
    }
    auto entry = std::make_shared<Entry>(Entry{file, std::move(work), std::move(failed)});
    _queue.push_back(entry);
    _queuedByFile.emplace(file, entry);
    // A save already running has left _queuedByFile, so a new one for its file gets an entry of
    // its own: with one running the count goes to 2, and a third save only replaces the second.
    ++_busy[file];
    if (_serving == Serving::Nobody) StartWorkerLocked();
    if (_serving == Serving::MainThread) {
        lock.unlock();
        PostDrain();
        return;
    }
    lock.unlock();
    _wake.notify_one();
}

void SaveWorker::StartWorkerLocked() {
    try {
        // _serving is Nobody only when _thread holds no joinable thread; assigning over a joinable
        // one would end the process.
        _thread = std::thread([this] { WorkerLoop(); });
        _serving = Serving::Worker;
    } catch (const std::system_error& error) {
        _serving = Serving::MainThread;
        _deathReason = std::string("it cannot be started: ") + error.what();
    }
}

void SaveWorker::WorkerLoop() {
    try {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            // Thrown before an entry is taken, so the save stays queued and the drain on the main
            // thread still runs it.
            if (_crashBeforeNext) {
                _crashBeforeNext = false;
                throw WorkerCrash();
            }
            RunNextLocked(lock);
        }
    } catch (...) {
        {
            std::lock_guard lock(_mutex);
            _serving = Serving::MainThread;
            _deathReason = Platform::FullText(std::current_exception());
        }
        // A main thread blocked in WaitUntil wakes, sees the new _serving and drains the queue
        // itself.
        _changed.notify_all();
        PostDrain();
    }
}

void SaveWorker::RunNextLocked(std::unique_lock<std::mutex>& lock) {
    auto entry = std::move(_queue.front());
    _queue.pop_front();
    // Forgotten before the lock is released: from here on a Submit for this file must queue a new
    // entry instead of replacing work that is being run.
    _queuedByFile.erase(entry->file);
    lock.unlock();
    RunEntry(*entry);
    lock.lock();
    DoneLocked(entry->file);
}

// The failure is handed over (and its report posted) before the save counts as done, so whoever
// waited for the save finds its report queued for the next frame.
void SaveWorker::RunEntry(Entry& entry) {
    // The error is caught in here so that a failed save costs only itself; an exception reaching
    // WorkerLoop would end the thread.
    std::exception_ptr error;
    try {
        entry.work();
    } catch (...) {
        error = std::current_exception();
    }
    {
        std::lock_guard lock(_mutex);
        if (!error) {
            ++_written;
            // A good save becomes an outcome only when the file's previous one failed. For good,
            // failed, failed, good, good, the middle three are reported.
            if (_lastFailed.erase(entry.file) == 0) return;
        } else {
            _lastFailed.insert(entry.file);
        }
        _outcomes.push_back({entry.file, std::move(entry.failed), error});
    }
    PostReport();
}

void SaveWorker::DoneLocked(const std::string& file) {
    if (auto busy = _busy.find(file); busy != _busy.end() && --busy->second == 0) _busy.erase(busy);
    _changed.notify_all();
}

void SaveWorker::PostReport() {
    try {
        Platform::Dispatcher::Post([this] { ReportFailures(); });
    } catch (...) {
        // Left for the next Flush.
    }
}

void SaveWorker::PostDrain() {
    {
        std::lock_guard lock(_mutex);
        if (_drainPosted) return;
        _drainPosted = true;
    }
    try {
        Platform::Dispatcher::Post([this] { DrainOnMainThread(); });
    } catch (...) {
        std::lock_guard lock(_mutex);
        // Left set, the flag would make the next PostDrain return without posting.
        _drainPosted = false;
    }
}

void SaveWorker::DrainOnMainThread() {
    std::unique_lock lock(_mutex);
    _drainPosted = false;
    // WaitUntil may have drained the queue before the posted call ran; there is then nothing left
    // to do here.
    if (_serving != Serving::MainThread) return;
    if (!_deathReason.empty()) {
        std::string reason = std::exchange(_deathReason, {});
        lock.unlock();
        Platform::Console::LogError("The save worker stopped (" + reason + "); its saves are done on the main thread.");
        lock.lock();
    }
    for (;;) {
        while (!_queue.empty()) RunNextLocked(lock);
        // The dead thread has said all it had to; once it is joined, later saves may start another.
        std::thread dead = std::move(_thread);
        // A join is followed by another round, because saves may have been queued while the lock
        // was released.
        if (!dead.joinable()) break;
        lock.unlock();
        dead.join();
        lock.lock();
    }
    // The queue was found empty under this same hold of the lock, so no entry is stranded between
    // the drain and the next thread.
    _serving = Serving::Nobody;
}

void SaveWorker::ReportFailures() {
    std::vector<Outcome> outcomes;
    {
        std::lock_guard lock(_mutex);
        // Taken out in one swap so that the handlers run without the lock and can submit saves
        // themselves.
        outcomes.swap(_outcomes);
    }
    for (auto& outcome : outcomes) ReportOutcome(outcome);
}

// A full or read-only device fails every save, so only the first failure after good saves is an
// error; what follows is noted for the developer until a save of the failing file is good again.
void SaveWorker::ReportOutcome(Outcome& outcome) {
    // Say A fails, then B, then A and B succeed: A's failure is logged as an error and raises the
    // alert, B's is logged as debug only, A's success tells of 1 other file still failing, and B's
    // success says that saving works again.
    auto failing = std::find_if(_failing.begin(), _failing.end(), [&](const Failing& f) { return f.file == outcome.file; });
    if (!outcome.error) {
        if (failing == _failing.end()) return;
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - failing->since).count();
        const std::string failed = std::to_string(failing->saves) + " failed save(s) in " + std::to_string(seconds) + " s";
        _failing.erase(failing);
        if (_failing.empty())
            Platform::Console::Log("Saving works again: '" + outcome.file + "' was written after " + failed +
                                   "; the progress is kept on disk again.");
        else
            Platform::Console::Log("Saving '" + outcome.file + "' works again after " + failed + "; " +
                                   std::to_string(_failing.size()) + " other file(s) still fail.");
        return;
    }
    const std::string reason = Platform::FullText(outcome.error);
    if (failing != _failing.end()) {
        ++failing->saves;
        Platform::Console::LogDebug("Saving '" + outcome.file + "' failed again: " + reason);
    } else {
        const bool first = _failing.empty();
        _failing.push_back({outcome.file, std::chrono::steady_clock::now(), 1});
        if (first) {
            Platform::Console::LogError("Saving failed; from now on the progress is kept in memory only, until a save "
                                        "succeeds again: " + reason);
            if (_alert) Platform::Console::Guarded([&] { _alert(); });
        } else {
            Platform::Console::LogDebug("Saving '" + outcome.file + "' failed too: " + reason);
        }
    }
    // Called for repeated failures too; only the error log and the alert are held back.
    if (outcome.failed) Platform::Console::Guarded([&] { outcome.failed(outcome.error); });
}

std::vector<std::string> SaveWorker::FailingFiles() const {
    std::vector<std::string> files;
    for (const auto& failing : _failing) files.push_back(failing.file);
    return files;
}

bool SaveWorker::WaitUntil(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done) {
    const bool mainThread = Platform::IsMainThread();
    const auto deadline = HangDeadline();
    ++_waiting;
    struct Leave {
        std::size_t& waiting;
        ~Leave() { --waiting; }
    } leave{_waiting};
    while (!done()) {
        // A posted drain cannot run while the main thread is blocked here, so the main thread does
        // the saves itself instead of sitting out the deadline.
        if (mainThread && _serving == Serving::MainThread) {
            lock.unlock();
            DrainOnMainThread();
            lock.lock();
            continue;
        }
        if (_changed.wait_until(lock, deadline) == std::cv_status::timeout && !done()) return false;
    }
    return true;
}

void SaveWorker::WaitFor(const std::string& file) {
    std::unique_lock lock(_mutex);
    if (!WaitUntil(lock, [&] { return !_busy.contains(file); }))
        throw Platform::IOException("The save of '" + file + "' has not ended after " + std::to_string(HangGuardSeconds) +
                                    " seconds.");
}

void SaveWorker::WaitForAll() {
    std::unique_lock lock(_mutex);
    if (WaitUntil(lock, [&] { return _busy.empty(); })) return;
    std::string message = "Saves of " + std::to_string(_busy.size()) + " file(s) have not ended after " +
                          std::to_string(HangGuardSeconds) + " seconds; they are left running.";
    lock.unlock();
    Platform::Console::LogError(message);
}

void SaveWorker::Flush() {
    WaitForAll();
    // Reports at once instead of in a later frame; posted reports that run afterwards find an
    // empty list.
    ReportFailures();
}

bool SaveWorker::IsBusy(const std::string& file) const {
    std::lock_guard lock(_mutex);
    return _busy.contains(file);
}

std::size_t SaveWorker::Waiting() const {
    std::lock_guard lock(_mutex);
    return _waiting;
}

std::uint64_t SaveWorker::SavesWritten() const {
    std::lock_guard lock(_mutex);
    return _written;
}

void SaveWorker::CrashBeforeNextSave() {
    std::lock_guard lock(_mutex);
    _crashBeforeNext = true;
}

void SaveWorker::RunOnSaveThread(std::function<void()> action) {
    static const std::string file = "(the save thread)";
    std::exception_ptr error;
    // The action's error is kept from RunEntry, so it is rethrown to the caller rather than
    // reported as a failed save. The action runs on whichever thread serves the queue, which is
    // the main thread when the worker is gone.
    Submit(file, [&action, &error] {
        try {
            action();
        } catch (...) {
            error = std::current_exception();
        }
    });
    WaitFor(file);
    if (error) std::rethrow_exception(error);
}

}  // namespace Vornis::Storage
