/*
 * Keeps the process's single host in a mutex-guarded static that is made on first use. Attaching
 * stores the host, then registers it in its own container; resetting takes it out and runs the
 * registered callbacks before letting it go. Container calls and callbacks run outside the lock,
 * because the mutex is not recursive and they may come back to these methods.
 */
#include "app/AppHost.h"

#include <mutex>
#include <vector>

#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"

PLATFORM_TYPE_NAME(Vornis::IAppHost, "Vornis.IAppHost")

namespace Vornis {
namespace {

struct HostState {
    std::mutex mutex;
    std::shared_ptr<IAppHost> host;
    std::vector<std::function<void()>> resets;
};

HostState& State() {
    static HostState state;
    // Made together with the state on first use, so a process that never touches this state
    // registers no reset.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::App,
                                                          [] { AppHost::ResetForTests(); });
    return state;
}

}  // namespace

IAppHost* AppHost::Instance() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The raw pointer carries no ownership: it holds only while the host stays attached or is
    // owned elsewhere.
    return s.host.get();
}

Ioc::IServiceContainer& AppHost::ServiceContainer() {
    auto* host = Instance();
    if (!host) throw Platform::InvalidOperationException("No application host is attached.");
    return host->ServiceContainer();
}

void AppHost::AttachAppHost(const std::shared_ptr<IAppHost>& host) {
    if (!host) throw Platform::ArgumentNullException("host");
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (s.host == host) return;
        if (s.host) throw Platform::InvalidOperationException("Another application host is already attached.");
        s.host = host;
    }
    // The container must not own its host (the host owns the container).
    std::shared_ptr<IAppHost> unowned(host.get(), [](IAppHost*) {});
    auto& container = host->ServiceContainer();
    Ioc::ServiceFluentDescriptorExtensions::CreateService<IAppHost>(container, unowned)
        .ExclusivelyBindTo<IAppHost>()
        .AsSingleton();
}

std::unique_ptr<ApplicationHost::CommonAppHostBuilder> AppHost::CreateDefault() {
    return std::make_unique<ApplicationHost::CommonAppHostBuilder>();
}

void AppHost::ResetForTests() {
    std::vector<std::function<void()>> resets;
    std::shared_ptr<IAppHost> host;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // Moving leaves the stored pointer null, so Instance() already returns null while the
        // callbacks run.
        host = std::move(s.host);
        // Copied, not moved: the callbacks stay registered and run again for the next host.
        resets = s.resets;
    }
    // The host's state first: the services it points to go with the host, at the end of this scope.
    for (auto& reset : resets) reset();
}

void AppHost::RegisterHostState(std::function<void()> reset) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.resets.push_back(std::move(reset));
}

}  // namespace Vornis
