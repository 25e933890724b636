#pragma once
// What a backend connection keeps across runs: its session's tokens and the string values of its
// sign-in methods.
#include <optional>
#include <string>

namespace Galvora {

/// Main thread.
class IConnectionData {
public:
    virtual ~IConnectionData() = default;

    /// The session's auth token, or none.
    virtual const std::optional<std::string>& AuthToken() const = 0;
    virtual void SetAuthToken(std::optional<std::string> value) = 0;
    /// The session's refresh token, or none.
    virtual const std::optional<std::string>& RefreshToken() const = 0;
    virtual void SetRefreshToken(std::optional<std::string> value) = 0;
    /// The value stored under `key`, else `defaultValue`.
    virtual std::optional<std::string> GetString(const std::string& key,
                                                 const std::optional<std::string>& defaultValue = std::nullopt) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// Writes the record when it changed, or always with `force`; never throws (a record that
    /// could not be written stays changed, so the next save tries again).
    virtual void Save(bool force) = 0;
};

}  // namespace Galvora
