#pragma once
// SHA-256 digests as lower-case hex text, through OpenSSL's EVP interface.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Platform::Assets {

/// One digest in progress; not shared between threads.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(const void* data, std::size_t size);
    /// The digest of everything given so far, as 64 lower-case hex digits; ends the digest.
    std::string Final();

    static std::string OfText(std::string_view bytes);
    /// IOException when the file cannot be read.
    static std::string OfFile(const std::string& path);
    /// 64 hex digits (either case).
    static bool IsDigest(std::string_view text);

private:
    struct ContextDeleter {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, ContextDeleter> _context;
};

}  // namespace Platform::Assets
