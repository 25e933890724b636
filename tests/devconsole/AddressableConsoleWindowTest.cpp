/*
 * Checks the console page that shows the asset cache figures and drives the asset service's debug
 * switches. The tests find controls by their titles, click them, and compare the result with the
 * service, its debug interface or the platform's cache information. What the page offers depends
 * on the service: none at all, one without a debug interface, or one with it. The page takes over
 * that state when it is opened, so the tests set up the service first and call OnConsoleOpening
 * afterwards. A separate test covers the conversion of byte counts to text.
 */
#include "devconsole/AddressableConsoleWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "assets/AddressableService.h"
#include "assets/AssetsTestSupport.h"
#include "devconsole/ConsoleButton.h"
#include "devconsole/ConsoleLabelProperty.h"
#include "devconsole/ConsoleSpace.h"
#include "devconsole/ConsoleText.h"
#include "platform/assets/AssetSystem.h"

namespace {

using Vornis::DevConsole::ConsoleButton;
using Vornis::DevConsole::ConsoleLabelProperty;
using Vornis::DevConsole::ConsoleLayout;
using Vornis::DevConsole::ConsoleToggleProperty;
using Wendax::Assets::AddressableConsoleWindow;
using Wendax::Assets::AddressableService;

class AddressableConsoleWindowTest : public AssetsTests::AssetServiceTest {
protected:
    // The three lookups dereference what Find returns without a check, so a title that is not on
    // the page crashes the test instead of failing an expectation.
    ConsoleToggleProperty& Toggle(const char* title) { return *_window->Find<ConsoleToggleProperty>(title); }
    ConsoleButton& Button(const char* title) { return *_window->Find<ConsoleButton>(title); }
    ConsoleLabelProperty& Row(const char* title) { return *_window->Find<ConsoleLabelProperty>(title); }

    std::shared_ptr<AddressableConsoleWindow> _window = std::make_shared<AddressableConsoleWindow>();
};

TEST_F(AddressableConsoleWindowTest, ThePageHasItsSwitchesTheCancelButtonAndTheCacheRows) {
    EXPECT_EQ("Addressables", _window->Caption());
    const auto& children = _window->Children();
    // The checks below index the children directly, so a wrong count has to stop the test first.
    ASSERT_EQ(7u, children.size());
    EXPECT_EQ("Allow Internet Access", children[0]->Text());
    EXPECT_EQ("Force Fail Downloading", children[1]->Text());
    EXPECT_EQ("Cancel All Downloading Tasks", children[2]->Text());
    EXPECT_NE(nullptr, dynamic_cast<Vornis::DevConsole::ConsoleSpace*>(children[3].get()));
    EXPECT_EQ("Cache", children[4]->Text());
    auto* columns = dynamic_cast<ConsoleLayout*>(children[5].get());
    ASSERT_NE(nullptr, columns);
    EXPECT_EQ(2, columns->ColumnCount());
    EXPECT_EQ(Vornis::DevConsole::ColumnsFillMode::ByColumns, columns->FillMode());
    const char* rows[] = {"Cache Valid", "Total Space", "Free Space", "Occupied Space"};
    ASSERT_EQ(4u, columns->Children().size());
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i]);
        auto* row = dynamic_cast<ConsoleLabelProperty*>(columns->Children()[i].get());
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(rows[i], row->Title());
        // The page has not been opened or updated yet, so each figure still shows its placeholder.
        EXPECT_EQ("N/A", row->ValueText());
        ASSERT_TRUE(row->Color().has_value());
        // 0.7411765 is 189/255, so the comparison allows for float rounding instead of asking for
        // exact equality.
        EXPECT_FLOAT_EQ(0.7411765f, row->Color()->r);
        EXPECT_FLOAT_EQ(0.7411765f, row->Color()->g);
        EXPECT_FLOAT_EQ(1.0f, row->Color()->b);
        EXPECT_EQ(Vornis::DevConsole::TextAnchor::MiddleRight, row->TextAlignment());
        EXPECT_EQ(200.0f, row->FixedWidth());
    }
    // Four rows in two columns make two per column, so index 3 is row 1 of column 1. Filling by
    // rows would give index 3 the same cell, which is why the fill mode is checked separately
    // above.
    EXPECT_EQ(std::make_pair(1, 1), columns->CellOf(3)) << "filled column by column";
    EXPECT_EQ("Update", children[6]->Text());
}

