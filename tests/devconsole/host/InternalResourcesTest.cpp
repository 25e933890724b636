// The console's resources: every template it ships resolves to its component, and a template
// that is missing or broken fails its creating operation with the path and field, making nothing.
#include "devconsole/host/InternalResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "devconsole/host/ConsolePage.h"
#include "devconsole/host/EngineLogConsolePage.h"
#include "devconsole/host/FpsMeterOverlay.h"
#include "devconsole/host/ConsoleView.h"
#include "devconsole/host/OverlayButtonTrigger.h"
#include "devconsole/ui/ColumnsLayout.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "devconsole/ui/DropdownView.h"
#include "devconsole/ui/SelectionViews.h"
#include "devconsole/ui/Sliders.h"
#include "devconsole/ui/InputFieldView.h"
#include "devconsole/ui/TextArea.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/assets/AssetErrors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "platform/storage/StorageErrors.h"
#include "platform/ui/UiSceneTypes.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::UI;

// Templates name their component types as text, so both sets of scene types are registered before
// any template is loaded.
class InternalResourcesTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::UiSceneTypes::Register();
        DevConsoleSceneTypes::Register();
    }
    // Without an active scene there are no roots, and the count is 0.
    static std::size_t RootCount() {
        const auto* scene = Platform::SceneManager::GetActiveScene();
        return scene ? scene->GetRootGameObjects().size() : 0;
    }
};

// Wraps one template's check so that it runs later, inside the test's loop. The result is null
// when all is well, otherwise a text saying what is wrong. Only the pointer to the path is
// captured, so the path must outlive the function; string literals do.
template <class T>
std::function<const char*()> Checked(const char* path) {
    return [path] {
        auto& made = InternalResources::CreateFromResource<T>(path);
        // The new object is named after its component type, not its path: EmptyPage and
        // ScrollableEmptyPage must both give the name of ConsolePage.
        if (made.GetGameObject().Name() != Platform::Type::Of<T>().Name()) return "named wrongly";
        // Going through the interface also means that a type which is no IConsoleTemplate fails to
        // compile here.
        return static_cast<const IConsoleTemplate&>(made).MissingReference();
    };
}

TEST_F(InternalResourcesTest, EveryShippedTemplateResolvesToItsComponentWithItsReferences) {
    // The type is spelt out beside each path because nothing in a path tells which component it
    // holds. A new template needs a row here to be checked.
    const std::pair<const char*, std::function<const char*()>> templates[] = {
        {"Controls/ConsoleWindow", Checked<ConsoleWindow>("Controls/ConsoleWindow")},
        {"Controls/ConsoleColumnsLayout", Checked<ConsoleColumnsLayout>("Controls/ConsoleColumnsLayout")},
        {"Controls/ConsoleHorizontalLayout", Checked<ConsoleHorizontalLayout>("Controls/ConsoleHorizontalLayout")},
        {"Controls/ConsoleVerticalLayout", Checked<ConsoleVertictalLayout>("Controls/ConsoleVerticalLayout")},
        {"Controls/ConsoleSpace", Checked<ConsoleSpace>("Controls/ConsoleSpace")},
        {"Controls/ConsoleFlexibleSpace", Checked<ConsoleFlexibleSpace>("Controls/ConsoleFlexibleSpace")},
        {"Controls/SplitterView", Checked<SplitterView>("Controls/SplitterView")},
        {"Controls/ConsoleButton", Checked<ConsoleButton>("Controls/ConsoleButton")},
        {"Controls/ConsoleText", Checked<ConsoleText>("Controls/ConsoleText")},
        {"Controls/ConsoleToggle", Checked<ConsoleToggle>("Controls/ConsoleToggle")},
        {"Controls/TextAreaView", Checked<TextAreaView>("Controls/TextAreaView")},
        {"Controls/InputFieldView", Checked<InputFieldView>("Controls/InputFieldView")},
        {"Pages/EmptyPage", Checked<ConsolePage>("Pages/EmptyPage")},
        {"Pages/ScrollableEmptyPage", Checked<ConsolePage>("Pages/ScrollableEmptyPage")},
        {"Triggers/OverlayButtonTrigger", Checked<OverlayButtonTriggerView>("Triggers/OverlayButtonTrigger")},
        {"Controls/DropdownView", Checked<DropdownView>("Controls/DropdownView")},
        {"Controls/SelectionView", Checked<SelectionView>("Controls/SelectionView")},
        {"Controls/SelectionWindowView", Checked<SelectionWindowView>("Controls/SelectionWindowView")},
        {"Controls/SliderView", Checked<SliderView>("Controls/SliderView")},
        {"Pages/EngineLogPage", Checked<EngineLog::EngineLogConsolePage>("Pages/EngineLogPage")},
        {"FpsMeter/FpsMeterOverlay", Checked<FpsMeterOverlay>("FpsMeter/FpsMeterOverlay")},
    };
    for (const auto& [path, check] : templates) {
        SCOPED_TRACE(path);
        // If check throws, the assignment never happens and this text stays, so the comparison
        // with null fails as well.
        const char* missing = "threw";
        EXPECT_NO_THROW(missing = check());
        EXPECT_EQ(missing, nullptr);
    }
    // The same template is asked for here as ColumnsLayout, where the table asks for
    // ConsoleColumnsLayout.
    EXPECT_NE(InternalResources::Load<ColumnsLayout>("Controls/ConsoleColumnsLayout").GetType().Name(), "");

    auto& resources = InternalResources::Instance();
    EXPECT_EQ(&resources, &InternalResources::Instance());
    // Asserted rather than expected, as the following lines go through the pointer.
    ASSERT_NE(resources._consoleView.Get(), nullptr);
    ASSERT_NE(resources._consoleView.Get()->GetComponent<ConsoleView>(), nullptr);
    EXPECT_EQ(resources._consoleView.Get()->GetComponent<ConsoleView>()->MissingReference(), nullptr);
    ASSERT_NE(resources._dashboardToolbarToggle.Get(), nullptr);
    EXPECT_EQ(resources._dashboardToolbarToggle.Get()->GetComponent<ToolbarToggleButton>()->MissingReference(), nullptr);
    for (const auto* icon : {&resources._infoIcon, &resources._warningIcon, &resources._errorIcon}) EXPECT_NE(*icon, nullptr);
}

