#pragma once
// A bundle file: the bytes of each of its assets under the asset's key.
//
// Layout: the 8 bytes "HMBUNDL1", the length of the header as 4 bytes (little-endian), the header
// {"Bundle": "<name>", "Entries": [{"Key": "<key>", "Offset": <n>, "Size": <n>}]} and the
// entries' bytes (offsets count from the end of the header).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Assets {

class BundleArchive {
public:
    struct Entry {
        std::string Key;
        std::vector<std::uint8_t> Bytes;
    };

    /// Writes the file (replacing it). IOException when it cannot be written.
    static void Write(const std::string& path, const std::string& bundleName, const std::vector<Entry>& entries);
    /// Reads the header. IOException when the file cannot be read, AssetFormatException "The bundle
    /// file '<path>' is not valid: <reason>." when it is not a bundle file.
    static BundleArchive Open(const std::string& path);

    const std::string& BundleName() const { return _bundleName; }
    bool Contains(const std::string& key) const { return _entries.contains(key); }
    /// The entry's bytes; InvalidKeyException when the bundle lacks the key.
    std::vector<std::uint8_t> Read(const std::string& key) const;

private:
    std::string _path;
    std::string _bundleName;
    std::uint64_t _payloadStart = 0;
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> _entries;  // offset, size
};

}  // namespace Platform::Assets
