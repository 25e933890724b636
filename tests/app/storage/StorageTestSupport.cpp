#include "StorageTestSupport.h"

#include "app/storage/EnginePathResolver.h"
#include "platform/storage/FileSystem.h"

namespace StorageTests {

using Platform::FileSystem;

CrashingStorage::CrashingStorage(int crashBefore)
    : FileSystemStorage(std::make_shared<Vornis::Storage::EnginePathResolver>(
          Vornis::Storage::EnginePathResolverRoot::PersistentDataPath)),
      _crashBefore(crashBefore) {}

void CrashingStorage::Step() {
    if (_operations++ == _crashBefore) throw SimulatedCrash();
}

std::unique_ptr<Platform::Stream> CrashingStorage::CreateFile(const std::string& path) {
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

void CountingProvider::Save() {
    ++saves;
    if (_trace) _trace->push_back(_name);
    if (failSave) throw Platform::IOException("disk full");
}

std::string StorageTest::PathOf(const std::string& name) const { return FileSystem::Combine(_folder, name); }

void StorageTest::WriteText(const std::string& name, const std::string& text) const {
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
