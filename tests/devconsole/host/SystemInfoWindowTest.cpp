// The system information window: its sections and rows from the platform's facts, the reports,
// the widgets built at the initialise broadcast, and the advertising identifier's three answers.
#include "devconsole/host/SystemInfoWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devconsole/DevConsoleTestSupport.h"
#include "devconsole/host/ConsolePage.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/host/HotKeyTrigger.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleText.h"
#include "platform/device/AdvertisingIdentifier.h"
#include "platform/device/HardwareInfo.h"

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::UI;

// Fixes the hardware facts before a window is made, so expected rows do not depend on the machine
// running the tests. The empty vendor and the shader level of 45 are there for the tests of empty
// values and of formatting.
class SystemInfoWindowTest : public ConsoleTests::ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Platform::HardwareFacts facts;
        facts.DeviceName = "bench";
        facts.GraphicsDeviceVendor = "";
        facts.GraphicsShaderLevel = 45;
        facts.ProcessorCount = 8;
        Platform::HardwareInfo::SetFacts(facts);
    }
    /// A console with an untitled page holding the window; `extend` runs before the initialise
    /// broadcast builds its widgets.
    SystemInfoWindow& Built(std::function<void(SystemInfoWindow&)> extend = nullptr) {
        // Each call adds a console to the fixture's vector, which keeps it alive, so a window
        // reference from an earlier call stays usable until the fixture goes.
        consoles.push_back(std::make_unique<ConsoleTests::RecordingConsole>());
        SystemInfoWindow* window = nullptr;
        // The handler captures locals by reference and has to run inside Init below; that is also
        // what sets the window pointer before it is dereferenced.
        consoles.back()->onInitialize = [&](IDevConsoleDesigner& designer) {
            window = &AddSystemInfoWindow(ConsolePageExtensions::AddPage(designer, "", true));
            if (extend) extend(*window);
        };
        DevConsoleConfig config;
        config.consoleTriggers.push_back(std::make_shared<HotKeyTrigger>(Platform::KeyCode::F12, KeyModifiers::Alt));
        consoles.back()->Init(config);
        return *window;
    }
    std::vector<std::unique_ptr<ConsoleTests::RecordingConsole>> consoles;
    /// Every text of the window's widgets, depth first.
    static std::vector<std::string> Texts(const IConsoleContainerWidget& container) {
        std::vector<std::string> texts;
        for (auto* text : container.RectTransform().GetGameObject().GetComponentsInChildren<ConsoleText>(true)) texts.push_back(text->Text());
        return texts;
    }
    // Picks the button second from the end, or null when there are fewer than two. A button added
    // near the end of the window would shift this choice.
    static ConsoleButton* IdfaCopy(const SystemInfoWindow& window) {
        auto buttons = window.RectTransform().GetGameObject().GetComponentsInChildren<ConsoleButton>(true);
        // The IDFA row's button comes after the "Misc" header's.
        return buttons.size() >= 2 ? buttons[buttons.size() - 2] : nullptr;
    }
};

