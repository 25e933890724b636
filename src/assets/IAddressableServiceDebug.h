#pragma once
// The testers' switches of the development variant of the asset service.

namespace Wendax::Assets {

/// In memory only: every start begins with internet allowed and no forced failure.
class IAddressableServiceDebug {
public:
    virtual ~IAddressableServiceDebug() = default;
    /// Off: the service behaves as if the device were offline (downloads in flight are cancelled).
    virtual bool AllowInternetAccess() const = 0;
    virtual void SetAllowInternetAccess(bool allow) = 0;
    /// On: every download is simulated and fails (downloads in flight are cancelled).
    virtual bool ForceFailDownloading() const = 0;
    virtual void SetForceFailDownloading(bool fail) = 0;
    /// Cancels every download in flight.
    virtual void CancelDownloading() = 0;
};

}  // namespace Wendax::Assets
