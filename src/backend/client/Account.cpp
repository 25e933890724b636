/*
 * Keeps an editable copy of the user's record and sends changes to the server in the background. A
 * setter goes through Change, which marks the account unsynchronized, counts the change and starts
 * or joins the single running update. UpdateAsync compares the change count at the time its
 * request was built with the count after the answer, and repeats until they agree. Failures are
 * logged and end the update without an exception, so the synchronized flag is what tells success
 * from failure.
 */
#include "backend/client/Account.h"

#include "backend/client/IBackendClient.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"

namespace Galvora {
namespace {

using Level = Wendax::Loggers::LogLevel;

void Log(const LoggerPtr& logger, Level level, const std::string& message) {
    if (logger) logger->Log(level, message);
}

// Unspecified times are the server's UTC.
std::optional<Platform::DateTime> UtcTime(const std::string& text) {
    // Text that does not parse gives no time instead of an error. A time of 10:00 with no zone
    // stays 10:00 and is merely labelled UTC, while a time of another kind is converted.
    auto parsed = Platform::DateTime::TryParseIso(text);
    if (!parsed) return std::nullopt;
    if (parsed->Kind() == Platform::DateTimeKind::Unspecified) return parsed->WithKind(Platform::DateTimeKind::Utc);
    return parsed->ToUniversalTime();
}

}  // namespace

std::shared_ptr<Account> Account::Create(std::weak_ptr<IBackendClient> client, BackendAccountPtr account,
                                         LoggerPtr logger, Platform::CancellationToken connectionToken) {
    // Checked before construction because the constructor's initializers read through the record.
    // The Private argument keeps outside code from calling the constructor, so an account is owned
    // by a shared_ptr, which shared_from_this needs.
    if (!account) throw Platform::ArgumentNullException("account");
    return std::make_shared<Account>(Private{}, std::move(client), std::move(account), std::move(logger),
                                     connectionToken);
}

// The fields are filled from the member `_account`, not from the parameter, which has been moved
// from by then. This works because `_account` is declared before them, and members are initialized
// in declaration order.
Account::Account(Private, std::weak_ptr<IBackendClient> client, BackendAccountPtr account, LoggerPtr logger,
                 Platform::CancellationToken connectionToken)
    : _client(std::move(client)),
      _account(std::move(account)),
      _logger(std::move(logger)),
      _connectionCancellationToken(connectionToken),
      _userName(_account->User.Username),
      _displayName(_account->User.DisplayName),
      _avatarUrl(_account->User.AvatarUrl),
      _locale(_account->User.LangTag),
      _location(_account->User.Location),
      _timezone(_account->User.Timezone),
      _createTime(UtcTime(_account->User.CreateTime)) {}

std::optional<std::string> Account::UserId() const {
    if (!_account) return std::nullopt;
    return _account->User.Id;
}

void Account::Change(std::string& field, std::string value) {
    if (_disposed) throw Platform::ObjectDisposedException("Account");
    // Setting the value a field already has sends nothing and leaves the synchronized flag alone.
    if (field == value) return;
    field = std::move(value);
    // Must be cleared before UpdateAccount, which would otherwise take the account for up to date
    // and send nothing.
    _synchronized = false;
    ++_changes;
    UpdateAccount();
}

void Account::UpdateAccount() {
    // The task may be dropped because the update logs its own failures and the member keeps the
    // running one.
    auto update = UpdateAccountAsync();
    (void)update;
}

Platform::Task<void> Account::UpdateAccountAsync() {
    if (_disposed) throw Platform::ObjectDisposedException("Account");
    if (_synchronized) return Platform::CompletedTask();
    // At most one update runs at a time; later callers share its task. A finished one, failed or
    // not, is replaced, so a call after a failure tries again.
    if (!_updateAccountTask.Valid() || _updateAccountTask.IsCompleted()) _updateAccountTask = UpdateAsync(shared_from_this());
    return _updateAccountTask.Share();
}

// What the update needs is held here, not read from the account after a wait: a disposal drops
// it from the account while this update still runs.
Platform::Task<void> Account::UpdateAsync(std::shared_ptr<Account> self) {
    const auto client = self->_client.lock();
    const auto logger = self->_logger;
    const auto token = self->_connectionCancellationToken;
    auto yield = Platform::NextFrame();
    co_await yield;
    // Each pass sends the fields as they are; a change made while a pass ran gets one more.
    for (;;) {
        Log(logger, Level::Information, "Account updating started.");
        Log(logger, Level::Debug, "DisplayName: " + self->_displayName + ", Avatar: " + self->_avatarUrl + ".");
        // Shared with the action, which overwrites it when the request is really built, possibly
        // long after this line. Say the count is 3 here and 4 when the action runs: the request
        // holds the fourth change and 4 is stored. A fifth change during the call leaves 5 against
        // 4, and another pass follows.
        auto built = std::make_shared<std::uint64_t>(self->_changes);
        std::exception_ptr failure;
        try {
            // A client that is already gone is treated as a cancellation, so it is logged as
            // information and not as an error.
            if (!client) throw Platform::OperationCanceledException();
            auto run = client->ExecuteAsync(
                [self, built](const BackendClientPtr& library, const BackendSessionPtr& session,
                              Platform::CancellationToken callToken) {
                    *built = self->_changes;
                    Platform::GameBackend::AccountUpdate update{self->_userName, self->_displayName, self->_avatarUrl,
                                                                self->_locale,   self->_location,    self->_timezone};
                    return library->UpdateAccountAsync(session, std::move(update), std::nullopt, callToken);
                },
                token);
            co_await std::move(run);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            if (Platform::IsCancellation(failure))
                Log(logger, Level::Information, "Account updating canceled.");
            else
                Log(logger, Level::Error, "Failed to update account.\n" + Platform::FullText(failure));
            // The account stays unsynchronized and there is no automatic retry; the next change or
            // explicit update starts a new one.
            co_return;
        }
        if (self->_changes == *built) {
            self->_synchronized = true;
            co_return;
        }
        // A disposed account gets no further pass, even if the counts differ.
        if (self->_disposed) co_return;
    }
}

void Account::Dispose() {
    if (_disposed) return;
    // Set before the members are dropped, so setters and updates throw from here on. A running
    // update works on its own copies of the client, logger and token.
    _disposed = true;
    _client.reset();
    _account.reset();
    _logger.reset();
    _updateAccountTask = {};
    _connectionCancellationToken = {};
    _createTime.reset();
}

}  // namespace Galvora
