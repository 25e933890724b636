#include <gtest/gtest.h>

#include <string>

#include "RecordsTestSupport.h"
#include "framework/Resources.h"
#include "framework/records/AudioLibrary.h"
#include "framework/records/WendaxAssets.h"
#include "platform/audio/AudioResources.h"
#include "platform/core/Console.h"
#include "platform/storage/Resources.h"

namespace {

using namespace Wendax;
using RecordsTests::SettingsTest;

class FrameworkAssetsTest : public SettingsTest {};

TEST_F(FrameworkAssetsTest, TheShippedAssetsGiveTheInterfaceSoundsAndTheBackButtonAction) {
    UseShippedContent();
    auto& audio = AudioLibrary::Instance();
    ASSERT_NE(nullptr, audio.DefaultScreenOpening());
    EXPECT_EQ("screen_open", audio.DefaultScreenOpening()->Name());
    EXPECT_EQ("button_click", audio.DefaultButtonClick()->Name());
    EXPECT_EQ("toggle", audio.DefaultToggleClick()->Name());
    EXPECT_EQ(&audio, &AudioLibrary::Instance()) << "loaded once";

    // This one is returned as a pointer and may be null, unlike the sound library, which is a
    // reference.
    auto* assets = WendaxAssets::Instance();
    ASSERT_NE(nullptr, assets);
    ASSERT_NE(nullptr, assets->BackButtonAction());
    EXPECT_EQ("BackButton", assets->BackButtonAction()->Name());
    EXPECT_EQ(std::vector<Platform::KeyCode>{Platform::KeyCode::Escape}, assets->BackButtonAction()->Keys())
        << "the platform's back key";
    ASSERT_NE(nullptr, assets->RadialGradientSprite());
    EXPECT_EQ("RadialGradientInverted", assets->RadialGradientInvertedSprite()->Name());
}

TEST_F(FrameworkAssetsTest, MissingAssetsAreLoggedByNameAndStandInsAreEmptyOrNone) {
    Platform::ConsoleCapture console;
    auto& audio = AudioLibrary::Instance();
    // The library can be used without its asset, and a sound that is not set is simply null.
    EXPECT_EQ(nullptr, audio.DefaultScreenOpening());
    EXPECT_EQ(&audio, &AudioLibrary::Instance()) << "the empty stand-in is kept";
    EXPECT_EQ(nullptr, WendaxAssets::Instance());
    EXPECT_EQ(1u, console.Count("The content asset 'AudioLibrary' is missing."));
    EXPECT_EQ(1u, console.Count("The content asset 'WendaxAssets' is missing."));

    // "Hyper" is not a known key. It is logged and left out, while Escape in the same binding list
    // still works. No sprites are given, so those stay null.
    Platform::Resources::RegisterText(WendaxAssets::ResourceName, R"({
        "_inputActionsAsset": {"Name": "Actions", "Actions": [{"Name": "Back", "Bindings": ["Escape", "Hyper"]}]},
        "_backButtonActionReference": "Back"})");
    Platform::Resources::RegisterText(AudioLibrary::ResourceName, R"({"_defaultButtonClick": "Audio/Sfx/none"})");
    auto* assets = WendaxAssets::Instance();
    ASSERT_NE(nullptr, assets) << "a missing asset is asked for again";
    EXPECT_EQ(std::vector<Platform::KeyCode>{Platform::KeyCode::Escape}, assets->BackButtonAction()->Keys());
    EXPECT_EQ(1u, console.Count("WendaxAssets: unknown key 'Hyper' in a binding of the action 'Back'."));
    EXPECT_EQ(nullptr, assets->RadialGradientSprite());
    Tovik::Resources::UnloadAll();
    EXPECT_EQ(nullptr, AudioLibrary::Instance().DefaultButtonClick());
    // The message names both the path and the field, so a wrong entry can be found in the asset.
    EXPECT_EQ(1u, console.Count("AudioLibrary: no audio clip has the path 'Audio/Sfx/none' (_defaultButtonClick)."));
}

}  // namespace
