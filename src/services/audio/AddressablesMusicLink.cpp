#include "services/audio/AddressablesMusicLink.h"

#include "platform/core/Console.h"

namespace Tovik::Audio {

AddressablesMusicLink::~AddressablesMusicLink() {
    // A link added to an inactive object never wakes, so OnDestroy never comes: let go here.
    if (!_finalReleaseDone) RaiseShouldRelease(_handler);
}

void AddressablesMusicLink::Bind(AudioClipHandle musicHandler) {
    RaiseShouldRelease(_handler);
    _handler = std::move(musicHandler);
}

AddressablesMusicLink::HandlerId AddressablesMusicLink::AddShouldReleaseHandler(MusicLinkHandler handler) {
    if (!handler) return 0;
    std::lock_guard lock(_handlersLock);
    _shouldReleaseHandler.emplace_back(++_lastHandlerId, std::move(handler));
    return _lastHandlerId;
}

void AddressablesMusicLink::RemoveShouldReleaseHandler(HandlerId id) {
    std::lock_guard lock(_handlersLock);
    std::erase_if(_shouldReleaseHandler, [id](const auto& entry) { return entry.first == id; });
}

void AddressablesMusicLink::OnDestroy() {
    _finalReleaseDone = true;
    RaiseShouldRelease(_handler);
}

void AddressablesMusicLink::RaiseShouldRelease(const AudioClipHandle& handle) {
    std::vector<std::pair<HandlerId, MusicLinkHandler>> handlers;
    {
        std::lock_guard lock(_handlersLock);
        handlers = _shouldReleaseHandler;
    }
    // Runs from the destructor too: a failing handler is logged, the others still run.
    for (const auto& [id, handler] : handlers) {
        try {
            handler(handle);
        } catch (...) {
            Platform::Console::LogException(std::current_exception());
        }
    }
}

}  // namespace Tovik::Audio
