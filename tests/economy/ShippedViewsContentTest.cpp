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
#include "support/ContentFile.h"
#include "support/FrameLoopFixture.h"

namespace {

using TestSupport::ContentFile;

class ShippedViewsContentTest : public TestSupport::FrameLoopTest {};

TEST_F(ShippedViewsContentTest, TheEnergyLibraryPicturesEveryAmount) {
    Game::EnergyLibrary library;
    library.ReadAsset(Platform::JsonText::Parse(ContentFile("EnergyLibrary.json")));
    ASSERT_FALSE(library._viewSettings.empty());
    for (std::int32_t amount : {1, 7, 60, 1000}) {
        SCOPED_TRACE(amount);
        const auto* settings = library.GetViewSettingsByAmount(amount);
        ASSERT_NE(settings, nullptr);
        EXPECT_FALSE(settings->View().empty());
    }
}

TEST_F(ShippedViewsContentTest, EveryFeedbackSlotNamesAShippedClipAndTheMusicListsAreFilled) {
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
        for (const auto& feedback : value.is_array() ? value : Platform::JsonValue::array({value}))
            EXPECT_TRUE(paths.count(feedback.at("_sfx").get<std::string>())) << key;
    }
    EXPECT_EQ(slots, 41);
}

TEST_F(ShippedViewsContentTest, TheEntityViewsLibraryReadsWholeWithoutRepeats) {
    const auto text = ContentFile("assets/Local/EntityViewsLibrary.json");
    Game::EntityViewsLibrary library("EntityViewsLibrary", std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_FALSE(library._entityViewsSettings.empty());
    EXPECT_EQ(library.EntityViews().size(), library._entityViewsSettings.size());
}

}  // namespace
