/*
 * Tests the local mail provider from the posting of a letter to its record in the state file. A
 * posted letter can be found at once; a synchronisation then takes it in, and the tests let time
 * pass with Advance or ResultAfterFrames before they check the outcome. Stored models are read
 * when the provider is configured, so tests that need them write the state file before StartLocal.
 * Tests that look at what was saved call Restart first and then read the file.
 */
#include "mail/LocalMailProvider.h"

#include <gtest/gtest.h>

#include <cctype>

#include "MailTestSupport.h"
#include "mail/MailServiceUtils.h"
#include "platform/core/Errors.h"
#include "platform/core/TimeSpan.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonText.h"

namespace {

using namespace Wendax::Mail;
using MailTests::Ids;
using MailTests::Items;
using Platform::DateTime;
using Wendax::Loggers::LogLevel;

using LocalMailProviderTest = MailTests::MailTest;

TEST_F(LocalMailProviderTest, BeforeConfigurationEveryOperationIsRefused) {
    // Built directly and not through StartLocal, so no configuration has reached it. Letters()
    // answers null in this state, while the operations below throw.
    LocalMailProvider provider;
    EXPECT_EQ(nullptr, provider.Letters());
    // The task of SyncLettersAsync is dropped inside its lambda, so its error has to be thrown by
    // the call itself and not kept in the task.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"AddLetter", [&] { provider.AddLetter(Model("a")); }},
        {"RemoveLetter", [&] { provider.RemoveLetter("a"); }},
        {"RemoveExpiredLetters", [&] { provider.RemoveExpiredLetters(); }},
        {"ContainsLetter", [&] { (void)provider.ContainsLetter("a"); }},
        {"FindLetter", [&] { provider.FindLetter("a"); }},
        {"SyncLetters", [&] { provider.SyncLetters(); }},
        {"SyncLettersAsync", [&] { (void)provider.SyncLettersAsync({}); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ("Provider is not configured.", MailTests::ErrorMessage(call));
    }
}

TEST_F(LocalMailProviderTest, APostedLetterGetsItsReceiveTimeAndHash) {
    auto provider = StartLocal();
    provider->AddLetter(Model("a"));
    // This letter brings its own hash and receive time, and both must survive the posting; only
    // absent values are filled in.
    auto kept = Model("b", "mine");
    kept.SetReceivedAt(DateTime(2025, 5, 5, 0, 0, 0, Platform::DateTimeKind::Utc));
    provider->AddLetter(kept);

    auto a = provider->FindLetter("a");
    ASSERT_NE(nullptr, a) << "a posted model is found before any synchronisation";
    // An exact comparison, which needs a test clock that stands still between the posting and this
    // line.
    EXPECT_EQ(DateTime::UtcNow(), a->ReceivedAt());
    ASSERT_TRUE(a->Hash());
    // An MD5 digest has 16 bytes, written as 32 hexadecimal digits, here in lower case.
    EXPECT_EQ(32u, a->Hash()->size());
    for (char c : *a->Hash())
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')) << *a->Hash();
    // Repeats the provider's steps in their order: the time first, then the hash. A hash taken
    // before the time was set would cover a different text and not match.
    LocalLetterModel stamped = Model("a");
    stamped.SetReceivedAt(DateTime::UtcNow());
    EXPECT_EQ(MailServiceUtils::GenerateHash(stamped), *a->Hash()) << "hashed after the time was set";
    EXPECT_EQ("mine", provider->FindLetter("b")->Hash());
    EXPECT_EQ(kept.ReceivedAt(), provider->FindLetter("b")->ReceivedAt());
}

TEST_F(LocalMailProviderTest, AModelWithoutAUsableIdOrAnIdPostedAlreadyIsRefused) {
    auto provider = StartLocal();
    provider->AddLetter(Model("a"));
    try {
        // The exception carries only a general message; the reason goes to the log, so both are
        // checked.
        provider->AddLetter(Model(" "));
        ADD_FAILURE() << "no error";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_EQ("Invalid letter model.", e.Message());
    }
    EXPECT_EQ((std::vector<std::string>{"Letter model has no Id."}), Logged(LogLevel::Error));
    try {
        // No time has passed since the first a was posted, so the check for duplicates has to
        // cover letters that are posted but not yet synchronised.
        provider->AddLetter(Model("a"));
        ADD_FAILURE() << "no error";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_EQ("Letter with id 'a' already exists.", e.Message());
    }
}

TEST_F(LocalMailProviderTest, RemovingAndExpiringReportRemovedLetters) {
    auto provider = StartLocal();
    auto expiring = Model("old");
    expiring.SetExpiredAt(DateTime::UtcNow().AddMinutes(1));
    provider->AddLetter(expiring);
    provider->AddLetter(Model("a"));
    provider->AddLetter(Model("b"));
    // Lets the provider take in the posted letters. From here on they are known, which is why the
    // later results call them Unchanged and not Added.
    Advance(100);
    ASSERT_EQ((std::vector<std::string>{"old", "a", "b"}), Ids(*provider->Letters()));

    EXPECT_FALSE(provider->RemoveLetter("x"));
    EXPECT_TRUE(provider->RemoveLetter("a"));
    auto removed = ResultAfterFrames(provider->SyncLettersAsync({}));
    // Removed letters come after those still held, whatever their former place: a stood between
    // old and b.
    EXPECT_EQ((std::vector<std::string>{"old:Unchanged", "b:Unchanged", "a:Removed"}), Items(*removed));

    // Two minutes go past the one-minute expiry. The synchronisation that follows is complete on
    // return and reports old as Removed, though RemoveLetter was not called for it.
    Advance(Platform::TimeSpan::FromMinutes(2).TotalMilliseconds());
    auto expired = Mail().SyncLettersAsync();
    ASSERT_TRUE(expired.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<std::string>{"b:Unchanged", "old:Removed"}), Items(*expired.Result()));
    EXPECT_FALSE(provider->ContainsLetter("old"));
    EXPECT_EQ(nullptr, provider->FindLetter("old"));
}

TEST_F(LocalMailProviderTest, WithoutAutomaticRemovalExpiredLettersStayUntilRemoved) {
    auto provider = StartLocal({.AutoRemoveExpiredLetters = false});
    auto expiring = Model("old");
    expiring.SetExpiredAt(DateTime::UtcNow().AddSeconds(1));
    provider->AddLetter(expiring);
    Advance(2000);
    // Two seconds have passed against an expiry of one, and the letter is still found; it only
    // says that it is expired.
    EXPECT_TRUE(provider->FindLetter("old")->IsExpired());
    EXPECT_TRUE(provider->RemoveExpiredLetters());
    // The return value tells whether anything was removed, so a second call gives false.
    EXPECT_FALSE(provider->RemoveExpiredLetters());
    Advance(100);
    EXPECT_EQ(0u, provider->Letters()->Count());
}

TEST_F(LocalMailProviderTest, MarksReachTheStoredModelWithoutASynchronisation) {
    auto provider = StartLocal();
    provider->AddLetter(Model("a"));
    Advance(100);
    // Recording begins after the posted letter was taken in, so the count of started
    // synchronisations covers only what follows the claim.
    auto events = RecordEvents();
    Mail().ClaimLetter("a");
    Advance(1000);
    EXPECT_EQ(0, events->started);
    Restart();
    auto state = Platform::JsonText::Parse(ReadStateFile());
    const auto& record = state["ProvidersData"]["LocalMailProvider"];
    EXPECT_EQ(true, record["Letters"][0]["IsClaimed"]);
    EXPECT_EQ(false, record["Letters"][0]["IsRead"]);
    // The letter was posted and then claimed, yet the counter stands at 1: a mark is stored
    // without counting as a change.
    EXPECT_EQ(1, record["LastChangeId"]);
}

TEST_F(LocalMailProviderTest, AStoredModelWithoutAUsableIdIsSkippedAtConfiguration) {
    // The unusable model comes first, so skipping it must not stop the reading of a behind it.
    WriteStateFile(R"({"ProvidersData":{"LocalMailProvider":{"Letters":[{"Id":" ","IsRead":false,"IsClaimed":false},)"
                   R"({"Id":"a","Hash":"1","IsRead":false,"IsClaimed":false}],"LastChangeId":2}}})");
    auto provider = StartLocal();
    EXPECT_EQ((std::vector<std::string>{"a"}), Ids(*provider->Letters()));
    EXPECT_EQ((std::vector<std::string>{"Letter model has no Id."}), Logged(LogLevel::Error));
    // Loading stored letters is no change in itself: the first synchronisation is complete at
    // once, with no frames to wait for.
    auto sync = provider->SyncLettersAsync({});
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_FALSE(sync.Result()->HasChanges()) << "the change counter is the stored one";
}

// Only a damaged file holds an id twice: the provider starts with the first model and the next
// save keeps only that one.
TEST_F(LocalMailProviderTest, AStoredIdHeldTwiceKeepsItsFirstModel) {
    // The two models of a differ in hash and title, which lets the checks tell which one was kept.
    WriteStateFile(R"({"ProvidersData":{"LocalMailProvider":{"Letters":[)"
                   R"({"Id":"a","Hash":"1","Title":"first","IsRead":false,"IsClaimed":false},)"
                   R"({"Id":"b","Hash":"1","IsRead":false,"IsClaimed":false},)"
                   R"({"Id":"a","Hash":"2","Title":"second","IsRead":false,"IsClaimed":false}],"LastChangeId":3}}})");
    auto provider = StartLocal();
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Ids(*provider->Letters()));
    EXPECT_EQ("first", provider->FindLetter("a")->Title());
    // The warning holds the dropped model as full JSON, so its content can still be found in the
    // log.
    EXPECT_EQ((std::vector<std::string>{"LocalMailProvider: Letter a is stored twice. The later one is dropped: "
                                        R"({"Id":"a","Hash":"2","Title":"second","IsRead":false,"IsClaimed":false})"}),
              Logged(LogLevel::Warning));
    EXPECT_TRUE(provider->RemoveLetter("a"));
    EXPECT_EQ((std::vector<std::string>{"b:Unchanged", "a:Removed"}),
              Items(*ResultAfterFrames(provider->SyncLettersAsync({}))))
        << "a removal leaves no second a";

