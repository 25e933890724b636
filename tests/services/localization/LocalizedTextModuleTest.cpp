/*
 * Checks how a label module finds a text, applies case rule, formatter, font override and reading
 * direction, and writes the result into the text component next to it. A changed setting or
 * culture marks the module dirty and the next frame rebuilds the view once; UpdateView, or true as
 * a setter's last argument, does it at once. Tests therefore run the service, add labels and run a
 * frame before reading the component, unless the order itself is under test. Plain and rich labels
 * share these steps but differ in how they show letter case and an empty key.
 */
#include "services/localization/LocalizedTextModule.h"

#include <gtest/gtest.h>

#include <limits>

#include "LocalizationTestSupport.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/scene/GameObject.h"
#include "services/localization/LocalizedRichTextUIModule.h"
#include "services/localization/TextUtils.h"

using namespace Wendax::Localization;
using namespace LocalizationTests;

namespace {

// "مرحبا": Arabic letters only.
const std::string ArabicHello = "\u0645\u0631\u062D\u0628\u0627";

}  // namespace

// The members are initialised before SetUp runs, and the configuration refers to the same
// provider, so texts added in SetUp reach the service. Tests may still change the configuration
// until they call RunService.
class LocalizedTextModuleTest : public LocalizationTest {
protected:
    std::shared_ptr<Font> _regular = std::make_shared<Font>("Regular");
    std::shared_ptr<Font> _arabicFont = std::make_shared<Font>("Arabic");
    std::shared_ptr<InMemoryLocalizationProvider> _provider = MakeProvider();
    std::shared_ptr<LocalizationServiceConfig> _config = MakeConfig(_provider);

    void SetUp() override {
        LocalizationTest::SetUp();
        // The returned table is the live one, so the insert extends the en-US texts of
        // MakeProvider and keeps "hello" and the others.
        _provider->GetLocalizedStrings("en-US").insert({{"title", "Hello world"}, {"empty", ""}, {"lower", "hello there"}});
        _provider->SetLocalizedStrings("ar", {{"title", ArabicHello}});
        _config->LanguageSettings()->Add(std::make_shared<LanguageSettings>(
            "ar", std::vector<FontOverride>{FontOverride(_regular, _arabicFont, 1.25f)}));
    }

    // Kept out of SetUp so that a test can first change the configuration, or add labels while the
    // service is not ready.
    void RunService() { Service().Run(nullptr, _config); }

    /// A UIText in the regular font, size 14, upper left, showing "Placeholder", with a module.
    LocalizedTextModule& AddLabel(const char* key = "", int fontSize = 14,
                                  TextAnchor alignment = TextAnchor::UpperLeft) {
        auto& object = Platform::GameObject::Create("Label");
        auto& text = object.AddComponent<UIText>();
        text.SetFont(_regular);
        text.SetFontSize(fontSize);
        text.SetAlignment(alignment);
        // The text must be set before the module is added: the module takes the component's text
        // as its inactive text when it binds.
        text.SetText("Placeholder");
        auto& module = object.AddComponent<LocalizedTextModule>();
        module.SetKey(key);
        return module;
    }

    LocalizedRichTextUIModule& AddRichLabel(const char* key) {
        auto& object = Platform::GameObject::Create("RichLabel");
        // Same order as for the plain label, so that "Placeholder" becomes the inactive text of
        // the rich module.
        object.AddComponent<RichTextUI>().SetText("Placeholder");
        auto& module = object.AddComponent<LocalizedRichTextUIModule>();
        module.SetKey(key);
        return module;
    }
};

