/*
 * Forwards review requests to an optional platform module and opens the store page by itself. Run
 * stores the filter and the module and settles whether the service is enabled; before that,
 * requests are refused and SetReviewed does nothing. A request passes the enabled check, then the
 * filter, then reaches the module. Opening the store page depends on none of this state, so it
 * needs no Run.
 */
#include "services/review/AppReviewService.h"

#include "app/AppHost.h"
#include "app/HostStateRegistration.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/core/Console.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/http/HttpClient.h"
#include "platform/mobile/AppStore.h"

namespace Wendax {
namespace {

std::shared_ptr<AppReviewService>& Holder() {
    static std::shared_ptr<AppReviewService> instance;
    return instance;
}

/// Escaped: the package id is the platform's, but a link is built from it.
std::string EscapedPackageId() { return Platform::Http::HttpClient::EscapeUrl(Platform::ApplicationInfo::PackageId()); }

// An exception is the only sign of failure: a call that returns counts as opened, and the caller
// then tries no further link.
bool TryOpen(const std::string& url) {
    try {
        Platform::Mobile::AppStore::OpenUrl(url);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

// The reference is to the holder itself, so it reads null after a reset; copy the pointer to keep
// the service alive.
const std::shared_ptr<AppReviewService>& AppReviewService::Instance() {
    auto& instance = Holder();
    if (!instance) {
        instance = std::make_shared<AppReviewService>();
        // Being static, the registration is made once, although this branch runs again after each
        // reset.
        static const Vornis::HostStateRegistration reset([] { Holder().reset(); });
    }
    return instance;
}

void AppReviewService::ResetForTests() { Holder().reset(); }

void AppReviewService::Run(const AppReviewServiceConfig& config) {
    std::shared_ptr<IAppReviewServiceModule> module;
    if (auto* host = Vornis::AppHost::Instance())
        module = Vornis::Ioc::ServiceProviderExtensions::GetService<IAppReviewServiceModule>(host->ServiceContainer());
    Run(config, std::move(module));
}

void AppReviewService::Run(const AppReviewServiceConfig& config, std::shared_ptr<IAppReviewServiceModule> module) {
    _appleAppId = config.AppleAppId;
    _reviewRequestsFilter = config.ReviewRequestsFilter;
    _module = std::move(module);
    _isReady = true;
    // Enabled implies a module, which is why SetReviewed and TryRequestReview use _module without
    // a null check.
    _isEnabled = _module != nullptr;
}

bool AppReviewService::HasReviewRequests() const { return _module && _module->HasReviewRequests(); }

bool AppReviewService::IsReviewRequestAllowed() const {
    if (!_isEnabled) return false;
    return !_reviewRequestsFilter || _reviewRequestsFilter();
}

void AppReviewService::OpenApplicationPage() {
    if (TryOpen(DeepLinkUrl()) || TryOpen(WebPageUrl())) return;
    Platform::Console::LogError("Failed to open app store page.");
}

void AppReviewService::SetReviewed() {
    if (_isEnabled) _module->SetReviewed();
}

bool AppReviewService::TryRequestReview() {
    if (!IsReviewRequestAllowed()) return false;
    return _module->TryRequestReview();
}

std::string AppReviewService::DeepLinkUrl() {
    return "market://details?id=" + EscapedPackageId();
}

std::string AppReviewService::WebPageUrl() {
    return "https://play.google.com/store/apps/details?id=" + EscapedPackageId();
}

}  // namespace Wendax
