/*
 * Checks the rows, the copied text and the advertising identifier of the system information
 * window. SetUp installs fixed hardware facts, then a window is built and read both as rows on
 * screen and as the text buffer behind "Copy All". The identifier arrives through a callback that
 * the fixture can hold back, which lets tests look at the window before, after and without an
 * answer.
 */
#include "devconsole/pages/SystemInfoConsoleWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConsoleWidgetLookup.h"
#include "devconsole/DevConsoleTestSupport.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "platform/device/AdvertisingIdentifier.h"
#include "platform/device/HardwareInfo.h"
#include "platform/device/SystemInfo.h"

namespace {

using ConsoleTests::Click;
using Vornis::DevConsole::ConsoleUtils;
using Vornis::DevConsole::UI::ConsoleButton;
using Vornis::DevConsole::UI::ConsoleHorizontalLayout;
using Vornis::DevConsole::UI::ConsoleText;
using Wendax::DevConsole::SystemInfoConsoleWindow;

class SystemInfoConsoleWindowTest : public ConsoleTests::ConsoleTest {
protected:
    // The facts must be set before a window is built, since the tests read its rows straight after
    // construction.
    void SetUp() override {
        ConsoleTest::SetUp();
        Platform::HardwareFacts facts;
        facts.DeviceName = "bench";
        facts.DeviceType = "Handheld";
        facts.DeviceModel = "";  // no row, no line
        facts.ProcessorType = "cpu";
        facts.ProcessorCount = 8;
        facts.ProcessorFrequency = 2400;
        facts.GraphicsDeviceVendor = "vendor";
        facts.GraphicsDeviceVersion = "api";
        facts.GraphicsMemorySize = 512;
        // Stored in tenths: 45 appears as "4.5".
        facts.GraphicsShaderLevel = 45;
        Platform::HardwareInfo::SetFacts(facts);
        Platform::SystemInfo::SetOperatingSystem("Linux");
        Platform::SystemInfo::SetSystemMemorySize(4096);
    }
    void TearDown() override {
        // The responder captures this fixture, so it has to be removed before the fixture goes
        // away.
        Platform::AdvertisingIdentifier::Reset();
        Platform::HardwareInfo::Reset();
        Platform::SystemInfo::Reset();
        ConsoleTest::TearDown();
    }
    /// The request answers only when the test calls the callback it keeps.
    void HoldRequests() {
        // Must be installed before Make, because the window sends its request while it is being
        // built. Returning true accepts the request, which leaves the row at "Requesting..." until
        // the test calls _answer.
        Platform::AdvertisingIdentifier::SetResponder([this](Platform::AdvertisingIdentifier::Callback callback) {
            _answer = std::move(callback);
            return true;
        });
    }
    // The version comes from a function and not a plain number, so a test can pass one that
    // throws.
    static std::shared_ptr<SystemInfoConsoleWindow> Make(std::int32_t version = 2025) {
        return std::make_shared<SystemInfoConsoleWindow>([version] { return version; });
    }
    /// The value shown on the row of that key.
    static std::string Row(const SystemInfoConsoleWindow& window, const std::string& key) {
        auto* row = ConsoleTests::RowWithText(window, key);
        // A marker is returned instead of failing, so tests can also check that a row is absent.
        if (!row) return "<no row>";
        // A row holds its key at index 0 and its value at index 1, and both are text widgets.
        return dynamic_cast<ConsoleText*>(row->Widgets().at(1))->Text();
    }
    static std::string CopyAll(const SystemInfoConsoleWindow& window) {
        // The clipboard is shared, so it is emptied first. Text from an earlier copy could
        // otherwise pass for the result of this click.
        ConsoleUtils::SetClipboard("");
        EXPECT_TRUE(Click(*ConsoleTests::ButtonOf(window, "Copy All")));
        return ConsoleUtils::Clipboard();
    }

