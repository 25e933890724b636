// Answers decoded into the publisher's records and handed out as their read-only views.
#include "backend/publisher/HttpRequestExtensions.h"

#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "backend/publisher/ClientExtensions.h"
#include "backend/publisher/LeaderboardRecords.h"
#include "backend/publisher/RoomDesignRecords.h"
#include "backend/publisher/StorageRecords.h"
#include "platform/data/DataErrors.h"

namespace {

using namespace Galvora;
using namespace PublisherTests;
using Ext = HttpRequestExtensions;

class RequestDecoding : public PublisherServerTest {
protected:
    std::shared_ptr<Platform::GameBackend::Client> client = MakeClient();

    // Each call makes a fresh request, since most tests send several; true picks the alternative
    // kind, which only the status and ETag test uses.
    std::shared_ptr<IHttpRequest> Probe(bool alternative = false) {
        auto request = alternative ? ClientExtensions::CreateAlternativeHttpRequest(client, nullptr)
                                   : ClientExtensions::CreateHttpRequest(client, nullptr);
        request->SetPath(ProbePath);
        return request;
    }
};

TEST_F(RequestDecoding, ListsBecomeReadOnlyViewsOfTheirRecords) {
    // The second element spells its key in capitals, so d2 can be read only when keys match
    // without regard to case. The second answer is a JSON null, which has to come out as an empty
    // list and not as a failure.
    Script({{200, R"([{"design_id":"d1","winning_votes":2},{"DESIGN_ID":"d2"}])"}, {200, "null"}});
    auto sending = Ext::SendAsync<std::vector<RoomDesignRecord>, ReadOnlyList<IRoomDesignRecord>>(Probe());
    auto designs = Result(sending);
    ASSERT_EQ(designs.size(), 2u);
    EXPECT_EQ(designs[0]->WinVotes(), 2);
    EXPECT_EQ(designs[1]->DesignId(), "d2");
    auto none = Ext::SendAsync<std::vector<RoomDesignRecord>, ReadOnlyList<IRoomDesignRecord>>(Probe());
    EXPECT_TRUE(Result(none).empty());
}

TEST_F(RequestDecoding, AnExtractorTurnsTheModelIntoTheResult) {
    Script({{200, R"({"create_time":"2026-01-01T00:00:00Z"})"}, {200, R"({"id":"d9"})"}});
    auto without = Ext::SendAsync<CreateRoomDesignResultModel, std::shared_ptr<const ICreateRoomDesignResult>>(
        Probe(), &CreateRoomDesignResultModel::Extract);
    // A model without an id makes the extractor give null; the request itself still succeeds.
    EXPECT_EQ(Result(without), nullptr);
    auto with = Ext::SendAsync<CreateRoomDesignResultModel, std::shared_ptr<const ICreateRoomDesignResult>>(
        Probe(), &CreateRoomDesignResultModel::Extract);
    EXPECT_EQ(Result(with)->DesignId(), "d9");
}

TEST_F(RequestDecoding, RecordsOfTheClientLibraryReadTheirKeysExactly) {
    // Both spellings are present, so exact reading, chosen by the true below, has to take the
    // lower-case one.
    Script({{200, R"({"Cursor":"c","cursor":"exact"})"}});
    auto library = Ext::SendAsync<ApiStorageDeclarationsList, std::shared_ptr<const IApiStorageDeclarationsList>>(Probe(), true);
    EXPECT_EQ(Result(library)->Cursor(), "exact");
    // The new script's single answer serves both requests below: exact reading finds no cursor in
    // it, the publisher's reading accepts Cursor for cursor.
    Script({{200, R"({"Cursor":"c"})"}});
    auto exactOnly = Ext::SendAsync<ApiStorageDeclarationsList, std::shared_ptr<const IApiStorageDeclarationsList>>(Probe(), true);
    EXPECT_EQ(Result(exactOnly)->Cursor(), std::nullopt);
    auto publisher = Ext::SendAsync<ApiStorageDeclarationsList, std::shared_ptr<const IApiStorageDeclarationsList>>(Probe());
    EXPECT_EQ(Result(publisher)->Cursor(), "c");
}

TEST_F(RequestDecoding, ContentThatDoesNotFitFailsWhileTheJsonFormTakesItAsItIs) {
    Script({{200, R"({"objects":"none"})"}});
    // The one scripted answer repeats, so the typed read and the JSON read get the same body: the
    // first fails because objects holds a text, the second returns that body unchanged.
    auto typed = Ext::SendAsync<ApiStorageDeclarationsList>(Probe());
    EXPECT_THROW(std::rethrow_exception(FailureOf(typed)), Platform::SerializationException);
    auto json = Ext::SendAndExtractJsonAsync(Probe());
    EXPECT_EQ(Result(json), R"({"objects":"none"})");
}

TEST_F(RequestDecoding, AResultCarriesTheStatusAndETagOfItsAnswer) {
    using Leaderboards = ReadOnlyList<ILeaderboard>;
    // A 200 counts as modified and a 304 as not. Both results carry the ETag of their own answer,
    // so e2 is still known after the answer without a body.
    Script({{200, R"([{"id":"lb","name":"Weekly"}])", {{"ETag", "e2"}}}, {304, "", {{"ETag", "e2"}}}});
    auto fresh = Ext::SendAndExtractResultAsync<std::vector<LeaderboardModel>, Leaderboards>(Probe(true));
    auto modified = Result(fresh);
    EXPECT_TRUE(modified->Modified());
    EXPECT_EQ(modified->ETag(), "e2");
    ASSERT_EQ(modified->Value().size(), 1u);
    EXPECT_EQ(modified->Value()[0]->Name(), "Weekly");

    auto cached = Ext::SendAndExtractResultAsync<std::vector<LeaderboardModel>, Leaderboards>(Probe(true));
    auto unchanged = Result(cached);
    EXPECT_FALSE(unchanged->Modified());
    EXPECT_EQ(unchanged->ETag(), "e2");
    EXPECT_TRUE(unchanged->Value().empty()) << "a 304's empty content decodes to none";
}

}  // namespace
