#pragma once
// Doubles for the ads facade tests: player input, music and a platform that closes ads on demand.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "framework/IUserInputService.h"
#include "services/ads/AdsServiceModules.h"
#include "services/audio/IAudioService.h"
#include "support/FrameLoopFixture.h"

namespace AdsTestSupport {

struct FakeInput : Wendax::IUserInputService {
    bool enabled = true;
    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    Wendax::ITouchesController* TouchesController() const override { return nullptr; }
    Wendax::IBackButtonController* BackButtonController() const override { return nullptr; }
};

struct FakeAudio : Wendax::IAudioService {
    bool musicMuted = false;
    bool MuteMusic() const override { return musicMuted; }
    void SetMuteMusic(bool value) override { musicMuted = value; }
    bool MuteSfx() const override { return false; }
    void SetMuteSfx(bool) override {}
    void PlayMusic(std::shared_ptr<Platform::AudioClip>) override {}
    void PlaySfx(std::shared_ptr<Platform::AudioClip>) override {}
    void StopMusic() override {}
};

/// Keeps each show's callback until the test closes the ad.
struct FakePlatform : Wendax::IInterstitialAdsServiceModule,
                      Wendax::IRewardedVideoAdsServiceModule,
                      Wendax::IBannerAdsServiceModule {
    bool available = true;
    std::vector<std::string> shown;
    std::vector<Wendax::AdsImpressionCallback> pending;
    int bannerShows = 0;
    int bannerHides = 0;

    bool IsInterstitialAvailable(const std::string&) override { return available; }
    void ShowInterstitial(const std::string& placement, Wendax::AdsImpressionCallback callback) override;
    bool IsRewardedVideoAvailable(const std::string&) override { return available; }
    void ShowRewardedVideo(const std::string& placement, Wendax::AdsImpressionCallback callback) override;
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override { ++bannerHides; }
    /// Ends the oldest pending ad with Ok and the given flag.
    void Close(bool watched);
};

/// Results a callback or listener received.
struct Recorder {
    std::vector<Wendax::AdsImpressionResultPtr> results;
    Wendax::AdsImpressionCallback Callback() {
        return [this](Wendax::AdsImpressionResultPtr result) { results.push_back(std::move(result)); };
    }
    Wendax::AdsImpressionResultCode LastCode() const;
};

/// A fresh host world per test; RunHost registers the doubles next to what `arrange` adds.
class AdsHostTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;

    /// Builds and runs a host; with `withPlatform` false no platform module is registered.
    std::shared_ptr<Vornis::IAppHost> RunHost(const std::function<void(Vornis::IAppHostBuilder&)>& arrange,
                                              bool withPlatform = true);

    std::shared_ptr<FakeInput> input = std::make_shared<FakeInput>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
};

}  // namespace AdsTestSupport