    Platform::AdvertisingIdentifier::Callback _answer;
};

TEST_F(SystemInfoConsoleWindowTest, RecordsShowKeysInTheirColumnAndTheBufferMirrorsEveryShownLine) {
    auto window = Make();
    EXPECT_EQ("Info", window->Caption());
    EXPECT_EQ("bench", Row(*window, "Name:"));
    EXPECT_EQ("4.5", Row(*window, "Shader level:"));
    EXPECT_EQ("4096", Row(*window, "RAM:"));
    EXPECT_EQ("False", Row(*window, "Multithreaded rendering:"));
    EXPECT_EQ("2025", Row(*window, "Zentrik version:"));
    EXPECT_EQ("<no row>", Row(*window, "Model:")) << "an empty value has no row";

    auto* key = dynamic_cast<ConsoleText*>(ConsoleTests::RowWithText(*window, "Name:")->Widgets().at(0));
    EXPECT_EQ(Vornis::DevConsole::UI::Alignment::MiddleRight, key->TextAlignment());
    EXPECT_FLOAT_EQ(0.7411765f, key->Color().r);
    EXPECT_FLOAT_EQ(1.0f, key->Color().b);
    EXPECT_EQ(250.0f, key->PreferredWidth());

    const auto& info = window->Info();
    // Either start is accepted because a line with an empty value is left out: without a version,
    // the application id comes first.
    EXPECT_TRUE(info.starts_with("Project\n    Version: ") || info.starts_with("Project\n    App id: ")) << info;
    // The leading blank line separates the sections, so the match also proves that "Device" starts
    // one. The lines must follow each other exactly as listed.
    EXPECT_NE(std::string::npos, info.find("\n\nDevice\n    Name: bench\n    Type: Handheld\n    OS: Linux\n    RAM: 4096\n")) << info;
    EXPECT_NE(std::string::npos, info.find("\n\nGPU\n    Vendor: vendor\n    Graphics API: api\n    VRAM: 512\n"
                                           "    Multithreaded rendering: False\n    Shader level: 4.5\n\nOther\n    IDFA: "))
        << info;
    EXPECT_EQ(std::string::npos, info.find("Model:")) << "no line either";
}

TEST_F(SystemInfoConsoleWindowTest, AFailingSdkVersionShowsNotAvailable) {
    // The exception must stay inside the window. The row is kept with "N/A", unlike an empty
    // value, which removes it.
    auto window = std::make_shared<SystemInfoConsoleWindow>([]() -> std::int32_t { throw Platform::InvalidOperationException("no sdk"); });
    EXPECT_EQ("N/A", Row(*window, "Zentrik version:"));
    EXPECT_NE(std::string::npos, window->Info().find("    Zentrik version: N/A\n"));
}

TEST_F(SystemInfoConsoleWindowTest, EveryOutcomeOfTheIdentifierRequestReplacesThePlaceholder) {
    struct Case {
        const char* name;
        bool supported;
        std::string identifier;
        std::string shown;
        bool copyable;
    };
    const Case cases[] = {
        {"not supported", false, "", "Not supported", false},
        {"no identifier", true, "", "Failed to request", false},
        {"an identifier", true, "ad-id-1", "ad-id-1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the later check on _answer proves that this window sent a
        // request and not the one before.
        _answer = nullptr;
        // Without a responder the identifier counts as not supported, and the window knows its
        // final text at once.
        if (c.supported) HoldRequests();
        else Platform::AdvertisingIdentifier::Reset();
        auto window = Make();
        if (c.supported) {
            EXPECT_EQ("Requesting...", window->IdfaText().Text());
            // The buffer carries a marker in place of the identifier until the outcome is known.
            EXPECT_NE(std::string::npos, window->Info().find("    IDFA: {IDFA}\n")) << "waiting for the answer";
            ASSERT_TRUE(_answer);
            _answer(c.identifier, true, "");
        }
        EXPECT_EQ(c.shown, window->IdfaText().Text());
        EXPECT_EQ(c.copyable, window->IdfaCopyButton().Interactable());
        // The marker must never reach the clipboard. In the last case, for example, the line reads
        // "    IDFA: ad-id-1", and failures put their message in the same place.
        const auto all = CopyAll(*window);
        EXPECT_EQ(std::string::npos, all.find("{IDFA}")) << all;
        EXPECT_NE(std::string::npos, all.find("    IDFA: " + c.shown + "\n")) << all;
        if (c.copyable) {
            ConsoleUtils::SetClipboard("");
            EXPECT_TRUE(Click(window->IdfaCopyButton()));
            EXPECT_EQ("ad-id-1", ConsoleUtils::Clipboard());
        }
    }
}

TEST_F(SystemInfoConsoleWindowTest, AnAnswerAfterTheWindowWentChangesNothing) {
    HoldRequests();
    auto window = Make();
    ASSERT_TRUE(_answer);
    // The fixture still holds the callback, so the answer can arrive after the window is
    // destroyed.
    window.reset();
    _answer("late", true, "");  // must not touch the gone window
    SUCCEED();
}

TEST_F(SystemInfoConsoleWindowTest, ShaderLevelsShowOneDecimal) {
    EXPECT_EQ("4.5", SystemInfoConsoleWindow::FormatShaderLevel(45));
    // A whole number keeps its decimal: 50 gives "5.0" and not "5".
    EXPECT_EQ("5.0", SystemInfoConsoleWindow::FormatShaderLevel(50));
    EXPECT_EQ("0.0", SystemInfoConsoleWindow::FormatShaderLevel(0));
}

}  // namespace
