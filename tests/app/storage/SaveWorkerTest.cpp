#include "app/storage/SaveWorker.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "StorageTestSupport.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/runtime/FrameLoop.h"

using Vornis::Storage::SaveWorker;
using StorageTests::SaveWorkerGate;

namespace {

class SaveWorkerTest : public StorageTests::StorageTest {
protected:
    SaveWorker& Worker() { return SaveWorker::Instance(); }
    /// A save of `file` that notes "file:bytes" and its thread when its work runs.
    void Save(const std::string& file, const std::string& bytes, SaveWorker::Failure failed = {}) {
        Worker().Submit(
            file,
            [this, note = file + ":" + bytes] {
                std::lock_guard lock(_mutex);
                _written.push_back(note);
                _threads.push_back(std::this_thread::get_id());
            },
            std::move(failed));
    }
    std::vector<std::string> Written() {
        std::lock_guard lock(_mutex);
        return _written;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _written;
    std::vector<std::thread::id> _threads;
};

// What is asked while older saves still wait replaces them, file by file; the order of the files
// and of each file's saves is the order asked.
TEST_F(SaveWorkerTest, AQueuedSaveIsReplacedByTheNextOfItsFileAndFilesKeepTheirOrder) {
    {
        SaveWorkerGate gate;
        Save("gamesave", "1");
        Save("prefs", "1");
        Save("gamesave", "2");
        Save("sdk", "1");
        Save("gamesave", "3");
        Save("prefs", "2");
        EXPECT_TRUE(Worker().IsBusy("gamesave"));
        EXPECT_TRUE(Written().empty());
    }
    Worker().WaitForAll();
    EXPECT_EQ(Written(), (std::vector<std::string>{"gamesave:3", "prefs:2", "sdk:1"}));
    // A save asked once the older one has started is done after it, not instead of it.
    Save("gamesave", "4");
    Worker().WaitFor("gamesave");
    Save("gamesave", "5");
    Worker().WaitFor("gamesave");
    EXPECT_EQ(Written(), (std::vector<std::string>{"gamesave:3", "prefs:2", "sdk:1", "gamesave:4", "gamesave:5"}));
    for (auto thread : Threads()) EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_FALSE(Worker().IsBusy("gamesave"));
}

TEST_F(SaveWorkerTest, AFailureReachesItsHandlerOnTheMainThreadInTheNextFrame) {
    std::vector<std::string> reports;
    bool onMainThread = false;
    Worker().Submit(
        "gamesave", [] { throw Platform::IOException("Cannot write 'gamesave.tmp.json': No space left on device."); },
        [&](std::exception_ptr error) {
            onMainThread = Platform::IsMainThread();
            reports.push_back(Platform::ErrorMessage(error));
        });
    Worker().Submit("prefs", [] { throw Platform::IOException("disk gone"); });
    Platform::ConsoleCapture console;
    Worker().WaitForAll();
    EXPECT_TRUE(reports.empty()) << "not before the next frame";
    RunFrames(1);
    EXPECT_EQ(reports, std::vector<std::string>{"Cannot write 'gamesave.tmp.json': No space left on device."});
    EXPECT_TRUE(onMainThread);
    // The worker logs each failure itself: the first as an error, the second, while the first
    // file still fails, as a debug line.
    const auto entries = console.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Type, Platform::LogType::Error);
    EXPECT_NE(entries[0].Message.find("No space left on device"), std::string::npos);
    EXPECT_TRUE(entries[1].Debug);
    EXPECT_NE(entries[1].Message.find("disk gone"), std::string::npos);
    RunFrames(1);
    EXPECT_EQ(reports.size(), 1u) << "reported once";
}

// A full or read-only device fails every save: the player's progress is then kept in memory
// only, which one error and one alert say, until a good save of each failing file says it is
// kept again. A later failure starts the next run of them.
TEST_F(SaveWorkerTest, SavesThatStartFailingAreOneErrorAndOneAlertAndAGoodSaveLogsTheRecovery) {
    int alerts = 0;
    Worker().SetSavesFailingAlert([&] { ++alerts; });
    // Each save waited for, so that none replaces another still queued.
    const auto fail = [this](const std::string& file, const std::string& why) {
        Worker().Submit(file, [why] { throw Platform::IOException(why); });
        Worker().WaitFor(file);
    };
    const auto save = [this](const std::string& file, const std::string& bytes) {
        Save(file, bytes);
        Worker().WaitFor(file);
    };
    Platform::ConsoleCapture console;
    const auto errors = [&] {
        std::size_t count = 0;
        for (const auto& entry : console.Entries()) count += entry.Type == Platform::LogType::Error;
        return count;
    };
    save("gamesave", "1");
    fail("gamesave", "No space left on device.");
    fail("prefs", "No space left on device.");
    Worker().Flush();
    EXPECT_EQ(errors(), 1u);
    EXPECT_EQ(console.Count("Saving failed; from now on the progress is kept in memory only, until a save succeeds again: "
                            "System.IO.IOException: No space left on device."),
              1u);
    EXPECT_EQ(alerts, 1);
    // A small file may find room while another does not: still one run of failures.
    save("gamesave", "2");
    fail("gamesave", "No space left on device.");
    fail("gamesave", "No space left on device.");
    Worker().Flush();
    EXPECT_EQ(console.Count("Saving 'gamesave' works again after 1 failed save(s) in "), 1u);
    EXPECT_EQ(errors(), 1u);
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(Worker().FailingFiles(), (std::vector<std::string>{"prefs", "gamesave"})) << "each file's last save failed";

    save("prefs", "1");
    Worker().Flush();
    EXPECT_EQ(console.Count("; 1 other file(s) still fail."), 2u);
    EXPECT_EQ(console.Count("Saving works again"), 0u);
    save("gamesave", "3");
    Worker().Flush();
    EXPECT_EQ(console.Count("Saving works again: 'gamesave' was written after 2 failed save(s) in "), 1u);
    EXPECT_EQ(console.Count("; the progress is kept on disk again."), 1u);
    EXPECT_TRUE(Worker().FailingFiles().empty());

    fail("sdk", "Read-only file system.");
    Worker().Flush();
    EXPECT_EQ(errors(), 2u) << "a new run of failures";
    EXPECT_EQ(alerts, 2);
    EXPECT_EQ(Worker().FailingFiles(), std::vector<std::string>{"sdk"});
}

// Pause and quit have no next frame: Flush waits for the saves and reports their failures itself.
TEST_F(SaveWorkerTest, FlushWaitsForEveryQueuedSaveAndReportsItsFailures) {
    int failures = 0;
    SaveWorkerGate gate;
    Save("gamesave", "1");
    Save("prefs", "1");
    Worker().Submit("sdk", [] { throw Platform::IOException("read-only"); }, [&](std::exception_ptr) { ++failures; });
    gate.OpenWhenWaitedFor();
    Worker().Flush();
    EXPECT_EQ(Written(), (std::vector<std::string>{"gamesave:1", "prefs:1"}));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Worker().SavesWritten(), 3u) << "the gate's save, gamesave and prefs";
}

