/*
 * Checks the text keys under which cloud saves are stored and the header object that describes a
 * save. The key tests cover both directions, building "s1-header" or "s3-block12" from numbers and
 * taking such keys apart into slot, type and index. The header tests turn a storage object into a
 * typed or untyped header and check the time, block count, encoder and metadata that result.
 */
#include "backend/cloudsave/CloudSaveServiceUtils.h"

#include <gtest/gtest.h>

#include "backend/cloudsave/CloudSaveHeader.h"
#include "support/ProcessReset.h"

namespace {

using namespace Galvora;
using Utils = CloudSaveServiceUtils;

TEST(CloudSaveServiceUtils, KeysParseIntoSlotTypeAndIndex) {
    // One key with everything the parser must report for it. The outputs are fixed for refused
    // keys too, where -1 and Undefined stand for parts not recognised.
    struct Case {
        const char* key;
        bool isKey;
        std::int32_t slot;
        StorageObjectType type;
        std::int32_t index;
    };
    using T = StorageObjectType;
    // A refused key keeps what was recognised before the fault: "s1-blockx" reports slot 1 and
    // Block but index -1, while "s1-" reports nothing at all. A header is recognised by its
    // beginning, so "s1-headers" passes. A slot number too large for 32 bits is refused.
    const Case cases[] = {
        {"s1-header", true, 1, T::Header, -1},     {"s1-block3", true, 1, T::Block, 3},
        {"s12-block10", true, 12, T::Block, 10},   {"s1-headers", true, 1, T::Header, -1},
        {"s0-block0", true, 0, T::Block, 0},       {"s1-blockx", false, 1, T::Block, -1},
        {"s1-block", false, 1, T::Block, -1},      {"s1-", false, -1, T::Undefined, -1},
        {"s1", false, -1, T::Undefined, -1},       {"x1-header", false, -1, T::Undefined, -1},
        {"sA-header", false, -1, T::Undefined, -1}, {"s-1-header", false, -1, T::Undefined, -1},
        {"s1-footer", false, 1, T::Undefined, -1}, {"s99999999999-header", false, -1, T::Undefined, -1},
        {"", false, -1, T::Undefined, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // No case expects 7 for slot or index, so an output the parser forgets to set makes the
        // check fail.
        std::int32_t slot = 7, index = 7;
        StorageObjectType type = T::Header;
        EXPECT_EQ(c.isKey, Utils::TryParseStorageKey(c.key, slot, type, index));
        EXPECT_EQ(c.slot, slot);
        EXPECT_EQ(c.type, type);
        EXPECT_EQ(c.index, index);
        EXPECT_EQ(c.isKey, Utils::IsSaveKey(c.key));
    }
}

TEST(CloudSaveServiceUtils, PredicatesMatchTheirSlotAndType) {
    EXPECT_EQ("s1-header", Utils::GetSaveHeaderKey(1));
    EXPECT_EQ("s3-block12", Utils::GetSaveBlockKey(3, 12));
    EXPECT_TRUE(Utils::IsSaveKey("s1-block0", 1));
    // With a slot given, a well-formed key still fails when it belongs to another slot.
    EXPECT_FALSE(Utils::IsSaveKey("s2-block0", 1));
    EXPECT_TRUE(Utils::IsSaveHeaderKey("s2-header"));
    EXPECT_FALSE(Utils::IsSaveHeaderKey("s2-block0"));
    EXPECT_TRUE(Utils::IsSaveBlockKey("s2-block0"));
    EXPECT_TRUE(Utils::IsSaveBlockKey("s2-block0", 2));
    EXPECT_FALSE(Utils::IsSaveBlockKey("s1-header", 1));
    EXPECT_FALSE(Utils::IsSaveBlockKey("s2-block0", 1));
}

class CloudSaveHeaderTest : public TestSupport::ProcessTest {};

TEST_F(CloudSaveHeaderTest, TypedHeadersAreTimedByTheLastWriteUntypedByTheFirst) {
    Platform::GameBackend::ApiStorageObject object;
    object.Value = R"({"BlocksCount":2,"Encoder":"gz.base64","Metadata":41})";
    object.CreateTime = "2026-03-01T10:00:00.000Z";
    object.UpdateTime = "2026-03-01T12:00:00.000Z";

    // Both headers come from the same object. The untyped one keeps the metadata as JSON, the
    // typed one converts it to the given type, and they also choose different times: 10:00 from
    // the creation, 12:00 from the update.
    auto untyped = CloudSaveHeader<>::Create(object);
    auto typed = CloudSaveHeader<std::int32_t>::Create(object);
    EXPECT_EQ(Platform::DateTime(2026, 3, 1, 10, 0, 0, Platform::DateTimeKind::Utc), untyped->CreateTime());
    EXPECT_EQ(Platform::DateTime(2026, 3, 1, 12, 0, 0, Platform::DateTimeKind::Utc), typed->CreateTime());
    EXPECT_EQ(2, typed->BlocksCount());
    EXPECT_EQ("gz.base64", typed->Encoder().value_or(""));
    EXPECT_EQ(41, typed->Metadata().value_or(0));
    EXPECT_EQ(41, untyped->Metadata().get<int>());

    // The update now lies before the creation, 09:00 against 10:00, and the typed header keeps the
    // later of the two.
    object.UpdateTime = "2026-03-01T09:00:00.000Z";
    EXPECT_EQ(Platform::DateTime(2026, 3, 1, 10, 0, 0), CloudSaveHeader<std::int32_t>::Create(object)->CreateTime())
        << "an earlier update time does not move it back";
    // 11:00 at an offset of +01:00 is 10:00 in UTC, so the expected time stays the same.
    object.CreateTime = "2026-03-01T11:00:00.000+01:00";
    EXPECT_EQ(Platform::DateTime(2026, 3, 1, 10, 0, 0), CloudSaveHeader<>::Create(object)->CreateTime()) << "in UTC";
}

TEST_F(CloudSaveHeaderTest, NullMetadataAndAMissingEncoderReadBackAsNone) {
    CloudSaveHeader<> written;
    written.SetBlocksCount(1);
    const auto json = Platform::RecordSerializer::ToJson(written);
    // The two unset fields are written differently: the metadata as an explicit null, the encoder
    // not at all. Reading has to accept both forms as no value.
    EXPECT_EQ(R"({"BlocksCount":1,"Metadata":null})", json);

    Platform::GameBackend::ApiStorageObject object;
    object.Value = json;
    auto typed = CloudSaveHeader<std::string>::Create(object);
    EXPECT_FALSE(typed->Metadata().has_value());
    EXPECT_FALSE(typed->Encoder().has_value());
    EXPECT_TRUE(CloudSaveHeader<>::Create(object)->Metadata().is_null());
    EXPECT_EQ(Platform::DateTime(), typed->CreateTime()) << "an object without times";

    // Metadata of the wrong type makes Create throw; it does not return a header with the metadata
    // left out.
    object.Value = R"({"BlocksCount":1,"Metadata":"not a number"})";
    EXPECT_ANY_THROW(CloudSaveHeader<std::int32_t>::Create(object));
}

}  // namespace
