#pragma once
// A folder of a test's own under the system's temporary folder.
#include <filesystem>
#include <string>

namespace TestSupport {

/// A new empty folder "<prefix>XXXXXX" under the system's temporary folder, its name unique on
/// the machine, so tests of other processes (another checkout's run at the same time) never
/// share it. The caller deletes it.
std::filesystem::path CreateTemporaryFolder(const std::string& prefix);

/// Created empty by CreateTemporaryFolder; deleted with everything in it at the end.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace TestSupport
