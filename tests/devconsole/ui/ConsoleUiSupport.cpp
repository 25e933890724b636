/*
 * Prepares each widget test by registering the platform's and the console's scene types, and reads
 * edges from rectangles placed by their pivot.
 */
#include "devconsole/ui/ConsoleUiSupport.h"

#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "platform/ui/UiSceneTypes.h"

namespace ConsoleUiTests {

void ConsoleUiTest::SetUp() {
    // The frame loop is set up first; the registrations follow on top of it.
    FrameLoopTest::SetUp();
    Platform::UiSceneTypes::Register();
    Vornis::DevConsole::UI::DevConsoleSceneTypes::Register();
}

TestPage::TestPage() : _layout(&Vornis::DevConsole::UI::ConsoleVertictalLayout::Create()) {}

float LeftOf(const Platform::RectTransform& rect) { return rect.AnchoredPosition().x - rect.SizeDelta().x * rect.Pivot().x; }

// y grows upwards, so the sum is the top edge's height and the minus turns it into a distance
// downwards.
float TopOf(const Platform::RectTransform& rect) { return -(rect.AnchoredPosition().y + rect.SizeDelta().y * (1 - rect.Pivot().y)); }

float WidthOf(const Platform::RectTransform& rect) { return rect.SizeDelta().x; }

}  // namespace ConsoleUiTests
