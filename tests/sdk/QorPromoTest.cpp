/*
 * Runs the cross-promotion against a real local HTTP server: the configuration request, the
 * download and clean-up of creatives, and the show and click of a promo. Init asks the server for
 * the promo lines, compares them with the files cached in the test's folder, downloads what is
 * missing and sends an event for each outcome. Tests prepare the server's fixture or a fault
 * first, then call RunInit, and judge by the server's journal, the files on disk, the native
 * events and the console.
 */
#include "sdk/QorPromo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "SdkTestSupport.h"
#include "app/storage/SaveWorker.h"
#include "platform/core/Console.h"
#include "platform/device/SystemInfo.h"
#include "platform/device/UrlLauncher.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "sdk/ZentrikAppSettings.h"
#include "sdk/ZentrikDebug.h"
#include "server/LocalServer.h"

using namespace ZentrikSdk;

namespace {

// The literal is split because the "f" after \x18 is a hexadecimal digit and would be read into
// the escape. It begins with zero bytes, so users must pass its length: 4 + 19 = 23.
constexpr const char* Creative = "\x00\x00\x00\x18" "ftypisom tiny video";

/// The cross-promotion against the local server's promo routes, with the server's fixture and
/// creatives in a folder of the test's.
class QorPromoTest : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        std::filesystem::create_directories(_serverDir / "promo" / "creatives");
        WriteServerFile("promo/creatives/tiny.mp4", std::string(Creative, 23));
        WriteServerFile("promo/creatives/other.mp4", "other creative");
        WriteServerFile("promo/promo.json", Fixture({Line("7301", "tiny.mp4")}));
        _server.Start();
        ZentrikAppSettings settings = ZentrikAppSettings::Current();
        // The port is picked by the system, so the address is only known once the server has
        // started.
        settings.PromoEndpoint = _server.BaseUrl();
        ZentrikAppSettings::Set(settings);
    }
    void TearDown() override {
        // The reverse order of SetUp: the server stops while the base fixture is still up.
        _server.Stop();
        SdkTest::TearDown();
    }

    // The id goes into the JSON text unchanged, so a caller has to pass it already escaped: a\\b
    // here reaches the SDK as a\b.
    static std::string Line(const std::string& id, const std::string& creative, const std::string& type = "video") {
        return R"({"external_id":")" + id + R"(","app_title":"Title )" + id + R"(","creative_type":")" + type +
               R"(","creative_url":"/promo/v1/creative/)" + creative + R"(","impression_url":"/promo/v1/impression?line=)" +
               id + R"(","click_url":"/promo/v1/click?line=)" + id + R"(","app_store_id":"com.example.app)" + id + R"("})";
    }
    static std::string Fixture(const std::vector<std::string>& lines) {
        std::string text = R"({"lines":[)";
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "," : "") + lines[i];
        return text + "]}";
    }
    void WriteServerFile(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the next step reads them.
        std::ofstream(_serverDir / name, std::ios::binary) << bytes;
    }
    std::string Cached(const std::string& name) { return (_folder / name).string(); }
    /// Init, then frames until the answer was processed, its files written and its reports sent.
    void RunInit() {
        QorPromo::Init();
        // A failed ASSERT leaves only this helper, not the test that called it; a test that
        // depends on the result checks it again.
        ASSERT_TRUE(PumpUntil([] { return QorPromo::IsInitialized(); }));
        Vornis::Storage::SaveWorker::Instance().Flush();
        ASSERT_TRUE(Native().WaitIdle());
        // These frames let the finished file work send its events; the wait after them lets the
        // native side take those in.
        RunFrames(2);
        ASSERT_TRUE(Native().WaitIdle());
    }
    // The path is matched without its query, which the journal keeps apart.
    std::size_t Gets(const std::string& path) { return _server.Journal().EntriesFor(path).size(); }

    // Declared before the server, whose options use it, since members are initialised in this
    // order. The subfolder keeps the server's files apart from the creatives the SDK caches in the
    // folder itself.
    std::filesystem::path _serverDir = _folder / "server";
    Server::LocalServer _server{Server::LocalServerOptions{.port = 0, .dataDir = _serverDir}};
};

