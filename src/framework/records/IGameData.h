#pragma once
// A record kept by the game data manager under an identifier.
#include <string>

namespace Wendax {

/// GameDataSingleton implements the last two for its record type.
class IGameData {
public:
    virtual ~IGameData() = default;
    virtual void OnAfterLoad() = 0;
    virtual void OnBeforeSave() = 0;
    virtual void OnApplicationClose() = 0;
    /// The record as JSON text, by its run-time type's member declaration.
    virtual std::string ToJson() const = 0;
    /// The run-time type's full name: the identifier of a record saved without one.
    virtual std::string TypeFullName() const = 0;
};

}  // namespace Wendax
