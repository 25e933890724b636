/*
 * Simulates the trouble a save can meet and gives tests control over the save worker's timing. The
 * two storages pass calls on to real file storage in the persistent data folder and throw at a
 * chosen point, so whatever was done before the failure stays on disk for a test to inspect. The
 * gate occupies the worker with a job that waits on a promise, which is fulfilled by Open, the
 * destructor or a watching thread. The fixture's helpers read and write raw files in the test's
 * folder, bypassing providers.
 */
#include "StorageTestSupport.h"

#include <chrono>

#include "app/storage/EnginePathResolver.h"
#include "app/storage/SaveWorker.h"
#include "platform/storage/FileSystem.h"
#include "support/HangGuard.h"

namespace StorageTests {

using Platform::FileSystem;

CrashingStorage::CrashingStorage(int crashBefore)
    : FileSystemStorage(std::make_shared<Vornis::Storage::EnginePathResolver>(
          Vornis::Storage::EnginePathResolverRoot::PersistentDataPath)),
      _crashBefore(crashBefore) {}

void CrashingStorage::Step() {
    // The index counts from zero and grows even when the call throws. With a limit of 2,
    // operations 0 and 1 run, while 2 and each later one throw; a limit of 0 stops the very first.
    const int index = _operations++;
    if (_crashBefore >= 0 && index >= _crashBefore) throw SimulatedCrash();
}

std::unique_ptr<Platform::Stream> CrashingStorage::CreateFile(const std::string& path) {
    // In this and the other overrides the step comes before the real call, so an operation that
    // dies has changed nothing on disk.
    Step();
    return FileSystemStorage::CreateFile(path);
}

void CrashingStorage::DeleteFile(const std::string& path) {
    Step();
    FileSystemStorage::DeleteFile(path);
}

void CrashingStorage::MoveFile(const std::string& source, const std::string& destination, bool overwrite) {
    Step();
    FileSystemStorage::MoveFile(source, destination, overwrite);
}

void CrashingStorage::CopyFile(const std::string& source, const std::string& destination) {
    Step();
    FileSystemStorage::CopyFile(source, destination);
}

void CrashingStorage::ReplaceFile(const std::string& source, const std::string& destination) {
    Step();
    FileSystemStorage::ReplaceFile(source, destination);
}

void CrashingStorage::BackUpFile(const std::string& source, const std::string& destination) {
    Step();
    FileSystemStorage::BackUpFile(source, destination);
}

namespace {

class FullDiskStream final : public Platform::Stream {
public:
    FullDiskStream(std::unique_ptr<Platform::Stream> file, std::string path) : _file(std::move(file)), _path(std::move(path)) {}
    bool CanRead() const override { return false; }
    bool CanWrite() const override { return true; }
    std::size_t Read(std::span<std::uint8_t>) override { ThrowNotReadable(); }
    void Write(std::span<const std::uint8_t> bytes) override {
        // Half the bytes, rounded down, reach the real file before the error: of 5 bytes, 2 are
        // written. This leaves a truncated file behind, and even an empty write fails.
        _file->Write(bytes.first(bytes.size() / 2));
        throw Platform::IOException("Cannot write '" + _path + "': No space left on device.");
    }
    using Stream::Write;
    void Close() override {
        _closed = true;
        _file->Close();
    }

private:
    std::unique_ptr<Platform::Stream> _file;
    std::string _path;
};

}  // namespace

FullDiskStorage::FullDiskStorage()
    : FileSystemStorage(std::make_shared<Vornis::Storage::EnginePathResolver>(
          Vornis::Storage::EnginePathResolverRoot::PersistentDataPath)) {}

std::unique_ptr<Platform::Stream> FullDiskStorage::CreateFile(const std::string& path) {
    return std::make_unique<FullDiskStream>(FileSystemStorage::CreateFile(path), ResolvePath(path));
}

void CountingProvider::Save() {
    // Counts and traces the attempt before failing, so a save that throws still shows up in both.
    ++saves;
    if (_trace) _trace->push_back(_name);
    if (failSave) throw Platform::IOException("disk full");
}

SaveWorkerGate::SaveWorkerGate() {
    std::promise<void> held;
    // The future is taken before the promise moves into the job. The shared pointer keeps the
    // lambda copyable, which a promise is not.
    auto started = held.get_future();
    auto open = _open.get_future().share();
    Vornis::Storage::SaveWorker::Instance().Submit("(gate)", [held = std::make_shared<std::promise<void>>(std::move(held)), open] {
        held->set_value();
        // Bounded, so a gate that nobody opens delays the worker instead of blocking it for good.
        // The shared future is captured by value, so the job does not depend on the gate object.
        open.wait_for(TestSupport::HangGuard);
    });
    started.wait_for(TestSupport::HangGuard);
}

SaveWorkerGate::~SaveWorkerGate() {
    // Opens before joining, so the worker is not left held. After OpenWhenWaitedFor this does
    // nothing and the join waits for the watching thread, since destroying a joinable thread would
    // end the program.
    Open();
    if (_opener.joinable()) _opener.join();
}

void SaveWorkerGate::Open() {
    // A promise can be fulfilled once and a second set_value throws, so repeated calls stop here.
    if (std::exchange(_opened, true)) return;
    _open.set_value();
}

// Call this at most once and not after Open, because the thread fulfils the promise without
// looking at _opened.
void SaveWorkerGate::OpenWhenWaitedFor() {
    _opener = std::thread([this] {
        auto guard = std::chrono::steady_clock::now() + TestSupport::HangGuard;
        // Polls until some thread is waiting on the worker. The deadline lets the thread finish,
        // and the destructor's join return, even if nobody ever waits.
        while (Vornis::Storage::SaveWorker::Instance().Waiting() == 0 && std::chrono::steady_clock::now() < guard)
            std::this_thread::yield();
        _open.set_value();
    });
    // Marks the gate as taken care of, so that a later Open, the destructor's included, leaves the
    // promise to the thread.
    _opened = true;
}

void StorageTest::Flush() { Vornis::Storage::SaveWorker::Instance().Flush(); }

std::string StorageTest::PathOf(const std::string& name) const { return FileSystem::Combine(_folder, name); }

void StorageTest::WriteText(const std::string& name, const std::string& text) const {
    // The bytes are written as they are, with no change of encoding or line ends, so tests can
    // compare or damage exact file content.
    WriteBytes(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void StorageTest::WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    FileSystem::WriteAllBytes(PathOf(name), bytes);
}

std::string StorageTest::ReadText(const std::string& name) const {
    auto bytes = ReadBytes(name);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> StorageTest::ReadBytes(const std::string& name) const {
    return FileSystem::ReadAllBytes(PathOf(name));
}

std::vector<std::string> StorageTest::Files() const { return FileSystem::ListFolder(_folder); }

}  // namespace StorageTests