TEST_F(SystemInfoWindowTest, SectionsRowsAndReports) {
    // No console is involved here: the constructor alone fills the sections and their records.
    SystemInfoWindow window;
    EXPECT_EQ(window.Caption(), "System Info");
    std::vector<std::string> sections;
    for (const auto& s : window.Sections()) sections.push_back(s->Name());
    EXPECT_EQ(sections, (std::vector<std::string>{"Project", "Device", "CPU", "GPU", "Misc"}));
    const auto& gpu = *window.GetSection("GPU");
    // The shader level of 45 set in SetUp is shown as major and minor digits, "4.5".
    EXPECT_EQ(gpu.Records()[static_cast<std::size_t>(gpu.IndexOfRecord("Shader level"))]->Value(), "4.5");
    EXPECT_EQ(gpu.Records()[static_cast<std::size_t>(gpu.IndexOfRecord("MT rendering"))]->Value(), "False");

    std::string report;
    gpu.WriteToReport(report);
    // The line under a section's name is as long as the name: three signs for GPU, and below six
    // for Device and four for Misc.
    EXPECT_TRUE(report.starts_with("GPU\n===\nVendor: \nGraphics API: ")) << report << "an empty value is still reported";

    // "Project" exists already, so this returns that section rather than adding another, and the
    // changes below show up in the same window.
    auto& project = window.GetOrAddSection("Project");
    project.AddOrReplaceRecord("version", "9.9");
    EXPECT_EQ(project.IndexOfRecord("VERSION"), 0) << "replaced in place; row names ignore case";
    EXPECT_EQ(project.Records()[0]->Value(), "9.9");
    EXPECT_FALSE(window.ContainsSection("project")) << "section names are exact";
    EXPECT_TRUE(project.RemoveRecord("app ID"));
    EXPECT_FALSE(project.RemoveRecord("app ID"));

    const auto whole = window.CreateReport();
    EXPECT_NE(whole.find("\n\nDevice\n======\nName: bench\n"), std::string::npos) << "one empty line between sections";
    // The window has not been built into a console, and its identifier row still reads N/A; after
    // a build the next test finds "Not supported".
    EXPECT_TRUE(whole.ends_with("Misc\n====\nIDFA: N/A\n"));
}

TEST_F(SystemInfoWindowTest, WidgetsLeaveEmptyValuesOutAndMiscComesLast) {
    // Misc is asked for before "Extra" is added, so the order of creation alone would leave
    // "Extra" last; Misc has to stay behind it.
    auto& window = Built([](SystemInfoWindow& w) {
        w.MiscSection();
        w.AddSection("Extra").AddRecord("Key", "Value");
    });
    EXPECT_EQ(window.Sections().back()->Name(), "Misc");
    const auto texts = Texts(window);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Vendor:"), 0) << "an empty value has no row";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Key:"), 1);
    // Compares positions in the depth-first list. A missing "Extra" gives the end position, which
    // is not less than any other, so the check fails then too.
    EXPECT_LT(std::find(texts.begin(), texts.end(), "Extra") - texts.begin(), std::find(texts.begin(), texts.end(), "Misc") - texts.begin());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Not supported"), 1) << "the default platform cannot ask";
    EXPECT_NE(window.CreateReport().find("IDFA: Not supported\n"), std::string::npos);
}

TEST_F(SystemInfoWindowTest, TheAdvertisingIdentifiersAnswers) {
    // The row and the report are expected separately because they differ for an id: the row shows
    // it while the report keeps N/A. An empty answer counts as a failure in both, even though it
    // is delivered with true.
    struct Case {
        const char* name;
        std::string answer;
        std::string shown, reported;
        bool copyable;
    } cases[] = {
        {"an id", "ABCD-1234", "ABCD-1234", "N/A", true},
        {"empty", "", "Failed to request", "Failed to request", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::AdvertisingIdentifier::Callback pending;
        // Holds the callback instead of answering, so the test can look at the window while the
        // request is pending. It refers to this round's pending variable, which is why each round
        // sets a new responder before building its window.
        Platform::AdvertisingIdentifier::SetResponder([&](Platform::AdvertisingIdentifier::Callback callback) {
            pending = std::move(callback);
            return true;
        });
        auto& window = Built();
        auto texts = Texts(window);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Requesting..."), 1);
        auto* copy = IdfaCopy(window);
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->Interactable());
        // Calling an empty std::function would throw, so the test stops here if the window made no
        // request.
        ASSERT_TRUE(pending);
        pending(c.answer, true, "");
        // Texts returns copies, so the list has to be collected again to see the answer.
        texts = Texts(window);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), c.shown), 1);
        EXPECT_NE(window.CreateReport().find("IDFA: " + c.reported + "\n"), std::string::npos) << "kept as built: the report says N/A for an id";
        EXPECT_EQ(copy->Interactable(), c.copyable);
        if (c.copyable) {
            // Raises the button's click event directly; the clipboard must then hold the id
            // itself, although the report does not contain it.
            copy->Click().Raise(*copy);
            EXPECT_EQ(ConsoleUtils::Clipboard(), c.answer);
        }
    }
}

}  // namespace
