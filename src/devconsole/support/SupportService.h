#pragma once
// Sends a player's or tester's feedback to the support server: a text, the application's, the
// device's and the user's identifiers and optionally a copy of the save file, as one multipart
// form; fetches a stored feedback and asks the server to prune old ones. Nothing in the game
// starts it: a host adds SupportModule.
#include <memory>
#include <string>

#include "devconsole/support/SupportHttpClient.h"
#include "devconsole/support/SupportRequests.h"
#include "devconsole/support/SupportTypes.h"

namespace Wendax::Support {

/// Main thread. Not ready until Run succeeded; nothing sets it back.
class SupportService {
public:
    static SupportService& Instance();

    bool IsReady() const { return _isReady; }

    /// A new feedback for this service, its upload icon on. InvalidOperationException "Service
    /// is not ready." before Run.
    std::shared_ptr<Requests::SendFeedbackRequest> SendFeedbackRequest();
    /// A new query for one stored feedback. "Service is not ready." as above; an empty id raises
    /// ArgumentNullException("id").
    std::shared_ptr<Requests::GetFeedbackRequest> GetFeedbackRequest(const std::string& id);
    /// Asks the server to prune stored feedback; fails with "Service is not ready." before Run.
    ::Platform::Task<void> PruneFeedbacksAsync(::Platform::CancellationToken token = {});

    /// Starts the service (the module's run step): nothing when ready already or disabled;
    /// ArgumentNullException naming the first empty of Endpoint, AppId, AppVersion and AppToken;
    /// UriFormatException for an endpoint that is not an absolute URL. Failing leaves it not ready.
    void Run(const SupportServiceConfig& config);

    // Read by the framework (the requests, the support window).
    const std::string& AppId() const { return _appId; }
    const std::string& AppVersion() const { return _appVersion; }
    Support::Platform GetPlatformValue() const { return _platform; }
    Support::OSFamily GetOSFamilyValue() const { return _osFamily; }
    /// The client of every request; null before Run.
    SupportHttpClient* HttpClient() const { return _client.get(); }
    const std::shared_ptr<IUploadIconView>& UploadIcon() const { return _uploadIcon; }

    /// The client's time-out.
    static constexpr int TimeoutMinutes = 20;
    static constexpr const char* TokenHeader = "app-token";
    static constexpr const char* NotReadyMessage = "Service is not ready.";

private:
    SupportService() = default;
    static Support::Platform GetPlatform() { return Support::Platform::GooglePlay; }
    static Support::OSFamily GetOSFamily() { return Support::OSFamily::Android; }
    void ThrowIfNotReady() const;

    std::unique_ptr<SupportHttpClient> _client;
    std::string _appId;
    std::string _appVersion;
    bool _isReady = false;
    Support::Platform _platform = Support::Platform::Undefined;
    Support::OSFamily _osFamily = Support::OSFamily::Undefined;
    std::shared_ptr<IUploadIconView> _uploadIcon;
};

}  // namespace Wendax::Support
