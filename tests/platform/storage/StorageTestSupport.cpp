#include "StorageTestSupport.h"

#include "platform/core/Application.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/PlayerPrefs.h"

namespace StorageTests {

using Platform::FileSystem;

void TempFolderTest::SetUp() {
    _folder = FileSystem::CreateTemporaryFolder("platform-storage-test-");
    Platform::Application::SetPersistentDataPath(_folder);
    Platform::PlayerPrefs::Reload();
}

void TempFolderTest::TearDown() {
    Platform::PlayerPrefs::Reload();
    Platform::Application::SetPersistentDataPath({});
    FileSystem::DeleteTree(_folder);
}

std::string TempFolderTest::PathOf(const std::string& name) const { return FileSystem::Combine(_folder, name); }

void TempFolderTest::WriteText(const std::string& name, const std::string& text) const {
    FileSystem::WriteAllBytes(PathOf(name), std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string TempFolderTest::ReadText(const std::string& name) const {
    auto bytes = FileSystem::ReadAllBytes(PathOf(name));
    return {bytes.begin(), bytes.end()};
}

std::vector<std::string> TempFolderTest::Files() const { return FileSystem::ListFolder(_folder); }

}  // namespace StorageTests
