#pragma once
// The signed-in user's backend account as game code sees it.
#include <optional>
#include <string>

#include "platform/data/DateTime.h"
#include "platform/runtime/Task.h"

namespace Galvora {

/// Setting a profile field to a new value sends it to the server in the background (one update
/// for the fields set in one frame). Main thread.
class IAccount {
public:
    virtual ~IAccount() = default;

    /// An update succeeded and no field changed since its request was built.
    virtual bool IsSynchorized() const = 0;
    /// The user's id; none once the account was disposed.
    virtual std::optional<std::string> UserId() const = 0;
    virtual const std::string& UserName() const = 0;
    virtual void SetUserName(std::string value) = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual void SetDisplayName(std::string value) = 0;
    virtual const std::string& AvatarUrl() const = 0;
    virtual void SetAvatarUrl(std::string value) = 0;
    /// The language tag.
    virtual const std::string& Locale() const = 0;
    virtual void SetLocale(std::string value) = 0;
    virtual const std::string& Location() const = 0;
    virtual void SetLocation(std::string value) = 0;
    virtual const std::string& Timezone() const = 0;
    virtual void SetTimezone(std::string value) = 0;
    /// When the account was made (UTC); none when the server's text does not parse, or once
    /// disposed.
    virtual std::optional<Platform::DateTime> CreateTime() const = 0;
    /// UpdateAccountAsync without its task.
    virtual void UpdateAccount() = 0;
    /// Completed at once when synchronised; else the running update, or a new one. Never fails:
    /// an update's failure is logged. ObjectDisposedException "Account" once disposed.
    virtual Platform::Task<void> UpdateAccountAsync() = 0;
};

}  // namespace Galvora