TEST_F(QorPromoTest, TheQueryNamesTheDeviceWithEveryValueEscaped) {
    auto settings = Native().Settings();
    // The "+" and "&lang=xx" in the idfv would turn into a space and a second language if they
    // went into the query unescaped.
    settings.RuntimeInfo = R"({"version":"1.0.0","idfa":"00000000-0000-0000-0000-000000000000","idfv":"dev+1&lang=xx",)"
                           R"("deviceOs":"Android 14","deviceModel":"Pixel 8 Pro","language":"en-US"})";
    RestartNative(settings);
    Platform::SystemInfo::SetSystemMemorySize(3072);
    Platform::SystemInfo::SetOperatingSystem("Android OS 14 / API-34");

    const auto url = QorPromo::GetUrl();
    static const std::regex form(
        R"(http://127\.0\.0\.1:\d+/promo/v1\?bundle=[A-Za-z0-9._~-]+&os=android&idfa=00000000-0000-0000-0000-000000000000)"
        R"(&device_id=dev%2B1%26lang%3Dxx&lang=en-US&zentrik=2025033100&_=(\d+)&memory=3072)"
        R"(&device_os=Android%20OS%2014%20%2F%20API-34&device_name=Pixel%208%20Pro)");
    // The one captured group is the number after "_=", which differs between calls and can only be
    // checked for its range.
    std::smatch match;
    ASSERT_TRUE(std::regex_match(url, match, form)) << url;
    const auto breaker = std::stoll(match[1].str());
    EXPECT_GE(breaker, 100000000);
    EXPECT_LT(breaker, 900000000);

    // The server reads the values back as they were; the SDK's log leaves the ids out.
    ZentrikDebug::InitDebugLogs(true);
    // Capture starts after the direct GetUrl call, so what is counted comes from Init.
    Platform::ConsoleCapture console;
    RunInit();
    EXPECT_EQ(console.Count("Getting cross promo config from "), 1u);
    EXPECT_EQ(console.Count("&idfa=***&device_id=***&lang=en-US"), 1u);
    EXPECT_EQ(console.Count("dev%2B1"), 0u);
    const auto requests = _server.Promo().ConfigRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The id comes back as one value and the language is still "en-US", so nothing in the id was
    // read as a parameter of its own.
    EXPECT_EQ(requests[0].Query.at("device_id"), "dev+1&lang=xx");
    EXPECT_EQ(requests[0].Query.at("lang"), "en-US");
    EXPECT_EQ(requests[0].Query.at("device_os"), "Android OS 14 / API-34");
    EXPECT_EQ(requests[0].Query.at("device_name"), "Pixel 8 Pro");
}

TEST_F(QorPromoTest, WithoutAPromoHostNobodyIsAsked) {
    auto settings = ZentrikAppSettings::Current();
    settings.PromoEndpoint.clear();
    ZentrikAppSettings::Set(settings);
    EXPECT_EQ(QorPromo::GetUrl(), "");
    QorPromo::Init();
    RunFrames(3);
    // The two flags differ: the first says that Init was called, the second that an answer has
    // been processed.
    EXPECT_TRUE(QorPromo::WasInitialized());
    EXPECT_FALSE(QorPromo::IsInitialized());
    EXPECT_EQ(_server.Journal().Arrivals("/promo/v1"), 0u);
}

// A new player: no creative yet, an empty body; the answer's creative is downloaded and kept.
TEST_F(QorPromoTest, ANewPlayerDownloadsTheCreativeAndKeepsIt) {
    Platform::ConsoleCapture console;
    RunInit();
    ASSERT_TRUE(QorPromo::IsInitialized());
    ASSERT_EQ(_server.Promo().ConfigRequests().size(), 1u);
    EXPECT_EQ(_server.Promo().ConfigRequests()[0].Body, "");
    EXPECT_EQ(Gets("/promo/v1/creative/tiny.mp4"), 1u);
    std::ifstream file(Cached("crosspromo_7301.mp4"), std::ios::binary);
    // Read through streambuf iterators, which skip no white space; both strings carry their
    // length, so the zero bytes are compared too.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), std::string(Creative, 23));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"cross_config", "cross_downloaded"}));
    const auto downloaded = Events("cross_downloaded");
    EXPECT_EQ(downloaded[0].Text(5), "Title 7301");
    EXPECT_EQ(downloaded[0].Text(6), "7301");
    ASSERT_EQ(QorPromo::Lines().size(), 1u);
    EXPECT_TRUE(QorPromo::Lines()[0].IsReady());
    EXPECT_EQ(console.Count("[error]"), 0u);
}

