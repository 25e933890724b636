/*
 * Checks which asset keys a registry answers for groups and labels, and what a group keeps when it
 * is built and written in code. Small JSON documents are parsed into registries, and the lookups
 * hand back pointers to key sets, so both the contents and the identity of a set can be tested.
 * The packing mode decides the answer: one key for a whole group, one per label plus one for the
 * unlabelled keys, or every key.
 */
#include "assets/AddressableRegistry.h"

#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "platform/data/RecordSerializer.h"

namespace {

using namespace Wendax::Assets;
using AssetsTests::ErrorOf;

// A document that does not parse is reported as a failure and replaced by an empty registry, so
// the caller never dereferences an empty optional.
AddressableRegistry Parse(const std::string& json) {
    auto registry = Platform::RecordSerializer::FromJson<AddressableRegistry>(json);
    EXPECT_TRUE(registry.has_value());
    return registry ? *registry : AddressableRegistry();
}

// One document for the packing rules: the same content packed three ways.
const char* Registry = R"({
  "Groups": {
    "ByLabel": {"Mode": 1, "Keys": ["c", "c2"], "Labels": {"rooms": ["d", "d2"], "music": ["e"]}},
    "Whole": {"Mode": 0, "Keys": ["a", "b"]},
    "WholeLabelsOnly": {"Mode": 0, "Labels": {"rooms": ["r1", "r2"]}},
    "ByAsset": {"Mode": 2, "Keys": ["x", "y"], "Labels": {"rooms": ["y", "z"]}}
  },
  "Labels": {"rooms": {"Keys": ["d", "d2", "r1", "y"]}, "music": {"Keys": ["e"]}}
})";

