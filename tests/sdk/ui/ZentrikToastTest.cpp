/*
 * Checks the toast's text limit, its fade timing on game time, restarts and what happens when its
 * view or template is gone. `ZentrikToast` makes one shared view when it is first needed, and each
 * `Show` runs a routine that moves the canvas group's alpha from 0 to 1 and back. The tests step
 * the loop by known times and compare the alpha.
 */
#include "sdk/ui/ZentrikToast.h"

#include <gtest/gtest.h>

#include "SdkUiTest.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"

using namespace ZentrikSdk;

namespace {

class ZentrikToastTest : public SdkTests::SdkUiTest {
protected:
    // Needs a view, so `Show` or `Prepare` has to come first.
    static float Alpha() { return ZentrikToast::View()->uiCanvasGroup->Alpha(); }
    static void Show(const std::string& text = "Saved", float duration = 1.0f) {
        ZentrikToast::Show(text, duration, Platform::Color::red, ToastPosition::BottomCenter);
    }
};

TEST_F(ZentrikToastTest, ATextPastThreeHundredCharactersIsCut) {
    struct Case {
        std::string text, shown;
    };
    // One character of three bytes. 301 of them take 903 bytes and must be cut to 300 characters,
    // or 900 bytes, so the limit counts characters and never splits one.
    const std::string euro = "\xE2\x82\xAC";
    std::string euros;
    for (int i = 0; i < 301; ++i) euros += euro;
    const Case cases[] = {
        {std::string(300, 'a'), std::string(300, 'a')},
        {std::string(301, 'a'), std::string(300, 'a') + "..."},
        {euros, euros.substr(0, 300 * euro.size()) + "..."},
    };
    for (const auto& c : cases) {
        Show(c.text);
        EXPECT_EQ(ZentrikToast::View()->uiText->GetText(), c.shown);
    }
    EXPECT_EQ(ZentrikToast::View()->uiContentVerticalLayoutGroup->ChildAlignment, Platform::TextAnchor::LowerCenter);
    EXPECT_EQ(ZentrikToast::View()->uiImage->GetColor(), Platform::Color::red);
}

// On game time: in over 0.3 s, the toast's own duration, out over 0.3 s.
TEST_F(ZentrikToastTest, ItFadesInStaysAndFadesOut) {
    Show("Saved", 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Advance(150);
    // Half of the 300 ms fade has passed, so the alpha is 150 / 300 = 0.5.
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    Advance(150);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // The frames of a second: one frame's game time is bounded.
    Loop().RunFor(900);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Advance(110);
    // 1010 ms have passed since the fade-in, 10 more than the stay. The alpha is still 1, because
    // the fade-out starts from zero when the wait ends and does not count the surplus.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Advance(150);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    Advance(150);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(ZentrikToast::View()->RoutineCount(), 0u);
}

TEST_F(ZentrikToastTest, AFadeOfNoLengthReachesItsEndAtOnce) {
    // The view must exist before its fade time can be changed, and the change must precede `Show`,
    // which reads it.
    ZentrikToast::Prepare();
    ZentrikToast::View()->fadeDuration = 0;
    Show("Saved", 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Loop().RunFor(990);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Advance(20);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // A length of zero or less gives the end value at once, where dividing 0 by 0 would give no
    // number.
    for (float duration : {0.0f, -1.0f}) EXPECT_FLOAT_EQ(UIZentrikToast::Fade(0, 1, duration, 0), 1.0f);
}

TEST_F(ZentrikToastTest, ASecondToastRestartsFromZero) {
    Show("first");
    Advance(200);
    EXPECT_GT(Alpha(), 0.5f);
    Show("second");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Advance(150);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    // The first toast's routine is stopped; two of them would both write the alpha.
    EXPECT_EQ(ZentrikToast::View()->RoutineCount(), 1u);
    ZentrikToast::Dismiss();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(ZentrikToastTest, ADestroyedViewIsMadeAgainAndNoTemplateMeansNoToasts) {
    Show();
    auto* first = ZentrikToast::View();
    EXPECT_EQ(first->GetGameObject().Name(), "[ZentrikToastUI]");
    Platform::Object::DestroyImmediate(&first->GetGameObject().Root());
    // The destroyed view no longer counts as loaded, which is what lets the next `Show` make
    // another.
    EXPECT_FALSE(ZentrikToast::IsLoaded());
    Show();
    ASSERT_NE(ZentrikToast::View(), nullptr);

    Platform::Object::DestroyImmediate(&ZentrikToast::View()->GetGameObject().Root());
    // Without a template there is nothing to build from, so `Show` returns without a view and
    // without failing.
    ZentrikToast::Toast() = nullptr;
    Show();
    EXPECT_FALSE(ZentrikToast::IsLoaded());
    EXPECT_EQ(ZentrikToast::View(), nullptr);

    // A document that is not shipped: one logged error, still no toast.
    ZentrikToast::Toast() = SdkUiContent::FromContent("sdk/ui/NoSuchToast");
    Platform::ConsoleCapture console;
    Show();
    EXPECT_EQ(console.Count("[ZentrikToast] The toast cannot be made"), 1u);
    EXPECT_FALSE(ZentrikToast::IsLoaded());
}

}  // namespace