// A second run: the cached creatives are named in the body; one the answer no longer names is
// deleted, one it names is marked cached and not downloaded again.
TEST_F(QorPromoTest, CachedCreativesAreNamedKeptOrDeleted) {
    // Written before Init, because the names of these files decide what the request says. The
    // contents differ from the server's creative, so a repeated download would show.
    WriteFile("crosspromo_7301.mp4", "kept");
    WriteFile("crosspromo_42.mp4", "stale");
    WriteFile("qorpromo_7.mp4", "old naming");
    // The ids are in text order, "42" before "7301". The file with the old prefix is not offered
    // as cached, yet it is deleted below like the stale one.
    EXPECT_EQ(QorPromo::GetCachedExternalIds(), R"(["42","7301"])");
    RunInit();
    EXPECT_EQ(_server.Promo().ConfigRequests().at(0).Body, R"(["42","7301"])");
    EXPECT_FALSE(std::filesystem::exists(Cached("crosspromo_42.mp4")));
    EXPECT_FALSE(std::filesystem::exists(Cached("qorpromo_7.mp4")));
    EXPECT_EQ(Gets("/promo/v1/creative/tiny.mp4"), 0u);
    std::ifstream kept(Cached("crosspromo_7301.mp4"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"cross_config", "cross_cached"}));
}

TEST_F(QorPromoTest, TheLocalNameTakesTheVideoExtensionOnly) {
    struct Case {
        const char* type;
        const char* name;
    };
    for (const auto& c : {Case{"video", "crosspromo_42.mp4"}, Case{"image", "crosspromo_42"}, Case{"", "crosspromo_42"}}) {
        SCOPED_TRACE(c.type);
        QorPromoResponseLine line;
        line.external_id = "42";
        line.creative_type = c.type;
        EXPECT_EQ(line.GetLocalName(), c.name);
    }
}

// The file name comes from the server: an id that could name a file elsewhere skips its line,
// reported; the other lines go on.
TEST_F(QorPromoTest, AnExternalIdThatIsNoPlainNamePartSkipsItsLine) {
    // These are JSON texts: the third id arrives with one backslash and the fifth with a line
    // break. The empty id would give the name "crosspromo_.mp4", which is looked for at the end.
    const std::vector<std::string> bad = {"../x", "a/b", R"(a\\b)", "..", R"(x\ny)", ""};
    std::vector<std::string> lines;
    // The bad lines point to a creative of their own, so a single request for it would give away a
    // line that was not skipped.
    for (const auto& id : bad) lines.push_back(Line(id, "other.mp4"));
    // Placed last, to show that the loop goes on after every kind of skipped line.
    lines.push_back(Line("good", "tiny.mp4"));
    _server.Promo().SetFixture(Fixture(lines));
    Platform::ConsoleCapture console;
    RunInit();
    ASSERT_EQ(QorPromo::Lines().size(), 1u);
    EXPECT_EQ(QorPromo::Lines()[0].external_id, "good");
    EXPECT_EQ(Events("zt_engine_exception").size(), bad.size());
    const auto entries = console.Entries();
    // Each bad id has to leave one console error besides its event. The cast matches the signed
    // count that count_if returns.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const Platform::ConsoleEntry& entry) {
                                return entry.Type == Platform::LogType::Error && entry.Message.find("is not a plain file name") != std::string::npos;
                            }),
              static_cast<std::ptrdiff_t>(bad.size()));
    EXPECT_EQ(Gets("/promo/v1/creative/other.mp4"), 0u);
    EXPECT_TRUE(std::filesystem::exists(Cached("crosspromo_good.mp4")));
    EXPECT_FALSE(std::filesystem::exists(Cached("crosspromo_.mp4")));
}

TEST_F(QorPromoTest, AMissingCreativeSkipsItsLineOnly) {
    _server.Promo().SetFixture(Fixture({Line("1", "missing.mp4"), Line("2", "tiny.mp4")}));
    Platform::ConsoleCapture console;
    RunInit();
    EXPECT_EQ(_server.Journal().EntriesFor("/promo/v1/creative/missing.mp4").at(0).Status, 404);
    EXPECT_FALSE(std::filesystem::exists(Cached("crosspromo_1.mp4")));
    EXPECT_TRUE(std::filesystem::exists(Cached("crosspromo_2.mp4")));
    // Unlike a line with a bad id, this one stays in the list and is only not ready, so whoever
    // shows a promo has to ask IsReady.
    EXPECT_FALSE(QorPromo::Lines()[0].IsReady());
    EXPECT_EQ(Events("cross_downloaded").size(), 1u);
    EXPECT_EQ(console.Count("[error]"), 0u);
}

