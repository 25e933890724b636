/*
 * Tests a vector that keeps a few items inside itself and moves to the heap when it outgrows that
 * room. The first tests drive growth, shrinking, copying and moving across the boundary, and the
 * last stores such a list through the record serializer as JSON and BSON.
 */
#include "platform/data/InlineVector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/data/Bson.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/Members.h"
#include "platform/data/RecordSerializer.h"

using Platform::InlineVector;
using Platform::RecordSerializer;

namespace {

using Cells = InlineVector<std::int32_t, 4>;

// Copies the items out through the iterators, so the comparisons also check that begin and end
// span exactly the live items.
std::vector<std::int32_t> Items(const Cells& cells) { return {cells.begin(), cells.end()}; }

// Growing past the inline room and shrinking back into it keeps every item, by any path.
TEST(InlineVector, ItemsSurviveCrossingTheInlineRoomBothWays) {
    // The inline room is four: three items and the 8 fill it, and the 9 is the fifth.
    Cells cells(3, 7);
    cells.push_back(8);
    cells.push_back(9);  // onto the heap
    cells.push_back(10);
    EXPECT_EQ(Items(cells), (std::vector<std::int32_t>{7, 7, 7, 8, 9, 10}));
    cells.resize(2);  // back inside
    EXPECT_EQ(Items(cells), (std::vector<std::int32_t>{7, 7}));
    // Grows past four again, this time by resize, and only the three new places take the -1.
    cells.resize(5, -1);
    EXPECT_EQ(Items(cells), (std::vector<std::int32_t>{7, 7, -1, -1, -1}));
    cells[4] = 4;
    std::vector<std::int32_t> many{1, 2, 3, 4, 5, 6, 7, 8};
    // Taken while the five items are on the heap, then checked after the source is reassigned, so
    // shared storage would show.
    Cells copy = cells;
    cells.assign(many.begin(), many.end());
    EXPECT_EQ(Items(cells), many);
    EXPECT_EQ(Items(copy), (std::vector<std::int32_t>{7, 7, -1, -1, 4})) << "a copy holds its own items";
    cells.assign(many.begin(), many.begin() + 3);
    EXPECT_EQ(Items(cells), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(cells, (Cells{1, 2, 3}));
    EXPECT_FALSE(cells == (Cells{1, 2, 3, 4}));
}

TEST(InlineVector, AMovedFromListIsEmptyWhereverItsItemsWere) {
    // Three items fit inline and six do not, so both ways of moving are covered: item by item and
    // by handing over the heap block.
    for (std::size_t count : {3u, 6u}) {
        Cells from(count, 5);
        Cells to = std::move(from);
        EXPECT_EQ(to.size(), count);
        EXPECT_TRUE(from.empty());  // NOLINT(bugprone-use-after-move): moved-from state is defined
        EXPECT_EQ(from.begin(), from.end());
        Cells again(1, 0);
        again = std::move(to);
        EXPECT_EQ(Items(again), std::vector<std::int32_t>(count, 5));
        EXPECT_TRUE(to.empty());  // NOLINT(bugprone-use-after-move)
    }
}

struct Holder {
    // Starts with four zeros, so an empty list after reading null cannot be mistaken for the
    // default.
    Cells cells = Cells(4, 0);
    bool operator==(const Holder&) const = default;
    static void Describe(Platform::Members<Holder>& m) { m.Field("c", &Holder::cells); }
};

// Stored as an array of numbers in both forms, like a std::vector, whatever its length; a null
// empties it, and a failed read leaves it as it was.
TEST(InlineVector, StoredAsAnArrayInBothForms) {
    for (const std::vector<std::int32_t>& items : {std::vector<std::int32_t>{}, {1, -2, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
        Holder holder;
        holder.cells.assign(items.begin(), items.end());
        std::string text = RecordSerializer::ToJson(holder);
        EXPECT_EQ(Platform::JsonText::Parse(text)["c"].size(), items.size()) << text;
        EXPECT_EQ(RecordSerializer::FromJson<Holder>(text), holder) << text;
        EXPECT_EQ(RecordSerializer::FromBson<Holder>(RecordSerializer::ToBson(holder)), holder) << text;
    }
    EXPECT_TRUE(RecordSerializer::FromJson<Holder>(R"({"c":null})")->cells.empty());
    // A number written as 2.0 has no fraction and is accepted as the integer 2.
    EXPECT_EQ(Items(RecordSerializer::FromJson<Holder>(R"({"c":[1,2.0,3]})")->cells), (std::vector<std::int32_t>{1, 2, 3}));
    Holder kept;
    kept.cells = {4, 5};
    // Two good items come before the bad one, so writing into the list while still reading would
    // already have lost the 4 and 5.
    EXPECT_THROW(RecordSerializer::Populate(Platform::JsonText::Parse(R"({"c":[1,2,"x"]})"), kept), Platform::SerializationException);
    EXPECT_EQ(Items(kept.cells), (std::vector<std::int32_t>{4, 5}));
}

}  // namespace
