#pragma once
// The one attached application host of the process.
#include <functional>
#include <memory>

#include "app/IAppHost.h"

namespace Vornis {

namespace ApplicationHost {
class CommonAppHostBuilder;
}

class AppHost {
public:
    /// The attached host, or null.
    static IAppHost* Instance();
    /// The attached host's container; InvalidOperationException without an attached host.
    static Ioc::IServiceContainer& ServiceContainer();
    /// Attaching the attached host again does nothing; another host fails with
    /// "Another application host is already attached.". Registers the host in its container as
    /// the exclusive singleton `IAppHost`.
    static void AttachAppHost(const std::shared_ptr<IAppHost>& host);
    static std::unique_ptr<ApplicationHost::CommonAppHostBuilder> CreateDefault();

    /// Tests: detaches the host and resets the state tied to it (a second host within one test).
    /// Part of Platform::ProcessState::ResetForTests.
    static void ResetForTests();
    /// State tied to the attached host (caches of its services, services its modules hand to its
    /// container) registers its reset here, once each (HostStateRegistration): it goes whenever
    /// the host does.
    static void RegisterHostState(std::function<void()> reset);
};

}  // namespace Vornis
