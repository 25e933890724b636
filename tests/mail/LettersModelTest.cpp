/*
 * Tests the letter model, the collection of letters, the result of a synchronisation and the
 * merges that tie them together. A merge compares incoming letters or models with those held so
 * far by id and hash, and reports a status for each letter; the merge of models also fills the
 * next collection. Tests on the fixture start a local provider first, because that merge works
 * with the read and claimed marks of the mail service, which live outside the collections. The
 * other tests need only models and letters.
 */
#include <gtest/gtest.h>

#include "MailTestSupport.h"
#include "mail/LetterAttachment.h"
#include "mail/LetterExtensions.h"
#include "mail/LetterModel.h"
#include "mail/LettersCollection.h"
#include "mail/LocalLetter.h"
#include "mail/MailServiceUtils.h"
#include "mail/SyncLettersResult.h"
#include "platform/core/Clock.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"

namespace {

using namespace Wendax::Mail;
using MailTests::Ids;
using MailTests::Items;
using MailTests::MakeLetter;
using MailTests::MakeLetters;
using Platform::DateTime;
using Platform::DateTimeKind;

class LettersModelTest : public MailTests::MailTest {
protected:
    // The returned provider is dropped: these tests call the merge themselves and need only the
    // running service behind Mail().
    void SetUp() override { StartLocal(); }

