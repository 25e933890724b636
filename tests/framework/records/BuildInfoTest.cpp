/*
 * Checks how the application version and the revision from a content asset are joined into one
 * build version, and how version texts are parsed. The store version gives the first three parts
 * and the asset gives the fourth. Both are kept after loading, so tests that change the input
 * midway reset the record and the resource cache first. The parser is also tested alone, because
 * it leaves absent parts unset where the build version fills them with zeros. A last test covers
 * the engine's version reporter.
 */
#include "framework/records/BuildInfo.h"
#include "framework/records/IVersionReporter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RecordsTestSupport.h"
#include "platform/storage/Resources.h"
#include "framework/Resources.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/device/ApplicationInfo.h"

using namespace RecordsTests;
using Wendax::BuildInfo;
using Wendax::Version;

namespace {

constexpr const char* ParseWarning = "Failed to parse the application version.";

class BuildInfoTest : public SettingsTest {
protected:
    // Builds the JSON by joining strings, for example {"Revision": 15, "CommitId": "3f9c2ab"}. The
    // commit is not escaped, so it must not contain quotes or backslashes.
    void WriteAsset(int revision, const std::string& commit = "3f9c2ab") {
        Platform::Resources::RegisterText("BuildInfoData", R"({"Revision": )" + std::to_string(revision) + R"(, "CommitId": ")" + commit + R"("})");
    }
};

TEST_F(BuildInfoTest, ATwoPartVersionIsCompletedWithZerosAndWarnedAboutOnceAtLoad) {
    Platform::ApplicationInfo::SetVersion("2.7");
    WriteAsset(15);
    // Capturing starts before the first read, because that read loads the record and gives the
    // warning. The second read must add none.
    Platform::ConsoleCapture console;
    EXPECT_EQ(BuildInfo::Version(), Version(2, 7, 0, 15));
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v2.7.0.15");
    EXPECT_EQ(console.Count(ParseWarning), 1u);
}

TEST_F(BuildInfoTest, TheRevisionIsTheAssetsAndAFourthStorePartIsNotUsed) {
    struct Case {
        const char* appVersion;
        std::string formatted;
    };
    for (const auto& c : {Case{"1.4.2", "v1.4.2.15"}, Case{"1.4.2.9", "v1.4.2.15"}, Case{"10.0", "v10.0.0.15"}}) {
        SCOPED_TRACE(c.appVersion);
        // Without both resets the next case would go on reading what the previous one loaded.
        BuildInfo::ResetForTests();
        Tovik::Resources::UnloadAll();
        Platform::ApplicationInfo::SetVersion(c.appVersion);
        WriteAsset(15);
        EXPECT_EQ(BuildInfo::FormatedVersion(), c.formatted);
        EXPECT_EQ(BuildInfo::CommitId(), "3f9c2ab");
    }
}

TEST_F(BuildInfoTest, AnUnparsableVersionIsNoneAndWarnsOnEveryRead) {
    WriteAsset(15);
    // These fail for different reasons: no number, too few or too many parts, a negative part, a
    // suffix, an empty text, an empty part, and a number too large for 32 bits.
    for (const char* appVersion : {"abc", "1", "1.2.3.4.5", "1.-2", "1.2-beta", "", "1..2", "99999999999.1"}) {
        SCOPED_TRACE(appVersion);
        BuildInfo::ResetForTests();
        Tovik::Resources::UnloadAll();
        Platform::ApplicationInfo::SetVersion(appVersion);
        Platform::ConsoleCapture console;
        EXPECT_FALSE(BuildInfo::Version().has_value());
        // Formatting reads the version again, hence the third warning, and leaves the bare prefix
        // when there is none.
        EXPECT_EQ(BuildInfo::FormatedVersion(), "v");
        EXPECT_EQ(console.Count(ParseWarning), 3u);  // load, then each read
    }
}

TEST_F(BuildInfoTest, ANewRevisionIsUsedByTheNextRead) {
    Platform::ApplicationInfo::SetVersion("1.4.2");
    WriteAsset(15);
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v1.4.2.15");
    BuildInfo::Edit().SetRevision(20).SetCommitId("abc1234").Save();
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v1.4.2.20");
    EXPECT_EQ(BuildInfo::CommitId(), "abc1234");
    // Changes the held record without saving it. The next read sees the change and counts a
    // negative revision as 0, since Version refuses negative parts.
    BuildInfo::Data().SetRevision(-3);
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v1.4.2.0");
}

TEST_F(BuildInfoTest, AMissingAssetGivesAnEmptyRecord) {
    Platform::ApplicationInfo::SetVersion("3.1.4");
    EXPECT_EQ(BuildInfo::Data().Revision(), 0);
    EXPECT_EQ(BuildInfo::CommitId(), "");
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v3.1.4.0");
    // The same address twice shows that the empty record is kept and not made anew on each read.
    EXPECT_EQ(&BuildInfo::Data(), &BuildInfo::Data());
}

TEST_F(BuildInfoTest, TheShippedAssetHasARevisionAndCommit) {
    UseShippedContent();
    Platform::ApplicationInfo::SetVersion("1.4.2");
    // Compared with the asset's own revision, so the test need not change when the shipped number
    // does.
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v1.4.2." + std::to_string(BuildInfo::Data().Revision()));
    EXPECT_GT(BuildInfo::Data().Revision(), 0);
    EXPECT_FALSE(BuildInfo::CommitId().empty());
}

TEST(Version, ParsesTwoToFourPartsAndPrintsThosePresent) {
    struct Case {
        const char* text;
        std::optional<std::string> printed;
    };
    // Leading zeros are dropped in print, so "01.02" gives "1.2". Spaces, signs and a trailing dot
    // are refused, and 2147483648 is one more than a signed 32-bit integer holds.
    const Case cases[] = {{"2.7", "2.7"},         {"1.4.2", "1.4.2"}, {"1.4.2.9", "1.4.2.9"}, {"01.02", "1.2"},
                          {"1", std::nullopt},    {"1.2.3.4.5", std::nullopt}, {" 1.2", std::nullopt},
                          {"1.2.", std::nullopt}, {"+1.2", std::nullopt},     {"2147483648.0", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Version::TryParse(c.text);
        // Must stop the test on a mismatch, because the comparison below dereferences the expected
        // text.
        ASSERT_EQ(parsed.has_value(), c.printed.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->ToString(), *c.printed);
        }
    }
    auto partial = Version::TryParse("2.7");
    EXPECT_EQ(partial->Build(), -1);
    EXPECT_EQ(partial->Revision(), -1);
}

TEST(Version, RefusesNegativeParts) {
    try {
        // The error must name the offending part, here the third.
        Version(1, 2, -1, 4);
        FAIL() << "expected an error";
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "build");
    }
    EXPECT_THROW(Version(-1, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Version(1, 0, 0, -1), Platform::ArgumentOutOfRangeException);
}

}  // namespace

TEST(EngineVersionReporter, ReportsThePlatformsEngineThroughTheReporterInterface) {
    const Wendax::EngineVersionReporter engine;
    // Read through the base interface, as a caller that does not know the concrete reporter would.
    const Wendax::IVersionReporter& reporter = engine;
    EXPECT_EQ(reporter.Title(), Platform::Application::EngineName());
    EXPECT_EQ(reporter.Version(), Platform::Application::EngineVersion());
    EXPECT_FALSE(reporter.Title().empty());
    EXPECT_FALSE(reporter.Version().empty());
}
