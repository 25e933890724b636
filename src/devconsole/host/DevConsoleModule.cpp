/*
 * Ties the console to the host's start-up: an early step starts collecting log records, a later
 * one registers the console type, and the last resolves and initialises it. The steps share the
 * cache pointer, the cached enabling answer and the flag that registration went through.
 */
#include "devconsole/host/DevConsoleModule.h"

#include "app/HostModuleSteps.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/core/Errors.h"

namespace Vornis::DevConsole {

DevConsoleModule::DevConsoleModule(std::shared_ptr<DevConsoleConfig> config, Registration registration,
                                   std::function<bool()> predicate)
    : _config(config ? std::move(config) : std::make_shared<DevConsoleConfig>()),
      _registration(std::move(registration)),
      _predicate(std::move(predicate)) {
    if (!_registration) throw Platform::ArgumentNullException("registration");
}

void DevConsoleModule::AttachToAppHostBuilder(IAppHostBuilder& builder) {
    // The step callbacks capture this module by pointer, so it must outlive the host's steps.
    HostModuleSteps::ModuleSteps steps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()});
    steps.OnLayer(AppHostLayer::Core).Configure([this](IAppHost& host) { StartRecordCache(host); }, "StartRecordCache");
    steps.Configure([this](IAppHost& host) { Configure(host); }).Run([this](IAppHost& host) { Run(host); });
}

bool DevConsoleModule::IsEnabled() {
    if (!_enabled) _enabled = !_predicate || _predicate();
    return *_enabled;
}

void DevConsoleModule::StartRecordCache(IAppHost&) {
    if (!IsEnabled()) return;
    _cache = std::make_shared<EngineLog::LogRecordsCache>();
    _cache->TrySetAsCurrent();
    _cache->IncReference();
}

void DevConsoleModule::Configure(IAppHost& host) {
    if (!IsEnabled()) return;
    _registration(host.ServiceContainer());
    _binded = true;
}

void DevConsoleModule::Run(IAppHost& host) {
    // Tests the registration flag, not the predicate, so nothing is resolved unless Configure got
    // through the registration.
    if (!_binded) return;
    // Gives back the reference taken on this module's own cache (not whichever is current),
    // whether or not the console comes up; an error still propagates.
    struct ReleaseOnExit {
        std::shared_ptr<EngineLog::LogRecordsCache> cache;
        ~ReleaseOnExit() {
            if (cache) cache->DecReference();
        }
    } release{_cache};
    auto service = Ioc::ServiceProviderExtensions::GetRequiredService<IDevConsole>(host.ServiceContainer());
    auto console = std::dynamic_pointer_cast<DevConsole>(service);
    if (!console) throw Platform::InvalidCastException();
    // A log page initialised during this call takes its own reference on the current cache before
    // the guard above gives the module's back.
    console->Init(*_config);
}

}  // namespace Vornis::DevConsole
