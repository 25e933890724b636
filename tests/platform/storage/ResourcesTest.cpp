/*
 * Looks up assets by name, first as files in a temporary content folder, then as texts registered
 * in memory, and last as JSON settings read into a record. The fixture points the application's
 * content path at its own folder before each test, so relative names resolve there. A registered
 * asset wins over a file of the same name until it is unregistered, and a failed lookup gives an
 * empty optional rather than an exception.
 */
#include "platform/storage/Resources.h"

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "platform/core/Application.h"
#include "platform/storage/FileSystem.h"

using Platform::Resources;

namespace {

// Describe ties each JSON key to a member, so the key "Volume" fills volume.
struct AudioSettings {
    int volume = 0;
    std::string track;
    static void Describe(Platform::Members<AudioSettings>& m) {
        m.Field("Volume", &AudioSettings::volume).Field("Track", &AudioSettings::track);
    }
};

class ResourcesTest : public StorageTests::TempFolderTest {
protected:
    void SetUp() override { Platform::Application::SetContentPath(_folder); }
};

TEST_F(ResourcesTest, FindsFilesByNameWithOrWithoutExtension) {
    Platform::FileSystem::CreateFolders(PathOf("Saves"));
    WriteText("GameSettings.json", "{\"a\": 1}");
    // The text begins with the three bytes of a UTF-8 byte order mark, which the loaded text must
    // no longer have.
    WriteText("Saves/_Index.txt", "\xEF\xBB\xBFline one\n");
    // The explicit length of 2 is needed because the first byte is zero and would otherwise end
    // the string at once.
    WriteText("Icon.bytes", std::string("\x00\x01", 2));
    struct Case {
        const char* name;
        std::optional<std::string> text;
    };
    // Either slash works as a separator. A folder, an empty name and a name with ".." all give
    // nothing, even "Saves/../GameSettings", which would land back inside the folder.
    const Case cases[] = {{"GameSettings", "{\"a\": 1}"},
                          {"GameSettings.json", "{\"a\": 1}"},
                          {"Saves/_Index", "line one\n"},
                          {"Saves\\_Index", "line one\n"},
                          {"Icon", std::string("\x00\x01", 2)},
                          {"Missing", std::nullopt},
                          {"Saves", std::nullopt},
                          {"../outside", std::nullopt},
                          {"Saves/../GameSettings", std::nullopt},
                          {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Resources::LoadText(c.name), c.text);
    }
    EXPECT_EQ(Resources::LoadBytes("Icon"), (std::vector<std::uint8_t>{0, 1}));
    // An absolute path is refused although the file exists.
    EXPECT_FALSE(Resources::LoadText(PathOf("GameSettings.json")).has_value());
}

TEST_F(ResourcesTest, RegisteredAssetsHideFilesUntilUnregistered) {
    WriteText("GameSettings.json", "{\"from\": \"file\"}");
    Resources::RegisterText("GameSettings", "{\"from\": \"memory\"}");
    EXPECT_EQ(Resources::LoadText("GameSettings"), "{\"from\": \"memory\"}");
    Resources::RegisterText("Only/In/Memory", "x");
    EXPECT_EQ(Resources::LoadText("Only/In/Memory"), "x");
    EXPECT_TRUE(Resources::Unregister("GameSettings"));
    EXPECT_FALSE(Resources::Unregister("GameSettings"));
    EXPECT_EQ(Resources::LoadText("GameSettings"), "{\"from\": \"file\"}");
}

TEST_F(ResourcesTest, SettingsAreReadIntoRecordsAndBadOnesAreLogged) {
    Resources::RegisterText("Audio", "{\"Volume\": 7, \"Track\": \"theme\"}");
    auto settings = Resources::LoadSettings<AudioSettings>("Audio");
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->volume, 7);
    EXPECT_EQ(settings->track, "theme");

    // A value of the wrong type, an object that is never closed, and an array where an object is
    // needed.
    const char* bad[] = {"{\"Volume\": \"loud\"}", "{\"Volume\": 1", "[]"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Resources::RegisterText("Audio", text);
        // Made anew for each text, so the count of one below covers that text's load alone.
        Platform::ConsoleCapture capture;
        EXPECT_FALSE(Resources::LoadSettings<AudioSettings>("Audio").has_value());
        EXPECT_EQ(capture.Count("The asset 'Audio' is not a valid settings document."), 1u);
    }
    EXPECT_FALSE(Resources::LoadSettings<AudioSettings>("Missing").has_value());
    EXPECT_FALSE(Resources::LoadDocument("Missing").has_value());
}

}  // namespace
