#pragma once
// Fixtures and doubles for the storage tests: a fresh data folder and frame loop per test, a
// save record with hooks, a provider that counts its saves, and a storage that "crashes".
#include <cstdint>
#include <functional>
#include <memory>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/storage/FileSystemStorage.h"
#include "app/storage/IAfterLoadedHandler.h"
#include "app/storage/IBeforeSaveHandler.h"
#include "app/storage/IDataProvider.h"
#include "platform/core/Errors.h"
#include "platform/data/Members.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace StorageTests {

/// A player-like record. The hook counters are not stored.
struct PlayerRecord : Vornis::Storage::Events::IAfterLoadedHandler, Vornis::Storage::Events::IBeforeSaveHandler {
    std::int32_t level = 1;
    std::string name = "new player";
    std::vector<std::int32_t> currencies;
    double ratio = 0;
    int afterLoadCalls = 0;
    int beforeSaveCalls = 0;

    void OnAfterLoad() override { ++afterLoadCalls; }
    void OnBeforeSave() override { ++beforeSaveCalls; }
    static void Describe(Platform::Members<PlayerRecord>& m) {
        m.Field("Level", &PlayerRecord::level)
            .Field("Name", &PlayerRecord::name)
            .Field("_currencies", &PlayerRecord::currencies)
            .Field("Ratio", &PlayerRecord::ratio);
    }
};

/// Thrown by CrashingStorage in place of the process dying.
class SimulatedCrash : public Platform::Exception {
public:
    SimulatedCrash() : Platform::Exception("simulated crash") {}
};

/// Storage on the persistent data folder that dies before its N-th changing operation (creating, moving, copying, backing up,
/// replacing or deleting a file), so every step before it happened and none after: every later operation dies too, as the
/// process would have. Counts the operations either way.
class CrashingStorage : public Vornis::Storage::FileSystemStorage {
public:
    /// -1: never.
    explicit CrashingStorage(int crashBefore = -1);
    int Operations() const { return _operations; }

    std::unique_ptr<Platform::Stream> CreateFile(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void MoveFile(const std::string& source, const std::string& destination, bool overwrite) override;
    void CopyFile(const std::string& source, const std::string& destination) override;
    void ReplaceFile(const std::string& source, const std::string& destination) override;
    void BackUpFile(const std::string& source, const std::string& destination) override;

private:
    void Step();
    int _crashBefore;
    int _operations = 0;
};

/// Storage on the persistent data folder on a full device: a file being written gets half its bytes,
/// then the write fails as the system reports it.
class FullDiskStorage : public Vornis::Storage::FileSystemStorage {
public:
    FullDiskStorage();
    std::unique_ptr<Platform::Stream> CreateFile(const std::string& path) override;
};

/// Counts saves and appends its name to a shared trace.
class CountingProvider : public Vornis::Storage::IDataProvider<> {
public:
    explicit CountingProvider(std::string name, std::vector<std::string>* trace = nullptr)
        : _name(std::move(name)), _trace(trace) {}
    bool HasData() const override { return hasData; }
    void Save() override;
    void Delete() override {}
    void LoadOrCreate() override { hasData = true; }
    void Clear() override { hasData = false; }

    bool hasData = true;
    bool failSave = false;
    int saves = 0;

private:
    std::string _name;
    std::vector<std::string>* _trace;
};

/// Holds the save worker in a save of its own from construction until Open (at the latest, the
/// gate's end), so that the saves asked meanwhile stay queued, not started.
class SaveWorkerGate {
public:
    /// Returns once the worker is held.
    SaveWorkerGate();
    ~SaveWorkerGate();
    SaveWorkerGate(const SaveWorkerGate&) = delete;
    SaveWorkerGate& operator=(const SaveWorkerGate&) = delete;

    void Open();
    /// Opens from another thread as soon as some thread waits for saves (WaitFor or Flush): for
    /// what must wait for queued saves.
    void OpenWhenWaitedFor();

private:
    std::promise<void> _open;
    bool _opened = false;
    std::thread _opener;
};

/// A fresh frame loop, no attached host and an empty persistent data folder for each test.
class StorageTest : public TestSupport::FrameLoopTest {
protected:
    std::string PathOf(const std::string& name) const;
    void WriteText(const std::string& name, const std::string& text) const;
    void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    std::string ReadText(const std::string& name) const;
    std::vector<std::uint8_t> ReadBytes(const std::string& name) const;
    /// File names in the data folder, sorted.
    std::vector<std::string> Files() const;
    /// Returns once every save asked so far is on disk (their failures reported).
    static void Flush();

    TestSupport::TempDataFolder _data;
    std::string _folder = _data.Path();
};

}  // namespace StorageTests
