#pragma once
// A persistent data folder of the test's own.
#include <string>

namespace TestSupport {

/// What the game finds as its content: the shipped folder, or none (a missing folder, so every
/// asset falls back to its default unless a test registers one).
enum class TestContent { Shipped, None };

/// Creates a new empty folder (unique among tests and processes, named after the running test),
/// sets it as the persistent data path and drops the preferences read so far. When it goes, the
/// process is reset first, so nothing writes into the folder any more, and the folder is removed.
/// Keep it as the first member of a fixture (or in a base), so it goes last.
class TempDataFolder {
public:
    explicit TempDataFolder(TestContent content = TestContent::Shipped);
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::string& Path() const { return _path; }
    /// A path inside the folder.
    std::string PathOf(const std::string& name) const;
    /// The shipped content from now on (after TestContent::None).
    static void UseShippedContent();

private:
    std::string _path;
};

}  // namespace TestSupport
