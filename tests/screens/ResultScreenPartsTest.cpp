// What the result screen builds on: room photos kept on the device, the no-internet notice and
// the dormant extra-reward rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Text.h"
#include "screens/GalleryUtils.h"
#include "screens/NoInternetConnectionPopup.h"
#include "screens/ResultScreenExtraRewards.h"
#include "screens/ResultScreenTestSupport.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using ResultScreenTests::ResultScreenTest;

// Saves one 2 by 1 picture twice, then looks at the file on disk. The last part replaces the
// levels folder with a plain file, so it has to stay at the end: no save can succeed after it.
TEST_F(ResultScreenTest, ACompressedPhotoIsTheTexturesRawDataUnderAFreshNameInTheLevelsFolder) {
    auto texture = std::make_shared<Platform::Texture2D>(2, 1, Platform::TextureFormat::RGB24, false);
    texture->SetPixel(0, 0, {10, 20, 30, 255});
    texture->SetPixel(1, 0, {40, 50, 60, 255});
    const auto first = Game::GalleryUtils::SaveScreenshotCompressed(texture, true);
    // The picture is the same as in the first call, so a name made from the contents alone would
    // repeat and the second photo would overwrite the first.
    const auto second = Game::GalleryUtils::SaveScreenshotCompressed(texture, true);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->Path, second->Path);
    const auto name = std::filesystem::path(first->Path).filename().string();
    // regex_match has to match the whole name, so a longer name or an extra suffix fails too.
    EXPECT_TRUE(std::regex_match(name, std::regex("[a-z0-9]{8}\\.[a-z0-9]{3}\\.png"))) << name;
    EXPECT_EQ(std::filesystem::path(first->Path).parent_path(), std::filesystem::path(Game::GalleryUtils::GetLevelsDataPath()));
    // An opaque picture is kept as one BC1 block of 8 bytes.
    EXPECT_EQ(first->TextureFormat, Platform::TextureFormat::BC1);
    // The bytes on disk are the compressed texture data itself. Despite the .png ending there is
    // no PNG header or encoding around them, so a reader needs the format from the returned
    // record.
    EXPECT_EQ(Platform::FileSystem::ReadAllBytes(first->Path), first->Texture->GetRawTextureData());
    // BC1 codes blocks of 4 by 4 pixels, and a 2 by 1 picture still takes one whole block.
    EXPECT_EQ(Platform::FileSystem::ReadAllBytes(first->Path).size(), 8u);
    EXPECT_FALSE(Game::GalleryUtils::SaveScreenshotCompressed(nullptr, true)) << "no texture, no photo";

    // A levels folder that cannot be made gives none, and nothing is thrown.
    std::filesystem::remove_all(Game::GalleryUtils::GetLevelsDataPath());
    // A plain file now holds the folder's name, so the folder cannot be created. The removal above
    // must come first, because the name is still taken by a directory until then.
    Platform::FileSystem::WriteAllBytesAtomic(Game::GalleryUtils::GetLevelsDataPath(), std::vector<std::uint8_t>{1});
    EXPECT_FALSE(Game::GalleryUtils::SaveScreenshotCompressed(texture, true));
}

// Opens the popup with a real message, with blanks and with none. Blanks count as no message, so
// the text object is hidden for them as well.
TEST_F(ResultScreenTest, TheNoticeShowsItsMessageWhenThereIsOneAndClosesOnce) {
    struct Case {
        std::optional<std::string> message;
        bool shown;
    };
    for (const Case& c : {Case{"Try again later", true}, Case{"  \n", false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.message.value_or("(none)"));
        int closed = 0;
        Game::NoInternetConnectionPopup::Open({c.message}, [&] { ++closed; });
        Game::NoInternetConnectionPopup* popup = nullptr;
        // The popup is looked up again on each try, because it can exist before it accepts input,
        // and a back press should come only after that.
        ASSERT_TRUE(StepUntil([&] {
            popup = Wendax::UIScreenLayout::FindScreen<Game::NoInternetConnectionPopup>();
            return popup && popup->Interactable();
        }));
        EXPECT_EQ(popup->_additionalText->GetGameObject().ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(popup->_additionalText->GetText(), *c.message);
        }
        // Two requests to close arrive back to back, from the back button and from code. The
        // second must not run the callback again.
        PressBack();
        popup->Close({});
        ASSERT_TRUE(StepUntil([&] { return closed > 0 && !Wendax::UIScreenLayout::FindScreen<Game::NoInternetConnectionPopup>(); }));
        // A few more frames give a late second callback the chance to show itself before the count
        // is checked.
        RunFrames(3);
        EXPECT_EQ(closed, 1);
    }
}

// Builds a factory by hand with one template row shared by four reward types, then makes a row per
// case from a base amount of 50 and an extra of 1.5.
TEST_F(ResultScreenTest, AnExtraRewardRowShowsTheExtraAndTheValueItMakes) {
    using Type = Game::ExtraLevelRewardType;
    auto& templateObject = Platform::GameObject::Create("RowTemplate");
    auto& row = templateObject.AddComponent<Game::ResultScreenExtraReward>();
    row._extraValue = &templateObject.CreateChild("Extra").AddComponent<Platform::Text>();
    row._value = &templateObject.CreateChild("Value").AddComponent<Platform::Text>();
    auto& factoryObject = Platform::GameObject::Create("Factory");
    auto& factory = factoryObject.AddComponent<Game::ResultScreenExtraRewardsFactory>();
    // The row is registered for Bucks alone, which is why the Gems case below finds no template
    // and gets null.
    for (auto type : {Type::Default, Type::FixValue, Type::ExtraAdditionalValue, Type::ExtraMultipliedValue})
        factory._elementsConfigs.push_back({type, {{Game::Currency::Bucks, &row}}});
    struct Case {
        Type type;
        Game::Currency currency;
        const char* extra;  // null: no row
        const char* value;
    };
    // With base 50 and extra 1.5, multiplying gives 75 and adding gives 51.5. The fixed type shows
    // 1.5 in place of the base, and the default type leaves 50 as it is.
    for (const Case& c : {Case{Type::ExtraMultipliedValue, Game::Currency::Bucks, "X1.5", "75"},
                          Case{Type::ExtraAdditionalValue, Game::Currency::Bucks, "+1.5", "51.5"},
                          Case{Type::FixValue, Game::Currency::Bucks, "1.5", "1.5"},
                          Case{Type::Default, Game::Currency::Bucks, "1.5", "50"},
                          Case{Type::ExtraMultipliedValue, Game::Currency::Gems, nullptr, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Game::ExtraLevelReward reward;
        reward.type = c.type;
        reward.currency = c.currency;
        reward.extraValue = 1.5f;
        auto& parent = Platform::GameObject::Create("Rows");
        auto* made = factory.CreateReward(reward, 50, parent.GetTransform());
        if (!c.extra) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made, &row) << "a copy of the template";
        EXPECT_EQ(made->GetTransform().Parent(), &parent.GetTransform());
        EXPECT_EQ(made->_extraValue->GetText(), c.extra);
        EXPECT_EQ(made->_value->GetText(), c.value);
    }
}

}  // namespace
