// The proxies the native side calls back through.
#include "platform/nativesdk/NativeException.h"
#include "sdk/IZentrikBridgeCallbacks.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZentrikBridgeAndroid.h"

namespace ZentrikSdk {

using Platform::NativeSdk::AsBoolean;
using Platform::NativeSdk::AsFloat;
using Platform::NativeSdk::AsInt;
using Platform::NativeSdk::NativeArgs;

namespace {

// Turns an argument that AsString reads as having no value into "", so listeners receive plain
// strings and test for empty instead of null.
std::string Text(const NativeArgs& args, std::size_t index) {
    return Platform::NativeSdk::AsString(args.at(index)).value_or("");
}

}  // namespace

// Shares ownership of the listener, which therefore lives at least as long as this proxy.
ZentrikBridgeAndroid::Callback::Callback(std::shared_ptr<IZentrikBridgeCallbacks> listener)
    : NativeProxy("galvora.bridge.engine.ZentrikBridgeCallback"), _listener(std::move(listener)) {}

// Matches the native method name exactly and unpacks arguments by position, so a new callback
// needs a branch here as well as a listener method. The listener runs on the calling thread and
// does its own move to the main thread.
void ZentrikBridgeAndroid::Callback::Invoke(const std::string& method, const NativeArgs& args) {
    // Comes before the name checks, so without a listener even an unknown method is ignored
    // instead of raising the error below.
    if (!_listener) return;
    auto& l = *_listener;
    if (method == "onAdShown") return l.OnAdShown(Text(args, 0), Text(args, 1), Text(args, 2), Text(args, 3));
    if (method == "onAdDisplayed") return l.OnAdDisplayed(Text(args, 0), Text(args, 1));
    if (method == "onAdRevenuePaid") return l.OnAdRevenuePaid(Text(args, 0), Text(args, 1));
    if (method == "onInitStateChanged") return l.OnInitStateChanged(AsInt(args.at(0)), AsFloat(args.at(1)));
    if (method == "onInterstitialClosed") return l.OnInterstitialClosed();
    if (method == "onRewardedClosed") return l.OnRewardedClosed(AsBoolean(args.at(0)));
    if (method == "onNotificationTokenReceived") return l.OnNotificationTokenReceived(Text(args, 0));
    if (method == "onRemoteConfigUpdated") return l.OnRemoteConfigUpdated(Text(args, 0));
    if (method == "onQorCatalogueShown") return l.OnQorCatalogueShown(Text(args, 0));
    throw Platform::NativeSdk::NativeException("java.lang.NoSuchMethodError",
                                               "ZentrikBridgeCallback has no method " + method);
}

ZentrikBridgeAndroid::ZentrikBridgeRequestLiveServerCallback::ZentrikBridgeRequestLiveServerCallback()
    : NativeProxy("galvora.bridge.engine.ZentrikBridgeRequestLiveServerCallback") {}

void ZentrikBridgeAndroid::ZentrikBridgeRequestLiveServerCallback::Invoke(const std::string& method,
                                                                          const NativeArgs& args) {
    // Other method names are ignored here, whereas Callback throws for them.
    if (method != "invoke") return;
    if (!OnRequestResult) return;
    // Copies the handler and the result text before posting, so the queued work refers neither to
    // this proxy nor to the native arguments. Changing OnRequestResult afterwards does not affect
    // a result already posted.
    ZTThreadService::Instance().RunOnMainThread(
        [callback = OnRequestResult, result = Text(args, 0)] { callback(result); });
}

}  // namespace ZentrikSdk
