#include "engine/net/cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Runs the whole input through one ECB pass; false when OpenSSL refuses it (bad padding).
bool RunCipher(const std::array<uint8_t, 24>& key, bool encrypt, std::string_view in,
               std::string& out) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::bad_alloc();
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, key.data(), nullptr,
                          encrypt ? 1 : 0) != 1)
        return false;
    out.resize(in.size() + 8);
    int written = 0, last = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &written,
                         reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return false;
    if (EVP_CipherFinal_ex(ctx.get(), dst + written, &last) != 1) return false;
    out.resize(static_cast<size_t>(written + last));
    return true;
}

}  // namespace

std::array<uint8_t, 16> Md5(std::string_view bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 ||
        size != digest.size())
        throw std::runtime_error("MD5 is not available");
    return digest;
}

std::string Base64Encode(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

Result<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return Fail("not Base64: the length is not a multiple of four");
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0 || kAlphabet.find(c) == std::string_view::npos)
            return Fail("not Base64: unexpected character at {}", i);
    }
    if (padding > 2) return Fail("not Base64: too much padding");
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) return Fail("not Base64");
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

TripleDesCipher::TripleDesCipher(std::string_view keyString) {
    auto digest = Md5(keyString);
    std::copy(digest.begin(), digest.end(), m_key.begin());
    std::copy(digest.begin(), digest.begin() + 8, m_key.begin() + 16);
}

std::string TripleDesCipher::Encrypt(std::string_view plain) const {
    std::string out;
    if (!RunCipher(m_key, true, plain, out)) throw std::runtime_error("Triple DES failed");
    return Base64Encode(out);
}

Result<std::string> TripleDesCipher::Decrypt(std::string_view base64) const {
    auto bytes = Base64Decode(base64);
    if (!bytes) return bytes.failure();
    if (bytes->empty() || bytes->size() % 8 != 0)
        return Fail("not a cipher text: {} bytes is not a whole number of blocks", bytes->size());
    std::string out;
    if (!RunCipher(m_key, false, *bytes, out))
        return Fail("the cipher text does not decrypt with this key");
    return out;
}

}  // namespace engine
