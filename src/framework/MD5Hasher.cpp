/*
 * Computes MD5 digests with one OpenSSL context, allocated in the constructor and freed by the
 * deleter. ComputeHash runs the init, update and final steps in that order, and a failure in any
 * of them ends in the same exception.
 */
#include "framework/MD5Hasher.h"

#include <openssl/evp.h>

#include "platform/core/Errors.h"

namespace Wendax {

namespace {
Platform::InvalidOperationException DigestFailure() { return Platform::InvalidOperationException("The MD5 digest failed."); }
}  // namespace

void MD5Hasher::ContextDeleter::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

MD5Hasher::MD5Hasher() : _context(EVP_MD_CTX_new()) {
    if (!_context) throw DigestFailure();
}

MD5Hasher::~MD5Hasher() = default;

MD5Hasher::Digest MD5Hasher::ComputeHash(std::span<const std::uint8_t> bytes) {
    // The three steps share the context; without the lock, another thread could reset it or mix
    // its bytes into this digest.
    std::lock_guard lock(_mutex);
    Digest digest{};
    unsigned int length = 0;
    // Init resets the reused context, so a failed earlier call leaves nothing behind.
    if (EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(_context.get(), digest.data(), &length) != 1 || length != digest.size())
        throw DigestFailure();
    return digest;
}

}  // namespace Wendax
