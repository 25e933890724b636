/*
 * Keeps one process-wide record of review requests and opened links, along with the settings that
 * decide how they are answered. The calls all work on that record, and Reset replaces it with the
 * defaults.
 */
#include "platform/mobile/AppStore.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"

namespace Platform::Mobile {
namespace {

struct StoreState {
    bool reviewAvailable = true;
    std::set<std::string> unavailableSchemes;
    int reviewRequests = 0;
    std::vector<std::string> opened;
};

StoreState& State() {
    static StoreState state;
    // Registered once, on first use of the state, so that a process-state reset also restores the
    // store.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { AppStore::Reset(); });
    return state;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values, so each character is taken as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The scheme before ':' (lower case), or empty when the text has none.
std::string SchemeOf(const std::string& url) {
    auto colon = url.find(':');
    return colon == std::string::npos ? std::string() : Lower(url.substr(0, colon));
}

}  // namespace

bool AppStore::RequestReview() {
    // Counted even when the prompt is unavailable.
    ++State().reviewRequests;
    return State().reviewAvailable;
}

void AppStore::OpenUrl(const std::string& url) {
    auto scheme = SchemeOf(url);
    // Thrown before the link is recorded, so OpenedUrls holds successes only. A text without a
    // colon, or with nothing before it, has no scheme and fails as well.
    if (scheme.empty() || State().unavailableSchemes.count(scheme))
        throw InvalidOperationException("No application can open '" + url + "'.");
    State().opened.push_back(url);
}

void AppStore::SetReviewAvailable(bool available) { State().reviewAvailable = available; }

// Names are stored in lower case to match SchemeOf, so "HTTPS" also blocks "https"; the colon is
// not part of the name.
void AppStore::SetSchemeAvailable(const std::string& scheme, bool available) {
    if (available)
        State().unavailableSchemes.erase(Lower(scheme));
    else
        State().unavailableSchemes.insert(Lower(scheme));
}

int AppStore::ReviewRequestCount() { return State().reviewRequests; }

std::vector<std::string> AppStore::OpenedUrls() { return State().opened; }

void AppStore::Reset() { State() = StoreState(); }

}  // namespace Platform::Mobile
