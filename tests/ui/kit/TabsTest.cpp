// Tabs: the first selection, switching pages, locked tabs, unequal counts and typed reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/kit/Tabs.h"

namespace {

using Platform::GameObject;
using namespace Wendax::UI;

// Adds nothing to TabButton; it exists as a second type, so that a typed read has one tab to tell
// apart from the others.
class SpecialTab : public TabButton {};

class TabsTest : public KitTests::KitTest {
protected:
    /// `count` tabs (the last a SpecialTab) and `pages` pages, the control woken once wired.
    TabsControl& Make(int count, int pages) {
        auto& root = GameObject::Create("Tabs");
        // The root stays off while tabs, pages and subscriptions are put in place. Switching it on
        // at the end lets the control wake with its lists filled and the trace already listening.
        root.SetActive(false);
        auto& control = root.AddComponent<TabsControl>();
        std::vector<TabButton*> tabs;
        std::vector<TabPage*> pageList;
        for (int i = 0; i < count; ++i) {
            auto& object = root.CreateChild("Tab" + std::to_string(i));
            // With count 3, tabs 0 and 1 are plain TabButtons and tab 2 is the SpecialTab. Both
            // branches convert to the TabButton pointer that the list holds.
            tabs.push_back(i + 1 == count ? &object.AddComponent<SpecialTab>() : &object.AddComponent<TabButton>());
            _subscriptions.push_back(tabs.back()->Deselected().Subscribe([this, i](TabButton&) {
                _trace.push_back("off " + std::to_string(i));
            }));
            _subscriptions.push_back(tabs.back()->Selected().Subscribe([this, i](TabButton&) {
                _trace.push_back("on " + std::to_string(i));
            }));
        }
        for (int i = 0; i < pages; ++i) {
            auto& page = root.CreateChild("Page" + std::to_string(i));
            pageList.push_back(&page.AddComponent<TabPage>());
        }
        control.SetTabs(tabs, pageList);
        _subscriptions.push_back(control.SelectionChanged().Subscribe([this](int i) { _trace.push_back("changed " + std::to_string(i)); }));
        root.SetActive(true);
        return control;
    }
    void Click(TabButton& tab) {
        auto pointer = Pointer();
        tab.OnPointerClick(pointer);
    }

    std::vector<std::string> _trace;
    // Declared after _trace, so it is destroyed first; the handlers it holds write into _trace.
    std::vector<Platform::Subscription> _subscriptions;
};

TEST_F(TabsTest, TheFirstSelectionDeselectsEveryTabThenSelectsOne) {
    auto& tabs = Make(3, 3);
    EXPECT_EQ(tabs.GetButton(2)->Idx, 2);
    EXPECT_EQ(tabs.GetPage(1)->Idx, 1);
    // Page 2 is switched on by hand, to see whether a first selection of page 1 touches it.
    tabs.GetPage(2)->GetGameObject().SetActive(true);
    Click(*tabs.GetButton(1));
    EXPECT_EQ(_trace, (std::vector<std::string>{"on 1", "off 0", "off 1", "off 2", "on 1", "changed 1"}))
        << "the click's own selection first, then every tab off and the new one on";
    EXPECT_EQ(tabs.SelectedIdx(), 1);
    EXPECT_TRUE(tabs.GetPage(1)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tabs.GetPage(2)->GetGameObject().ActiveSelf()) << "other pages keep their scene state";

    _trace.clear();
    Click(*tabs.GetButton(2));
    // Index 1 is now known as the old selection, so one tab is deselected instead of three and "on
    // 2" appears once.
    EXPECT_EQ(_trace, (std::vector<std::string>{"on 2", "off 1", "changed 2"}));
    EXPECT_FALSE(tabs.GetPage(1)->GetGameObject().ActiveSelf());
    _trace.clear();
    tabs.SetSelectedIdx(2);
    EXPECT_TRUE(_trace.empty()) << "the current index raises nothing";
}

TEST_F(TabsTest, LockedTabsIgnoreClicks) {
    auto& tabs = Make(2, 2);
    tabs.GetButton(0)->IsLocked = true;
    Click(*tabs.GetButton(0));
    EXPECT_TRUE(_trace.empty());
    EXPECT_EQ(tabs.SelectedIdx(), -1);
    EXPECT_EQ(_audio->sfx.size(), 1u) << "the click still sounds";
}

TEST_F(TabsTest, UnequalCountsDisableTheControl) {
    // The capture must be open before Make, because the mismatch is reported while the control is
    // being built and woken.
    Platform::ConsoleCapture capture;
    auto& tabs = Make(3, 2);
    EXPECT_EQ(capture.Count("<b>TabsControl (Tabs)</b>: Tabs and Pages don't match!"), 1u);
    EXPECT_FALSE(tabs.Enabled());
    Click(*tabs.GetButton(0));
    EXPECT_EQ(_trace, std::vector<std::string>{"on 0"}) << "the tab clicks, nothing changes pages";
    EXPECT_EQ(tabs.SelectedIdx(), -1);
}

TEST_F(TabsTest, TypedReadsKeepOnlyThatType) {
    auto& tabs = Make(3, 3);
    EXPECT_EQ(tabs.GetButtonsAs<SpecialTab>().size(), 1u);
    EXPECT_EQ(tabs.GetButtonsAs<TabButton>().size(), 3u);
    // No page is of this type, so the filter has to drop each TabPage; a base class object does
    // not count as a match.
    struct OtherPage : TabPage {};
    EXPECT_TRUE(tabs.GetPagesAs<OtherPage>().empty());
}

}  // namespace
