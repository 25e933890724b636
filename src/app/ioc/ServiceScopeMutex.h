#pragma once
#include <mutex>

namespace Vornis::Ioc {

/// The re-entrant lock of a scope, held while its services are constructed. A constructor running
/// on a worker may block on the main thread (Dispatcher::Send) while holding it, so the main
/// thread never simply waits for it: it keeps running those blocked sends until the lock is free.
class ServiceScopeMutex {
public:
    void lock();
    bool try_lock() { return _mutex.try_lock(); }
    void unlock() { _mutex.unlock(); }

private:
    std::recursive_timed_mutex _mutex;
};

}  // namespace Vornis::Ioc
