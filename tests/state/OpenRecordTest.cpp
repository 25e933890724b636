/*
 * Checks how an open record treats JSON elements its class does not declare: they are kept,
 * written back, turned between the text and binary forms and merged by a remote configuration.
 * `PartlyKnown` declares a single member, so in these documents whatever is not `count` or its
 * legacy name takes the keeping path.
 */
#include "state/OpenRecord.h"

#include <gtest/gtest.h>

#include "framework/records/RemoteConfigUtils.h"
#include "platform/core/Console.h"
#include "platform/data/Bson.h"
#include "platform/data/RecordSerializer.h"

using Platform::JsonText;
using Platform::JsonValue;
using Platform::RecordSerializer;

namespace {

/// Declares one member; everything else of its documents is kept.
class PartlyKnown : public Game::OpenRecord<PartlyKnown> {
public:
    int count = 1;
    static void Describe(Platform::Members<PartlyKnown>& m) { m.Field("count", &PartlyKnown::count).Legacy("oldCount"); }
};

TEST(OpenRecord, KeepsTheElementsItDoesNotDeclareAfterItsOwn) {
    auto record = *RecordSerializer::FromJson<PartlyKnown>(R"({"later":{"a":1},"count":5,"list":[1,2]})");
    EXPECT_EQ(record.count, 5);
    EXPECT_EQ(RecordSerializer::ToJson(record), R"({"count":5,"later":{"a":1},"list":[1,2]})");
    // The legacy name is only read: the value arrives in `count` and is written under that name,
    // so "oldCount" does not stay behind as a kept element.
    auto legacy = *RecordSerializer::FromJson<PartlyKnown>(R"({"oldCount":3})");
    EXPECT_EQ(legacy.count, 3);
    EXPECT_EQ(RecordSerializer::ToJson(legacy), R"({"count":3})");
    EXPECT_THROW(RecordSerializer::FromJson<PartlyKnown>(R"({"count":"many"})"), Platform::SerializationException);
    EXPECT_THROW(RecordSerializer::FromJson<PartlyKnown>("[1]"), Platform::SerializationException);
}

TEST(OpenRecord, KeptDatesFromTheBinaryFormBecomeIsoTextInTheTextForm) {
    JsonValue document = JsonValue::object();
    // The argument counts milliseconds from 1970, so the 1000 below becomes one second past
    // midnight.
    document["when"] = Platform::Bson::MakeDateTime(0);
    document["nested"] = {{"list", JsonValue::array({Platform::Bson::MakeDateTime(1000)})}};
    PartlyKnown record;
    RecordSerializer::Populate(document, record, Platform::DataFormat::Binary);
    auto text = RecordSerializer::ToDocument(record, Platform::DataFormat::Text);
    EXPECT_EQ(text["when"], "1970-01-01T00:00:00.0000000Z");
    EXPECT_EQ(text["nested"]["list"][0], "1970-01-01T00:00:01.0000000Z");
    auto binary = RecordSerializer::ToDocument(record, Platform::DataFormat::Binary);
    EXPECT_TRUE(Platform::Bson::IsDateTime(binary["when"]));
    auto bytes = RecordSerializer::ToBson(record);
    EXPECT_EQ(RecordSerializer::ToJson(*RecordSerializer::FromBson<PartlyKnown>(bytes)), JsonText::Write(text));
}

TEST(OpenRecord, RemoteConfigurationJoinsObjectsAndReplacesTheRest) {
    auto record = *RecordSerializer::FromJson<PartlyKnown>(R"({"count":2,"rows":[1,2,3],"table":{"a":1,"b":{"x":1,"y":2}}})");
    // Objects join at every depth: `b` keeps x 1 and takes y 5, `a` stays and `c` is added. The
    // list is replaced whole, [1,2,3] by [9].
    Wendax::RemoteConfig::RemoteConfigUtils::ApplyRemoteConfig(&record, R"({"rows":[9],"table":{"b":{"y":5},"c":3},"count":4})");
    EXPECT_EQ(RecordSerializer::ToJson(record), R"({"count":4,"rows":[9],"table":{"a":1,"b":{"x":1,"y":5},"c":3}})");
}

TEST(OpenRecord, ARemoteValueOfTheWrongTypeKeepsTheMembersMergedBeforeIt) {
    auto record = *RecordSerializer::FromJson<PartlyKnown>(R"({"count":2})");
    Platform::ConsoleCapture console;
    // Members merge in document order until one fails: "first" is in, "count" rejects the text and
    // keeps 2, and "last" is not reached.
    Wendax::RemoteConfig::RemoteConfigUtils::ApplyRemoteConfig(&record, R"({"first":1,"count":"x","last":2})");
    EXPECT_EQ(record.count, 2);
    EXPECT_EQ(RecordSerializer::ToJson(record), R"({"count":2,"first":1})");
    EXPECT_EQ(console.Count("Failed to apply remote config"), 1u);
    EXPECT_EQ(console.Count("count"), 1u);
}

}  // namespace
