/*
 * Looks up the asset service and its debug switches in the running host. Instance delegates to the
 * nullable singleton holder, while Debug keeps its own answer in Remembered.
 */
#include "assets/AddressableService.h"

#include <memory>
#include <optional>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "platform/core/ProcessState.h"

namespace Wendax::Assets {
namespace {

// The outer optional tells "not asked yet" from "asked, and the answer was null".
struct DebugAnswer {
    std::optional<std::shared_ptr<IAddressableServiceDebug>> service;
};

// The reset empties the outer optional, so the next Debug call asks the host again.
DebugAnswer& Remembered() {
    static DebugAnswer answer;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Assets,
                                                          [] { Remembered().service.reset(); });
    return answer;
}

}  // namespace

IAddressableService* AddressableService::Instance() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    return Vornis::ServiceNullableSingleton<IAddressableService>::Instance();
}

IAddressableServiceDebug* AddressableService::Debug() {
    auto& answer = Remembered();
    if (!answer.service) {
        if (!Vornis::AppHost::Instance()) return nullptr;
        answer.service = Vornis::Ioc::ServiceProviderExtensions::GetService<IAddressableServiceDebug>(
            Vornis::AppHost::ServiceContainer());
    }
    return answer.service->get();
}

}  // namespace Wendax::Assets
