#pragma once
// An MD5 digest engine kept for reuse.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

struct evp_md_ctx_st;

namespace Wendax {

/// MD5 through OpenSSL's EVP interface. One digest context is reused; a lock makes a shared
/// hasher safe to call from any thread.
class MD5Hasher {
public:
    using Digest = std::array<std::uint8_t, 16>;

    /// InvalidOperationException when the crypto library cannot provide MD5.
    MD5Hasher();
    ~MD5Hasher();
    MD5Hasher(const MD5Hasher&) = delete;
    MD5Hasher& operator=(const MD5Hasher&) = delete;

    Digest ComputeHash(std::span<const std::uint8_t> bytes);

private:
    struct ContextDeleter {
        void operator()(evp_md_ctx_st* context) const;
    };

    std::mutex _mutex;
    std::unique_ptr<evp_md_ctx_st, ContextDeleter> _context;
};

}  // namespace Wendax