    Restart();
    auto state = Platform::JsonText::Parse(ReadStateFile());
    const auto& letters = state["ProvidersData"]["LocalMailProvider"]["Letters"];
    // Of the three stored models the second a was dropped at the start and the first was removed
    // above, which leaves b alone.
    ASSERT_EQ(1u, letters.size());
    EXPECT_EQ("b", letters[0]["Id"]);
}

TEST_F(LocalMailProviderTest, AFactoryMakesTypedLetters) {
    // The factory fixes the attachment type of the letters it makes, so a model's JSON has to fit
    // it; [5, 6] reads as two integers.
    auto provider = StartLocal({.LettersFactory = [](const LocalLetterModel& model) -> LetterPtr {
        return std::make_shared<LocalLetter<std::vector<int>>>(model);
    }});
    auto model = Model("a");
    model.SetAttachment(Platform::JsonText::Parse("[5, 6]"));
    provider->AddLetter(model);
    Advance(100);
    // The collection hands out letters through the untyped interface. The cast gives null for a
    // letter made with another attachment type, so it is checked before use.
    auto letter = std::dynamic_pointer_cast<ILetter<std::vector<int>>>(Mail().Letters()->FindLetter("a"));
    ASSERT_NE(nullptr, letter);
    EXPECT_EQ((std::vector<int>{5, 6}), letter->Attachment());
}

}  // namespace
