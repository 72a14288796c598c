/*
 * Hashes the data in one pass through OpenSSL's EVP interface and writes each digest byte as two
 * hex digits, high half first, so 0x0F becomes "0f". If any step fails it throws instead of
 * returning a partial digest.
 */
#include "rt/codec/Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace rt::md5 {

std::string hex(std::span<const uint8_t> data) {
    // The smart pointer frees the context on the throwing path too.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 || EVP_DigestFinal_ex(ctx.get(), digest, &len) != 1)
        throw std::runtime_error("md5: digest unavailable");
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(len * 2);
    for (unsigned i = 0; i < len; ++i) {
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 15];
    }
    return out;
}

}  // namespace rt::md5