TEST_F(LocalizedTextModuleTest, FontSizeAndAlignmentFollowTheLanguageAndComeBack) {
    RunService();
    auto& module = AddLabel("title");
    RunFrames(1);
    UIText& text = *module.MainComponent();
    EXPECT_EQ(text.GetText(), "Hello world");

    ASSERT_TRUE(Service().SetCurrentCulture("ar"));
    RunFrames(1);
    EXPECT_EQ(text.GetFont(), _arabicFont);
    EXPECT_EQ(text.FontSize(), 18);  // 14 x 1.25 = 17.5, halves to even
    EXPECT_EQ(text.Alignment(), TextAnchor::UpperRight);
    // In reading order: the text component lays it out right to left itself.
    EXPECT_EQ(text.GetText(), ArabicHello);
    EXPECT_TRUE(text.RightToLeft());

    // The way back must give the base values exactly. If the size were scaled from the shown 18
    // instead of the base 14, it would drift with each switch.
    ASSERT_TRUE(Service().SetCurrentCulture("en-US"));
    RunFrames(1);
    EXPECT_EQ(text.GetFont(), _regular);
    EXPECT_EQ(text.FontSize(), 14);
    EXPECT_EQ(text.Alignment(), TextAnchor::UpperLeft);
    EXPECT_EQ(text.GetText(), "Hello world");
    EXPECT_FALSE(text.RightToLeft());
}

