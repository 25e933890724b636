// The player's record on a device that fills up or turns read-only during play, and back: the
// last good save stays, the player hears of it once, and the first good save after says so.
// The device's fault is our storage layer's seam, so it holds for root too.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "app/storage/DeviceFault.h"
#include "app/storage/JsonFileProvider.h"
#include "app/storage/SaveWorker.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"

namespace {

using Vornis::Storage::DeviceFault;
using Vornis::Storage::SaveWorker;

class DeviceFaultSavesTest : public StorageTests::StorageTest {
protected:
    // Reads the file itself, not the provider's record, which already holds the newer level while
    // saves fail. The file has to exist and be readable.
    int LevelOnDisk() const { return Platform::RecordSerializer::FromJson<StorageTests::PlayerRecord>(ReadText("gamesave.json"))->level; }
    // Filters by log type, so the message about saving working again does not count as an error.
    static std::vector<std::string> Errors(const Platform::ConsoleCapture& console) {
        std::vector<std::string> errors;
        for (const auto& entry : console.Entries())
            if (entry.Type == Platform::LogType::Error) errors.push_back(entry.Message);
        return errors;
    }
};

TEST_F(DeviceFaultSavesTest, AFullOrReadOnlyDeviceKeepsTheLastGoodSaveAndIsOneErrorAndOneAlertUntilASaveIsGoodAgain) {
    int alerts = 0;
    SaveWorker::Instance().SetSavesFailingAlert([&] { ++alerts; });
    // The errno value is both the fault to inject and, through strerror, the reason expected in
    // the message.
    for (const int fault : {ENOSPC, EROFS}) {
        const std::string reason = std::strerror(fault);
        SCOPED_TRACE(reason);
        alerts = 0;
        Vornis::Storage::JsonFileProvider<StorageTests::PlayerRecord> save("gamesave.json");
        save.LoadOrCreate();
        // Flushes after the save, so the checks that follow see the finished write and its
        // reports.
        const auto saveLevel = [&](int level) {
            save.Data()->level = level;
            save.Save();
            Flush();
        };
        // Level 2 is saved while the device still works, and becomes the last good save that both
        // failures must leave in place.
        saveLevel(2);
        Platform::ConsoleCapture console;

        DeviceFault::Set(_folder, fault);
        // Two failed saves in a row, yet one error and one alert are expected; the recovery
        // message later counts both.
        saveLevel(3);
        saveLevel(4);
        const auto errors = Errors(console);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Saving failed; from now on the progress is kept in memory only, until a save succeeds again: "),
                  std::string::npos);
        // The error names the temporary file, because that is the one being written when the
        // device refuses. The list of failing files names the stable file instead.
        EXPECT_NE(errors[0].find("'" + PathOf("gamesave.tmp.json") + "': " + reason + "."), std::string::npos) << errors[0];
        EXPECT_EQ(alerts, 1);
        EXPECT_EQ(SaveWorker::Instance().FailingFiles(), std::vector<std::string>{PathOf("gamesave.json")});
        EXPECT_EQ(LevelOnDisk(), 2) << "the last good save";
        EXPECT_EQ(Files(), std::vector<std::string>{"gamesave.json"}) << "no temporary file left";

        DeviceFault::Clear();
        saveLevel(5);
        EXPECT_EQ(console.Count("Saving works again: '" + PathOf("gamesave.json") + "' was written after 2 failed save(s)"), 1u);
        EXPECT_TRUE(SaveWorker::Instance().FailingFiles().empty());
        EXPECT_EQ(LevelOnDisk(), 5);
        // Recovery adds no further error: the count is still the one from the first failure.
        EXPECT_EQ(Errors(console).size(), 1u);
        // Leaves an empty folder for the next fault, whose file listing must not show the backup
        // made by the save of level 5.
        save.Delete();
    }
}

}  // namespace
