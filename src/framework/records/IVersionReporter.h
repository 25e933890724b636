#pragma once
// A named component and its version, for reports that list what a build is made of.
#include <string>

namespace Wendax {

class IVersionReporter {
public:
    virtual ~IVersionReporter() = default;
    virtual std::string Title() const = 0;
    virtual std::string Version() const = 0;
};

/// The engine's product name and version. Nothing in the game creates it yet.
class EngineVersionReporter : public IVersionReporter {
public:
    std::string Title() const override;
    std::string Version() const override;
};

}  // namespace Wendax
