/*
 * Tests how the length of an MP4 video is read from its file and how a VideoPlayer runs through
 * that length as frames pass. The builder functions put together small MP4 files byte by byte; the
 * fixture writes them to a temporary folder and records the player's events. Play only starts the
 * request: the prepared event or the error comes with the next update, so the tests run a frame
 * before they look for either.
 */
#include "platform/media/VideoPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using Platform::VideoPlayer;

// Builds one MP4 box: a 4-byte big-endian size, a type that must be four characters, and the body.
// The size counts its own 8 header bytes, so a body of "x" gives 9. Boxes nest by passing one as
// the body of another.
std::string Box(const std::string& type, const std::string& body) {
    const auto size = static_cast<std::uint32_t>(body.size() + 8);
    std::string box;
    for (int shift = 24; shift >= 0; shift -= 8) box += static_cast<char>((size >> shift) & 0xFF);
    return box + type + body;
}

// Writes the lowest bytes of the value, highest first: 1000 in 4 bytes is 00 00 03 E8.
std::string BigEndian(std::uint64_t value, int bytes) {
    std::string text;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) text += static_cast<char>((value >> shift) & 0xFF);
    return text;
}

/// A movie header: version 0 (32-bit times) or 1 (64-bit), then the rest of the header as zeros.
std::string MovieHeader(int version, std::uint32_t scale, std::uint64_t duration) {
    std::string body = std::string(1, static_cast<char>(version)) + std::string(3, '\0');
    const int wide = version == 1 ? 8 : 4;
    // Two times come before the scale. They and the duration are 8 bytes wide in version 1, but
    // the scale is 4 bytes in both, so a reader has to pick its offsets by version.
    body += std::string(2 * wide, '\0') + BigEndian(scale, 4) + BigEndian(duration, wide) + std::string(80, '\0');
    return Box("mvhd", body);
}

class VideoPlayerTest : public TestSupport::FrameLoopTest {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        auto path = data.PathOf(name);
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the path is used.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    VideoPlayer& MakePlayer() {
        Platform::SceneManager::SetActiveScene(Platform::SceneManager::CreateScene("Main"));
        auto& player = Platform::GameObject::Create("Player").AddComponent<VideoPlayer>();
        // Both handlers write to the fixture's members and are attached before any Play, so no
        // event is missed.
        player.PrepareCompleted().SubscribeForever([this](VideoPlayer&) { ++prepared; });
        player.ErrorReceived().SubscribeForever([this](VideoPlayer&, const std::string& message) { errors.push_back(message); });
        return player;
    }

    TestSupport::TempDataFolder data;
    int prepared = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, ReadsTheLengthOfAnMp4Video) {
    const auto shipped = Platform::Application::ContentPath() + "/sdk/promo/garden_tidy_7301.mp4";
    EXPECT_DOUBLE_EQ(VideoPlayer::ReadMp4Length(shipped), 2.0);
    const auto ftyp = Box("ftyp", "isom" + std::string(4, '\0'));
    struct Case {
        const char* name;
        std::string bytes;
        double length;
    };
    // The length is duration over time scale: 1500 / 1000 = 1.5 and 3000 / 600 = 5. The free and
    // udta boxes must be stepped over to reach the header.
    const Case valid[] = {
        {"version 0", ftyp + Box("free", "x") + Box("moov", MovieHeader(0, 1000, 1500)), 1.5},
        {"version 1", ftyp + Box("moov", Box("udta", "") + MovieHeader(1, 600, 3000)), 5.0},
    };
    for (const auto& c : valid) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(VideoPlayer::ReadMp4Length(Write("v.mp4", c.bytes)), c.length);
    }
    // Each row must throw, so its length is not read. In the row with a box past the end, the moov
    // box states 116 bytes but only 40 are written. The short header stops before its time scale,
    // and a scale of 0 would be a division by zero.
    const Case invalid[] = {
        {"not a box", "not a video", 0},
        {"no file type first", Box("moov", MovieHeader(0, 1000, 1500)), 0},
        {"no movie", ftyp + Box("mdat", "xxxx"), 0},
        {"a box past the end", ftyp + Box("moov", MovieHeader(0, 1000, 1500)).substr(0, 40), 0},
        {"a header cut short", ftyp + Box("moov", Box("mvhd", std::string(8, '\0'))), 0},
        {"no time scale", ftyp + Box("moov", MovieHeader(0, 0, 1500)), 0},
    };
    for (const auto& c : invalid) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(VideoPlayer::ReadMp4Length(Write("v.mp4", c.bytes)), Platform::Exception);
    }
}

// Prepared in the update after Play, then it plays its length of unscaled time and stops.
TEST_F(VideoPlayerTest, PlaysForTheVideosLengthOnceItIsPrepared) {
    auto& player = MakePlayer();
    player.url = "file://" + Platform::Application::ContentPath() + "/sdk/promo/garden_tidy_7301.mp4";
    // With scaled time stopped, the player can only move forward if it counts unscaled time.
    Loop().SetTimeScale(0);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    RunFrames(1);
    EXPECT_EQ(prepared, 1);
    EXPECT_DOUBLE_EQ(player.Length(), 2.0);
    Advance(1000);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 1.0, 1e-6);
    // 2100 ms have now passed, more than the 2 seconds of video, and Time stays at the length
    // instead of reading 2.1.
    Advance(1100);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 2.0);

    // Playing again after the end starts from 0 and raises no second prepared event. Stop, in
    // contrast, drops the prepared state.
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 0.0);
    EXPECT_EQ(prepared, 1) << "still prepared";
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, AFileItCannotPlayIsAnErrorInTheNextUpdate) {
    auto& player = MakePlayer();
    for (const auto& [url, message] : {std::pair{data.PathOf("missing.mp4"), "Cannot read the video"},
                                       std::pair{Write("text.mp4", "hello"), "is not an MP4 video"}}) {
        SCOPED_TRACE(url);
        // One player serves both rows, so the errors of the row before must go first.
        errors.clear();
        player.url = url;
        player.Play();
        EXPECT_TRUE(errors.empty());
        RunFrames(1);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(url), std::string::npos);
        EXPECT_FALSE(player.IsPlaying());
    }
    EXPECT_EQ(prepared, 0);
}

}  // namespace
