/*
 * Fixes the rules by which offers are hashed, stored as JSON, judged expired, merged and
 * collected, on plain objects without a running offers service. Two merges are covered: one
 * compares two lists of finished offers, the other takes records and a dictionary of held offers
 * and calls a factory where an offer has to be built. Both give a result whose items are checked
 * in order as "id:Status". Comparisons of shared pointers matter throughout, because they tell
 * whether the held object or a new one came out of a merge.
 */
#include <gtest/gtest.h>

#include <list>
#include <ranges>

#include "OffersTestSupport.h"
#include "mail/offers/OfferExtensions.h"
#include "mail/offers/OfferModel.h"
#include "mail/offers/OffersCollection.h"
#include "mail/offers/OffersServiceUtils.h"
#include "mail/offers/SyncOffersResult.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"

namespace {

using namespace Wendax::Offers;
using OffersTests::Ids;
using OffersTests::Items;
using OffersTests::MakeOffer;
using OffersTests::MakeOffers;
using OffersTests::Model;
using OffersTests::TestOffer;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

TEST(OfferModel, TheHashIsTheMd5OfTheCompactJsonWithoutAnUnsetHash) {
    OfferModel model;
    model.SetId("o");
    // The exact text matters because it is what gets hashed: the type is written even when it is
    // 0, and unset members are left out. Another member order or a written null would change the
    // hash of every offer.
    EXPECT_EQ(R"({"Id":"o","Type":0})", Platform::RecordSerializer::ToJson(model));
    EXPECT_EQ("71eb1e2b9d90f6c8370c66580a886463", OffersServiceUtils::GenerateHash(model));
    // A set hash becomes part of the text, so a caller that wants the hash of the content has to
    // clear the old one first.
    model.SetHash("h");
    EXPECT_NE("71eb1e2b9d90f6c8370c66580a886463", OffersServiceUtils::GenerateHash(model)) << "a set hash is hashed";
}

TEST(OfferModel, EveryMemberReadsBackAndAMissingIdDoesNotRead) {
    OfferModel model;
    model.SetId("spring");
    model.SetHash("h1");
    model.SetType(OfferType::OneTime);
    model.SetStartTime(DateTime(2026, 3, 1, 0, 0, 0, DateTimeKind::Utc));
    model.SetEndTime(DateTime(2026, 3, 8, 12, 30, 0, DateTimeKind::Utc));
    model.SetData(Platform::JsonText::Parse(R"({"Price":4.99,"Items":[1,2]})"));
    const auto text = Platform::RecordSerializer::ToJson(model);
    auto document = Platform::JsonText::Parse(text);
    // The type is stored as its number, 2 for OneTime.
    EXPECT_EQ(2, document.at("Type"));
    EXPECT_EQ(Platform::JsonText::Parse(R"({"Price":4.99,"Items":[1,2]})"), document.at("Data"));
    // Checks the start of the text, which fixes the order of the members and the form of the time
    // down to the seconds; what follows the seconds is left open.
    EXPECT_EQ(0u, text.find(R"({"Id":"spring","Hash":"h1","Type":2,"StartTime":"2026-03-01T00:00:00)")) << text;

    auto read = Platform::RecordSerializer::FromJson<OfferModel>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ("spring", read->Id());
    EXPECT_EQ("h1", read->Hash());
    EXPECT_EQ(OfferType::OneTime, read->Type());
    EXPECT_EQ(model.StartTime(), read->StartTime());
    EXPECT_EQ(model.EndTime(), read->EndTime());
    EXPECT_EQ(model.Data(), read->Data());

    // A member that is absent and one that is null are refused alike, so an offer without an id
    // cannot come out of stored text.
    for (const char* missing : {R"({"Type":1})", R"({"Id":null,"Type":1})"}) {
        SCOPED_TRACE(missing);
        EXPECT_THROW(Platform::RecordSerializer::FromJson<OfferModel>(missing), Platform::SerializationException);
    }
}

TEST(OfferModel, ABlankIdIsInvalidAndLoggedWhenALoggerIsGiven) {
    auto log = std::make_shared<TestSupport::RecordingLogger>();
    for (const char* id : {"", "  \t"}) {
        SCOPED_TRACE(id);
        // The logger is optional: the verdict is the same without one, and nothing is logged.
        EXPECT_FALSE(Model(id).Validate(nullptr));
        EXPECT_FALSE(Model(id).Validate(log.get()));
    }
    // Only an id made of nothing but white space is blank; spaces around a letter are accepted.
    EXPECT_TRUE(Model(" a ").Validate(log.get()));
    // One line for each of the two blank ids, from the calls that were given the logger; the valid
    // id adds none.
    ASSERT_EQ(2u, log->lines.size());
    EXPECT_EQ(Wendax::Loggers::LogLevel::Error, log->lines[0].level);
    EXPECT_EQ("Offer model has no Id.", log->lines[0].message);

    EXPECT_FALSE(OfferModelExtensions::HasHash(Model("a")));
    // An empty hash counts as no hash, just like an unset one.
    EXPECT_FALSE(OfferModelExtensions::HasHash(Model("a", "")));
    EXPECT_TRUE(OfferModelExtensions::HasHash(Model("a", "h")));
}

// An offer runs from its start, included, to its end, excluded. With now at 12:00:00, a start of
// 12:00:00 is open and an end of 12:00:00 is over.
TEST(OfferExpiry, NotStartedOrEndedCountsAsExpiredAtTheExactInstants) {
    const DateTime now(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    const auto second = TimeSpan::FromSeconds(1);
    // The smallest step the type knows, 100 ns, so the cases beside the limits leave no gap.
    const auto tick = TimeSpan(1);
    // The same instant as `now`, expressed in local time. The cases using it need times of
    // different kinds to be compared as instants and not by their clock readings.
    const DateTime local = now.ToLocalTime();
    struct Case {
        const char* name;
        std::optional<DateTime> start;
        std::optional<DateTime> end;
        bool expired;
    };
    const Case cases[] = {
        {"no times", std::nullopt, std::nullopt, false},
        {"starts in a second", now + second, std::nullopt, true},
        {"starts now", now, std::nullopt, false},
        {"started a tick ago", now - tick, now + second, false},
        {"ends now", std::nullopt, now, true},
        {"ends in a tick", std::nullopt, now + tick, false},
        {"ended a second ago", now - TimeSpan::FromSeconds(2), now - second, true},
        {"a local start time that is now", local, std::nullopt, false},
        {"a local end time that is now", std::nullopt, local, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestOffer offer("o", std::nullopt, c.start, c.end);
        EXPECT_EQ(c.expired, OfferExtensions::IsExpired(offer, now));
        // Each case is run a second time with the current time in local form, and the verdict must
        // not change.
        EXPECT_EQ(c.expired, OfferExtensions::IsExpired(offer, now.ToLocalTime())) << "the time given in local time";
    }
}

class OfferAvailability : public TestSupport::FrameLoopTest {};

TEST_F(OfferAvailability, AnOfferNotStartedYetIsExpiredAndUnavailableWithoutAskingTheService) {
    // An offset of three hours exposes a mix of clocks: at 12:00 UTC the local clock reads 15:00,
    // so a start at 12:00:01 UTC would seem long past if compared with local time.
    Platform::Clock::SetLocalUtcOffset(TimeSpan::FromHours(3));
    const auto now = DateTime::UtcNow();
    TestOffer soon("o", std::nullopt, now + TimeSpan::FromSeconds(1));
    EXPECT_TRUE(soon.IsExpired());
    // No service is configured in this test, and asking it throws. A plain false therefore proves
    // that the answer came from the expiry check.
    EXPECT_FALSE(soon.IsAvailable()) << "answered before the consumed mark";
    // The last argument makes the offer invalid, which also settles the answer before the service
    // is needed.
    TestOffer invalid("i", std::nullopt, std::nullopt, std::nullopt, false);
    EXPECT_FALSE(invalid.IsAvailable());

    TestOffer open("p", std::nullopt, now - TimeSpan::FromSeconds(1), now + TimeSpan::FromHours(1));
    EXPECT_FALSE(open.IsExpired());
    // This offer is valid and within its time, so the question goes on to the service, and its
    // error shows that it was reached.
    EXPECT_EQ("Service is not configured.", OffersTests::ErrorMessage([&] { (void)open.IsAvailable(); }));
}

TEST(OffersMerge, TheDifferenceOfTwoListsKeepsBaseObjectsForUnchangedOffers) {
    auto a = MakeOffer("a", "1");
    auto b = MakeOffer("b", "1");
    auto c = MakeOffer("c");
    auto base = MakeOffers({a, b, c});

    // The order of the new list decides the order of the items, and what only the base holds comes
    // last as Removed. "c" has no hash on either side, which counts as equal.
    auto same = OffersServiceUtils::MergeOffers(base.get(), *MakeOffers({MakeOffer("c"), MakeOffer("a", "1")}));
    EXPECT_EQ((std::vector<std::string>{"c:Unchanged", "a:Unchanged", "b:Removed"}), Items(*same));
    // The new list had its own "c", yet the result carries the base's, so code that holds the
    // offer keeps a current object.
    EXPECT_EQ(c, same->Items()[0].Offer()) << "the base object";
    EXPECT_EQ(a, same->Items()[1].Offer());
    EXPECT_TRUE(same->HasChanges()) << "b went";

    auto newA = MakeOffer("a", "2");
    auto changed = OffersServiceUtils::MergeOffers(base.get(), *MakeOffers({MakeOffer("d"), newA, b, c}));
    EXPECT_EQ((std::vector<std::string>{"d:Added", "a:Changed", "b:Unchanged", "c:Unchanged"}), Items(*changed));
    // With hash "2" instead of "1" the offer is replaced, and the result carries the object from
    // the new list.
    EXPECT_EQ(newA, changed->Items()[1].Offer()) << "the new object";

    auto unchanged = OffersServiceUtils::MergeOffers(base.get(), *MakeOffers({a, MakeOffer("b", "1"), c}));
    // "b" is a different object with the same id and hash, and that is no change.
    EXPECT_FALSE(unchanged->HasChanges());
    EXPECT_EQ(b, unchanged->Items()[1].Offer());

    // A null base counts as empty. The type has to be named because a null pointer gives the
    // template nothing to deduce it from.
    auto fromNone = OffersServiceUtils::MergeOffers<OffersCollection<IOffer>>(nullptr, *base);
    EXPECT_EQ((std::vector<std::string>{"a:Added", "b:Added", "c:Added"}), Items(*fromNone));

    // A plain vector is used because an OffersCollection would itself refuse the second "a"; the
    // merge has to detect the repeated id in its base.
    std::vector<OfferPtr> twice{a, MakeOffer("a")};
    EXPECT_THROW(OffersServiceUtils::MergeOffers(&twice, *base), Platform::DuplicateKeyException);
}

class OfferRecordsMerge : public ::testing::Test {
protected:
    std::shared_ptr<TestSupport::RecordingLogger> _log = std::make_shared<TestSupport::RecordingLogger>();
    // Counts the offers the factory made; refused ones are not counted.
    int _made = 0;

    /// Merges the models into `old` with a factory that makes a TestOffer (none for the ids in
    /// `refused`); `next` receives the new offers.
    std::shared_ptr<SyncOffersResult> Merge(const std::list<OfferModel>& models, const OffersCollection<IOffer>& old,
                                            OffersCollection<IOffer>& next, std::vector<std::string> refused = {}) {
        // The merge takes entries out of this dictionary as it goes, and whatever no record
        // claimed becomes Removed. It must end up empty, so a dictionary cannot be used for a
        // second merge.
        auto oldOffers = OffersServiceUtils::CreateOffersDictionary(&old);
        auto make = [&, refused](const IOfferModel& model) -> OfferPtr {
            // Null from the factory means that no offer comes of this record.
            if (std::ranges::find(refused, model.Id()) != refused.end()) return nullptr;
            ++_made;
            return std::make_shared<TestOffer>(model);
        };
        auto result = OffersServiceUtils::MergeOffers(models, oldOffers, next, make, nullptr, _log.get());
        EXPECT_EQ(0u, oldOffers.size()) << "the old offers are consumed";
        return result;
    }
};

TEST_F(OfferRecordsMerge, AnOfferIsRebuiltOnlyWhenItsRecordsHashDiffers) {
    auto a = MakeOffer("a", "1");
    auto b = MakeOffer("b", "1");
    auto c = MakeOffer("c", "1");
    auto old = MakeOffers({a, b, c});
    OffersCollection<IOffer> next;
    auto result = Merge({Model("n", "1"), Model("b", "2"), Model("a", "1")}, *old, next);
    // Items follow the records, then come the leftovers: "n" was not held, "b" went from hash "1"
    // to "2", "a" kept hash "1", and "c" has no record.
    EXPECT_EQ((std::vector<std::string>{"n:Added", "b:Changed", "a:Unchanged", "c:Removed"}), Items(*result));
    EXPECT_TRUE(result->HasChanges());
    EXPECT_EQ((std::vector<std::string>{"n", "b", "a"}), Ids(next));
    EXPECT_EQ(a, next.FindOffer("a")) << "the held object";
    EXPECT_NE(b, next.FindOffer("b"));
    EXPECT_EQ(c, result->Items()[3].Offer());
    // Made for "n" and "b" only; the factory is not called for the unchanged "a".
    EXPECT_EQ(2, _made);
}

TEST_F(OfferRecordsMerge, InvalidRecordsKeepTheirHeldOfferAndOthersAddNothing) {
    auto blank = MakeOffer("", "1");
    auto old = MakeOffers({blank, MakeOffer("x", "1")});
    OffersCollection<IOffer> next;
    // Four records: an empty id that matches a held offer, a blank id that matches none, a changed
    // "x" and a new "y", the last two refused by the factory.
    auto result = Merge({Model("", "2"), Model("   "), Model("x", "2"), Model("y")}, *old, next, {"x", "y"});
    EXPECT_EQ((std::vector<std::string>{":Unchanged", "x:Removed"}), Items(*result))
        << "a changed record the factory refuses leaves its held offer to be removed";
    // An invalid record does not replace the offer held under its id but does keep it from being
    // removed.
    EXPECT_EQ(blank, next.FindOffer(""));
    EXPECT_EQ(1u, next.Count());
    EXPECT_EQ(0, _made);
    // Both records with a blank id are logged, whether or not an offer was held; the factory's
    // refusals log nothing.
    EXPECT_EQ(2u, _log->lines.size()) << "one error per record without an id";
    EXPECT_EQ("Offer model has no Id.", _log->lines[0].message);
}

TEST_F(OfferRecordsMerge, ResultsGoIntoAGivenResultAndARepeatedIdIsRefused) {
    auto given = std::make_shared<SyncOffersResult>();
    // Put in beforehand to show that the merge appends to a given result and leaves its earlier
    // items alone.
    given->AddOffer(MakeOffer("earlier"), OfferSyncStatus::Unchanged);
    OffersCollection<IOffer> next;
    auto oldOffers = OffersServiceUtils::CreateOffersDictionary<OffersCollection<IOffer>>(nullptr);
    std::list<OfferModel> models{Model("a")};
    auto make = [](const IOfferModel& model) -> OfferPtr { return std::make_shared<TestOffer>(model); };
    auto result = OffersServiceUtils::MergeOffers(models, oldOffers, next, make, given, nullptr);
    EXPECT_EQ(given, result);
    EXPECT_EQ((std::vector<std::string>{"earlier:Unchanged", "a:Added"}), Items(*result));

    // A fresh target, since `next` already holds "a" and would raise the same error for another
    // reason.
    OffersCollection<IOffer> again;
    std::list<OfferModel> twice{Model("a"), Model("a")};
    EXPECT_THROW(OffersServiceUtils::MergeOffers(twice, oldOffers, again, make, nullptr, nullptr),
                 Platform::DuplicateKeyException);
    EXPECT_THROW(OffersServiceUtils::CreateModelsDictionary(&twice), Platform::DuplicateKeyException);
    auto byId = OffersServiceUtils::CreateModelsDictionary(&models);
    ASSERT_EQ(1u, byId.size());
    // The dictionary points at the models in the list instead of copying them, so the list must
    // outlive it.
    EXPECT_EQ(&models.front(), byId.at("a"));
}

TEST(OffersCollection, OffersAreKeyedByIdInTheOrderAdded) {
    auto a = MakeOffer("a");
    auto b = MakeOffer("b");
    OffersCollection<IOffer> offers(std::vector<OfferPtr>{b, a});
    EXPECT_EQ((std::vector<std::string>{"b", "a"}), Ids(offers));
    EXPECT_EQ(a, offers.GetOffer("a"));
    // A missing id is answered in three ways: FindOffer gives null, GetOffer throws, and
    // TryGetById returns false and clears its output, which here still held "b".
    EXPECT_EQ(nullptr, offers.FindOffer("x"));
    EXPECT_THROW(offers.GetOffer("x"), Platform::KeyNotFoundException);
    OfferPtr found;
    EXPECT_TRUE(offers.TryGetById("b", found));
    EXPECT_EQ(b, found);
    EXPECT_FALSE(offers.TryGetById("x", found));
    EXPECT_EQ(nullptr, found);

    auto otherA = MakeOffer("a");
    EXPECT_TRUE(offers.Contains(a));
    // Contains with an offer asks for that very object, while Remove and Add go by its id. So
    // `otherA` is not contained, yet adding it is refused and removing it takes out `a`.
    EXPECT_FALSE(offers.Contains(otherA)) << "the very object";
    EXPECT_THROW(offers.Add(otherA), Platform::DuplicateKeyException);
    EXPECT_TRUE(offers.Remove(otherA)) << "whatever offer is held under its id";
    EXPECT_FALSE(offers.Contains("a"));
    EXPECT_FALSE(offers.RemoveById("a"));

    std::vector<OfferPtr> array(3);
    // Only "b" is left, and the copy starts at index 2 of 3, so it just fits. Starting at 3 leaves
    // no room and throws.
    offers.CopyTo(array, 2);
    EXPECT_EQ(b, array[2]);
    EXPECT_THROW(offers.CopyTo(array, 3), Platform::ArgumentException);

    for (const auto& call : std::vector<std::function<void()>>{[&] { offers.Add(nullptr); },
                                                               [&] { (void)offers.Contains(OfferPtr()); },
                                                               [&] { offers.Remove(nullptr); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Platform::ArgumentNullException& e) {
            // All three calls refuse null and name the same parameter.
            EXPECT_EQ("offer", e.ParamName());
        }
    }
    // One shared instance is handed out each time, so the pointers are equal.
    EXPECT_EQ(OffersCollection<IOffer>::Empty(), OffersCollection<IOffer>::Empty());
    EXPECT_EQ(0u, OffersCollection<IOffer>::Empty()->Count());
}

TEST(SyncOffersResult, OnlyAddedItemsCountAsChanges) {
    auto offers = std::vector<OfferPtr>{MakeOffer("a"), MakeOffer("b")};
    SyncOffersResult snapshot(offers, OfferSyncStatus::Added);
    EXPECT_EQ((std::vector<std::string>{"a:Added", "b:Added"}), Items(snapshot));
    // Items passed to the constructor do not count as changes even with the status Added; the same
    // items passed to AddOffers do.
    EXPECT_FALSE(snapshot.HasChanges()) << "a snapshot has no changes";

    SyncOffersResult added;
    added.AddOffers(offers, OfferSyncStatus::Unchanged);
    EXPECT_FALSE(added.HasChanges());
    added.AddOffers(offers, OfferSyncStatus::Added);
    EXPECT_TRUE(added.HasChanges());

    SyncOffersResult one;
    one.AddOffer(offers[0], OfferSyncStatus::Unchanged);
    SyncOffersResult other;
    other.AddOffer(offers[0], OfferSyncStatus::Removed);
    // Appends the other result's items without matching ids, and takes over its change: `one`
    // alone held only an Unchanged item.
    one.UnionWith(other);
    EXPECT_EQ((std::vector<std::string>{"a:Unchanged", "a:Removed"}), Items(one)) << "duplicates stay";
    EXPECT_TRUE(one.HasChanges());
    EXPECT_TRUE(SyncOffersResult::Empty()->Items().empty());
}

TEST(OffersServiceUtils, TheCapacityOfNoneACollectionAndASequence) {
    std::vector<OfferPtr> offers{MakeOffer("a"), MakeOffer("b")};
    auto collection = MakeOffers(offers);
    // This view cannot tell its size without being walked through, unlike the vector beneath it.
    const auto sequence = offers | std::views::take_while([](const OfferPtr&) { return true; });
    EXPECT_EQ(0, OffersServiceUtils::GetCapacity<std::vector<OfferPtr>>(nullptr));
    EXPECT_EQ(2, OffersServiceUtils::GetCapacity(&offers));
    EXPECT_EQ(2, OffersServiceUtils::GetCapacity(collection.get()));
    // An unknown size is -1, which keeps it apart from the 0 of a null pointer.
    EXPECT_EQ(-1, OffersServiceUtils::GetCapacity(&sequence));
    // A collection can still be built from a sequence of unknown size, in the same order.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Ids(OffersCollection<IOffer>(sequence)));
}

}  // namespace
