/*
 * Owns the platform module and guards access to it. RunAsync creates and starts the module, keeps
 * the configured hooks, marks the service ready and then attaches the scene component that reports
 * pause and resume. Posting and removing pass through to the module once the service is ready and
 * do nothing before that.
 */
#include "services/notifications/LocalNotificationsService.h"

#include "app/AppHost.h"
#include "app/AppHostSceneObjectExtensions.h"
#include "app/HostStateRegistration.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "services/notifications/LocalNotificationsEventsHandler.h"
#include "services/notifications/LocalNotificationsServiceModule_Android.h"

namespace Wendax::LocalNotifications {
namespace {

std::shared_ptr<LocalNotificationsService>& Holder() {
    static std::shared_ptr<LocalNotificationsService> instance;
    return instance;
}

}  // namespace

LocalNotificationsService& LocalNotificationsService::Instance() { return *SharedInstance(); }

std::shared_ptr<LocalNotificationsService> LocalNotificationsService::SharedInstance() {
    auto& instance = Holder();
    if (!instance) {
        instance = std::make_shared<LocalNotificationsService>();
        // A block-level static: the reset is registered once, however many times the instance is
        // created again after a reset.
        static const Vornis::HostStateRegistration reset([] { Holder().reset(); });
    }
    return instance;
}

void LocalNotificationsService::ResetForTests() { Holder().reset(); }

LocalNotificationsService::LocalNotificationsService(ModuleFactory createModule)
    : _createModule(std::move(createModule)) {
    if (!_createModule) _createModule = [] { return std::make_shared<LocalNotificationsServiceModule_Android>(); };
}

Platform::Task<void> LocalNotificationsService::RunAsync(LocalNotificationsServiceConfig config,
                                                         Platform::CancellationToken token) {
    // Keeps the service alive while the coroutine waits, even if the shared holder is reset
    // meanwhile.
    auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        _module = _createModule();
        // Named: GCC 12 destroys argument temporaries of an awaited call twice when the await throws.
        auto start = _module->RunAsync(config, token);
        co_await start;
        // Stored after the wait, so a module that fails to start leaves both hooks empty.
        _enterForegroud = config.EnterForegroud;
        _enterBackground = config.EnterBackground;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (Platform::IsCancellation(failure)) std::rethrow_exception(failure);
        Platform::Console::LogError(std::string(RunFailedMessage) + "\n" + Platform::FullText(failure));
        co_return;
    }
    // Set before the foreground hooks run, so that a hook can already post through the service.
    _isReady = true;
    CreateEventsHandler();
    OnForeground();
    // Comes last, so with this option on, whatever the foreground hook posted during start is
    // removed as well.
    if (config.RemoveAllNotificationsOnStart) _module->RemoveAllNotifications();
}

void LocalNotificationsService::CreateEventsHandler() {
    constexpr const char* name = "LocalNotificationsEventsHandler";
    LocalNotificationsEventsHandler* handler = nullptr;
    if (auto* host = Vornis::AppHost::Instance())
        handler = &Vornis::AppHostSceneObjectExtensions::CreateChild<LocalNotificationsEventsHandler>(
            host->SceneObject(), name);
    else
        handler = &Platform::GameObject::Create(name).AddComponent<LocalNotificationsEventsHandler>();
    // The scene object may outlive the service; a weak reference lets the service go and turns
    // later pause events into no-ops.
    handler->SetService(weak_from_this());
}

void LocalNotificationsService::AddNotification(LocalNotification& notification) {
    // Tests _isReady and not _module, because _module stays set after a failed start.
    if (_isReady) _module->AddNotification(notification);
}

void LocalNotificationsService::RemoveAllNotifications() {
    if (_isReady) _module->RemoveAllNotifications();
}

// The module goes first, then the configured hook; OnForeground keeps the same order.
void LocalNotificationsService::OnBackground() {
    if (_module) _module->OnBackground();
    if (_enterBackground) _enterBackground();
}

void LocalNotificationsService::OnForeground() {
    if (_module) _module->OnForeground();
    if (_enterForegroud) _enterForegroud();
}

}  // namespace Wendax::LocalNotifications