TEST_F(AddressableConsoleWindowTest, WithoutAServiceThePageTakesNoInputAndShowsTheDefaults) {
    _window->OnConsoleOpening();
    EXPECT_FALSE(_window->Interactable());
    EXPECT_TRUE(Toggle("Allow Internet Access").Value());
    EXPECT_FALSE(Toggle("Force Fail Downloading").Value());
    // A click on a page that takes no input returns false, which is how these tests tell a refused
    // click from one that worked.
    EXPECT_FALSE(Toggle("Allow Internet Access").Click());
    EXPECT_FALSE(Button("Update").Click());
    EXPECT_NE("N/A", Row("Cache Valid").ValueText()) << "the figures are read all the same";
}

TEST_F(AddressableConsoleWindowTest, ThePlayerVariantLeavesOnlyTheCacheFiguresUsable) {
    StartService();
    // Without the second argument of StartService there is no debug interface, and the two
    // switches and the cancel button have nothing to act on.
    ASSERT_EQ(nullptr, AddressableService::Debug());
    _window->OnConsoleOpening();
    EXPECT_TRUE(_window->Interactable());
    EXPECT_FALSE(Toggle("Allow Internet Access").IsUsable());
    EXPECT_FALSE(Toggle("Force Fail Downloading").IsUsable());
    EXPECT_FALSE(Button("Cancel All Downloading Tasks").Click());

    // Puts a bundle into the cache, so that the occupied space is not zero and the check against
    // "0 B" means something.
    Preload("music_map");
    const auto cache = Platform::Assets::AssetSystem::GetCacheInfo();
    EXPECT_TRUE(Button("Update").Click());
    EXPECT_EQ("True", Row("Cache Valid").ValueText());
    EXPECT_EQ(AddressableConsoleWindow::FormatBytes(cache.SpaceOccupied), Row("Occupied Space").ValueText());
    EXPECT_NE("0 B", Row("Occupied Space").ValueText());
    EXPECT_EQ(AddressableConsoleWindow::FormatBytes(cache.MaximumAvailableStorageSpace), Row("Total Space").ValueText());
}

TEST_F(AddressableConsoleWindowTest, TheDevelopmentVariantsSwitchesFollowTheToggles) {
    StartService({}, true);
    auto* debug = AddressableService::Debug();
    ASSERT_NE(nullptr, debug);
    // Set before the page opens and to the opposite of the default, so the toggle can show true
    // only by reading it from the service.
    debug->SetForceFailDownloading(true);
    _window->OnConsoleOpening();
    EXPECT_TRUE(Toggle("Force Fail Downloading").Value()) << "shows the service's switch";
    // The toggle stood at true, so one click turns the switch off in the service.
    EXPECT_TRUE(Toggle("Force Fail Downloading").Click());
    EXPECT_FALSE(debug->ForceFailDownloading());
    EXPECT_TRUE(Toggle("Allow Internet Access").Click());
    EXPECT_FALSE(debug->AllowInternetAccess());
    EXPECT_FALSE(Service().IsInternetReachable());
    // Switches access back on. Without it the download below could fail for want of a network, and
    // its end would say nothing about the cancel button.
    Toggle("Allow Internet Access").Click();

    auto download = Service().DownloadAsync("music_map");
    EXPECT_TRUE(Button("Cancel All Downloading Tasks").Click());
    Await(download);
    // Cancelling may end the task as faulted or as cancelled, and both count.
    EXPECT_TRUE(download.IsFaulted() || download.IsCanceled()) << "the running download was cancelled";
    // The transfer itself still runs to its end, which its released handle waits for.
    PumpUntil([&] { return std::filesystem::exists(CachedBundlePath("Music")); });
}

TEST(AddressableConsoleWindowFormat, BytesInTheLargestUnitToOneDecimalPlace) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // Exact halves go to the even digit: 1280 bytes are 1.25 KB and give 1.2, 1792 are 1.75 KB and
    // give 1.8. The unit is picked before rounding, so 1048575 bytes, just under 1 MB, read 1024
    // KB. The sign is kept, and the largest 64-bit value rounds up to 8 EB.
    const Case cases[] = {
        {0, "0 B"},           {1, "1 B"},           {1023, "1023 B"},     {1024, "1 KB"},
        {1536, "1.5 KB"},     {1126, "1.1 KB"},     {1280, "1.2 KB"},     {1792, "1.8 KB"},
        {1048575, "1024 KB"}, {1048576, "1 MB"},    {-1536, "-1.5 KB"},   {5368709120, "5 GB"},
        {std::numeric_limits<std::int64_t>::max(), "8 EB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(c.text, AddressableConsoleWindow::FormatBytes(c.bytes));
    }
}

}  // namespace
