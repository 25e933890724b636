/*
 * Checks that the graphics window shows the engine's current quality, resolution and frame rate
 * settings and writes a choice back as soon as it is picked. Each test first sets the global
 * screen or quality state, then builds the window, because the rows take their lists and selection
 * from that state. Picks go through the dropdown's view, as a user's would, and results are read
 * from the engine, not from the window. Rates are rounded for display and matching, while the
 * exact ratio is what gets applied.
 */
#include "devconsole/pages/GraphicsConsoleWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsoleWidgetLookup.h"
#include "devconsole/DevConsoleTestSupport.h"
#include "devconsole/ui/Dropdowns.h"
#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/render/QualitySettings.h"
#include "platform/runtime/FrameLoop.h"

namespace {

using Platform::QualitySettings;
using Platform::Screen;
using Vornis::DevConsole::UI::IntDropdown;
using Wendax::DevConsole::GraphicsConsoleWindow;

class GraphicsConsoleWindowTest : public ConsoleTests::ConsoleTest {
protected:
    // Modes, current resolution and full-screen mode are static, so they are reset before the base
    // fixture is torn down.
    void TearDown() override {
        Screen::Reset();
        ConsoleTest::TearDown();
    }
    static std::vector<std::string> Texts(const IntDropdown& dropdown) {
        std::vector<std::string> texts;
        for (const auto& item : dropdown.Items()) texts.push_back(item->Text());
        return texts;
    }
    // With nothing selected there is no valid index to look up, so a placeholder text is returned
    // instead.
    static std::string Selected(const IntDropdown& dropdown) {
        return dropdown.HasValue() ? dropdown.Items()[dropdown.SelectedItemIndex()]->Text() : "<none>";
    }
    /// As the user picks an option from the open list.
    static void Pick(IntDropdown& dropdown, int index) {
        // Opens the list and picks in the control itself, so the whole path from view to setting
        // is exercised, not just the dropdown's own value.
        auto& control = dropdown.View().Dropdown();
        control.Show();
        control.PickOption(index);
    }
};

TEST_F(GraphicsConsoleWindowTest, QualityRowsListTheirChoicesShowTheCurrentSettingsAndWriteAChoiceAtOnce) {
    // Set before the window exists, to values that select a different position in nearly every
    // row: third, second, third and first.
    QualitySettings::SetAntiAliasing(4);
    QualitySettings::SetShadows(Platform::ShadowQuality::HardOnly);
    QualitySettings::SetShadowResolution(Platform::ShadowResolution::High);
    QualitySettings::SetVSyncCount(0);
    auto window = std::make_shared<GraphicsConsoleWindow>();
    EXPECT_EQ("Graphics", window->Caption());

    struct Row {
        const char* title;
        // A reference into the window, which must outlive the table.
        IntDropdown& dropdown;
        std::vector<std::string> texts;
        std::string selected;
    };
    const Row rows[] = {
        {"Anti Aliasing", window->AntiAliasing(), {"Disabled", "SMAA 2x", "SMAA 4x", "SMAA 8x"}, "SMAA 4x"},
        {"Shadows", window->Shadows(), {"Disabled", "Hard Shadows Only", "Hard and Soft Shadows"}, "Hard Shadows Only"},
        {"Shadows Resolution", window->ShadowResolution(), {"Low", "Medium", "High", "VeryHigh"}, "High"},
        {"V Sync", window->VSync(), {"Disabled", "Every VBlank", "Every 2nd VBlank"}, "Disabled"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // Compares addresses: the dropdown found beside the title must be the very object the
        // accessor returns, not one with equal content.
        EXPECT_EQ(&row.dropdown, ConsoleTests::PropertyValue<IntDropdown>(*window, row.title));
        EXPECT_EQ(row.texts, Texts(row.dropdown));
        EXPECT_EQ(row.selected, Selected(row.dropdown));
    }
    EXPECT_EQ(4, QualitySettings::AntiAliasing()) << "reading wrote nothing";

    // Index 3 is "SMAA 8x", and the setting receives the sample count 8, not the index.
    Pick(window->AntiAliasing(), 3);
    EXPECT_EQ(8, QualitySettings::AntiAliasing());
    Pick(window->Shadows(), 2);
    EXPECT_EQ(Platform::ShadowQuality::All, QualitySettings::Shadows());
    Pick(window->ShadowResolution(), 0);
    EXPECT_EQ(Platform::ShadowResolution::Low, QualitySettings::GetShadowResolution());
    Pick(window->VSync(), 2);
    EXPECT_EQ(2, QualitySettings::VSyncCount());
}

TEST_F(GraphicsConsoleWindowTest, ModesAreListedHeightFirstWithRoundedRatesAndTheCurrentOneSelected) {
    Screen::SetResolutions({
        {1080, 2400, {60, 1}},
        {720, 1600, {60000, 1001}},  // 59.94
        {1080, 2400, {121, 2}},      // 60.5: halves to even, 60 again
        {1440, 3200, {123, 2}},      // 61.5: 62
        {1080, 2400, {90, 1}},
    });
    // Equals the first mode exactly, while the third has the same size and a rate that also rounds
    // to 60.
    Screen::SetCurrentResolution({1080, 2400, {60, 1}});
    auto window = std::make_shared<GraphicsConsoleWindow>();

    EXPECT_EQ((std::vector<std::string>{"2400x1080 60Hz", "1600x720 60Hz", "2400x1080 60Hz", "3200x1440 62Hz", "2400x1080 90Hz"}),
              Texts(window->Resolutions()));
    // Modes 0 and 2 both read 2400x1080 60Hz. Matching uses the rounded rate and the last match
    // wins, hence 2 although mode 0 is the exact one.
    EXPECT_EQ(2, window->Resolutions().SelectedItemIndex()) << "the later of the two matching modes";
    // Three modes round to 60 but give one entry, after the fixed "Unlimited" at the top.
    EXPECT_EQ((std::vector<std::string>{"Unlimited", "60Hz", "62Hz", "90Hz"}), Texts(window->TargetFrameRate()));
    EXPECT_EQ(60, window->TargetFrameRate().Value());
}

TEST_F(GraphicsConsoleWindowTest, ChoosingAModeLogsItAndSetsItsExactRateKeepingTheFullScreenMode) {
    Screen::SetResolutions({{1080, 2400, {60, 1}}, {720, 1600, {60000, 1001}}});
    Screen::SetCurrentResolution({1080, 2400, {60, 1}});
    Screen::SetFullScreenMode(Platform::FullScreenMode::ExclusiveFullScreen);
    auto window = std::make_shared<GraphicsConsoleWindow>();

    Platform::ConsoleCapture console;
    Pick(window->Resolutions(), 1);
    EXPECT_EQ(1u, console.Count("Switch to resolution 1600x720 60Hz"));
    auto current = Screen::CurrentResolution();
    EXPECT_EQ(720, current.width);
    EXPECT_EQ(1600, current.height);
    // 60000/1001 is about 59.94. Passing on the 60 shown in the list would fail this comparison.
    EXPECT_TRUE((Platform::RefreshRate{60000, 1001}) == current.refreshRateRatio) << "the exact rate, not the rounded one";
    EXPECT_EQ(Platform::FullScreenMode::ExclusiveFullScreen, Screen::GetFullScreenMode());

    // Drops the first message so that the next count covers the second pick alone.
    console.Clear();
    Pick(window->Resolutions(), 0);
    EXPECT_EQ(1u, console.Count("Switch to resolution 2400x1080 60Hz"));
    EXPECT_EQ(1080, Screen::CurrentResolution().width);
}

TEST_F(GraphicsConsoleWindowTest, TheFrameRateRowStartsUnlimitedWithoutAMatchingRateAndSetsTheTarget) {
    Screen::SetResolutions({{1080, 2400, {30, 1}}, {1080, 2400, {120, 1}}});
    // 60 Hz is neither 30 nor 120, so both rows lack a match: the rate row falls back to its first
    // entry, the mode row stays without a value.
    Screen::SetCurrentResolution({1080, 2400, {60, 1}});
    auto window = std::make_shared<GraphicsConsoleWindow>();
    EXPECT_EQ("Unlimited", Selected(window->TargetFrameRate()));
    EXPECT_FALSE(window->Resolutions().HasValue()) << "the current mode is not listed";

    // The list is Unlimited, 30Hz, 120Hz, so index 2 asks for 120, and index 0 below is written as
    // -1.
    Pick(window->TargetFrameRate(), 2);
    EXPECT_EQ(120, Platform::FrameLoop::Instance().TargetFrameRate());
    Pick(window->TargetFrameRate(), 0);
    EXPECT_EQ(-1, Platform::FrameLoop::Instance().TargetFrameRate());
}

}  // namespace