TEST_F(LocalizedTextModuleTest, OverridesCanBeSwitchedOffOneByOne) {
    _config->SetCurrentCultureName("ar");
    RunService();
    // The base size is 10, and 10 x 1.25 = 12.5 goes to the even 12, so rounding up to 13 would
    // fail. The "no font" row still expects 12: the size multiplier applies even when the font
    // itself is left alone.
    const struct {
        const char* name;
        bool font, size, alignment;
        int fontSize;
        bool arabicFont;
        int expectedSize;
        TextAnchor expectedAlignment;
    } cases[] = {
        {"all", true, true, true, 10, true, 12, TextAnchor::MiddleRight},
        {"no font", false, true, true, 10, false, 12, TextAnchor::MiddleRight},
        {"no size", true, false, true, 10, true, 10, TextAnchor::MiddleRight},
        {"no alignment", true, true, false, 10, true, 12, TextAnchor::MiddleLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& module = AddLabel("title", c.fontSize, TextAnchor::MiddleLeft);
        module.SetAllowFontOverriding(c.font);
        module.SetAllowFontSizeOverriding(c.size);
        module.SetAllowTextAlignmentOverriding(c.alignment);
        module.UpdateView(false);
        const UIText& text = *module.MainComponent();
        EXPECT_EQ(text.GetFont(), c.arabicFont ? _arabicFont : _regular);
        EXPECT_EQ(text.FontSize(), c.expectedSize);
        EXPECT_EQ(text.Alignment(), c.expectedAlignment);
    }
}

TEST_F(LocalizedTextModuleTest, RightToLeftAlignmentSwapsLeftAndRight) {
    // Left and right trade places while the row and the centre stay, so applying the function
    // twice gives the base alignment again.
    const std::pair<TextAnchor, TextAnchor> cases[] = {
        {TextAnchor::UpperLeft, TextAnchor::UpperRight},     {TextAnchor::UpperCenter, TextAnchor::UpperCenter},
        {TextAnchor::UpperRight, TextAnchor::UpperLeft},     {TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
        {TextAnchor::MiddleCenter, TextAnchor::MiddleCenter}, {TextAnchor::MiddleRight, TextAnchor::MiddleLeft},
        {TextAnchor::LowerLeft, TextAnchor::LowerRight},     {TextAnchor::LowerCenter, TextAnchor::LowerCenter},
        {TextAnchor::LowerRight, TextAnchor::LowerLeft},
    };
    for (const auto& [base, shown] : cases) {
        SCOPED_TRACE(static_cast<int>(base));
        EXPECT_EQ(LocalizedTextModule::OverrideRltTextAlignment(base), shown);
    }
}

TEST_F(LocalizedTextModuleTest, ScaledFontSizesRoundHalvesToEven) {
    // Exact halves go to the even neighbour: 17.5 gives 18, 12.5 gives 12, 16.5 gives 16 and 19.5
    // gives 20. A product beyond the int range is held at the largest int, and a NaN multiplier
    // leaves the base size as it is.
    const struct {
        int base;
        float multiplier;
        int expected;
    } cases[] = {
        {14, 1.25f, 18}, {10, 1.25f, 12}, {11, 1.5f, 16}, {13, 1.5f, 20}, {14, 1.0f, 14},
        {20, 0.9f, 18},  {0, 2.0f, 0},    {10, 1e30f, std::numeric_limits<int>::max()},
        {10, std::numeric_limits<float>::quiet_NaN(), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " x " + std::to_string(c.multiplier));
        EXPECT_EQ(LocalizedTextModule::ScaleFontSize(c.base, c.multiplier), c.expected);
    }
}

TEST_F(LocalizedTextModuleTest, AnEmptyKeyShowsNoText) {
    RunService();
    auto& plain = AddLabel("");
    auto& rich = AddRichLabel("");
    RunFrames(1);
    // Set after the first rebuild, so the Normal style expected below shows that rebuilding with
    // an empty key resets the style as well.
    rich.MainComponent()->SetFontStyle(FontStyles::Bold);
    rich.UpdateView(true);
    EXPECT_EQ(plain.MainComponent()->GetText(), "");
    // The two labels differ here: the plain one holds an empty string, the rich one no text at
    // all.
    EXPECT_EQ(rich.MainComponent()->GetText(), std::nullopt);
    EXPECT_EQ(rich.MainComponent()->FontStyle(), FontStyles::Normal);
    EXPECT_FALSE(plain.IsDirty());
    EXPECT_FALSE(rich.IsDirty());
}

TEST_F(LocalizedTextModuleTest, FirstUpperOfAnEmptyTextShowsItEmpty) {
    RunService();
    // Capture starts before the labels exist, so an error logged while adding or rebuilding them
    // is seen too. TextUtils::ToFirstUpper throws on an empty input, which makes an empty
    // translation the critical case.
    Platform::ConsoleCapture console;
    auto& plain = AddLabel("empty");
    plain.SetStringCaseOverriding(StringCaseOverriding::ToFirstUpper);
    auto& rich = AddRichLabel("empty");
    rich.SetStringCaseOverriding(StringCaseOverriding::ToFirstUpper);
    rich.MainComponent()->SetFontStyle(FontStyles::Italic);
    RunFrames(2);
    EXPECT_EQ(plain.MainComponent()->GetText(), "");
    // A known key with an empty value gives an empty string, unlike the missing value that an
    // empty key gives.
    EXPECT_EQ(rich.MainComponent()->GetText(), std::optional<std::string>(""));
    EXPECT_EQ(rich.MainComponent()->FontStyle(), FontStyles::Normal);
    EXPECT_FALSE(plain.IsDirty());
    EXPECT_FALSE(rich.IsDirty());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(console.Entries().empty()) << console.Messages().front();
}

TEST_F(LocalizedTextModuleTest, CaseRulesConvertInTheCultureOfTheText) {
    RunService();
    const struct {
        StringCaseOverriding rule;
        const char* text;
        const char* culture;
        const char* expected;
    } cases[] = {
        {StringCaseOverriding::Disabled, "hello World", "en-US", "hello World"},
        {StringCaseOverriding::ToUpper, "istanbul", "tr-TR", "\u0130STANBUL"},
        {StringCaseOverriding::ToUpper, "istanbul", "en-US", "ISTANBUL"},
        {StringCaseOverriding::ToLower, "HELLO", "en-US", "hello"},
        {StringCaseOverriding::ToTitle, "hello world", "en-US", "Hello World"},
        {StringCaseOverriding::ToFirstUpper, "hELLO wORLD", "en-US", "Hello world"},
    };
    auto& module = AddLabel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        module.SetStringCaseOverriding(c.rule);
        module.SetCustomText(c.text, &Culture(c.culture), true);
        EXPECT_EQ(module.MainComponent()->GetText(), c.expected);
    }
}

TEST_F(LocalizedTextModuleTest, RichTextCaseRulesPickStylesInsteadOfConverting) {
    RunService();
    // Lower and upper case leave the string alone and are shown by a font style. The title and
    // first-upper rules have no such style here, so the string itself is converted and the style
    // is Normal.
    const struct {
        StringCaseOverriding rule;
        const char* expectedText;
        FontStyles expectedStyle;
    } cases[] = {
        {StringCaseOverriding::ToLower, "hello there", FontStyles::LowerCase},
        {StringCaseOverriding::ToUpper, "hello there", FontStyles::UpperCase},
        {StringCaseOverriding::ToTitle, "Hello There", FontStyles::Normal},
        {StringCaseOverriding::ToFirstUpper, "Hello there", FontStyles::Normal},
        {StringCaseOverriding::Disabled, "hello there", FontStyles::Normal},
    };
    auto& module = AddRichLabel("lower");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedText);
        // Each case starts with other styles set. The exact comparison below shows that a rebuild
        // replaces the style and does not add to it, even with the rule disabled.
        module.MainComponent()->SetFontStyle(FontStyles::Bold | FontStyles::Italic);
        module.SetStringCaseOverriding(c.rule);
        module.UpdateView(true);
        EXPECT_EQ(module.MainComponent()->GetText(), std::optional<std::string>(c.expectedText));
        EXPECT_EQ(module.MainComponent()->FontStyle(), c.expectedStyle);
    }
}

