// The story characters' and mission kinds' libraries read from their content: lookup tables by
// type, entries that do not fit, duplicate types and a missing library.
#include <gtest/gtest.h>

#include <string>

#include "economy/CharactersLibrary.h"
#include "economy/MissionsViewLibrary.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/storage/Resources.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::CharactersLibrary;
using Game::CharacterType;
using Game::MissionsViewLibrary;
using Game::MissionType;

// Registers JSON text under each library's resource name, then reads it through the library's
// Instance and checks lookups, errors and console messages. The text has to be registered before
// the first Instance call of a test, since that call reads it. Lookup tables are built from the
// loaded entries on demand, so a duplicate type shows up at the lookup and not at loading.
class MissionLibrariesTest : public TestSupport::FrameLoopTest {};

TEST_F(MissionLibrariesTest, TheCharactersTableFindsEachTypeAndSkipsAnEntryThatDoesNotFit) {
    // Capturing starts before the library is read, so messages logged during loading are counted.
    Platform::ConsoleCapture console;
    // The middle entry has a word where a number belongs. It is dropped alone: two of three
    // entries remain, and the message gives its index in the source, 1.
    Platform::Resources::RegisterText("CharactersLibrary", R"({"_characterDescriptors": [
        {"type": 2, "avatar": "avatar_sarah", "view": "view_sarah", "characterObject": "Characters/Sarah", "nameKey": "name_sarah"},
        {"type": "tall", "avatar": "broken"},
        {"type": 3, "avatar": "avatar_maria", "nameKey": "name_maria"}]})");
    const auto* library = CharactersLibrary::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->_characterDescriptors.size(), 2u);
    EXPECT_EQ(console.Count("_characterDescriptors[1]"), 1u) << "the entry left out is named by its path";

    const auto& table = library->CharacterDescriptorByTypes();
    ASSERT_TRUE(table.count(CharacterType::Maria));
    EXPECT_EQ(table.at(CharacterType::Maria)->avatar, "avatar_maria");
    EXPECT_EQ(library->FindDescriptor(static_cast<CharacterType>(3))->nameKey, "name_maria");
    EXPECT_EQ(library->FindDescriptor(CharacterType::Sarah)->characterObject, "Characters/Sarah");
    // The characters' lookup answers an unknown type with null, whereas GetDescriptor of the
    // mission views throws.
    EXPECT_EQ(library->FindDescriptor(CharacterType::None), nullptr);
    EXPECT_EQ(&library->CharacterDescriptorByTypes(), &table) << "built once and kept";
}

TEST_F(MissionLibrariesTest, TwoDescriptorsOfOneTypeAreAConfigurationError) {
    Platform::Resources::RegisterText("CharactersLibrary", R"({"_characterDescriptors": [
        {"type": 5, "avatar": "a"}, {"type": 5, "avatar": "b"}]})");
    Platform::Resources::RegisterText("MissionsViewLibrary", R"({"_missionViewDescriptors": [
        {"missionType": 1, "icon": "a"}, {"missionType": 1, "icon": "b"}]})");
    ASSERT_NE(CharactersLibrary::Instance(), nullptr);
    // Loading succeeded above with both entries; the exception comes when the table keyed by type
    // is needed. Type 5 is Peter.
    EXPECT_THROW((void)CharactersLibrary::Instance()->FindDescriptor(CharacterType::Peter), Platform::DuplicateKeyException);
    ASSERT_NE(MissionsViewLibrary::Instance(), nullptr);
    EXPECT_THROW((void)MissionsViewLibrary::Instance()->MissionViewDescriptorByTypes(), Platform::DuplicateKeyException);
}

TEST_F(MissionLibrariesTest, TheMissionViewsAnswerTheirTypesAndRefuseATypeWithoutADescriptor) {
    Platform::Resources::RegisterText("MissionsViewLibrary", R"({"_missionViewDescriptors": [
        {"missionType": 1, "icon": "icon_level", "shortDescription": "mission_level_short"},
        {"missionType": 2, "icon": "icon_sorting", "shortDescription": "mission_sorting_short"}]})");
    const auto* views = MissionsViewLibrary::Instance();
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->GetDescriptor(MissionType::CompleteSortingLevel).icon, "icon_sorting");
    EXPECT_EQ(views->GetDescriptor(MissionType::CompleteLevel).shortDescription, "mission_level_short");
    // GetDescriptor returns a reference and so has no null to give back for a type without an
    // entry.
    EXPECT_THROW((void)views->GetDescriptor(MissionType::None), Platform::KeyNotFoundException);
}

TEST_F(MissionLibrariesTest, AMissingLibraryIsNoneAndLoggedOnce) {
    Platform::ConsoleCapture console;
    // An empty document hides the shipped file.
    Platform::Resources::RegisterText("CharactersLibrary", "null");
    EXPECT_EQ(CharactersLibrary::Instance(), nullptr);
    // The second request must again give null without adding a second message.
    EXPECT_EQ(CharactersLibrary::Instance(), nullptr);
    EXPECT_EQ(console.Count("'CharactersLibrary' is missing"), 1u);
}

}  // namespace
