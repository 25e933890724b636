// The shipped energy pictures, feedbacks and configured entity views: they read whole, and every
// feedback names a clip the game ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "economy/EnergyLibrary.h"
#include "economy/EntityViewsLibrary.h"
#include "economy/FeedbacksLibrary.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "state/InventoryPackType.h"
#include "support/ContentFile.h"
#include "support/FrameLoopFixture.h"

namespace {

using TestSupport::ContentFile;

// Reads the shipped JSON content and checks that references between the files hold. The energy and
// entity view libraries are loaded through their own classes, while feedbacks and item packs are
// walked as raw JSON and compared with sets of names gathered first from other files. A broken
// reference is therefore reported by its key or pack name.
class ShippedViewsContentTest : public TestSupport::FrameLoopTest {};

TEST_F(ShippedViewsContentTest, TheEnergyLibraryPicturesEveryAmount) {
    Game::EnergyLibrary library;
    library.ReadAsset(Platform::JsonText::Parse(ContentFile("EnergyLibrary.json")));
    // An empty list stops the test here, before the lookups by amount.
    ASSERT_FALSE(library._viewSettings.empty());
    for (std::int32_t amount : {1, 7, 60, 1000}) {
        SCOPED_TRACE(amount);
        const auto* settings = library.GetViewSettingsByAmount(amount);
        ASSERT_NE(settings, nullptr);
        EXPECT_FALSE(settings->View().empty());
    }
}

TEST_F(ShippedViewsContentTest, EveryFeedbackSlotNamesAShippedClipAndTheMusicListsAreFilled) {
    // Sound effects are matched by their exact path in this list; music is matched against a
    // separate set, so a path found here does not satisfy a music entry.
    const auto clips = Platform::JsonText::Parse(ContentFile("audio/clips.json"));
    std::set<std::string> paths;
    for (const auto& clip : clips.at("clips")) paths.insert(clip.at("path").get<std::string>());
    // Music goes through the asset service's music loader: its tracks are catalogue clips.
    const auto catalogue = Platform::JsonText::Parse(ContentFile("assets/catalog-source.json"));
    std::set<std::string> music;
    for (const auto& bundle : catalogue.at("Bundles"))
        for (const auto& asset : bundle.at("Assets"))
            if (asset.at("Type").get<std::string>() == "AudioClip") music.insert(asset.at("Key").get<std::string>());
    const auto document = Platform::JsonText::Parse(ContentFile("FeedbacksLibrary.json"));
    int slots = 0;
    // Keys fall into three groups: two music lists, one single theme, and everything else, which
    // is taken as a feedback slot. A new key of another shape needs its own branch, because the
    // last one reads "_sfx" from each entry.
    for (const auto& [key, value] : document.items()) {
        if (key == "_homeMusicList" || key == "_musicList") {
            EXPECT_GE(value.size(), 2u) << key;
            for (const auto& track : value) EXPECT_TRUE(music.count(track.get<std::string>())) << track.get<std::string>();
            continue;
        }
        if (key == "_localMusicTheme") {
            EXPECT_TRUE(music.count(value.get<std::string>()));
            continue;
        }
        ++slots;
        // A slot holds either one feedback or an array of them. A single one is wrapped in an
        // array of one, and the range-for keeps that temporary alive for the whole loop.
        for (const auto& feedback : value.is_array() ? value : Platform::JsonValue::array({value}))
            EXPECT_TRUE(paths.count(feedback.at("_sfx").get<std::string>())) << key;
    }
    // Counts slots, not the feedbacks in them, so adding or removing a slot in the content means
    // changing this number.
    EXPECT_EQ(slots, 41);
}

TEST_F(ShippedViewsContentTest, TheEntityViewsLibraryReadsWholeWithoutRepeats) {
    const auto text = ContentFile("assets/Local/EntityViewsLibrary.json");
    Game::EntityViewsLibrary library("EntityViewsLibrary", std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_FALSE(library._entityViewsSettings.empty());
    // An entry lost between the configured list and the built views, as through a repeat, would
    // make the sizes differ.
    EXPECT_EQ(library.EntityViews().size(), library._entityViewsSettings.size());
}

/// Every object below `value` with the reward type of an item pack.
void CollectPackRewards(const Platform::JsonValue& value, std::set<std::string>& ids) {
    // Walks depth first. A matching object adds its id and its members are still searched, so
    // nested rewards are found as well; plain values end the recursion, and the set drops repeats.
    if (value.is_object()) {
        // The order of the tests matters: the key must exist before at() reads it, and must be a
        // number before it is converted.
        if (value.contains("_rewardType") && value.at("_rewardType").is_number() && value.at("_rewardType").get<int>() == 10 &&
            value.contains("_id"))
            ids.insert(value.at("_id").get<std::string>());
        for (const auto& [key, member] : value.items()) CollectPackRewards(member, ids);
    } else if (value.is_array()) {
        for (const auto& item : value) CollectPackRewards(item, ids);
    }
}

TEST_F(ShippedViewsContentTest, EveryItemPackTheHubGivesHasPicturesAndATitle) {
    std::set<std::string> packs;
    CollectPackRewards(Platform::JsonText::Parse(ContentFile("GameSettings.json")), packs);
    // Guards the loop below, which would check nothing if the search had come back empty.
    ASSERT_TRUE(packs.count("Furniture_Kitchen")) << "the kitchen's store sells it";
    const auto library = Platform::JsonText::Parse(ContentFile("ResourcesLibrary.json"));
    std::set<std::string> codes;
    const auto texts = Platform::JsonText::Parse(ContentFile("sdk/remote-config.json"));
    for (const auto& text : texts.at("game_messages")) codes.insert(text.at("code").get<std::string>());
    for (const auto& name : packs) {
        SCOPED_TRACE(name);
        // The settings name a pack by text and the descriptors by number, so the name has to parse
        // to a defined type before the two can be compared.
        const auto type = Game::InventoryPackTypeInfo::ParseDefined(name);
        ASSERT_TRUE(type);
        // Points into the library document, which outlives the loop; it stays null when no
        // descriptor matches.
        const Platform::JsonValue* descriptor = nullptr;
        for (const auto& entry : library.at("_inventoryPackDescriptors"))
            if (entry.at("inventoryPackType").get<int>() == static_cast<int>(*type)) descriptor = &entry;
        ASSERT_NE(descriptor, nullptr) << "no pictures: its cells show empty rectangles";
        // Descriptors hold bare icon names, so the folder and the extension are added here.
        for (const auto* icon : {"smallIcon", "bigIcon", "bigIconOutlined"})
            EXPECT_FALSE(ContentFile("sprites/" + descriptor->at(icon).get<std::string>() + ".svg").empty()) << icon;
        EXPECT_TRUE(codes.count(descriptor->at("titleLocalisationKey").get<std::string>()));
    }
}

}  // namespace
