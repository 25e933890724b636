/*
 * Posts multipart feedback forms to a LocalServer and checks the answers together with what the
 * server holds: its row count, its stored files, its journal and its clock. Start comes first in
 * each test, because it puts the token into the environment, builds the server on the fixture's
 * temporary folder and gives Client a port to talk to. Calling Start again replaces the server but
 * keeps the folder, which is how a restart is tested.
 */
#include "server/SupportEndpoint.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using Route = Server::SupportEndpoint::Route;

constexpr const char* Token = "support-token-5f1e";

class SupportEndpointTest : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so a token left set would reach the tests that
    // run afterwards. The server is stopped before the variable goes.
    void TearDown() override {
        if (_server) _server->Stop();
        ::unsetenv(Server::SupportEndpoint::TokenVariable);
    }
    // Sets or removes the variable before the server is built, so the new server starts with the
    // wanted token; null stands for no token. A second call destroys the earlier server, so a
    // reference from an earlier call must not be used after it.
    Server::LocalServer& Start(const char* token = Token) {
        if (token) ::setenv(Server::SupportEndpoint::TokenVariable, token, 1);
        else ::unsetenv(Server::SupportEndpoint::TokenVariable);
        if (_server) _server->Stop();
        // Port 0 lets the system choose a free port, which is why Client asks the server for it.
        _server = std::make_unique<Server::LocalServer>(Server::LocalServerOptions{.port = 0, .dataDir = _folder.Path()});
        _server->Start();
        return *_server;
    }
    httplib::Client Client(const std::string& token = Token) {
        httplib::Client client("127.0.0.1", _server->Port());
        client.set_read_timeout(60);
        // An empty token leaves the header out, so "" tests a missing header and not an empty one.
        if (!token.empty()) client.set_default_headers({{"app-token", token}});
        return client;
    }
    // The file's name tries to climb out of the storage folder, so a server that used it would
    // write elsewhere. Without the file a test can add one of its own.
    static httplib::MultipartFormDataItems Form(bool withFile = true) {
        httplib::MultipartFormDataItems items = {{"App.Id", "com.example.game", "", ""},
                                                 {"App.Version", "1.2.3", "", ""},
                                                 {"Device.Model", "x86_64", "", ""},
                                                 {"Message", "The sofa floats.", "", ""}};
        if (withFile) items.push_back({"GameSaveFile", "{\"level\":7}", "../../gamesave.json", "application/octet-stream"});
        return items;
    }
    httplib::Result Send(const httplib::MultipartFormDataItems& items, const std::string& token = Token) {
        return Client(token).Post("/support/Feedback", items);
    }
    // The directory is listed in no particular order, so indexing the result is meaningful only
    // when it holds one file.
    std::vector<std::string> StoredFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path() / Server::SupportEndpoint::FilesFolder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Declared before the server so that it is destroyed after it: the folder outlives the server
    // that writes there.
    TestSupport::TemporaryFolder _folder{"support-endpoint-test-"};
    std::unique_ptr<Server::LocalServer> _server;
};

// A feedback is stored with its file under a name of the server's and read back by id and app;
// the table outlives a restart of the server on the same folder.
TEST_F(SupportEndpointTest, StoresAFeedbackAndAnswersItBackByIdAndApp) {
    Start();
    auto sent = Send(Form());
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->status, 200) << sent->body;
    auto answer = json::parse(sent->body);
    const auto id = answer["Id"].get<std::string>();
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(answer["Timestamp"].is_number_integer());
    ASSERT_EQ(StoredFiles().size(), 1u);
    // Named by the server, not by the client's "../../gamesave.json".
    EXPECT_TRUE(StoredFiles()[0].ends_with(".gamesave")) << StoredFiles()[0];
    EXPECT_EQ(StoredFiles()[0].find("gamesave.json"), std::string::npos);

    Start();  // the same folder: the row is still there
    auto got = Client().Get("/support/feedback?id=" + id + "&appId=com.example.game");
    ASSERT_TRUE(got);
    ASSERT_EQ(got->status, 200) << got->body;
    auto stored = json::parse(got->body);
    EXPECT_EQ(stored["Id"], id);
    // The dotted form names come back as nested objects: "App.Version" is read as Version inside
    // "app".
    EXPECT_EQ(stored["app"]["Version"], "1.2.3");
    EXPECT_EQ(stored["device"]["Model"], "x86_64");
    EXPECT_EQ(stored["Message"], "The sofa floats.");
    const auto uri = stored["GameSaveFileUri"].get<std::string>();
    ASSERT_EQ(uri.rfind("file://", 0), 0u);
    std::ifstream file(uri.substr(7), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "{\"level\":7}");

    struct Case {
        // An id that matches nothing gives 404, while a query without an id is incomplete and
        // gives 400.
        const char* query;
        int status;
    } cases[] = {{"id=unknown&appId=com.example.game", 404}, {"appId=com.example.game", 400}};
    for (const auto& c : cases) {
        auto refused = Client().Get(std::string("/support/feedback?") + c.query);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, c.status) << c.query;
    }
    // The id exists but under another app, and the answer is the same 404 as for an unknown id.
    auto otherApp = Client().Get("/support/feedback?id=" + id + "&appId=com.other");
    ASSERT_TRUE(otherApp);
    EXPECT_EQ(otherApp->status, 404);
}