    /// Merges the models into `old`, the local provider's way (LocalLetter<>), and returns the
    /// result; `next` receives the new letters.
    std::shared_ptr<SyncLettersResult> Merge(std::list<LocalLetterModel>& models,
                                             const LettersCollection<ILetter<>>& old,
                                             LettersCollection<ILetter<>>& next,
                                             const std::function<LetterPtr(const LocalLetterModel&)>& factory = {}) {
        // The dictionary is built from a pointer to the caller's list, and the merge can write to
        // those models: a read mark carried over shows up in the list afterwards. The list must
        // therefore live until the merge is done.
        auto newModels = MailServiceUtils::CreateModelsDictionary(&models);
        auto oldLetters = MailServiceUtils::CreateLettersDictionary(&old);
        // An empty std::function tests false and selects the default. A given factory may return
        // null, which the merge reports as a removed letter.
        auto make = factory ? factory : [](const LocalLetterModel& model) -> LetterPtr {
            return std::make_shared<LocalLetter<>>(model);
        };
        return MailServiceUtils::MergeLetters(newModels, oldLetters, next, make, nullptr, _log.get());
    }
    // The list keeps the order of the pairs, and tests count on it when they edit front() or
    // back().
    static std::list<LocalLetterModel> Models(std::initializer_list<std::pair<const char*, const char*>> idsAndHashes) {
        std::list<LocalLetterModel> models;
        for (const auto& [id, hash] : idsAndHashes) models.push_back(Model(id, hash));
        return models;
    }
    // Tests that need an earlier state call this first and edit the models afterwards. In
    // AChangedLetterKeepsItsReadMarkAndItsFirstReceiveTime the old letter still stands for hash 1
    // when the model has moved to 2. Two models of one id would throw from Add.
    static LettersCollection<ILetter<>> LettersOf(std::list<LocalLetterModel>& models) {
        LettersCollection<ILetter<>> letters;
        for (const auto& model : models) letters.Add(std::make_shared<LocalLetter<>>(model));
        return letters;
    }
};

TEST(LetterModel, TheHashIsTheMd5OfTheCompactJsonForm) {
    LocalLetterModel model;
    model.SetId("a");
    // The text is pinned beside the hash because the hash is taken over it: another member order,
    // added spaces or a left-out false would give a new digest for the same model, and a merge
    // would then see a changed letter.
    EXPECT_EQ(R"({"Id":"a","IsRead":false,"IsClaimed":false})", Platform::RecordSerializer::ToJson(model));
    EXPECT_EQ("3b5aac315365860fdd5836fd70d4adac", MailServiceUtils::GenerateHash(model));
}

TEST(LetterModel, TheJsonFormKeepsItsMemberOrderAndLeavesOutWhatIsAbsent) {
    LocalLetterModel model;
    model.SetId("gift");
    model.SetHash("h");
    model.SetTitle("Title");
    model.SetMessage("Text");
    model.SetTrackingPayload("t");
    model.SetReceivedAt(DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    model.SetExpiredAt(DateTime(2026, 2, 1, 0, 0, 0, DateTimeKind::Utc));
    model.SetIsClaimed(true);
    model.SetAttachment(Platform::JsonText::Parse(R"({"Gems":5})"));
    const std::string text = Platform::RecordSerializer::ToJson(model);
    // Times are written in UTC with seven decimals and a Z, and IsRead appears although it was
    // never set, unlike the optional members.
    EXPECT_EQ(R"({"Id":"gift","Hash":"h","Title":"Title","Message":"Text","TrackingPayload":"t",)"
              R"("ReceivedAt":"2026-01-02T03:04:05.0000000Z","ExpiredAt":"2026-02-01T00:00:00.0000000Z",)"
              R"("IsRead":false,"IsClaimed":true,"Attachment":{"Gems":5}})",
              text);
    auto read = Platform::RecordSerializer::FromJson<LocalLetterModel>(text);
    ASSERT_TRUE(read);
    // Writing what was read must give the same text, so a member lost or altered on the way in
    // would show here.
    EXPECT_EQ(text, Platform::RecordSerializer::ToJson(*read));
}

TEST(LetterModel, AModelWithoutAnIdDoesNotRead) {
    // A missing id and a null one fail alike. An empty one reads, and it is left to Validate to
    // refuse it.
    for (const char* text : {R"({"Title":"x","IsRead":true})", R"({"Id":null})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Platform::RecordSerializer::FromJson<LocalLetterModel>(text), Platform::SerializationException);
    }
    EXPECT_EQ("", Platform::RecordSerializer::FromJson<LocalLetterModel>(R"({"Id":""})")->Id()) << "an empty id reads";
}

TEST(LetterModel, AnIdThatIsEmptyOrWhiteSpaceDoesNotValidate) {
    struct Case {
        const char* id;
        bool valid;
    };
    // White space around an id is accepted; only an id made wholly of it is refused.
    for (const auto& c : {Case{"", false}, Case{" \t\n", false}, Case{"a", true}, Case{" a ", true}}) {
        SCOPED_TRACE(c.id);
        // A new logger for each case keeps the messages of earlier cases out of the comparison.
        TestSupport::RecordingLogger log;
        LocalLetterModel model;
        model.SetId(c.id);
        EXPECT_EQ(c.valid, model.Validate(&log));
        EXPECT_EQ(c.valid ? std::vector<std::string>{} : std::vector<std::string>{"Letter model has no Id."},
                  log.Messages());
        // The logger is optional, and the answer must not depend on it.
        EXPECT_EQ(c.valid, model.Validate(nullptr));
    }
}

TEST(LetterModel, ExpiryHoldsFromTheExactInstantWhateverTheZone) {
    LocalLetterModel model;
    model.SetId("a");
    const DateTime expiry(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_FALSE(LetterModelExtensions::IsExpired(model, expiry)) << "no expiry";
    model.SetExpiredAt(expiry);
    // A tick is the smallest step of DateTime, so these two checks fix the bound: not expired one
    // tick before, expired when the time equals ExpiredAt.
    EXPECT_FALSE(LetterModelExtensions::IsExpired(model, expiry.AddTicks(-1)));
    EXPECT_TRUE(LetterModelExtensions::IsExpired(model, expiry));
    // The same instant stored with an offset reads as local time (here five hours ahead).
    Platform::Clock::SetLocalUtcOffset(Platform::TimeSpan::FromHours(5));
    // 14:00 at +02:00 is 12:00 UTC, the same instant as `expiry`, and reads as 17:00 local.
    // Comparing the bare clock readings, 12:00 against 17:00, would keep the letter alive five
    // hours too long.
    model.SetExpiredAt(DateTime::ParseIso("2026-01-01T14:00:00+02:00"));
    EXPECT_FALSE(LetterModelExtensions::IsExpired(model, expiry.AddTicks(-1)));
    EXPECT_TRUE(LetterModelExtensions::IsExpired(model, expiry));
}

TEST(LettersCollection, KeepsLettersByIdInTheOrderAdded) {
    auto a = MakeLetter("a"), b = MakeLetter("b"), c = MakeLetter("c");
    LettersCollection<ILetter<>> letters(std::vector<LetterPtr>{a, b, c});
    // Neither refused Add may leave a trace; the list of ids further down would show one.
    EXPECT_THROW(letters.Add(MakeLetter("b")), Platform::DuplicateKeyException);
    EXPECT_THROW(letters.Add(nullptr), Platform::ArgumentNullException);
    EXPECT_FALSE(letters.Contains(MakeLetter("a"))) << "another letter of the same id";
    // Remove goes by the letter object, not by its id, so a look-alike leaves the held letter in
    // place.
    EXPECT_FALSE(letters.Remove(MakeLetter("a")));
    EXPECT_TRUE(letters.Contains(a));
    EXPECT_TRUE(letters.Remove(b));
    // Removing b frees its id, and the new b goes to the end instead of the old place, which gives
    // a, c, b.
    letters.Add(MakeLetter("b"));
    EXPECT_EQ((std::vector<std::string>{"a", "c", "b"}), Ids(letters));
    EXPECT_EQ(nullptr, letters.GetLetter("x")) << "no error for an id not held";
    EXPECT_EQ(c, letters.FindLetter("c"));
    try {
        letters.Contains(LetterPtr());
        ADD_FAILURE() << "no error";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ("letter", e.ParamName());
    }
}

TEST(SyncLettersResult, AnyStatusButUnchangedIsAChange) {
    SyncLettersResult changed;
    changed.AddLetter(MakeLetter("a"), LetterSyncStatus::Removed);
    SyncLettersResult unchanged(*MakeLetters({MakeLetter("b")}), LetterSyncStatus::Unchanged);
    EXPECT_FALSE(unchanged.HasChanges());
    changed.UnionWith(unchanged);
    EXPECT_TRUE(changed.HasChanges());
    EXPECT_EQ((std::vector<std::string>{"a:Removed", "b:Unchanged"}), Items(changed));
    // The other direction: a result without changes has them once it takes in a removed letter. By
    // now `changed` also holds b, so b meets itself here and must not cause an error.
    unchanged.UnionWith(changed);
    EXPECT_TRUE(unchanged.HasChanges());
}

TEST_F(LettersModelTest, AMergeOfTheSameIdsAndHashesKeepsEveryLetter) {
    auto models = Models({{"a", "1"}, {"b", "2"}});
    auto old = LettersOf(models);
    LettersCollection<ILetter<>> next;
    auto result = Merge(models, old, next);
    EXPECT_FALSE(result->HasChanges());
    EXPECT_EQ((std::vector<std::string>{"a:Unchanged", "b:Unchanged"}), Items(*result));
    // An unchanged letter is carried over as the same object, so a caller that holds it still has
    // the current one.
    EXPECT_EQ(old.FindLetter("a"), next.FindLetter("a"));
    EXPECT_EQ(old.FindLetter("b"), next.FindLetter("b"));
}

TEST_F(LettersModelTest, AChangedLetterKeepsItsReadMarkAndItsFirstReceiveTime) {
    auto models = Models({{"a", "1"}, {"b", "1"}});
    const DateTime first(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // Set before LettersOf, so that the old letter carries this time.
    models.front().SetReceivedAt(first);
    auto old = LettersOf(models);
    // The incoming model still says unread, so the mark survives only if the merge carries it
    // over.
    ASSERT_TRUE(Mail().SetLetterRead("a"));

    models.front().SetHash("2");
    // Of the incoming values the title wins, but this later time must give way to `first`.
    models.front().SetReceivedAt(first.AddDays(3));
    models.front().SetTitle("new");
    LettersCollection<ILetter<>> next;
    auto result = Merge(models, old, next);
    EXPECT_EQ((std::vector<std::string>{"a:Changed", "b:Unchanged"}), Items(*result));
    auto a = next.FindLetter("a");
    EXPECT_NE(old.FindLetter("a"), a);
    EXPECT_EQ("new", a->Title());
    EXPECT_EQ(first, a->ReceivedAt());
    EXPECT_TRUE(a->IsRead());
    EXPECT_TRUE(models.front().IsRead()) << "the model takes the mark";
}

TEST_F(LettersModelTest, AModelWithoutAUsableIdKeepsTheOldLetterAndAFactoryOfNoneRemovesIt) {
    auto models = Models({{" ", "1"}, {"b", "1"}});
    // Both old hashes are "0" against "1" in the models, so neither letter can pass as unchanged
    // by comparison. The blank id fails validation and its old letter is kept, although this
    // factory returns null for every model; b is valid, gets null and is removed.
    auto old = LettersCollection<ILetter<>>(std::vector<LetterPtr>{MakeLetter(" ", "0"), MakeLetter("b", "0")});
    LettersCollection<ILetter<>> next;
    auto result = Merge(models, old, next, [](const LocalLetterModel&) -> LetterPtr { return nullptr; });
    EXPECT_EQ((std::vector<std::string>{" :Unchanged", "b:Removed"}), Items(*result));
    EXPECT_EQ(old.FindLetter(" "), next.FindLetter(" "));
    EXPECT_EQ((std::vector<std::string>{"Letter model has no Id."}), Logged(Wendax::Loggers::LogLevel::Error));
}

TEST_F(LettersModelTest, MarksAModelCarriesAreRecordedWithoutEvents) {
    // Recording starts before the merge, so that an event raised during it would be caught.
    auto events = RecordEvents();
    auto models = Models({{"a", "1"}, {"b", "1"}});
    models.front().SetIsRead(true);
    models.back().SetIsClaimed(true);
    LettersCollection<ILetter<>> next;
    auto result = Merge(models, LettersCollection<ILetter<>>(), next);
    EXPECT_EQ((std::vector<std::string>{"a:Added", "b:Added"}), Items(*result));
    EXPECT_TRUE(Mail().IsLetterRead("a"));
    // The two marks are separate: a letter that arrives as read is not claimed by that.
    EXPECT_FALSE(Mail().IsLetterClaimed("a"));
    EXPECT_TRUE(Mail().IsLetterClaimed("b"));
    EXPECT_TRUE(events->read.empty());
    EXPECT_TRUE(events->claimed.empty());
}

TEST_F(LettersModelTest, TwoModelsOfOneIdEndTheMerge) {
    auto models = Models({{"a", "1"}, {"a", "2"}});
    // The error comes while the dictionary is built, before any letter is merged. The id alone is
    // the key, so the different hashes do not help.
    EXPECT_THROW(MailServiceUtils::CreateModelsDictionary(&models), Platform::DuplicateKeyException);
}

TEST(MailServiceUtils, TheDifferenceOfTwoSetsOfLetters) {
    auto a = MakeLetter("a", "1"), b = MakeLetter("b", "1"), c = MakeLetter("c");
    auto base = MakeLetters({a, b, c});
    // The result follows the order of this set and puts what is missing from it last: d is new, b
    // has hash 2 for 1, a matches, and c is left over.
    auto next = MakeLetters({MakeLetter("d"), MakeLetter("b", "2"), MakeLetter("a", "1")});
    auto result = MailServiceUtils::MergeLetters(base.get(), *next);
    EXPECT_EQ((std::vector<std::string>{"d:Added", "b:Changed", "a:Unchanged", "c:Removed"}), Items(*result));
    EXPECT_EQ(a, result->Items()[2].Letter()) << "an unchanged letter is the base's";
    // A changed letter is the one from the new set, while an unchanged one stays the base's.
    EXPECT_EQ(next->FindLetter("b"), result->Items()[1].Letter());
    // A null base counts as an empty set, so each letter is an addition.
    EXPECT_EQ((std::vector<std::string>{"a:Added"}),
              Items(*MailServiceUtils::MergeLetters(nullptr, *MakeLetters({a}))));
}

TEST(LocalLetter, ATypedAttachmentIsReadFromTheModel) {
    LocalLetterModel model;
    model.SetId("a");
    EXPECT_TRUE(LocalLetter<std::vector<int>>(model).Attachment().empty()) << "none gives the default";
    std::vector<int> gems{1, 2};
    model.SetAttachment(LetterAttachment::Write(&gems));
    EXPECT_EQ(gems, LocalLetter<std::vector<int>>(model).Attachment());
    EXPECT_EQ(Platform::JsonText::Parse("[1,2]"), LocalLetter<>(model).Attachment()) << "the raw value";
    model.SetAttachment(Platform::JsonText::Parse(R"({"x":1})"));
    // The attachment is read in the constructor, so a value of the wrong shape fails when the
    // letter is made and not at the first call of Attachment(). The braces matter: with
    // parentheses the statement would declare a new variable called model.
    EXPECT_THROW(LocalLetter<std::vector<int>>{model}, Platform::SerializationException);
}

}  // namespace
