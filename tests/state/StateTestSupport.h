#pragma once
// The fixture of the state tests: a frame loop, an empty data folder, no settings hub, save
// provider, registered assets or content left from another test, and a seeded random generator.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/JsonValue.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace StateTests {

struct CurrencyEvent {
    std::int32_t index, value, delta;
    std::string placement;
    friend bool operator==(const CurrencyEvent&, const CurrencyEvent&) = default;
};

class StateTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;

    /// The repository's content folder instead of an empty one.
    static void UseShippedContent() { TestSupport::TempDataFolder::UseShippedContent(); }
    /// The settings hub's content document.
    static void RegisterSettings(const std::string& json);
    /// A record read from JSON text as the file provider reads one, after-load hook included.
    static std::unique_ptr<Game::GameSaveData> LoadSave(const std::string& json);
    static Platform::JsonValue ToDocument(const Game::GameSaveData& save);
    /// Records every currency change of the record.
    static void Record(Game::GameSaveData& save, std::vector<CurrencyEvent>& events);

    /// Files are written, read and listed as a restart finds them: once every save asked so far
    /// is done.
    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;
    bool FileExists(const std::string& name) const;
    const std::filesystem::path& Folder() const { return _folder; }
    /// Names in the data folder, sorted.
    std::vector<std::string> Files() const;
    /// Returns once every save asked so far is done (on disk or failed).
    static void WaitForSaves();

private:
    TestSupport::TempDataFolder _data{TestSupport::TestContent::None};
    std::filesystem::path _folder{_data.Path()};
};

}  // namespace StateTests