// In ByLabel the unlabelled c and c2 give c, rooms gives d out of d and d2, and music gives e, so
// five keys shrink to three. ByAsset keeps x, y and z, with the y found in both places counted
// once.
TEST(AddressableRegistry, EachPackingModeAnswersOneKeyPerBundle) {
    auto registry = Parse(Registry);
    struct Case {
        const char* name;
        // The lookups run while the table is being built, so one that throws ends the test before
        // any row name is traced.
        KeyCollection keys;
        KeySet expected;
    };
    // An empty label asks for the unlabelled keys, whereas an unknown label gives an empty set. A
    // whole group answers its first key whatever the label is, and falls back to a label's first
    // key when it has no keys of its own. Unknown names within a list are skipped.
    const Case cases[] = {
        {"by label, whole group", registry.GetGroupAssetKeys("ByLabel"), {"c", "d", "e"}},
        {"by label, a label", registry.GetGroupAssetKeys("ByLabel", "rooms"), {"d"}},
        {"by label, no label", registry.GetGroupAssetKeys("ByLabel", ""), {"c"}},
        {"by label, unknown label", registry.GetGroupAssetKeys("ByLabel", "lamps"), {}},
        {"whole, whole group", registry.GetGroupAssetKeys("Whole"), {"a"}},
        {"whole, any label", registry.GetGroupAssetKeys("Whole", "rooms"), {"a"}},
        {"whole, only labels", registry.GetGroupAssetKeys("WholeLabelsOnly"), {"r1"}},
        {"by asset, whole group", registry.GetGroupAssetKeys("ByAsset"), {"x", "y", "z"}},
        {"by asset, a label", registry.GetGroupAssetKeys("ByAsset", "rooms"), {"y", "z"}},
        {"labels of one group", registry.GetGroupAssetKeys("ByLabel", Names{"music", "rooms"}), {"e", "d"}},
        {"no labels", registry.GetGroupAssetKeys("ByLabel", Names{}), {}},
        {"several groups", registry.GetGroupAssetKeys(Names{"Whole", "Nowhere", "ByLabel"}), {"a", "c", "d", "e"}},
        {"several groups, a label", registry.GetGroupAssetKeys(Names{"ByAsset", "Whole"}, "rooms"), {"y", "z", "a"}},
        {"several groups and labels", registry.GetGroupAssetKeys(Names{"ByLabel", "Whole"}, Names{"rooms", "music"}),
         {"d", "e", "a"}},
        {"a label", registry.GetLabelAssetKeys("rooms"), {"d", "d2", "r1", "y"}},
        {"labels", registry.GetLabelAssetKeys(Names{"music", "lamps", "rooms"}), {"e", "d", "d2", "r1", "y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Even a lookup that finds nothing must return a set, never null, because the next line
        // dereferences it.
        ASSERT_NE(nullptr, c.keys);
        EXPECT_EQ(c.expected, *c.keys);
    }
}

// These comparisons are about identity, not contents: two lookups of "Whole" hold the same key and
// still have to differ. A caller may thus meet the shared empty set as well as a fresh one, and
// should test for emptiness rather than compare pointers.
TEST(AddressableRegistry, FailedLookupsShareOneEmptySetAndFoundOnesAreNewEachTime) {
    auto registry = Parse(Registry);
    const auto& empty = registry.EmptyHashSet();
    EXPECT_EQ(empty, registry.GetGroupAssetKeys("Nowhere"));
    EXPECT_EQ(empty, registry.GetGroupAssetKeys("Nowhere", "rooms"));
    EXPECT_EQ(empty, registry.GetLabelAssetKeys("lamps"));
    EXPECT_NE(empty, registry.GetGroupAssetKeys(Names{"Nowhere"})) << "a new empty set once there are groups";
    EXPECT_TRUE(registry.GetGroupAssetKeys(Names{"Nowhere"})->empty());
    EXPECT_NE(empty, registry.GetGroupAssetKeys("ByLabel", Names{}));
    EXPECT_NE(registry.GetGroupAssetKeys("Whole"), registry.GetGroupAssetKeys("Whole"));

    auto bare = Parse("{}");
    EXPECT_EQ(bare.EmptyHashSet(), bare.GetGroupAssetKeys(Names{"Whole"})) << "a document without groups";
    EXPECT_EQ(bare.EmptyHashSet(), bare.GetLabelAssetKeys(Names{"rooms"}));
    // Empty "Groups" and "Labels" objects count the same as absent ones.
    auto emptyGroups = Parse(R"({"Groups": {}, "Labels": {}})");
    EXPECT_EQ(emptyGroups.EmptyHashSet(), emptyGroups.GetGroupAssetKeys(Names{"Whole"}));
}

// An empty key list fails where a first key is needed, and an absent one fails where the list
// itself is read. WholeWithoutKeys does have a label, but asking for the unknown "lamps" leads to
// its missing "Keys". An unknown mode fails with its number as the message.
TEST(AddressableRegistry, RulesThatNeedAMissingKeyFail) {
    auto registry = Parse(R"({
      "Groups": {
        "EmptyKeys": {"Mode": 1, "Keys": []},
        "WholeWithoutKeys": {"Mode": 0, "Labels": {"rooms": ["r"]}},
        "Future": {"Mode": 7, "Keys": ["a"]}
      },
      "Labels": {"broken": {}}
    })");
    EXPECT_EQ("Sequence contains no elements", ErrorOf([&] { registry.GetGroupAssetKeys("EmptyKeys"); }));
    EXPECT_EQ("Value cannot be null. (Parameter 'source')",
              ErrorOf([&] { registry.GetGroupAssetKeys("WholeWithoutKeys", "lamps"); }));
    EXPECT_EQ("7", ErrorOf([&] { registry.GetGroupAssetKeys("Future"); }));
    EXPECT_EQ("Value cannot be null. (Parameter 'source')", ErrorOf([&] { registry.GetLabelAssetKeys("broken"); }));
}

TEST(AddressableRegistry, MembersAreWrittenOnlyWhenTheyHaveAValue) {
    AddressableRegistry registry;
    // The groups are optional and must be created before one can be inserted; the labels are left
    // unset, which keeps their member out of the JSON.
    registry.groups.emplace();
    GroupData group;
    group.PackingMode = GroupPackingMode::DividedByLabel;
    group.AddAsset("c");
    group.AddAsset("d", "rooms");
    group.AddAsset("d2", "rooms");
    const std::vector<std::string> music{"music"};
    group.AddAsset("e", &music);
    // The cast selects the overload that takes a list of labels. A null list means no label, so f
    // joins c under "Keys", where this mode keeps all keys although it keeps one per label.
    group.AddAsset("f", static_cast<const std::vector<std::string>*>(nullptr));
    registry.groups->insert_or_assign("ByLabel", group);
    const auto json = Platform::RecordSerializer::ToJson(registry);
    EXPECT_EQ(R"({"Groups":{"ByLabel":{"Mode":1,"Keys":["c","f"],"Labels":{"rooms":["d"],"music":["e"]}}}})", json)
        << "a label of a DividedByLabel group keeps its first key; no \"Labels\" member at the top";
    auto back = Parse(json);
    EXPECT_FALSE(back.labels.has_value());
    EXPECT_EQ(json, Platform::RecordSerializer::ToJson(back));
}

TEST(AddressableRegistry, BuildingByAssetKeepsEveryKeyAndAnUnknownModeIsRefused) {
    GroupData byAsset;
    byAsset.PackingMode = GroupPackingMode::DividedByAsset;
    // The repeated y must appear once in the resulting set, and z must survive, unlike in a group
    // divided by label.
    for (const auto* key : {"y", "z", "y"}) byAsset.AddAsset(key, "rooms");
    EXPECT_TRUE(byAsset.ContainsLabel("rooms"));
    EXPECT_TRUE(byAsset.HasAssetKeys());
    KeySet keys;
    byAsset.GetAssetKeys(keys, "rooms");
    EXPECT_EQ((KeySet{"y", "z"}), keys);

    GroupData future;
    // The cast makes a mode the group does not know; adding an asset then fails with the number 9
    // instead of choosing some default packing.
    future.PackingMode = static_cast<GroupPackingMode>(9);
    EXPECT_EQ("9", ErrorOf([&] { future.AddAsset("a", "rooms"); }));
    EXPECT_FALSE(GroupData().HasAssetKeys());
}

}  // namespace
