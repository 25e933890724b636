#pragma once
// The stack of back-button handlers and the delivery of a press through it.
#include <cstddef>
#include <string>
#include <vector>

#include "framework/IBackButtonController.h"

namespace Wendax {

/// Handlers are registered on top of the stack; a press walks from the top down:
///   - an entry already held stops the press (its handler is not called again);
///   - otherwise its handler is called, and the shared record's result decides: None or Hold
///     holds the entry and stops, PassThrough goes on below, Suppress (or any other) stops.
/// An error of a handler is logged and the walk goes on as if it had returned. The result is
/// not reset between handlers. Registrations made during a press wait until it ends and are then
/// applied in the order they were made. Main thread only.
class BackButtonController : public IBackButtonController {
public:
    static constexpr BackButtonPressedEventResult DefaultPressedEventResult = BackButtonPressedEventResult::Hold;

    /// One entry of the stack: None when registered, Hold once its handler was held.
    struct Entity {
        IBackButtonHandler* Handler;
        BackButtonPressedEventResult Status;
    };

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool value) override { _isEnabled = value; }
    /// A handler already registered (or to be, by the requests of a press in progress) gets the
    /// warning "The handelr {0} already exists in queue." and changes nothing.
    void Add(IBackButtonHandler& handler) override;
    /// Removes the uppermost entry of the handler; nothing when it has none.
    void Remove(IBackButtonHandler& handler) override;
    /// Delivers one press (the input kinds call it while IsEnabled). A press raised from inside
    /// a press is ignored.
    void PropagateBackButtonPressed();

    std::size_t Count() const { return _entities.size(); }
    /// Bottom first.
    const std::vector<Entity>& Entities() const { return _entities; }

private:
    enum class Request { Add, Remove };
    struct PendingRequest {
        Request Kind;
        IBackButtonHandler* Handler;
    };

    bool Contains(const IBackButtonHandler& handler) const;
    /// Whether the handler is registered once the pending requests are applied.
    bool IsRegisteredAfterRequests(const IBackButtonHandler& handler) const;
    void AddNow(IBackButtonHandler& handler);
    void RemoveNow(IBackButtonHandler& handler);
    static void WarnDuplicate(const IBackButtonHandler& handler);

    std::vector<Entity> _entities;
    /// Additions and removals asked for during a press, in the order asked.
    std::vector<PendingRequest> _pendingRequests;
    bool _inProgress = false;
    bool _isEnabled = true;
};

/// How a handler is named in messages: "<object name> (<type>)" for a component, else its type.
std::string DescribeBackButtonHandler(const IBackButtonHandler& handler);

}  // namespace Wendax