TEST_F(QorPromoTest, AnAnswerThatDoesNotParseIsReported) {
    _server.Promo().SetFault(Server::PromoEndpoint::Route::Config, {Server::FaultMode::Garbage});
    // RunInit still succeeds: an answer that cannot be read counts as processed and leaves the
    // list empty.
    RunInit();
    const auto reports = Events("zt_engine_exception");
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 can only match at the very start, so this tests the prefix.
    EXPECT_EQ(reports[0].Text(5).rfind("[CrossPromo] Error parsing response. Message: ", 0), 0u) << reports[0].Text(5);
    EXPECT_NE(reports[0].Text(5).find(", Data Size: " + std::to_string(std::string(Server::PromoEndpoint::GarbageBody).size())),
              std::string::npos);
    EXPECT_TRUE(QorPromo::Lines().empty());
}

TEST_F(QorPromoTest, AFailedConfigurationEndsTheStartQuietly) {
    _server.Promo().SetFault(Server::PromoEndpoint::Route::Config, {Server::FaultMode::Error});
    // RunInit cannot be used here, since it waits for IsInitialized, which stays false after a
    // failed request. The wait is for the request in the server's journal.
    QorPromo::Init();
    ASSERT_TRUE(PumpUntil([&] { return Gets("/promo/v1") == 1; }));
    RunFrames(3);
    ASSERT_TRUE(Native().WaitIdle());
    EXPECT_FALSE(QorPromo::IsInitialized());
    EXPECT_TRUE(EventNames().empty());
    // The second call after a failure creates no second object, so the start is not tried again.
    QorPromo::Init();
    EXPECT_EQ(Platform::SceneManager::FindObjectsByType<QorPromo>().size(), 1u) << "once per process";
}

// Dormant in the game (the promo is never available): the show plays the ready line's creative and
// tracks its impression; the click goes through the click address to the store page.
TEST_F(QorPromoTest, ShowAndClickOfAnAvailablePromo) {
    RunInit();
    auto& object = Platform::GameObject::Create("Promo");
    auto& player = object.AddComponent<Platform::VideoPlayer>();
    QorPromo::Show(player);
    EXPECT_EQ(QorPromo::CurrentLine(), -1) << "not available";
    // Without a current line there is nothing to click. The single events and the single journal
    // entry at the end prove that neither this call nor the first Show left a trace.
    QorPromo::Click();

    QorPromo::SetAvailableForTests(true);
    QorPromo::Show(player);
    EXPECT_EQ(QorPromo::CurrentLine(), 0);
    // The player gets the cached file, not the server's address.
    EXPECT_EQ(player.url, Cached("crosspromo_7301.mp4"));
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(PumpUntil([&] { return Gets("/promo/v1/impression") == 1; }));

    // No frame runs between the two calls, so the second comes while the first is still waiting
    // for its answer.
    QorPromo::Click();
    QorPromo::Click();
    ASSERT_TRUE(PumpUntil([&] { return !Platform::UrlLauncher::OpenedUrls().empty(); }));
    EXPECT_EQ(Platform::UrlLauncher::OpenedUrls(), std::vector<std::string>{"market://details?id=com.example.app7301"});
    // The store page can open before the events have reached the native side, so the queue is
    // emptied before and after one more frame.
    ASSERT_TRUE(Native().WaitIdle());
    RunFrames(1);
    ASSERT_TRUE(Native().WaitIdle());
    const auto clicks = _server.Journal().EntriesFor("/promo/v1/click");
    ASSERT_EQ(clicks.size(), 1u) << "a second click waits for the first";
    const auto ids = Events("cross_click_id");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(std::regex_match(ids[0].Text(5), std::regex("[0-9A-Za-z]{10}")));
    // The id in the event is the one added to the line's click address, which lets the two be
    // matched. It is made anew and can only be checked for its form: ten letters or digits.
    EXPECT_EQ(clicks[0].Query, "line=7301&click_id=" + ids[0].Text(5));
    EXPECT_EQ(Events("cross_show").size(), 1u);
    EXPECT_EQ(Events("cross_click").size(), 1u);
}

}  // namespace