TEST_F(InternalResourcesTest, ABrokenTemplateFailsNamingItsPathAndFieldAndMakesNothing) {
    // The text component gets its _rectTransform and _layoutElement, but its _text is left out.
    // The one template serves both cases, since it also has no ConsoleButton. It is registered
    // under the full path, while the creating call takes the path without "Vornis.DevConsole/".
    Platform::Resources::RegisterText("Vornis.DevConsole/Controls/Broken", R"({"Name": "Broken", "Components": [
        {"Type": "RectTransform"}, {"Type": "LayoutElement"},
        {"Type": "ConsoleText", "_rectTransform": "Broken", "_layoutElement": "Broken"}]})");
    Platform::GameObject::Create("Holder");  // the active scene, as the console's view is made in one
    // Counted after Holder is made, so that object does not look like something a failed creation
    // left behind.
    const std::size_t before = RootCount();
    struct Case {
        const char* name;
        std::function<void()> create;
        std::string message;
    };
    const Case cases[] = {
        {"a reference left unset", [] { InternalResources::CreateFromResource<ConsoleText>("Controls/Broken"); },
         "field 'ConsoleText._text'"},
        {"no such component", [] { InternalResources::CreateFromResource<ConsoleButton>("Controls/Broken"); },
         "it has no component 'ConsoleButton'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.create();
            // Reached only if nothing was thrown. The failure is recorded without leaving the
            // loop, so the other case still runs.
            ADD_FAILURE() << "made";
        } catch (const Platform::Assets::AssetFormatException& error) {
            // The message must give the full path with its prefix, although the caller passed the
            // short one.
            EXPECT_NE(error.Message().find("'Vornis.DevConsole/Controls/Broken'"), std::string::npos) << error.Message();
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
        }
    }
    // A path with no template at all is a different error from a template with faults, and callers
    // can tell the two apart by type.
    EXPECT_THROW(InternalResources::CreateFromResource<ConsoleText>("Controls/Nothing"), Platform::FileNotFoundException);
    // Three creations have failed by now, and none may leave a root object in the scene, not even
    // a half-made one.
    EXPECT_EQ(RootCount(), before);
}

}  // namespace
