/*
 * Checks the console page for addressable assets against three states: no service, a service
 * without its debug interface, and one with it. Each test acts on a window built in the fixture,
 * opens it so that it reads the service, and then clicks its widgets. Switches are compared with
 * the debug interface and cache rows with the asset system's own figures. A separate test covers
 * the byte formatting those rows use.
 */
#include "devconsole/pages/AddressableConsoleWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "assets/AddressableService.h"
#include "assets/AssetsTestSupport.h"
#include "ConsoleWidgetLookup.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Application.h"
#include "platform/ui/UiSceneTypes.h"

namespace {

using ConsoleTests::Click;
using Vornis::DevConsole::UI::ConsoleButton;
using Vornis::DevConsole::UI::ConsoleText;
using Vornis::DevConsole::UI::ConsoleToggle;
using Wendax::Assets::AddressableConsoleWindow;
using Wendax::Assets::AddressableService;

class AddressableConsoleWindowTest : public AssetsTests::AssetServiceTest {
protected:
    // Scene types are registered before the window is constructed, because its widgets are made
    // from templates at that point. Afterwards the content path goes back to the test's folder, so
    // that a service started by a test reads the test's content.
    void SetUp() override {
        AssetServiceTest::SetUp();
        Platform::UiSceneTypes::Register();
        Vornis::DevConsole::UI::DevConsoleSceneTypes::Register();
        // The window's widgets come from the shipped console templates, not the test's own content.
        Platform::Application::SetContentPath(_previousContentPath);
        _window = std::make_shared<AddressableConsoleWindow>();
        Platform::Application::SetContentPath(_contentFolder);
    }
    ConsoleToggle& Toggle(const char* title) { return *ConsoleTests::PropertyValue<ConsoleToggle>(*_window, title); }
    ConsoleButton& Button(const char* title) { return *ConsoleTests::ButtonOf(*_window, title); }
    std::string Row(const char* title) { return ConsoleTests::PropertyValue<ConsoleText>(*_window, title)->Text(); }
    /// Usable: interactable itself and under every canvas group above it.
    bool IsUsable(ConsoleToggle& toggle) {
        return toggle.Interactable() && Platform::CanvasGroup::InteractableInHierarchy(toggle.RectTransform().GetGameObject());
    }

    std::shared_ptr<AddressableConsoleWindow> _window;
};

TEST_F(AddressableConsoleWindowTest, ThePageHasItsSwitchesTheCancelButtonAndTheCacheRows) {
    EXPECT_EQ("Addressables", _window->Caption());
    const auto& children = _window->Widgets();
    // The four cache rows sit inside the columns layout, so they are not among these seven: two
    // switches, the cancel button, a space, the heading, the columns and the update button.
    ASSERT_EQ(7u, children.size());
    EXPECT_EQ(ConsoleTests::Property(*_window, "Allow Internet Access"), children[0]);
    EXPECT_EQ(ConsoleTests::Property(*_window, "Force Fail Downloading"), children[1]);
    EXPECT_EQ(&Button("Cancel All Downloading Tasks"), children[2]);
    EXPECT_NE(nullptr, dynamic_cast<Vornis::DevConsole::UI::ConsoleSpace*>(children[3]));
    auto* cache = dynamic_cast<ConsoleText*>(children[4]);
    ASSERT_NE(nullptr, cache);
    EXPECT_EQ("Cache", cache->Text());
    auto* columns = dynamic_cast<Vornis::DevConsole::UI::ConsoleColumnsLayout*>(children[5]);
    ASSERT_NE(nullptr, columns);
    EXPECT_EQ(2, columns->ColumnsCount());
    EXPECT_EQ(Vornis::DevConsole::UI::ColumnsLayoutFillMode::ByColumns, columns->FillMode());
    const char* rows[] = {"Cache Valid", "Total Space", "Free Space", "Occupied Space"};
    ASSERT_EQ(4u, columns->Widgets().size());
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i]);
        EXPECT_EQ(ConsoleTests::Property(*_window, rows[i]), columns->Widgets()[i]);
        auto* value = ConsoleTests::PropertyValue<ConsoleText>(*_window, rows[i]);
        ASSERT_NE(nullptr, value);
        // The window has not been opened yet, so the rows still hold their placeholder;
        // OnConsoleOpening is what first fills them.
        EXPECT_EQ("N/A", value->Text());
        EXPECT_FLOAT_EQ(0.7411765f, value->Color().r);
        EXPECT_FLOAT_EQ(0.7411765f, value->Color().g);
        EXPECT_FLOAT_EQ(1.0f, value->Color().b);
        EXPECT_EQ(Vornis::DevConsole::UI::Alignment::MiddleRight, value->TextAlignment());
        EXPECT_EQ(200.0f, value->PreferredWidth());
        EXPECT_EQ(200.0f, value->MinWidth());
    }
    auto* update = dynamic_cast<ConsoleButton*>(children[6]);
    ASSERT_NE(nullptr, update);
    EXPECT_EQ("Update", update->Text());
}

