/*
 * Hashes bytes through OpenSSL's EVP interface and spells the digest as hex. Both functions feed a
 * DigestContext with Add and end with Hex; the file one works in chunks, so memory use does not
 * grow with the file.
 */
#include "engine/net/Sha256.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

namespace engine {

namespace {

struct DigestContext {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    DigestContext() { EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr); }
    void Add(const char* data, size_t size) { EVP_DigestUpdate(ctx.get(), data, size); }
    // Finishes the context, so it is called once, after the last Add.
    std::string Hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_DigestFinal_ex(ctx.get(), digest, &size);
        static const char* kDigits = "0123456789abcdef";
        std::string out;
        for (unsigned int i = 0; i < size; ++i) {
            // High half first: byte 0xA7 becomes "a7".
            out += kDigits[digest[i] >> 4];
            out += kDigits[digest[i] & 15];
        }
        return out;
    }
};

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    DigestContext digest;
    digest.Add(bytes.data(), bytes.size());
    return digest.Hex();
}

std::optional<std::string> Sha256HexOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    DigestContext digest;
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually falls short and fails the stream, yet its bytes still count.
        if (in.gcount() > 0) digest.Add(buffer, size_t(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return digest.Hex();
}

}  // namespace engine
