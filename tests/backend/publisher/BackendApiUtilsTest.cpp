// The JSON settings and hashes the publisher's records share.
#include "backend/publisher/BackendApiUtils.h"

#include <gtest/gtest.h>

#include "backend/publisher/RoomDesignRecords.h"
#include "backend/publisher/StorageRecords.h"

namespace {

using namespace Galvora;
using Platform::JsonValue;

// Fixes the exact texts and hashes that the JSON helpers produce and the way they read records
// back. The tests call static functions on small literals, without a server or a fixture. Several
// checks compare two results of the same helper, so they pin a relation, such as member order
// changing the hash, without writing out a digest.
TEST(BackendApiUtils, TextHashesAreTheMd5DigestsOfTheUtf8Bytes) {
    EXPECT_EQ(BackendApiUtils::CalculateHash(std::string("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(BackendApiUtils::CalculateHash(std::string("")), "");
    EXPECT_EQ(BackendApiUtils::CalculateHash(std::optional<std::string_view>()), "");
    EXPECT_EQ(BackendApiUtils::CalculateHash(std::string("[]")), "d751713988987e9331980363e24189ce");
    EXPECT_EQ(&BackendApiUtils::MD5(), &BackendApiUtils::MD5());
    // Each byte takes two lower-case digits, so 0x0F gives "0f" with its leading zero; dropping it
    // would shorten the text and make it ambiguous.
    EXPECT_EQ(BackendApiUtils::GetHexString(std::vector<std::uint8_t>{0x0F, 0xA0}), "0fa0");
}

// The token is hashed as received, members in their order, indented by two spaces.
TEST(BackendApiUtils, TokenHashesHashTheIndentedTextAsReceived) {
    const auto token = JsonValue::parse(R"({"b":1,"a":[true,"x"]})");
    const std::string indented = "{\n  \"b\": 1,\n  \"a\": [\n    true,\n    \"x\"\n  ]\n}";
    // Hashing the token equals hashing its indented text, so any change of indentation or line
    // breaks in the writer changes every token hash.
    EXPECT_EQ(BackendApiUtils::CalculateHash(&token), BackendApiUtils::CalculateHash(indented));
    const auto reordered = JsonValue::parse(R"({"a":[true,"x"],"b":1})");
    EXPECT_NE(BackendApiUtils::CalculateHash(&reordered), BackendApiUtils::CalculateHash(&token));
    EXPECT_EQ(BackendApiUtils::CalculateHash(static_cast<const JsonValue*>(nullptr)), "");
    // A default JsonValue is JSON null, which is a value and hashes as the four letters "null".
    // Only a null pointer, meaning no token at all, gives the empty hash.
    const JsonValue null;
    EXPECT_EQ(BackendApiUtils::CalculateHash(&null), BackendApiUtils::CalculateHash(std::string("null")));
}

TEST(BackendApiUtils, SerializeObjectTakesTextAsItIsAndWritesTheRest) {
    // Text passes through without being parsed or quoted, even when it isn't valid JSON, so a body
    // serialized earlier isn't encoded a second time.
    EXPECT_EQ(BackendApiUtils::SerializeObject(std::string("{not json")), "{not json");
    EXPECT_EQ(BackendApiUtils::SerializeObject("plain"), "plain");
    EXPECT_EQ(BackendApiUtils::SerializeObject(std::optional<RoomDesignVote>()), "null");
    EXPECT_EQ(BackendApiUtils::SerializeObject(RoomDesignVote{"d1", true}), R"({"design_id":"d1","win":true})");
    EXPECT_EQ(BackendApiUtils::SerializeObject(JsonValue{{"metadata", {{"Kept", "As Is"}}}}), R"({"metadata":{"Kept":"As Is"}})");
}

TEST(BackendApiUtils, RecordsReadTheirKeysRegardlessOfCaseButTheLibrarysOwnExactly) {
    const char* answer = R"({"OBJECTS":[{"Collection":"game_saves","KEY":"s0-header"}],"Cursor":"c2"})";
    auto page = BackendApiUtils::DeserializeObject<ApiStorageDeclarationsList>(answer);
    ASSERT_TRUE(page->Declarations().has_value());
    EXPECT_EQ(page->Declarations()->at(0).Collection, "game_saves");
    EXPECT_EQ(page->Declarations()->at(0).Key, "s0-header");
    EXPECT_EQ(page->Cursor(), "c2");

    // The same answer read with exact key matching finds neither "OBJECTS" nor "Cursor". Unmatched
    // keys are skipped without an error, so a case mismatch shows only as absent members.
    auto embedded = BackendApiUtils::DeserializeEmbeddedBackendModel<ApiStorageDeclarationsList>(answer);
    EXPECT_FALSE(embedded->Declarations().has_value());
    EXPECT_EQ(embedded->Cursor(), std::nullopt);

    // JSON null and empty text both give no record, which callers must check before using it. A
    // member of the wrong type, like the number 7 for the list, throws instead.
    EXPECT_FALSE(BackendApiUtils::DeserializeObject<ApiStorageDeclarationsList>("null").has_value());
    EXPECT_FALSE(BackendApiUtils::DeserializeObject<ApiStorageDeclarationsList>("").has_value());
    EXPECT_THROW(BackendApiUtils::DeserializeObject<ApiStorageDeclarationsList>(R"({"objects":7})"),
                 Platform::SerializationException);
}

}  // namespace
