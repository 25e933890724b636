#pragma once
// Direction classes of the characters, read once from the "UnicodeTable" resource.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/localization/UnicodeTableRecord.h"

namespace Wendax::Localization {

/// A map from code point to record, loaded on the first query. Main thread only (not guarded).
class UnicodeTable {
public:
    using Bytes = std::vector<std::uint8_t>;
    /// The table file's bytes, or empty when there is no file.
    using ByteSource = std::function<std::optional<Bytes>()>;

    /// Reads the game's "UnicodeTable" resource (ReadResource).
    UnicodeTable();
    explicit UnicodeTable(ByteSource source);

    /// Undefined for a code point without a record. The first query loads the table: throws
    /// Platform::FormatException "Not supported version on file (<version>)." for another version
    /// or a truncated file, and DuplicateKeyException for a repeated code point. A missing
    /// resource is logged once and leaves the table empty.
    BidirectionalCategory GetBidirectionalCategory(std::int32_t code);
    /// RightToLeft or RightToLeftArabic.
    bool IsRtlChar(std::int32_t code);
    const std::unordered_map<std::int32_t, UnicodeTableRecord>& Records();

    /// Where the resource is looked for: the table generated with the build, else
    /// "UnicodeTable.bytes" in the content folder.
    static std::vector<std::string> ResourcePaths();
    /// The bytes of the first resource path that exists, or empty.
    static std::optional<Bytes> ReadResource();

private:
    void EnsureLoaded();
    void Load(const Bytes& bytes);

    ByteSource _source;
    bool _loaded = false;
    std::unordered_map<std::int32_t, UnicodeTableRecord> _records;
};

}  // namespace Wendax::Localization
