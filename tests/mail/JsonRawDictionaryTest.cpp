/*
 * Tests how JsonRawDictionary holds records as raw JSON until a caller resolves them to a type.
 * Several tests read a MailServiceData from text, act on its ProvidersData through ResolveValue or
 * TryResolveValue, and then write the document again to compare it as parsed JSON. Resolving turns
 * the entry under a key from raw into typed, and that state decides the form in which the entry is
 * written. Failed resolves are checked for both the error and the entry left behind.
 */
#include "mail/JsonRawDictionary.h"

#include <gtest/gtest.h>

#include "mail/LocalMailProviderData.h"
#include "mail/MailServiceData.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"

namespace {

using Wendax::Json::JsonRawDictionary;
using Wendax::Mail::LocalLetterModel;
using Wendax::Mail::LocalMailProviderData;
using Wendax::Mail::MailServiceData;

// Dereferences the result at once, so the text has to give a record; a read error passes through
// to the caller, which EmptyObjectsAndWhatIsNotAnObject relies on.
MailServiceData Read(const std::string& text) { return *Platform::RecordSerializer::FromJson<MailServiceData>(text); }

Platform::JsonValue Document(MailServiceData& data) {
    return Platform::JsonText::Parse(Platform::RecordSerializer::ToJson(data));
}

TEST(JsonRawDictionary, ARecordNobodyResolvesIsWrittenBackAsItWasRead) {
    const std::string b = R"({"z":[1,2.5,{"deep":[null,true,"\u00e9"]}],"a":-7,"e":1e+300})";
    auto data = Read(R"({"ProvidersData":{"A":{"LastChangeId":3,"Unknown":1},"B":)" + b +
                     R"(},"ReadLettersIds":null,"ClaimedLetterIds":null})");
    auto a = data.ProvidersData().ResolveValue<LocalMailProviderData>("A");
    // The change made through the returned pointer must reach the output: 3 becomes 4, while the
    // member Unknown is gone once A is typed.
    a->LastChangeId = 4;

    auto written = Document(data);
    EXPECT_EQ(Platform::JsonText::Parse(b), written["ProvidersData"]["B"]);
    EXPECT_EQ(Platform::JsonText::Parse(R"({"LastChangeId":4})"), written["ProvidersData"]["A"])
        << "the resolved record is written in its typed form";
    // Resolving A must not move it behind B, so the order of the keys is checked as well as their
    // values.
    std::vector<std::string> keys;
    for (const auto& [key, value] : written["ProvidersData"].items()) keys.push_back(key);
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), keys);
}

TEST(JsonRawDictionary, ResolvingAgainGivesTheSameObject) {
    auto data = Read(R"({"ProvidersData":{"A":{"LastChangeId":3}}})");
    auto first = data.ProvidersData().ResolveValue<LocalMailProviderData>("A");
    first->LastChangeId = 9;
    auto second = data.ProvidersData().ResolveValue<LocalMailProviderData>("A");
    // Compares the pointers, so a second copy with equal members would fail here.
    EXPECT_EQ(first, second);
    EXPECT_EQ(9, second->LastChangeId);
}

TEST(JsonRawDictionary, AValueThatIsNotAnObjectOfTheTypeIsACastError) {
    struct Case {
        const char* name;
        const char* stored;
        const char* from;
    };
    // A stored null is a value of the wrong kind and not a missing key, so it is a cast error like
    // the others.
    const Case cases[] = {
        {"array", "[1,2]", "Platform.JsonValue (an array)"},
        {"number", "5", "Platform.JsonValue (an integer)"},
        {"string", R"("x")", "Platform.JsonValue (a string)"},
        {"null", "null", "Platform.JsonValue (null)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = Read(std::string(R"({"ProvidersData":{"A":)") + c.stored + "}}");
        std::shared_ptr<LocalMailProviderData> value;
        try {
            data.ProvidersData().TryResolveValue<LocalMailProviderData>("A", value);
            ADD_FAILURE() << "no error";
        } catch (const Platform::InvalidCastException& e) {
            EXPECT_EQ(
                std::string("Cannot cast object with id A from ") + c.from + " to Wendax.Mail.LocalMailProviderData",
                e.Message());
        }
        EXPECT_TRUE(data.ProvidersData().IsRaw("A")) << "the stored value stays";
    }

    // An entry set as an object is typed from the start; asking for another type names the held
    // type in the message, where a raw entry names its JSON kind.
    JsonRawDictionary typed;
    typed.Set("A", std::make_shared<LocalMailProviderData>());
    try {
        typed.ResolveValue<LocalLetterModel>("A");
        ADD_FAILURE() << "no error";
    } catch (const Platform::InvalidCastException& e) {
        EXPECT_EQ("Cannot cast object with id A from Wendax.Mail.LocalMailProviderData to Wendax.Mail.LocalLetterModel",
                  e.Message());
    }
}

TEST(JsonRawDictionary, AnObjectThatDoesNotReadAsTheTypeStaysAsItWasRead) {
    auto data = Read(R"({"ProvidersData":{"A":{"LastChangeId":"many"}}})");
    // The value is an object, so it gets past the check of its kind and fails only when a member
    // is read, hence a different exception.
    EXPECT_THROW(data.ProvidersData().ResolveValue<LocalMailProviderData>("A"), Platform::SerializationException);
    ASSERT_TRUE(data.ProvidersData().IsRaw("A"));
    EXPECT_EQ(Platform::JsonText::Parse(R"({"LastChangeId":"many"})"), Document(data)["ProvidersData"]["A"]);
}

TEST(JsonRawDictionary, AMissingKeyIsNoValue) {
    JsonRawDictionary dictionary;
    // Starts non-null to show that a miss clears the output.
    std::shared_ptr<LocalMailProviderData> value = std::make_shared<LocalMailProviderData>();
    EXPECT_FALSE(dictionary.TryResolveValue<LocalMailProviderData>("A", value));
    EXPECT_EQ(nullptr, value);
    try {
        dictionary.ResolveValue<LocalMailProviderData>("A");
        ADD_FAILURE() << "no error";
    } catch (const Platform::KeyNotFoundException& e) {
        EXPECT_EQ("A", e.Message());
    }
}

TEST(JsonRawDictionary, EmptyObjectsAndWhatIsNotAnObject) {
    auto empty = Read(R"({"ProvidersData":{}})");
    EXPECT_EQ(0u, empty.ProvidersData().Count());
    EXPECT_EQ(Platform::JsonText::Parse("{}"), Document(empty)["ProvidersData"]);

    for (const char* stored : {"null", "[]", "3"}) {
        SCOPED_TRACE(stored);
        try {
            Read(std::string(R"({"ProvidersData":)") + stored + "}");
            ADD_FAILURE() << "no error";
        } catch (const Platform::SerializationException& e) {
            EXPECT_EQ("ProvidersData", e.MemberPath());
        }
    }
}

TEST(JsonRawDictionary, ARepeatedNameKeepsItsFirstPlaceAndTheLastValue) {
    // The second A replaces the value 1 with 3; it neither adds an entry nor counts as a duplicate
    // key error.
    auto data = Read(R"({"ProvidersData":{"A":1,"B":2,"A":3}})");
    EXPECT_EQ(Platform::JsonText::Parse(R"({"A":3,"B":2})"), Document(data)["ProvidersData"]);
}

}  // namespace
