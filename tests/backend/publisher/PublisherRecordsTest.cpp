// The records of the room-design, mail, offer, storage and account calls, read and written with
// the publisher's settings.
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "backend/publisher/AccountRecords.h"
#include "backend/publisher/BackendApiUtils.h"
#include "backend/publisher/FetchResults.h"
#include "backend/publisher/RoomDesignRecords.h"
#include "backend/publisher/StorageRecords.h"
#include "platform/data/DataErrors.h"

namespace {

using namespace Galvora;
using PublisherTests::ReadRecord;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::JsonValue;

// Extract turns an answer into a result only if it holds a non-empty id. A missing, null or empty
// id gives a null pointer, even when a creation time is present, so callers need just one check.
// Key case does not matter: "ID" works like "id".
TEST(PublisherRecords, ACreatedDesignIsExtractedOnlyWithItsId) {
    struct Case {
        const char* answer;
        std::optional<std::string> designId;
    };
    const Case cases[] = {
        {R"({"create_time":"2026-01-01T00:00:00Z"})", std::nullopt},
        {R"({"id":""})", std::nullopt},
        {R"({"id":null})", std::nullopt},
        {R"({"id":"d-7","create_time":"2026-01-01T00:00:00Z"})", "d-7"},
        {R"({"ID":"d-8"})", "d-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        auto result = CreateRoomDesignResultModel::Extract(BackendApiUtils::DeserializeObject<CreateRoomDesignResultModel>(c.answer));
        // Compares presence first and stops on a mismatch, so the id is read only when there is a
        // result.
        ASSERT_EQ(result != nullptr, c.designId.has_value());
        if (result) {
            EXPECT_EQ(result->DesignId(), c.designId);
        }
    }
    // An answer that gave no record at all is accepted as well and leads to the same null.
    EXPECT_EQ(CreateRoomDesignResultModel::Extract(std::nullopt), nullptr);
    EXPECT_EQ(BackendApiUtils::SerializeObject(CreateRoomDesignResultModel{}), "{}") << "both left out when none";
}

// "Design_ID" is spelled in mixed case on purpose, to show that keys match without regard to case.
// The names do not always follow the keys: "winning_votes" is read through WinVotes().
TEST(PublisherRecords, DesignsAndVotesUseTheirKeys) {
    auto design = ReadRecord<RoomDesignRecord>(
        R"({"Design_ID":"d1","room_id":"r1","username":"Ann","avatar_id":3,"data":"H4sI","total_votes":9,"winning_votes":4})");
    const IRoomDesignRecord& view = design;
    EXPECT_EQ(view.DesignId(), "d1");
    EXPECT_EQ(view.RoomId(), "r1");
    EXPECT_EQ(view.Username(), "Ann");
    EXPECT_EQ(view.AvatarId(), 3);
    EXPECT_EQ(view.Data(), "H4sI");
    EXPECT_EQ(view.TotalVotes(), 9);
    EXPECT_EQ(view.WinVotes(), 4);
    EXPECT_EQ(BackendApiUtils::SerializeObject(std::vector<RoomDesignVote>{{"d1", true}, {"d2", false}}),
              R"([{"design_id":"d1","win":true},{"design_id":"d2","win":false}])");
    EXPECT_EQ(BackendApiUtils::SerializeObject(CreateRoomDesignRequestModel("r1", "Ann", 3, "H4sI")),
              R"({"room_id":"r1","username":"Ann","avatar_id":3,"data":"H4sI"})");
}

// The letter's "extra" is JSON, but the payload is text: the value is written again without
// spaces, so {"a": 1, "b": [true]} becomes {"a":1,"b":[true]}.
TEST(PublisherRecords, ALettersTrackingPayloadIsItsExtraAsCompactText) {
    auto letter = ReadRecord<LetterModel>(R"({"id":"l1","extra":{"a": 1, "b": [true]},"attachment":{"gems":5},"code":3,
                                        "expired_at":"2026-02-01T10:00:00Z","read":true})");
    EXPECT_EQ(letter.TrackingPayload(), R"({"a":1,"b":[true]})");
    // The two addresses are equal only if the getter returns a reference to one stored text.
    // Building the text anew on each call would fail here.
    EXPECT_EQ(&letter.TrackingPayload(), &letter.TrackingPayload()) << "taken once and kept";
    EXPECT_EQ(letter.Attachment(), JsonValue::parse(R"({"gems":5})"));
    EXPECT_EQ(letter.Code(), 3);
    EXPECT_EQ(letter.ExpiredAt(), DateTime(2026, 2, 1, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(letter.Read());
    EXPECT_FALSE(letter.Claimed());

    // A null "extra" behaves like a missing one: the payload is an empty text, and nothing is
    // written back.
    auto plain = ReadRecord<LetterModel>(R"({"id":"l2","extra":null})");
    EXPECT_EQ(plain.TrackingPayload(), "");
    EXPECT_EQ(plain.Code(), std::nullopt);
    EXPECT_EQ(BackendApiUtils::SerializeObject(plain).find("extra"), std::string::npos) << "left out when none";
}

// A start of 0 is a real time, the Unix epoch, and must not be taken for "not set"; just a missing
// member gives no value, as the last line checks.
TEST(PublisherRecords, OfferTimesAreUnixSecondsAndTheirJsonIsKeptAsSent) {
    auto offer = ReadRecord<OfferModel>(R"({"id":"o1","uniqueId":"p-1","start":0,"expireAt":1767225600,"version":2,
                                      "extra":"payload","loot":{"z":1,"a":[1.5,"x"]},"PRIORITY":4})");
    ASSERT_TRUE(offer.StartAt().has_value());
    EXPECT_EQ(*offer.StartAt(), DateTime(1970, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(offer.StartAt()->ToIsoString(), "1970-01-01T00:00:00.0000000Z");
    EXPECT_EQ(offer.ExpireAt(), DateTime(2026, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(offer.PublicationId(), "p-1");
    // An offer's "extra" is plain text and is passed on as it is, unlike a letter's, which is
    // JSON.
    EXPECT_EQ(offer.TrackingPayload(), "payload");
    EXPECT_EQ(offer.Priority(), 4);
    EXPECT_EQ(offer.OfferType(), std::nullopt);
    // The loot has "z" before "a", so a container that sorts its members would fail here.
    EXPECT_EQ(Platform::JsonText::Write(*offer.Loot()), R"({"z":1,"a":[1.5,"x"]})") << "member order kept";
    EXPECT_FALSE(ReadRecord<OfferModel>(R"({"id":"o2"})").StartAt().has_value());
}

// The fetch answers are hashed whole, and each item without a hash of its own gets the hash of
// its element as received.
TEST(PublisherRecords, FetchResultsHashTheAnswerAndEveryItemWithoutAHash) {
    // An empty list still has a hash, since the hash covers the answer's text and not its items.
    // The fixed value also pins the hash function: changing it would change every hash compared
    // with an earlier one.
    FetchLettersResult none("[]");
    EXPECT_EQ(none.Hash(), "d751713988987e9331980363e24189ce");
    EXPECT_TRUE(none.Letters().empty());

    const std::string answer = R"([{"id":"l1","hash":"own"},{"id":"l2","title":"Hi"},{"id":"l3","hash":""}])";
    FetchLettersResult letters(answer);
    // The hash is taken over the text as received, so even a change of spacing gives another one.
    EXPECT_EQ(letters.Hash(), BackendApiUtils::CalculateHash(answer));
    ASSERT_EQ(letters.Letters().size(), 3u);
    EXPECT_EQ(letters.Letters()[0]->Hash(), "own");
    // A letter without a hash gets that of its own JSON element, computed here from the same
    // members in the same order.
    const auto second = JsonValue::parse(R"({"id":"l2","title":"Hi"})");
    EXPECT_EQ(letters.Letters()[1]->Hash(), BackendApiUtils::CalculateHash(&second));
    EXPECT_EQ(letters.Letters()[1]->Title(), "Hi");
    // The empty "hash" member stays part of the element that is hashed. Removing it first would
    // give a different value.
    const auto third = JsonValue::parse(R"({"id":"l3","hash":""})");
    EXPECT_EQ(letters.Letters()[2]->Hash(), BackendApiUtils::CalculateHash(&third)) << "an empty hash is none";

    FetchOffersResult offers(R"([{"id":"o1","start":5}])");
    // Changing one field, start from 5 to 6, is enough to change the hash of the answer.
    EXPECT_NE(offers.Hash(), FetchOffersResult(R"([{"id":"o1","start":6}])").Hash());
    ASSERT_EQ(offers.Offers().size(), 1u);
    EXPECT_EQ(offers.Offers()[0]->StartAt(), DateTime::FromUnixTimeSeconds(5));
    // Parsed back before checking, so the test depends on the members and not on how ToString lays
    // them out.
    const auto written = JsonValue::parse(offers.ToString());
    EXPECT_EQ(written["hash"], *offers.Hash());
    EXPECT_EQ(written["offers"][0]["id"], "o1");
    EXPECT_EQ(written["offers"][0]["start"], 5);
    EXPECT_EQ(JsonValue::parse(letters.ToString())["letters"].size(), 3u);

    // The answer must be a bare array. An object around the list and broken JSON both fail in the
    // constructor with the same exception type, so no half-filled result exists.
    EXPECT_THROW(FetchLettersResult(R"({"letters":[]})"), Platform::SerializationException);
    EXPECT_THROW(FetchOffersResult("[{"), Platform::SerializationException);
}

// A page without "objects" gives no list at all, which is not the same as an empty list, so
// callers must check before going through it. The cursor is still read, here as an empty text.
TEST(PublisherRecords, AStoragePageWithoutObjectsHasNoDeclarations) {
    auto last = ReadRecord<ApiStorageDeclarationsList>(R"({"cursor":""})");
    EXPECT_FALSE(last.Declarations().has_value());
    EXPECT_EQ(last.Cursor(), "");
    auto page = ReadRecord<ApiStorageDeclarationsList>(
        R"({"objects":[{"collection":"game_saves","key":"s0-header","create_time":"2026-01-02T03:04:05Z",
                         "update_time":"2026-01-03T00:00:00Z"}],"cursor":"next"})");
    ASSERT_EQ(page.Declarations()->size(), 1u);
    const auto& declaration = page.Declarations()->front();
    EXPECT_EQ(declaration.Key, "s0-header");
    EXPECT_EQ(declaration.CreateTime, DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    EXPECT_EQ(page.Cursor(), "next");
}

// The first instant of year 1 means that no purchase was made. It reads as no value with or
// without the closing Z, and so does a missing member.
TEST(PublisherRecords, AZeroLastPurchaseTimeIsNone) {
    struct Case {
        const char* answer;
        std::optional<DateTime> last;
    };
    const Case cases[] = {
        {R"({"last_purchase_time":"0001-01-01T00:00:00"})", std::nullopt},
        {R"({"last_purchase_time":"0001-01-01T00:00:00Z"})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"last_purchase_time":"2026-03-01T12:00:00Z"})", DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(ReadRecord<UserPurchaseDataResponse>(c.answer).LastTime(), c.last);
    }
    auto summary = ReadRecord<UserPurchaseDataResponse>(
        R"({"purchases_count":3,"money_spent":9.5,"avg_purchase_time":2.25,"max_purchase_value":4,"avg_purchase_value":3.5})");
    const IUserPurchaseData& view = summary;
    EXPECT_EQ(view.Count(), 3);
    // These values, such as 9.5 and 2.25, are exact in binary, which is why plain equality is
    // enough for floats here.
    EXPECT_EQ(view.MoneySpent(), 9.5f);
    EXPECT_EQ(view.AvgPeriod(), 2.25f);
    EXPECT_EQ(view.MaxValue(), 4.0f);
    EXPECT_EQ(view.AvgValue(), 3.5f);
    // A missing time is left out on writing and does not go back as the year 1 date.
    EXPECT_EQ(BackendApiUtils::SerializeObject(summary).find("last_purchase_time"), std::string::npos);
}

TEST(PublisherRecords, TheAccountRecordsNoGameCodeReadsDecodeByTheirKeys) {
    auto update = ReadRecord<UpdateAccountResult>(R"({"username":"ann","display_name":"Ann","metadata":"{\"a\":1}"})");
    EXPECT_EQ(update.DisplayName, "Ann");
    // The metadata is a string holding JSON; it stays text, with just the outer escaping undone.
    EXPECT_EQ(update.MetadataJson, R"({"a":1})");
    auto link = ReadRecord<ForceLinkRequestData>(R"({"playerId":"G:1","timestampSeconds":1767225600})");
    // This timestamp stays a plain number of seconds, where the offer times above become DateTime
    // values.
    EXPECT_EQ(link.TimestampSeconds, 1767225600);
    EXPECT_EQ(ReadRecord<BuildChannelResultModel>(R"({"channel_type":2,"channel_id":"c"})").ChannelType, 2);
    // The key is just "go", although the member is called GoVersion.
    EXPECT_EQ(ReadRecord<ServerInfoModel>(R"({"go":"1.22"})").GoVersion, "1.22");
}

}  // namespace