TEST_F(AddressableConsoleWindowTest, WithoutAServiceThePageTakesNoInputAndShowsTheDefaults) {
    _window->OnConsoleOpening();
    EXPECT_FALSE(_window->Interactable());
    EXPECT_TRUE(Toggle("Allow Internet Access").Value());
    EXPECT_FALSE(Toggle("Force Fail Downloading").Value());
    // Click reports whether the widget took the click; here the whole window is not interactable,
    // so both clicks are refused.
    EXPECT_FALSE(Click(Toggle("Allow Internet Access")));
    EXPECT_FALSE(Click(Button("Update")));
    EXPECT_NE("N/A", Row("Cache Valid")) << "the figures are read all the same";
}

TEST_F(AddressableConsoleWindowTest, ThePlayerVariantLeavesOnlyTheCacheFiguresUsable) {
    StartService();
    // Started without the second argument, the service offers no debug interface, and the switches
    // have nothing to drive.
    ASSERT_EQ(nullptr, AddressableService::Debug());
    _window->OnConsoleOpening();
    // The window as a whole has to stay interactable for Update to work, so the switches are
    // blocked one by one; IsUsable also looks at the groups above them.
    EXPECT_TRUE(_window->Interactable());
    EXPECT_FALSE(IsUsable(Toggle("Allow Internet Access")));
    EXPECT_FALSE(IsUsable(Toggle("Force Fail Downloading")));
    EXPECT_FALSE(Click(Button("Cancel All Downloading Tasks")));

    // Puts a bundle in the cache first, so that the occupied space is not zero. The figures are
    // then read before the click, with nothing changing the cache in between, and can be compared
    // exactly.
    Preload("music_map");
    const auto cache = Platform::Assets::AssetSystem::GetCacheInfo();
    EXPECT_TRUE(Click(Button("Update")));
    EXPECT_EQ("True", Row("Cache Valid"));
    EXPECT_EQ(AddressableConsoleWindow::FormatBytes(cache.SpaceOccupied), Row("Occupied Space"));
    EXPECT_NE("0 B", Row("Occupied Space"));
    EXPECT_EQ(AddressableConsoleWindow::FormatBytes(cache.MaximumAvailableStorageSpace), Row("Total Space"));
}

TEST_F(AddressableConsoleWindowTest, TheDevelopmentVariantsSwitchesFollowTheToggles) {
    StartService({}, true);
    auto* debug = AddressableService::Debug();
    ASSERT_NE(nullptr, debug);
    // Set before the opening and away from the default, so the toggle can only be on if it was
    // read from the service.
    debug->SetForceFailDownloading(true);
    _window->OnConsoleOpening();
    EXPECT_TRUE(Toggle("Force Fail Downloading").Value()) << "shows the service's switch";
    EXPECT_TRUE(Click(Toggle("Force Fail Downloading")));
    EXPECT_FALSE(debug->ForceFailDownloading());
    EXPECT_TRUE(Click(Toggle("Allow Internet Access")));
    EXPECT_FALSE(debug->AllowInternetAccess());
    EXPECT_FALSE(Service().IsInternetReachable());
    // Turns internet access back on; otherwise the download below could fail for lack of a
    // connection and say nothing about cancelling.
    Click(Toggle("Allow Internet Access"));

    // The task is started but not awaited, so it is still pending when the cancel button is
    // clicked.
    auto download = Service().DownloadAsync("music_map");
    EXPECT_TRUE(Click(Button("Cancel All Downloading Tasks")));
    Await(download);
    EXPECT_TRUE(download.IsFaulted() || download.IsCanceled()) << "the running download was cancelled";
    // The transfer itself still runs to its end, which its released handle waits for.
    PumpUntil([&] { return std::filesystem::exists(CachedBundlePath("Music")); });
}

TEST(AddressableConsoleWindowFormat, BytesInTheLargestUnitToOneDecimalPlace) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // The unit is chosen before rounding: 1048575 / 1024 is 1023.999, which rounds to "1024 KB"
    // and does not move on to MB. Halves go to the even digit, so 1280 bytes (1.25) give 1.2 and
    // 1792 bytes (1.75) give 1.8. A zero decimal is dropped, a negative size gets its unit by
    // magnitude, and the largest 64-bit value, just under 2^63, is 8 times 2^60.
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
