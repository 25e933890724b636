/*
 * Joins plain file names to the test's folder and passes them to FileSystem, converting between
 * strings and bytes one for one, so zero bytes and invalid UTF-8 reach the file unchanged.
 */
#include "StorageTestSupport.h"

#include "platform/storage/FileSystem.h"

namespace StorageTests {

using Platform::FileSystem;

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
