/*
 * Feeds JSON documents to the remote config manager and checks what the rest of the SDK then sees:
 * game settings, localized messages, the current language and ad placements. ConfigInitialized
 * parses a document and swaps it in, and the message lookups read a table built for one language,
 * which setupLocalization can rebuild for another. The manager, the preferences and the native SDK
 * are shared instances, so tests that loop over cases or switch games set or clear what the next
 * step depends on. Rejected texts are observed through native events and console lines.
 */
#include "sdk/RemoteConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "SdkTestSupport.h"
#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTManager.h"
#include "sdk/Zentrik.h"

using namespace ZentrikSdk;

namespace {

class RemoteConfigTest : public SdkTests::SdkTest {
protected:
    RemoteConfigManager& Manager() { return RemoteConfigManager::Instance(); }

    /// A document whose messages are the given records (JSON objects).
    static std::string Document(const std::string& messages, const std::string& game = "{}") {
        // Both arguments are spliced in as raw JSON, so callers separate several records with
        // commas themselves. Empty messages and the default game give
        // {"game_messages":[],"game_settings":{}}.
        return R"({"game_messages":[)" + messages + R"(],"game_settings":)" + game + "}";
    }
};

TEST_F(RemoteConfigTest, EachDocumentReplacesTheLastAndOnlyLaterOnesRaiseTheCallback) {
    int updates = 0;
    ZTManager::Instance().Config.remoteConfigUpdated = [&] { ++updates; };
    Manager().ConfigInitialized(Document("", R"({"CdnEndpoint":"http://a","ShowInterstitialsAfterLevel":4})"));
    EXPECT_TRUE(Manager().Initialized);
    // The first document sets Initialized without raising the callback; the second one below
    // raises it once.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Zentrik::gameConfig().CdnEndpoint, "http://a");
    EXPECT_EQ(Zentrik::gameConfig().ShowInterstitialsAfterLevel, 4);

    Manager().ConfigInitialized(Document("", R"({"CdnEndpoint":"http://b"})"));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Zentrik::gameConfig().CdnEndpoint, "http://b");
    // The second document omits this member, so it returns to its default of 2. A merge with the
    // first document would leave 4 here.
    EXPECT_EQ(Zentrik::gameConfig().ShowInterstitialsAfterLevel, 2);
}

TEST_F(RemoteConfigTest, TextsThatAreNoDocumentLeaveTheCurrentOne) {
    Manager().ConfigInitialized(Document("", R"({"CdnEndpoint":"http://kept"})"));
    struct Case {
        const char* name;
        std::string text;
        const char* report;
    };
    std::string randomBytes;
    // A fixed sequence, so a failure repeats: it starts 7, 158, 53. As 151 is odd, any 256 steps
    // in a row visit every byte value once, so 600 steps cover quotes, line breaks, zero and the
    // upper half at least twice.
    for (int i = 0; i < 600; ++i) randomBytes += static_cast<char>((i * 151 + 7) % 256);
    // The first character decides the report. The first four texts do not begin with a brace and
    // count as no data, even " {", whose blank is not skipped; the last three do and fail in the
    // parser. "wrong member kind" is well-formed JSON that fails because a string stands where
    // `debug` needs another kind.
    std::vector<Case> cases = {
        {"empty", "", "[RCM.ConfigInitialized] No data: "},
        {"leading blank", " {", "[RCM.ConfigInitialized] No data:  {"},
        {"not an object", "[1,2]", "[RCM.ConfigInitialized] No data: [1,2]"},
        {"random bytes", randomBytes, "[RCM.ConfigInitialized] No data: "},
        {"broken JSON", R"({"game_settings":)", "[RCM.ConfigInitialized] parse failed: "},
        {"wrong member kind", R"({"runtime":{"debug":"yes"}})", "[RCM.ConfigInitialized] parse failed: "},
        {"random bytes in braces", "{" + randomBytes, "[RCM.ConfigInitialized] parse failed: "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the native call record afresh, so the single report expected below belongs to
        // this case alone.
        RestartNative({});
        Platform::ConsoleCapture console;
        Manager().ConfigInitialized(c.text);
        EXPECT_EQ(Zentrik::gameConfig().CdnEndpoint, "http://kept");
        auto reports = Events("zt_engine_exception");
        ASSERT_EQ(reports.size(), 1u);
        // rfind with position 0 is a prefix test. The rest of the report depends on the document
        // or the parser's message, so it is only printed on failure.
        EXPECT_EQ(reports[0].Text(5).rfind(c.report, 0), 0u) << reports[0].Text(5);
        // The console gets one line, whatever bytes the document held (the native side's debug
        // lines aside).
        auto errors = console.Entries();
        std::erase_if(errors, [](const Platform::ConsoleEntry& entry) { return entry.Debug; });
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].Type, Platform::LogType::Error);
        EXPECT_EQ(errors[0].Message.rfind(c.report, 0), 0u) << errors[0].Message;
        // Allows 0x20 to 0x7E only. The random bytes hold line breaks and control characters, so a
        // report that copied them unescaped would fail here.
        EXPECT_TRUE(std::all_of(errors[0].Message.begin(), errors[0].Message.end(),
                                [](unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }))
            << errors[0].Message;
    }
}

TEST_F(RemoteConfigTest, MessagesFollowTheLanguageAndFallBackToEnglish) {
    Manager().ConfigInitialized(Document(R"({"code":"b","text_en":"Hello {1}","text_ru":""},)"
                                         R"({"code":"c","text_en":"Bye","text_ru":"Poka"})"));
    auto& config = Manager().Config;
    struct Case {
        ZentrikLanguage language;
        std::string code;
        std::string text;
        bool isDefault;
    };
    // An empty text counts as absent: "b" has an empty Russian text and falls back to English with
    // isDefault true. Greek has no text for "c" and does the same. An unknown code comes back as
    // its own text with isDefault false, since no English text was used.
    std::vector<Case> cases = {
        {ZentrikLanguage::Russian, "b", "Hello Anna", true},   {ZentrikLanguage::Russian, "c", "Poka", false},
        {ZentrikLanguage::English, "c", "Bye", false},         {ZentrikLanguage::Greek, "c", "Bye", true},
        {ZentrikLanguage::Greek, "missing", "missing", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(ToString(c.language) + " " + c.code);
        // Rebuilds the message table from the document already loaded and also moves ZTManager's
        // CurrentLanguage, which the next line checks.
        config.setupLocalization(c.language);
        EXPECT_EQ(ZTManager::Instance().CurrentLanguage, c.language);
        auto [text, isDefault] = config.getLocalizedMessage(c.code, "Anna");
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(isDefault, c.isDefault);
    }
}

TEST_F(RemoteConfigTest, RecordsSharingACodeAreAlternatives) {
    Manager().ConfigInitialized(Document(R"({"code":"a","text_en":"x"},{"code":"a","text_en":"y"})"));
    // A fixed seed makes the 400 picks the same in each run, so the bounds below cannot fail by
    // chance.
    Tovik::Random::InitState(12345);
    int x = 0, y = 0;
    for (int i = 0; i < 400; ++i) {
        auto [text, isDefault] = Manager().Config.getLocalizedMessage("a");
        EXPECT_FALSE(isDefault);
        (text == "x" ? x : y)++;
    }
    EXPECT_EQ(x + y, 400);
    // An even choice gives about 200 each with a standard deviation of 10, so 150 lies five
    // deviations below. A lookup that favoured the first or last record would miss one of the two
    // bounds.
    EXPECT_GT(x, 150);
    EXPECT_GT(y, 150);
}

TEST_F(RemoteConfigTest, PlaceholdersGoWithEmptyValuesAndStayForAbsentOnes) {
    Manager().ConfigInitialized(Document(R"({"code":"p","text_en":"{1}-{2}-{3}-{1}"})"));
    // Arguments left out count as empty values, not absent ones, so all four placeholders vanish
    // and the three dashes remain.
    EXPECT_EQ(Zentrik::getLocalizedString("p"), "---");
    // {1} is filled in both places, {2} is nullopt and stays as written, and {3} is left out and
    // becomes empty.
    EXPECT_EQ(Zentrik::getLocalizedString("p", "a", std::nullopt), "a-{2}--a");
    EXPECT_EQ(
        Zentrik::getLocalizedTuple("p", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt).first,
        "{1}-{2}-{3}-{1}");
}

TEST_F(RemoteConfigTest, TheLanguageComesFromTheOverrideThenTheDeviceThenTheNativeSdk) {
    struct Case {
        const char* name;
        int preference;  // -1: none
        ZentrikLanguage device;
        std::string nativeCode;
        ZentrikLanguage expected;
    };
    // The stored override is the language's number, 30 for Russian. The native code is consulted
    // only when the device language is Unknown, and a code without a match, here "sw", leaves the
    // result Unknown.
    std::vector<Case> cases = {
        {"override wins", 30, ZentrikLanguage::German, "de", ZentrikLanguage::Russian},
        {"device language", -1, ZentrikLanguage::German, "de", ZentrikLanguage::German},
        {"unknown device, native Hindi", -1, ZentrikLanguage::Unknown, "hi", ZentrikLanguage::Hindi},
        {"unknown device, native other", -1, ZentrikLanguage::Unknown, "sw", ZentrikLanguage::Unknown},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::NativeSdk::NativeSdkSettings settings;
        settings.SystemLanguage = c.nativeCode;
        RestartNative(settings);
        // Preferences outlive a loop turn: without this the 30 stored by the first case would
        // still win in the later ones.
        Platform::PlayerPrefs::DeleteAll();
        if (c.preference >= 0) Platform::PlayerPrefs::SetInt(RemoteConfig::OverrideLanguageKey, c.preference);
        DeviceLanguage::Set(c.device);
        Manager().Config.InitLocalizations();
        EXPECT_EQ(Zentrik::getCurrentLanguage(), c.expected);
    }
}

TEST_F(RemoteConfigTest, OverridingTheLanguageIsStoredAndRebuildsOnceTheSdkIsReady) {
    Manager().ConfigInitialized(Document(R"({"code":"c","text_en":"Bye","text_de":"Tschuess"})"));
    Zentrik::overrideSystemLanguage(ZentrikLanguage::German);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(RemoteConfig::OverrideLanguageKey, -1), 15);
    EXPECT_EQ(Native().Calls("overrideSystemLanguage").at(0).Int(0), 15);
    EXPECT_EQ(Zentrik::getLocalizedString("c"), "Bye");  // not ready: the table stays

    // Moves the SDK into the state in which an override takes effect at once. The same German
    // override that left "Bye" in place above now rebuilds the table.
    ZTManager::Instance().UpdateInitState(7, 1);
    Zentrik::overrideSystemLanguage(ZentrikLanguage::German);
    EXPECT_EQ(Zentrik::getLocalizedString("c"), "Tschuess");
    Zentrik::changeLanguage(ZentrikLanguage::English);
    EXPECT_EQ(Zentrik::getLocalizedString("c"), "Bye");
    EXPECT_EQ(Native().Count("changeLanguage"), 1u);
}

TEST_F(RemoteConfigTest, EmbeddedMessagesServeUntilTheFirstDocument) {
    Manager().InitializeLocalGameMessages("housemover");
    EXPECT_FALSE(Manager().Initialized);
    EXPECT_EQ(Zentrik::getLocalizedString("rate_us_title"), "Enjoying your new home?");
    // Embedded messages fill only the texts: the game settings keep their defaults, and
    // Initialized stays false, so a real document still counts as the first.
    EXPECT_FALSE(Zentrik::gameConfig().CdnEndpoint.has_value());

    // Drops the housemover texts; otherwise the lookup below could still find them. A game without
    // embedded messages is no error: the code itself comes back and no exception event is sent.
    RemoteConfigManager::Instance().ResetForTests();
    Manager().InitializeLocalGameMessages("unknown-game");
    EXPECT_EQ(Zentrik::getLocalizedString("rate_us_title"), "rate_us_title");
    EXPECT_TRUE(Events("zt_engine_exception").empty());
}

TEST_F(RemoteConfigTest, PlacementsGroupsAndMessageRecordsAreFoundByExactName) {
    auto config = RemoteConfig::Parse(
        R"({"ads_places":[{"place":"a","group":"g1"},{"place":"a","group":"g2"}],"ads_groups":[{"group":"g1","show_popup":1}],)"
        R"("game_messages":[{"code":"m","text_en":"first"},{"code":"m","text_en":"second"}]})");
    ASSERT_NE(config.findAdsPlace("a"), nullptr);
    // Two records share the place "a"; the first one wins, as it does for the message code "m"
    // below.
    EXPECT_EQ(config.findAdsPlace("a")->group, "g1");
    EXPECT_EQ(config.findAdsPlace("A"), nullptr);
    EXPECT_EQ(config.findAdsGroup("g1")->show_popup, 1);
    EXPECT_EQ(config.getRemoteLocalizedMessages("m")->text_en, "first");
    EXPECT_EQ(RemoteConfig().findAdsPlace("a"), nullptr);
    EXPECT_FALSE(config.ads_settings.has_value()) << "a document without ads settings has none";
    EXPECT_FALSE(RemoteConfig().ads_settings.has_value());
    // An empty object is enough to make the settings present, with each member at its default,
    // whereas a document without the key has none. `runtime` differs: it is there with defaults
    // even when the document omits it.
    EXPECT_EQ(RemoteConfig::Parse(R"({"ads_settings":{}})").ads_settings->interstitial_timeout, 3);
    EXPECT_EQ(config.runtime.fps_tag_enabled, 1);

    config.UpdateAdsPlaces({{"a", "g3", "", ""}, {"b", "g1", "", ""}});
    // The new list replaces the old one. Updating the first "a" and appending "b" would give three
    // records, since the document had two for "a".
    ASSERT_EQ(config.ads_places->size(), 2u);
    EXPECT_EQ(config.findAdsPlace("a")->group, "g3");
}

}  // namespace