// A dead worker loses no save: what it left is done on the main thread, in order, and the saves
// after it get a new worker.
TEST_F(SaveWorkerTest, WhenTheWorkerDiesItsSavesAreDoneOnTheMainThread) {
    Platform::ConsoleCapture console;
    {
        SaveWorkerGate gate;
        Worker().CrashBeforeNextSave();
        Save("gamesave", "1");
        Save("prefs", "1");
    }
    ASSERT_TRUE(PumpUntil([&] { return Written().size() == 2; }));
    EXPECT_EQ(Written(), (std::vector<std::string>{"gamesave:1", "prefs:1"}));
    for (auto thread : Threads()) EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(console.Count("The save worker stopped (System.Exception: The save worker was stopped by a simulated crash.); "
                            "its saves are done on the main thread."),
              1u);

    Save("gamesave", "2");
    Worker().WaitFor("gamesave");
    ASSERT_EQ(Threads().size(), 3u);
    EXPECT_NE(Threads()[2], std::this_thread::get_id());
    EXPECT_EQ(Written().back(), "gamesave:2");
}

// A reader that comes before the next frame does not wait for it: the main thread does the dead
// worker's saves at once.
TEST_F(SaveWorkerTest, AWaitOnTheMainThreadDoesTheSavesOfADeadWorker) {
    {
        SaveWorkerGate gate;
        Worker().CrashBeforeNextSave();
        Save("gamesave", "1");
    }
    Worker().WaitFor("gamesave");
    EXPECT_EQ(Written(), std::vector<std::string>{"gamesave:1"});
}

TEST_F(SaveWorkerTest, RunOnSaveThreadRunsOnTheWorkerAndPassesErrorsBack) {
    std::thread::id ran;
    Worker().RunOnSaveThread([&] { ran = std::this_thread::get_id(); });
    EXPECT_NE(ran, std::thread::id());
    EXPECT_NE(ran, std::this_thread::get_id());
    EXPECT_THROW(Worker().RunOnSaveThread([] { throw Platform::IOException("no"); }), Platform::IOException);
}

}  // namespace
