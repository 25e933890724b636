/*
 * Checks how the stored mail state copes with provider records and letter id sets, both through a
 * running service and on a bare data object. The fixture tests write a state file by hand, start
 * the local provider over it, and call Restart so that the state reaches the disk before they
 * parse it again. The plain tests need no host and drive the record dictionary and the JSON
 * serializer directly.
 */
#include "mail/MailServiceData.h"

#include <gtest/gtest.h>

#include "MailTestSupport.h"
#include "mail/LocalMailProviderData.h"
#include "platform/core/Errors.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"

namespace {

using namespace Wendax::Mail;
using MailTests::Ids;
using MailTests::Items;
using Wendax::Loggers::LogLevel;

using MailServiceDataTest = MailTests::MailTest;

// A damaged provider record is met at start-up: the run goes on with a new record, and the
// damaged one is written back beside it.
TEST_F(MailServiceDataTest, AnUnreadableProviderRecordIsReplacedAndKeptAside) {
    // Each case is valid JSON that cannot become the provider's record: an array, a null, a number
    // where a list belongs, and a letter without an id.
    const char* damaged[] = {"[1,2]", "null", R"({"Letters":5})", R"({"Letters":[{"Title":"no id"}]})"};
    for (const char* record : damaged) {
        SCOPED_TRACE(record);
        // Restart comes before the hand-written file because pausing a running service writes its
        // own state over it. The log is emptied because the fixture keeps it between rounds, and
        // the second round would otherwise count two warnings.
        Restart();
        _log->lines.clear();
        WriteStateFile(std::string(R"({"ProvidersData":{"Other":{"x":[1]},"LocalMailProvider":)") + record +
                       R"(},"ReadLettersIds":["r"],"ClaimedLetterIds":null})");
        auto provider = StartLocal();
        auto warnings = Logged(LogLevel::Warning);
        ASSERT_EQ(1u, warnings.size());
        // Only the beginning of the message is compared; rfind with position 0 gives 0 just when
        // the text starts with the prefix.
        EXPECT_EQ(0u, warnings[0].rfind("LocalMailProvider: Stored record is unreadable. Create new instead.\n"
                                        "The stored record is kept as 'LocalMailProvider.unreadable-1'.\n",
                                        0))
            << warnings[0];
        EXPECT_EQ(0u, provider->Letters()->Count());
        EXPECT_TRUE(Mail().IsLetterRead("r")) << "the rest of the file stays";
        provider->AddLetter(Model("a", "h"));
        Advance(100);
        EXPECT_EQ((std::vector<std::string>{"a"}), Ids(*Mail().Letters()));

        Restart();
        auto state = Platform::JsonText::Parse(ReadStateFile());
        const auto& records = state.at("ProvidersData");
        // No provider called Other is configured, yet its record must pass through load and save
        // unaltered.
        EXPECT_EQ(Platform::JsonText::Parse(R"({"x":[1]})"), records.at("Other"));
        EXPECT_EQ(Platform::JsonText::Parse(record), records.at("LocalMailProvider.unreadable-1"));
        EXPECT_EQ("a", records.at("LocalMailProvider").at("Letters").at(0).at("Id"));
    }
}

TEST_F(MailServiceDataTest, ARecordKeptAsideBeforeTakesTheNextNumber) {
    // The name ending in 1 is taken, so the damaged value 2 must go to the name ending in 2 and
    // leave the older copy alone.
    WriteStateFile(R"({"ProvidersData":{"LocalMailProvider.unreadable-1":1,"LocalMailProvider":2}})");
    StartLocal();
    Restart();
    auto records = Platform::JsonText::Parse(ReadStateFile()).at("ProvidersData");
    EXPECT_EQ(1, records.at("LocalMailProvider.unreadable-1"));
    EXPECT_EQ(2, records.at("LocalMailProvider.unreadable-2"));
}

TEST_F(MailServiceDataTest, AStateFileThatDoesNotReadGivesANewRecord) {
    // A null ProvidersData spoils the whole file, not one record in it, so the read mark of r is
    // lost as well.
    WriteStateFile(R"({"ProvidersData":null,"ReadLettersIds":["r"]})");
    auto provider = StartLocal();
    EXPECT_TRUE(provider->IsConfigured());
    EXPECT_FALSE(Mail().IsLetterRead("r"));
}

TEST(MailServiceData, WithoutCreateOrForARecordOfAnotherTypeTheCastErrorStays) {
    MailServiceData data;
    // Raw JSON is converted only when the record is resolved, so the wrong shape shows up there
    // and not here.
    data.ProvidersData().SetRaw("P", Platform::JsonText::Parse("[1]"));
    EXPECT_THROW(data.ResolveProviderData<LocalMailProviderData>("P", false), Platform::InvalidCastException);
    EXPECT_EQ(nullptr, data.ResolveProviderData<LocalMailProviderData>("Q", false));
    EXPECT_FALSE(data.ProvidersData().ContainsKey("Q"));

    // An object of another type already stored under the key raises an error even when creation is
    // allowed, so it is not silently replaced.
    data.ProvidersData().Set("T", std::make_shared<LocalLetterModel>());
    EXPECT_THROW(data.ResolveProviderData<LocalMailProviderData>("T", true), Platform::InvalidCastException);

    auto made = data.ResolveProviderData<LocalMailProviderData>("Q", true);
    ASSERT_NE(nullptr, made);
    // The same pointer comes back, so changes a provider makes to its record are changes to the
    // stored one.
    EXPECT_EQ(made, data.ResolveProviderData<LocalMailProviderData>("Q", false));
}

TEST(MailServiceData, TheIdSetsAreNullUntilFirstUsed) {
    MailServiceData data;
    EXPECT_EQ(R"({"ProvidersData":{},"ReadLettersIds":null,"ClaimedLetterIds":null})",
              Platform::RecordSerializer::ToJson(data));
    EXPECT_FALSE(data.IsLetterRead("a"));
    EXPECT_TRUE(data.ReadLetterIds().Add("a"));
    EXPECT_FALSE(data.ReadLetterIds().Add("a"));
    // Asking for the set is enough to create it, which turns null into an empty list in the JSON
    // below.
    data.ClaimedLetterIds();
    EXPECT_EQ(R"({"ProvidersData":{},"ReadLettersIds":["a"],"ClaimedLetterIds":[]})",
              Platform::RecordSerializer::ToJson(data));
    // Repeated ids collapse to one and keep the order of first appearance; keys absent from the
    // JSON are accepted.
    auto read = Platform::RecordSerializer::FromJson<MailServiceData>(R"({"ReadLettersIds":["b","b","c"]})");
    EXPECT_EQ((std::vector<std::string>{"b", "c"}), read->ReadLetterIds().Ids());
    EXPECT_THROW(Platform::RecordSerializer::FromJson<MailServiceData>(R"({"ReadLettersIds":[1]})"),
                 Platform::SerializationException);
}

}  // namespace
