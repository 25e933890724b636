/*
 * Checks where audio clips come from and how long they are shared. A clip is looked up first among
 * those registered in code and then in the clip list, and repeated loads return the same object
 * until it is unloaded. Asynchronous loads finish on the next frame, and clips built from raw
 * bytes refuse documents of the wrong shape.
 */
#include "platform/audio/AudioResources.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/assets/AssetErrors.h"
#include "platform/audio/AudioClip.h"
#include "platform/storage/Resources.h"

using Platform::AudioResources;

namespace {

class AudioResourcesTest : public AudioTestSupport::AudioTest {};

}  // namespace

TEST_F(AudioResourcesTest, ClipsOfTheGamesListAreNamedAfterTheirPath) {
    auto clip = AudioResources::LoadClip("Audio/Sfx/button_click");
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ("button_click", clip->Name());
    EXPECT_FLOAT_EQ(0.2f, clip->Length());
    EXPECT_EQ(clip, AudioResources::LoadClip("Audio/Sfx/button_click")) << "one asset, loaded once";
    // An unknown or empty path gives null and no exception, so callers have to test the result.
    EXPECT_EQ(nullptr, AudioResources::LoadClip("Audio/Sfx/nothing"));
    EXPECT_EQ(nullptr, AudioResources::LoadClip(""));
}

TEST_F(AudioResourcesTest, RegisteredClipsWinOverTheListAndUnloadedOnesComeBackFresh) {
    // Registering a text under the list's name replaces the whole list, so clips of the game's own
    // list can no longer be found.
    Platform::Resources::RegisterText(AudioResources::ClipListName,
                                      R"({"clips": [{"path": "a/one", "length": 1}, {"path": "a/two", "length": 2}]})");
    // The list says 1 second for the same path; the 7 given here must win.
    auto registered = AudioResources::RegisterClip("a/one", 7);
    EXPECT_EQ(registered, AudioResources::LoadClip("a/one"));
    EXPECT_EQ(7, AudioResources::LoadClip("a/one")->Length());
    EXPECT_EQ(2, AudioResources::LoadClip("a/two")->Length());
    EXPECT_EQ(nullptr, AudioResources::LoadClip("Audio/Sfx/button_click")) << "the registered list replaced the file";

    registered->Unload();
    auto reloaded = AudioResources::LoadClip("a/one");
    ASSERT_NE(nullptr, reloaded);
    // The test still holds the old clip, so the new one cannot have taken over its address and the
    // comparison is reliable.
    EXPECT_NE(registered, reloaded);
    EXPECT_TRUE(reloaded->IsLoaded());
}

TEST_F(AudioResourcesTest, AnAsynchronousLoadIsDoneOnTheNextFrame) {
    auto request = AudioResources::LoadClipAsync("Audio/Music/home_01");
    // A path without a clip still completes, on the same frame, with a null asset; IsDone alone
    // does not mean success.
    auto missing = AudioResources::LoadClipAsync("Audio/Music/none");
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(nullptr, request->Asset());
    RunFrames(1);
    EXPECT_TRUE(request->IsDone());
    ASSERT_NE(nullptr, request->Asset());
    EXPECT_EQ("home_01", request->Asset()->Name());
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(nullptr, missing->Asset());
}

TEST_F(AudioResourcesTest, ClipAssetsOfAnotherShapeAreRefused) {
    // In order: not an object, a name that is no text, a length that is no number, a length too
    // large for a float, and text that is not complete JSON.
    const char* cases[] = {R"([])", R"({"Name": 3})", R"({"Length": "long"})", R"({"Length": 1e300})", "{"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const std::string document(text);
        EXPECT_THROW(Platform::AudioClip("Audio/bad", std::vector<std::uint8_t>(document.begin(), document.end())),
                     Platform::Assets::AssetFormatException);
    }
    const std::string good = R"({"Name": "ok", "Length": 1.5})";
    EXPECT_EQ(Platform::AudioClip("Audio/good", std::vector<std::uint8_t>(good.begin(), good.end())).Length(), 1.5f);
}