// The token: without one at start every route answers 401, as does a wrong or missing header;
// the journal keeps the header redacted and no printed line shows the token.
TEST_F(SupportEndpointTest, EveryRouteNeedsTheTokenAndTheJournalNeverHoldsIt) {
    struct Case {
        const char* name;
        const char* serverToken;
        // The first case sends a header that would be right if the server had a token, so only the
        // server's missing token can cause the refusal.
        std::string header;
    } cases[] = {{"no token at start", nullptr, Token}, {"wrong header", Token, "nope"}, {"no header", Token, ""}};
    for (const auto& c : cases) {
        auto& server = Start(c.serverToken);
        auto feedback = Send(Form(), c.header);
        auto query = Client(c.header).Get("/support/feedback?id=a&appId=b");
        auto prune = Client(c.header).Post("/support/prune");
        // Goes through pointers because a Result owns its response and can't be copied into the
        // list.
        for (auto* result : {&feedback, &query, &prune}) {
            ASSERT_TRUE(*result) << c.name;
            EXPECT_EQ((*result)->status, 401) << c.name;
        }
        EXPECT_EQ(server.Support().Count(), 0u) << c.name;
    }
    auto& server = Start();
    // An accepted request is needed here, since only that puts the real token on the wire before
    // the journal is searched.
    ASSERT_EQ(Send(Form())->status, 200);
    for (const auto& entry : server.Journal().Entries()) {
        EXPECT_EQ(entry.ToString().find(Token), std::string::npos);
        for (const auto& [name, value] : entry.Headers) EXPECT_EQ(value.find(Token), std::string::npos) << name;
    }
}

// A body that is not a form, a form without "App.Id" and a body past 8 MiB are refused and
// store nothing.
TEST_F(SupportEndpointTest, RefusesBodiesItCannotStore) {
    auto& server = Start();
    // The JSON does contain "App.Id", so it is the kind of body that is refused and not a missing
    // field.
    auto notAForm = Client().Post("/support/Feedback", "{\"App.Id\":\"x\"}", "application/json");
    ASSERT_TRUE(notAForm);
    EXPECT_EQ(notAForm->status, 400);
    auto noAppId = Send({{"Message", "hello", "", ""}, {"GameSaveFile", "{}", "gamesave.json", ""}});
    ASSERT_TRUE(noAppId);
    EXPECT_EQ(noAppId->status, 400);
    auto items = Form(false);
    // The file alone is one byte over the limit, so the form is too large whatever its other
    // fields add.
    items.push_back({"GameSaveFile", std::string(Server::SupportEndpoint::MaxBodyBytes + 1, 'x'), "gamesave.json", ""});
    auto tooLarge = Send(items);
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);
    // Rows and files are kept separately, so both must be empty to show that nothing was stored.
    EXPECT_EQ(server.Support().Count(), 0u);
    EXPECT_TRUE(StoredFiles().empty());
}

// Faults: a status for the next n calls, then normal answers; a delay answers late.
TEST_F(SupportEndpointTest, FaultsAnswerTheirStatusForTheirCallsOrWait) {
    auto& server = Start();
    // The count falls with each call: two calls get 503 and the third is handled normally. The row
    // count of 1 afterwards shows that the faulted calls stored nothing.
    server.Support().SetFault(Route::Feedback, {.Mode = Server::SupportFault::Kind::Status, .Count = 2, .Status = 503});
    EXPECT_EQ(Send(Form())->status, 503);
    EXPECT_EQ(Send(Form())->status, 503);
    EXPECT_EQ(Send(Form())->status, 200);
    EXPECT_EQ(server.Support().Count(), 1u);
    server.Support().SetFault(Route::Prune, {.Mode = Server::SupportFault::Kind::Delay, .Count = 1, .Delay = std::chrono::milliseconds(300)});
    // Only a lower bound is checked, so a slow machine can't fail the test, and a steady clock is
    // not moved by changes to the system time.
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(Client().Post("/support/prune")->status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(300));
}

// Prune drops the feedback older than the retention, with their files, and keeps the rest.
TEST_F(SupportEndpointTest, PruneDropsOldFeedbackAndTheirFiles) {
    auto& server = Start();
    // A set clock makes the ages exact: the first feedback is 48 hours old at the prune and the
    // second 0 hours, so a retention of 24 hours drops just the first.
    server.Clock().Set(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
    ASSERT_EQ(Send(Form())->status, 200);
    server.Clock().Advance(std::chrono::hours(48));
    ASSERT_EQ(Send(Form())->status, 200);
    ASSERT_EQ(StoredFiles().size(), 2u);
    server.Support().SetRetention(std::chrono::hours(24));
    auto pruned = Client().Post("/support/prune");
    ASSERT_TRUE(pruned);
    ASSERT_EQ(pruned->status, 200);
    EXPECT_EQ(json::parse(pruned->body)["Pruned"], 1);
    EXPECT_EQ(server.Support().Count(), 1u);
    EXPECT_EQ(StoredFiles().size(), 1u);
}

}  // namespace
