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

    /// Tests only: detaches the host and clears every service accessor cache.
    static void ResetForTests();
    /// Called by ResetForTests; accessor caches register themselves here.
    static void RegisterTestReset(std::function<void()> reset);
};

}  // namespace Vornis
