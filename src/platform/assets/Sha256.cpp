/*
 * Computes SHA-256 digests through OpenSSL and returns them as lowercase hex. The constructor
 * starts a digest, Update feeds it in as many pieces as needed, and Final ends it; OfText and
 * OfFile run that sequence on a digest of their own.
 */
#include "platform/assets/Sha256.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/storage/FileSystem.h"

namespace Platform::Assets {

void Sha256::ContextDeleter::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

Sha256::Sha256() : _context(EVP_MD_CTX_new()) {
    if (!_context || EVP_DigestInit_ex(_context.get(), EVP_sha256(), nullptr) != 1)
        throw InvalidOperationException("SHA-256 is not available.");
}

Sha256::~Sha256() = default;

void Sha256::Update(const void* data, std::size_t size) {
    // Empty input is skipped, so a null pointer with size 0 never reaches OpenSSL.
    if (size > 0 && EVP_DigestUpdate(_context.get(), data, size) != 1)
        throw InvalidOperationException("SHA-256 digest failed.");
}

// Finishes the context, so call it once and do not call Update afterwards.
std::string Sha256::Final() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(_context.get(), digest, &length) != 1) throw InvalidOperationException("SHA-256 digest failed.");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xA7 becomes "a7", and 32 bytes make 64 characters.
        hex += Digits[digest[i] >> 4];
        hex += Digits[digest[i] & 0x0F];
    }
    return hex;
}

std::string Sha256::OfText(std::string_view bytes) {
    Sha256 digest;
    digest.Update(bytes.data(), bytes.size());
    return digest.Final();
}

std::string Sha256::OfFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) FileSystem::ThrowError("open", path, errno);
    Sha256 digest;
    std::vector<char> buffer(1 << 20);
    while (auto read = std::fread(buffer.data(), 1, buffer.size(), file.get())) digest.Update(buffer.data(), read);
    // fread gives 0 at the end of the file and on an error alike. Without this check, a partly
    // read file would yield a digest.
    if (std::ferror(file.get())) FileSystem::ThrowError("read", path, errno);
    return digest.Final();
}

// Accepts capitals too, although Final writes lowercase.
bool Sha256::IsDigest(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

}  // namespace Platform::Assets
