#pragma once
// Keeps the asset handle of a clip loaded for the object it sits on.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "services/audio/AudioClipHandle.h"

namespace Tovik::Audio {

/// Receives a handle the link lets go of; the receiver is expected to release it.
using MusicLinkHandler = std::function<void(const AudioClipHandle&)>;

/// One link per distinct clip of an owner: rebinding hands the previous handle to the release
/// handlers, and so does the link's destruction (with its owner's object). Handlers may be added
/// and removed from any thread; they are called on the main thread.
class AddressablesMusicLink : public Platform::Component {
public:
    using HandlerId = std::uint64_t;

    ~AddressablesMusicLink() override;

    /// The loaded clip of the current handle when it is valid, else null.
    std::shared_ptr<Platform::AudioClip> Clip() const { return _handler.IsValid() ? _handler.Result() : nullptr; }
    const AudioClipHandle& Handle() const { return _handler; }
    /// Hands the current handle (even an empty one) to the release handlers, then keeps `musicHandler`.
    void Bind(AudioClipHandle musicHandler);

    HandlerId AddShouldReleaseHandler(MusicLinkHandler handler);
    void RemoveShouldReleaseHandler(HandlerId id);

protected:
    void OnDestroy() override;

private:
    void RaiseShouldRelease(const AudioClipHandle& handle);

    AudioClipHandle _handler;
    std::mutex _handlersLock;
    std::vector<std::pair<HandlerId, MusicLinkHandler>> _shouldReleaseHandler;
    HandlerId _lastHandlerId = 0;
    bool _finalReleaseDone = false;
};

}  // namespace Tovik::Audio
