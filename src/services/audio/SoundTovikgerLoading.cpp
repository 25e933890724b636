// SoundTovikger: loading clips by path through the music loader.
#include <array>
#include <charconv>
#include <exception>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "services/audio/SoundTovikger.h"

namespace Tovik::Audio {
namespace {

using Platform::CancellationToken;
using Platform::CancellationTokenSource;
using Platform::Console;
using Platform::ObjectRef;

/// Shortest text of a number of seconds, as "5" or "0.5".
std::string SecondsText(float seconds) {
    std::array<char, 32> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), seconds).ptr;
    return std::string(buffer.data(), end);
}

std::string RetryWarning(bool isMusic, float delay, const std::string& path) {
    return std::string(isMusic ? "[SoundTovikger] Failed to load music, retrying after "
                               : "[SoundTovikger] Failed to load SFX, retrying after ") +
           SecondsText(delay) + " seconds: " + path;
}

/// Counts a music load in and out; holds the counter itself, so it works after the manager is gone.
class MusicLoadScope {
public:
    explicit MusicLoadScope(std::shared_ptr<std::atomic<int>> counter) : _counter(std::move(counter)) { ++*_counter; }
    ~MusicLoadScope() { --*_counter; }
    MusicLoadScope(const MusicLoadScope&) = delete;
    MusicLoadScope& operator=(const MusicLoadScope&) = delete;

private:
    std::shared_ptr<std::atomic<int>> _counter;
};

/// Gives the music slot back on every way out of a load, unless the semaphore was disposed.
class SlotScope {
public:
    explicit SlotScope(std::shared_ptr<Platform::AsyncSemaphore> semaphore) : _semaphore(std::move(semaphore)) {}
    ~SlotScope() {
        if (_semaphore->IsDisposed()) return;
        Console::Guarded([this] { _semaphore->Release(); });
    }
    SlotScope(const SlotScope&) = delete;
    SlotScope& operator=(const SlotScope&) = delete;

private:
    std::shared_ptr<Platform::AsyncSemaphore> _semaphore;
};

/// Cancels a source that may be there, leaving none.
void CancelAndDrop(std::optional<CancellationTokenSource>& source) {
    if (auto dropped = std::exchange(source, std::nullopt)) dropped->Cancel();
}

}  // namespace

CancellationToken SoundTovikger::GetCancellationToken(bool isMusic) {
    auto& source = isMusic ? _musicCancellationSource : _sfxCancellationSource;
    if (!source || source->IsCancellationRequested()) {
        CancelAndDrop(source);
        source.emplace();
    }
    return source->Token();
}

CancellationToken SoundTovikger::BeginMusicRequest() {
    CancelMusicRequests();
    _musicRequestSource.emplace();
    return _musicRequestSource->Token();
}

void SoundTovikger::CancelMusicRequests() {
    CancelAndDrop(_musicRequestSource);
    // The loader call in flight holds this source's token.
    CancelAndDrop(_musicCancellationSource);
}

Platform::Task<SoundTovikger::ClipLoad> SoundTovikger::GetClipAsync(Owner owner, std::string path, bool isMusic) {
    if (path.empty()) {
        Console::LogError("[SoundTovikger] Attempted to load clip with null or empty path!");
        co_return ClipLoad{};
    }
    if (_isDisposed) {
        Console::LogWarning("[SoundTovikger] Attempted to load clip after disposal!");
        co_return ClipLoad{};
    }
    if (!owner) owner = Owner(this);
    try {
        ClipLoad result;
        if (isMusic) {
            auto load = LoadMusicAsync(std::move(owner), path);
            result = co_await std::move(load);
        } else {
            CancellationToken token;
            {
                std::lock_guard lock(_sfxTokenLock);
                token = GetCancellationToken(false);
            }
            auto load = LoadWithRetriesAsync(std::move(owner), path, false, token);
            result = co_await std::move(load);
        }
        co_return result;
    } catch (const Platform::OperationCanceledException&) {
        co_return ClipLoad{nullptr, true};
    } catch (const std::exception& error) {
        Console::LogError("[SoundTovikger] Error loading clip at " + path + ": " + error.what());
        co_return ClipLoad{};
    }
}

Platform::Task<SoundTovikger::ClipLoad> SoundTovikger::LoadMusicAsync(Owner owner, std::string path) {
    ObjectRef<SoundTovikger> self(this);
    MusicLoadScope counted(_musicLoads);
    // Cancelled first, so the pending load gives the slot up instead of being waited for.
    auto request = BeginMusicRequest();
    auto semaphore = _musicLoadingSemaphore;
    auto wait = semaphore->WaitAsync(Platform::TimeSpan::FromSeconds(_loadingTimeout), request);
    const bool entered = co_await std::move(wait);
    if (!entered) {
        Console::LogError("[SoundTovikger] Music loading semaphore timeout!");
        co_return ClipLoad{};
    }
    SlotScope slot(semaphore);
    if (!self || _isDisposed || request.IsCancellationRequested()) co_return ClipLoad{nullptr, true};
    CancelAndDrop(_musicCancellationSource);
    auto load = LoadWithRetriesAsync(std::move(owner), std::move(path), true, request);
    co_return co_await std::move(load);
}

Platform::Task<SoundTovikger::ClipLoad> SoundTovikger::LoadWithRetriesAsync(Owner owner, std::string path, bool isMusic,
                                                                            CancellationToken request) {
    ObjectRef<SoundTovikger> self(this);
    // The loader is not held across the wait: a loader replaced or dropped with its manager takes
    // its pending answers along, instead of being kept alive by the loads that wait for them.
    const bool retry = _musicLoader->ShouldRetry();
    // Effects keep the one token they were given; music takes the current one at each attempt.
    CancellationToken token = request;
    for (int attempt = 1;; ++attempt) {
        if (isMusic) token = GetCancellationToken(true);
        auto call = _musicLoader->GetMusicAsync(owner, path, token);
        ClipPtr clip = co_await std::move(call);
        if (!self || _isDisposed || request.IsCancellationRequested() || token.IsCancellationRequested())
            co_return ClipLoad{nullptr, true};
        if (clip) co_return ClipLoad{clip, false};
        // Music gives up after its attempts, so one missing clip cannot hold the playlist; an
        // effect is retried until it loads, the manager is disposed or its load is cancelled.
        if (!retry || (isMusic && attempt >= _maxLoadAttempts)) {
            Console::LogError(std::string(isMusic ? "[SoundTovikger] Failed to load music clip at path: "
                                                  : "[SoundTovikger] Failed to load SFX clip at path: ") +
                              path);
            co_return ClipLoad{};
        }
        Console::LogWarning(RetryWarning(isMusic, _musicRetryDelay, path));
        auto waitToken = isMusic ? GetCancellationToken(true) : token;
        auto delay = Platform::DelayRealtime(Platform::TimeSpan::FromSeconds(_musicRetryDelay), waitToken);
        co_await std::move(delay);
        if (!self || _isDisposed) co_return ClipLoad{nullptr, true};
    }
}

}  // namespace Tovik::Audio
