/*
 * Takes the lock outright on a worker, while the main thread alternates between running pending
 * sends and waiting at most a millisecond for it.
 */
#include "app/ioc/ServiceScopeMutex.h"

#include <chrono>

#include "platform/runtime/Dispatcher.h"
#include "platform/runtime/FrameLoop.h"

namespace Vornis::Ioc {

void ServiceScopeMutex::lock() {
    if (!Platform::IsMainThread()) {
        _mutex.lock();
        return;
    }
    while (!_mutex.try_lock()) {
        Platform::Dispatcher::RunPendingSends();
        if (_mutex.try_lock_for(std::chrono::milliseconds(1))) return;
    }
}

}  // namespace Vornis::Ioc
