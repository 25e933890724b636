/*
 * Holds the process-wide support service, checks its configuration and hands out requests bound to
 * it. Run has to succeed first: it stores the identifiers, creates the HTTP client and only then
 * marks the service ready. The request factories and the prune call test that mark, so they do not
 * reach a client that does not exist yet.
 */
#include "devconsole/support/SupportService.h"

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"

namespace Wendax::Support {
namespace {

// The first call also registers the reset for the DevConsole process layer. After a reset,
// Instance creates a new service that is not ready, so references must not be kept across it.
std::unique_ptr<SupportService>& Slot() {
    static std::unique_ptr<SupportService> _instance;
    static const ::Platform::ProcessStateRegistration reset(::Platform::ProcessLayer::DevConsole, [] { _instance.reset(); });
    return _instance;
}

}  // namespace

SupportService& SupportService::Instance() {
    auto& slot = Slot();
    // The constructor is private, which rules out std::make_unique.
    if (!slot) slot.reset(new SupportService());
    return *slot;
}

void SupportService::ThrowIfNotReady() const {
    if (!_isReady) throw ::Platform::InvalidOperationException(NotReadyMessage);
}

std::shared_ptr<Requests::SendFeedbackRequest> SupportService::SendFeedbackRequest() {
    ThrowIfNotReady();
    // The request must be owned by a shared_ptr, since its send calls shared_from_this.
    return std::shared_ptr<Requests::SendFeedbackRequest>(new Requests::SendFeedbackRequest(*this));
}

std::shared_ptr<Requests::GetFeedbackRequest> SupportService::GetFeedbackRequest(const std::string& id) {
    ThrowIfNotReady();
    if (id.empty()) throw ::Platform::ArgumentNullException("id");
    return std::shared_ptr<Requests::GetFeedbackRequest>(new Requests::GetFeedbackRequest(*this, id));
}

::Platform::Task<void> SupportService::PruneFeedbacksAsync(::Platform::CancellationToken token) {
    ThrowIfNotReady();
    ::Platform::Http::HttpRequest request;
    request.Method = ::Platform::Http::HttpMethod::Post;
    request.Url = "prune";
    co_await _client->SendAsync(std::move(request), std::move(token));
}

void SupportService::Run(const SupportServiceConfig& config) {
    // A second Run with other values changes nothing once the service is ready.
    if (_isReady || !config.Enabled) return;
    const std::pair<const char*, const std::string*> required[] = {
        {"Endpoint", &config.Endpoint}, {"AppId", &config.AppId}, {"AppVersion", &config.AppVersion}, {"AppToken", &config.AppToken}};
    // The array's order decides which name is reported: with AppId and AppToken both empty, the
    // error names AppId. No member has been changed at this point.
    for (const auto& [name, value] : required)
        if (value->empty()) throw ::Platform::ArgumentNullException(name);
    _appId = config.AppId;
    _appVersion = config.AppVersion;
    _uploadIcon = config.UploadIcon;
    _platform = GetPlatform();
    _osFamily = GetOSFamily();
    // The token goes in a header of every request and nowhere else.
    _client = std::make_unique<SupportHttpClient>(config.Endpoint, ::Platform::TimeSpan::FromMinutes(TimeoutMinutes),
                                                  std::vector<std::pair<std::string, std::string>>{{TokenHeader, config.AppToken}});
    // Set last, so if creating the client throws, the service stays not ready and Run can be
    // called again.
    _isReady = true;
}

}  // namespace Wendax::Support
