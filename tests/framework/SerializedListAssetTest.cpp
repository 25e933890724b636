#include "framework/SerializedListAsset.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/Resources.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

using Tovik::FilePathAttribute;
using Tovik::Resources;
using Tovik::SerializedListAsset;

namespace {

class EventList : public SerializedListAsset {
public:
    static FilePathAttribute FilePath() { return FilePathAttribute("Game/Resources/Lists/EventList.asset"); }
};
class RewardIds : public SerializedListAsset {
public:
    static FilePathAttribute FilePath() { return FilePathAttribute("Resources/RewardIds.asset"); }
};
class MisplacedList : public SerializedListAsset {
public:
    static FilePathAttribute FilePath() { return FilePathAttribute("Data/MisplacedList.asset"); }
};

class SerializedListAssetTest : public ::testing::Test {};

}  // namespace

PLATFORM_TYPE_NAME(EventList, "Game.Lists.EventList")

TEST_F(SerializedListAssetTest, ResourcePathIsThePartBelowTheResourcesFolderPerType) {
    EXPECT_EQ(FilePathAttribute("a/b.asset").Path, "Assets/a/b.asset");
    EXPECT_EQ(SerializedListAsset::GetResourcePath<EventList>(), "Lists/EventList");
    EXPECT_EQ(SerializedListAsset::GetResourcePath<RewardIds>(), "RewardIds");
    EXPECT_EQ(SerializedListAsset::GetResourcePath<EventList>(), "Lists/EventList");
}

TEST_F(SerializedListAssetTest, FileOutsideAResourcesFolderIsRefused) {
    EXPECT_THROW(SerializedListAsset::GetResourcePath<MisplacedList>(), Platform::InvalidOperationException);
}

TEST_F(SerializedListAssetTest, ReadsTheRegisteredList) {
    auto list = std::make_shared<EventList>();
    list->SetList({"spring", "summer"});
    Resources::Register("Lists/EventList", list);
    EXPECT_EQ(SerializedListAsset::GetInstance<EventList>(), list);
    EXPECT_EQ(SerializedListAsset::FetchList<EventList>(), (std::vector<std::string>{"spring", "summer"}));
    EXPECT_EQ(SerializedListAsset::Count<EventList>(), 2);
}

TEST_F(SerializedListAssetTest, MissingListLogsAndGivesNothing) {
    Platform::ConsoleCapture console;
    EXPECT_EQ(SerializedListAsset::GetInstance<EventList>(), nullptr);
    EXPECT_EQ(SerializedListAsset::FetchList<EventList>(), std::nullopt);
    EXPECT_EQ(SerializedListAsset::Count<EventList>(), -1);
    EXPECT_EQ(console.Count("List EventList not found! Place it in Resources folder for runtime usage!"), 3u);
}
