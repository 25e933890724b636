#pragma once
// The pages of the storage-key listing: which objects the player keeps on the server.
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/RecordCodec.h"

namespace Platform {
template <class T>
class Members;
}

namespace Galvora {

/// Read: one stored object's place and times.
struct ApiStorageDeclaration {
    std::string Collection;
    std::string Key;
    Platform::DateTime CreateTime;
    Platform::DateTime UpdateTime;

    static void Describe(Platform::Members<ApiStorageDeclaration>& m);
};

class IApiStorageDeclarationsList {
public:
    virtual ~IApiStorageDeclarationsList() = default;
    /// Empty or none on the last page.
    virtual const std::optional<std::string>& Cursor() const = 0;
    /// None when the page had no "objects".
    virtual const std::optional<std::vector<ApiStorageDeclaration>>& Declarations() const = 0;
};

/// Read: one page.
class ApiStorageDeclarationsList final : public IApiStorageDeclarationsList {
public:
    const std::optional<std::string>& Cursor() const override { return _cursor; }
    const std::optional<std::vector<ApiStorageDeclaration>>& Declarations() const override { return _declarations; }

    static void Describe(Platform::Members<ApiStorageDeclarationsList>& m);

private:
    std::optional<std::vector<ApiStorageDeclaration>> _declarations;
    std::optional<std::string> _cursor;
};

}  // namespace Galvora

PLATFORM_EXTERN_RECORD_CODEC(Galvora::ApiStorageDeclaration);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::ApiStorageDeclarationsList);
