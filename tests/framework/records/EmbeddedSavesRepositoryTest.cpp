/*
 * Checks how the index of saves shipped with the game is read. The index is a text of blocks: a
 * collection name, a count, then that many save names, up to an empty line or the end. It is
 * parsed on first use and then kept, so a test that replaces the text after a successful load has
 * to reset the repository. The tests cover the format, the lookup rules and broken input.
 */
#include "framework/records/EmbeddedSavesRepository.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/storage/Resources.h"

using Wendax::EmbeddedSavesRepository;

namespace {

class EmbeddedSavesRepositoryTest : public ::testing::Test {
protected:
    // Drops both the parsed index and the registered texts. Clearing just the texts would leave
    // the earlier result in use.
    static void Reset() {
        EmbeddedSavesRepository::ResetForTests();
        Platform::Resources::UnregisterAll();
    }
    static void Index(const std::string& text) { Platform::Resources::RegisterText(EmbeddedSavesRepository::IndexResource, text); }
};

TEST_F(EmbeddedSavesRepositoryTest, ReadsBlocksOfCollectionsUntilAnEmptyLine) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> collections;
    };
    // In the first case the count 2 consumes "start" and "after map", so "Late game" is read as
    // the next collection name and not as a save.
    const Case cases[] = {
        {"two blocks", "Tutorial\n2\nstart\nafter map\nLate game\n1\nlevel 80\n", {"Tutorial", "Late game"}},
        {"windows line ends and a blank-padded count", "Tutorial\r\n 2 \r\nstart\r\nafter map\r\n", {"Tutorial"}},
        {"an empty line ends the index", "Tutorial\n1\nstart\n\nIgnored\n1\nx\n", {"Tutorial"}},
        {"an empty first line gives no collections", "\nTutorial\n1\nstart\n", {}},
        {"empty text gives no collections", "", {}},
        {"a count beyond the text keeps the names there are", "Tutorial\n5\nstart\n", {"Tutorial"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Index(c.text);
        EXPECT_EQ(EmbeddedSavesRepository::GetCollections(), c.collections);
    }
    Reset();
    Index("Tutorial\n2\nstart\nafter map\n");
    // The saves come back in the order of the index.
    EXPECT_EQ(EmbeddedSavesRepository::GetSaves("Tutorial"), (std::vector<std::string>{"start", "after map"}));
}

TEST_F(EmbeddedSavesRepositoryTest, CollectionsIgnoreCaseAndSavesDoNot) {
    Index("Tutorial\n1\nStart\n");
    EXPECT_TRUE(EmbeddedSavesRepository::ContainsCollection("TUTORIAL"));
    EXPECT_EQ(EmbeddedSavesRepository::GetSaves("tutorial").size(), 1u);
    EXPECT_TRUE(EmbeddedSavesRepository::ContainsSave("tutorial", "Start"));
    EXPECT_FALSE(EmbeddedSavesRepository::ContainsSave("tutorial", "start"));
    // Asking whether a save exists in an unknown collection is answered with false, while listing
    // the saves of that collection throws.
    EXPECT_FALSE(EmbeddedSavesRepository::ContainsSave("Other", "Start"));
    EXPECT_FALSE(EmbeddedSavesRepository::ContainsCollection("Other"));
    EXPECT_THROW(EmbeddedSavesRepository::GetSaves("Other"), Platform::KeyNotFoundException);
}

TEST_F(EmbeddedSavesRepositoryTest, AMissingIndexIsEmpty) {
    // A content folder without the index (the shipped content has one).
    Platform::Application::SetContentPath("no-such-content-folder");
    EmbeddedSavesRepository::ResetForTests();
    EXPECT_TRUE(EmbeddedSavesRepository::GetCollections().empty());
    // The content path is shared by the whole process, so it is put back, and the empty index is
    // dropped for the tests that follow.
    Platform::Application::SetContentPath({});
    EmbeddedSavesRepository::ResetForTests();
}

TEST_F(EmbeddedSavesRepositoryTest, ABadCountOrARepeatedCollectionFailsTheLoad) {
    Index("Tutorial\ntwo\nstart\n");
    EXPECT_THROW(EmbeddedSavesRepository::GetCollections(), Platform::FormatException);
    Reset();
    // The two names differ only in case, which makes them the same collection. The zero counts
    // show that a collection without saves is valid in itself.
    Index("Tutorial\n0\ntutorial\n0\n");
    EXPECT_THROW(EmbeddedSavesRepository::GetCollections(), Platform::DuplicateKeyException);
    // There is no reset here: a failed load must leave nothing behind, so the next call parses the
    // corrected text.
    Index("Tutorial\n0\n");
    EXPECT_EQ(EmbeddedSavesRepository::GetCollections(), (std::vector<std::string>{"Tutorial"}));
}

}  // namespace
