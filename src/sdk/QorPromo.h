#pragma once
// Cross-promotion: asks the publisher's promo server which other apps to advertise, keeps their
// video creatives in the persistent data folder and can play one in a promo view, with the click
// through to the promoted app.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"
#include "sdk/QorPromoRecords.h"

namespace Platform {
class VideoPlayer;
}

namespace ZentrikSdk {

/// One component on the persistent object "[QorPromo]"; all state is static and lives for the
/// process. Init runs once: it deletes creatives of the old naming, asks for the configuration
/// (the ids of the cached creatives in the body), deletes creatives the answer no longer names,
/// marks installed apps and cached creatives, and downloads the missing creatives one at a time.
/// Its routines run on the component and end with it. The promo is never available in this game,
/// so Show and Click do nothing outside tests. Main thread.
class QorPromo final : public Platform::Component {
public:
    static constexpr const char* ObjectName = "[QorPromo]";
    static constexpr const char* Path = "/promo/v1";
    static constexpr const char* LocalPrefix = "crosspromo_";
    static constexpr const char* OldLocalPrefix = "qorpromo_";
    static constexpr int ConfigTimeoutSeconds = 3;
    static constexpr int CreativeTimeoutSeconds = 3;
    static constexpr int ImpressionTimeoutSeconds = 5;
    /// A creative past this size is not downloaded (it would fill the device).
    static constexpr std::int64_t MaxCreativeBytes = 32 * 1024 * 1024;
    /// The store's page of an app, before its store id.
    static constexpr const char* StorePageUrl = "market://details?id=";

    /// Makes the SDK manager start the promo once the SDK is initialised.
    static void InstallInZTManager();

    static void Init();
    static bool IsAvailable();
    /// Plays the next ready line's creative on the player (only while available).
    static void Show(Platform::VideoPlayer& videoPlayer);
    /// The shown line's click-through (only while a line is shown and no click is running).
    static void Click();

    /// The configuration request: the promo host's Path with the device's query; "" without a
    /// promo host. Every value is escaped as URL data.
    static std::string GetUrl();
    /// The ids of the cached creatives ("crosspromo_<id>.mp4") as a JSON list of texts, "" when
    /// there are none.
    static std::string GetCachedExternalIds();
    /// Ten characters from digits and letters.
    static std::string GenerateClickId();
    /// A creative's file name part: not empty, at most 128 bytes, no '/', '\', "..", nor control
    /// characters, so that the server cannot name a file outside the data folder.
    static bool IsPlainNamePart(const std::string& externalId);

    static bool WasInitialized();
    /// The answer was processed.
    static bool IsInitialized();
    static const std::vector<QorPromoResponseLine>& Lines();
    static int CurrentLine();
    /// Tests: the promo's availability (false again after a process reset).
    static void SetAvailableForTests(bool available);

protected:
    void OnDestroy() override;

private:
    struct StaticState;
    static StaticState& State();

    static Platform::Task<void> InitRoutine(Platform::CancellationToken token);
    static Platform::Task<void> ProcessingCrossPromoResponse(std::string body, Platform::CancellationToken token);
    static void DropUnsafeLines();
    static void UpdateCachedCreatives();
    static void CheckAppInstalledAndCachedCreatives();
    static Platform::Task<void> DownloadCrossPromoCreatives(Platform::CancellationToken token);
    static void NextLine();
    static Platform::Task<void> TrackImpression(std::string url, Platform::CancellationToken token);
    static Platform::Task<void> ClickRoutine(QorPromoResponseLine line, std::string clickId, Platform::CancellationToken token);
    static void RemoveCachedCreatives(bool checkPreviousSaving, const std::string& externalId);
    static void HandleError(const std::string& errorMessage, const std::string& extra = "");
    /// The running component's token; none (cancelled) without it.
    static Platform::CancellationToken Token();

    Platform::CancellationTokenSource _routines;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::QorPromo, "ZentrikSdk.QorPromo")
