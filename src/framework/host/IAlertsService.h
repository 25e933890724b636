#pragma once
// Contract of the overlay alerts (hints and messages above everything else).

namespace Wendax {

/// Showing and closing alerts come with the alerts overlay; until then the contract is empty and
/// only its registration is guaranteed.
class IAlertsService {
public:
    virtual ~IAlertsService() = default;
};

}  // namespace Wendax
