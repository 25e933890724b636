/*
 * Caches resolved objects by type and tracks the disposable ones in the order they were captured.
 * Requests go to the engine with this scope as the place to resolve in. Dispose empties the list
 * of disposables before it lets go of the cache.
 */
#include "app/ioc/ServiceProviderEngineScope.h"

#include "app/ioc/ServiceProviderEngine.h"
#include "platform/core/Errors.h"

namespace Vornis::Ioc {

std::shared_ptr<void> ServiceProviderEngineScope::GetService(const Platform::Type& type) {
    if (_disposed.load()) throw Platform::ObjectDisposedException("IServiceProvider");
    return _engine.GetService(type, *this);
}

void ServiceProviderEngineScope::Dispose() {
    // Released after the lock, so destructors of the cached services run without it.
    std::unordered_map<std::type_index, std::shared_ptr<void>> released;
    std::lock_guard lock(_lock);
    // exchange returns the old value, so only the first call goes on, and GetService already
    // throws while the objects are being disposed.
    if (_disposed.exchange(true)) return;
    while (!_disposables.empty()) {
        // Taken off the list before its Dispose runs, so an exception does not leave it there.
        // Objects captured as A, B, C are disposed as C, B, A.
        auto disposable = std::move(_disposables.back());
        _disposables.pop_back();
        disposable->Dispose();
    }
    released.swap(_resolvedServices);
}

std::shared_ptr<void> ServiceProviderEngineScope::FindResolved(const Platform::Type& key) const {
    auto it = _resolvedServices.find(key.Index());
    return it == _resolvedServices.end() ? nullptr : it->second;
}

void ServiceProviderEngineScope::StoreResolved(const Platform::Type& key, std::shared_ptr<void> object) {
    _resolvedServices.insert_or_assign(key.Index(), std::move(object));
}

const std::shared_ptr<void>& ServiceProviderEngineScope::CaptureDisposable(const std::shared_ptr<void>& object,
                                                                           const ImplementationInfo& implementation) {
    if (!object) return object;
    Platform::IDisposable* disposable = implementation.Disposable(object.get());
    if (!disposable || disposable == static_cast<Platform::IDisposable*>(this)) return object;
    std::lock_guard lock(_lock);
    // This entry shares ownership of the object but points at its IDisposable part, which keeps
    // the object alive until its disposal even if no one else holds it.
    _disposables.emplace_back(object, disposable);
    return object;
}

}  // namespace Vornis::Ioc