TEST_F(LocalizedTextModuleTest, ChangesOfOneFrameCostOneRebuild) {
    RunService();
    auto& module = AddLabel("hello");
    int calls = 0;
    std::string formattedCulture;
    // Runs once per rebuild, so its counter is the number of rebuilds.
    module.SetFormatter([&](const Platform::CultureInfo& culture, const std::string& text) {
        ++calls;
        formattedCulture = culture.Name();
        return "[" + text + "]";
    });
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(module.MainComponent()->GetText(), "[Hello]");

    // Culture, key and case rule all change before the next frame, yet the counter goes from 1 to
    // 2 only: the changes are gathered in the dirty mark.
    Service().SetCurrentCulture("de-DE");
    module.SetKey("only_de");
    module.SetStringCaseOverriding(StringCaseOverriding::ToUpper);
    RunFrames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(formattedCulture, "de-DE");
    EXPECT_EQ(module.MainComponent()->GetText(), "[NUR DEUTSCH]");
    // Frames without a change must not rebuild.
    RunFrames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(LocalizedTextModuleTest, AFallbackTextIsFormattedInItsOwnCulture) {
    RunService();
    auto& module = AddLabel("price");
    // "price" exists in de-DE only. The formatter receives the culture in which the text was
    // found, not the current en-US, so 1234.5 gets a decimal comma.
    module.SetFormatter([](const Platform::CultureInfo& culture, const std::string& text) {
        return Platform::Format(culture, text, 1234.5);
    });
    RunFrames(1);
    EXPECT_EQ(module.MainComponent()->GetText(), "1234,5");
}

TEST_F(LocalizedTextModuleTest, SettersMarkTheViewDirtyOnlyOnAChange) {
    RunService();
    auto& module = AddLabel("hello");
    RunFrames(1);
    ASSERT_FALSE(module.IsDirty());
    // This and the next setters pass the value already held, so the module must stay clean.
    module.SetKey("hello");
    module.SetStringCaseOverriding(StringCaseOverriding::Disabled);
    module.SetAlignment(TextAnchor::UpperLeft);
    module.SetAllowFontOverriding(true);
    module.SetInactiveServiceText("shown while disabled");  // the service is enabled
    EXPECT_FALSE(module.IsDirty());

    // The unary plus turns the lambda into a plain function pointer, a value that can be compared.
    // Passing it a second time is therefore recognised as no change.
    const auto formatter = +[](const Platform::CultureInfo&, const std::string& text) { return text + "!"; };
    module.SetFormatter(formatter);
    EXPECT_TRUE(module.IsDirty());
    RunFrames(1);
    module.SetFormatter(formatter);
    EXPECT_FALSE(module.IsDirty());

    // With true the rebuild happens inside the call, so the mark is clear again without a frame.
    // The formatter set earlier still applies and adds the "!".
    module.SetKey("title", true);
    EXPECT_FALSE(module.IsDirty());
    EXPECT_EQ(module.MainComponent()->GetText(), "Hello world!");
}

TEST_F(LocalizedTextModuleTest, CustomTextsShowInsteadOfTheKey) {
    RunService();
    auto& module = AddLabel("hello");
    module.SetCustomText("Custom", true);
    EXPECT_TRUE(module.HasCustomText());
    EXPECT_EQ(module.Text(), "Custom");
    EXPECT_EQ(module.MainComponent()->GetText(), "Custom");

    // Removing it does not rebuild: the old text stays until something else does.
    module.SetText("");
    EXPECT_FALSE(module.HasCustomText());
    RunFrames(1);
    EXPECT_EQ(module.MainComponent()->GetText(), "Custom");
    EXPECT_EQ(module.Text(), "Custom");  // the component's text while the service is enabled
    // Forces the rebuild that removing the custom text did not ask for; the key takes over again.
    module.UpdateView(true);
    EXPECT_EQ(module.MainComponent()->GetText(), "Hello");

    // An entity brings its culture: a right-to-left one runs right to left.
    module.SetCustomText(LocalizedStringEntity{&Culture("ar"), nullptr, ArabicHello}, true);
    EXPECT_EQ(module.MainComponent()->GetText(), ArabicHello);
    EXPECT_TRUE(module.MainComponent()->RightToLeft());
    EXPECT_EQ(module.MainComponent()->GetFont(), _arabicFont);  // settings of "ar" while enabled
    // Without the rebuild argument a new custom text waits for the next frame, unlike the removal
    // above, which does not cause a rebuild.
    module.SetText("Plain");
    RunFrames(1);
    EXPECT_EQ(module.MainComponent()->GetText(), "Plain");
}

TEST_F(LocalizedTextModuleTest, NonBreakingSpacesReplaceEverySpace) {
    RunService();
    auto& module = AddLabel("title");
    module.SetNonBreakingSpaces(true);
    RunFrames(1);
    EXPECT_EQ(module.MainComponent()->GetText(), "Hello\u00A0world");
}

TEST_F(LocalizedTextModuleTest, BeforeTheServiceRunsTheInactiveTextIsShown) {
    Platform::ConsoleCapture console;
    auto& module = AddLabel("title");
    auto& rich = AddRichLabel("title");
    // One message per module, logged when it is added while the service is not ready.
    EXPECT_EQ(console.Count("LocalizationService is not ready."), 2u);
    EXPECT_EQ(module.InactiveServiceText(), "Placeholder");
    EXPECT_EQ(rich.InactiveServiceText(), "Placeholder");
    // A text written to the component after binding does not become the inactive text; the next
    // frame puts the one taken at binding back.
    module.MainComponent()->SetText("Scribbled");
    RunFrames(1);
    EXPECT_EQ(module.MainComponent()->GetText(), "Placeholder");
    EXPECT_EQ(module.Text(), "Placeholder");
    // Before the service runs this text is the one on show, so changing it marks the view dirty.
    // With the service enabled the same setter leaves the module clean.
    module.SetInactiveServiceText("Loading");
    EXPECT_TRUE(module.IsDirty());
    RunFrames(1);
    EXPECT_EQ(module.MainComponent()->GetText(), "Loading");

    // No frame follows: both labels are rebuilt within Run as the service becomes ready.
    RunService();
    EXPECT_EQ(module.MainComponent()->GetText(), "Hello world");
    EXPECT_EQ(rich.MainComponent()->GetText(), std::optional<std::string>("Hello world"));
}

TEST_F(LocalizedTextModuleTest, ADisabledModuleWaitsUntilItIsEnabledAgain) {
    RunService();
    auto& module = AddLabel("hello");
    RunFrames(1);
    module.SetEnabled(false);
    // Even the argument for an immediate rebuild does not touch the component while the module is
    // disabled. The new key is kept and shown as soon as the module is enabled, again without a
    // frame.
    module.SetKey("title", true);
    RunFrames(1);
    EXPECT_EQ(module.MainComponent()->GetText(), "Hello");
    module.SetEnabled(true);
    EXPECT_EQ(module.MainComponent()->GetText(), "Hello world");
}

TEST_F(LocalizedTextModuleTest, AnUnresolvedKeyFailsTheRebuild) {
    _config->SetAllowKeyReturn(false);
    RunService();
    auto& module = AddLabel("hello");
    // Fallback is on, but the key is in neither table and key return is off. The lookup error
    // passes through the setter to the caller, and the module stays dirty because its view was not
    // brought up to date.
    EXPECT_THROW(module.SetKey("missing", true), Platform::KeyNotFoundException);
    EXPECT_TRUE(module.IsDirty());
}

TEST_F(LocalizedTextModuleTest, WithoutATextComponentTheBindingErrorIsLoggedAtEachEnabling) {
    RunService();
    Platform::ConsoleCapture console;
    auto& object = Platform::GameObject::Create("Bare");
    // Adding the module already tries to bind. The key change and the frame below do not repeat
    // the message, so the count stays at 1 until the module is enabled again.
    auto& module = object.AddComponent<LocalizedTextModule>();
    module.SetKey("hello");
    RunFrames(1);
    const char* error =
        "Wendax.Localization.LocalizedTextModule requires a component of type 'Wendax.Localization.UIText' to bind to.";
    EXPECT_EQ(console.Count(error), 1u);
    module.SetEnabled(false);
    module.SetEnabled(true);
    EXPECT_EQ(console.Count(error), 2u);

    auto& text = object.AddComponent<UIText>();
    text.SetText("Before");
    // Adding the component is not relied on to bind it; switching the module off and on repeats
    // the attempt. This time it succeeds, takes "Before" as the inactive text and shows the key at
    // once.
    module.SetEnabled(false);
    module.SetEnabled(true);
    EXPECT_EQ(console.Count(error), 2u);
    EXPECT_EQ(module.MainComponent(), &text);
    EXPECT_EQ(text.GetText(), "Hello");
    EXPECT_EQ(module.InactiveServiceText(), "Before");
}

TEST_F(LocalizedTextModuleTest, ADestroyedModuleNoLongerFollowsTheCulture) {
    RunService();
    auto& module = AddLabel("hello");
    UIText* text = module.MainComponent();
    RunFrames(1);
    // Destroys the module alone. The game object and its text component remain, so the pointer
    // taken above stays usable.
    Platform::Object::Destroy(&module);
    RunFrames(1);
    // "hello" has a German text, so a module still listening would turn the label into "Hallo".
    EXPECT_TRUE(Service().SetCurrentCulture("de-DE"));
    RunFrames(1);
    EXPECT_EQ(text->GetText(), "Hello");
}

TEST(TextUtils, FirstUpperUsesTheCurrentCultureAndRejectsEmptyTexts) {
    // The first letter need not be one byte or stay one letter: the accented e takes two bytes in
    // UTF-8, and the sharp s becomes "SS". The rest is lowered, as "hELLO" shows.
    const struct {
        const char* culture;
        const char* input;
        const char* expected;
    } cases[] = {
        {"en-US", "hELLO", "Hello"},
        {"en-US", "x", "X"},
        {"tr-TR", "istanbul", "\u0130stanbul"},
        {"de-DE", "\u00DF", "SS"},
        {"en-US", "\u00E9COLE", "\u00C9cole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // The helper takes no culture argument and reads the current one, so the process default
        // is set for each case. This test has no fixture to do it.
        Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::GetCulture(c.culture));
        EXPECT_EQ(TextUtils::ToFirstUpper(c.input), c.expected);
    }
    // Drops the default set by the loop, so the last case's culture does not carry over into other
    // tests.
    Platform::CultureCatalog::SetDefaultCulture(nullptr);
    try {
        TextUtils::ToFirstUpper("");
        ADD_FAILURE() << "no error";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Input can't be null or empty.");
    }
}
