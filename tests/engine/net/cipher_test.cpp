#include "engine/net/cipher.h"

#include <gtest/gtest.h>

#include "engine/net/url_escape.h"

namespace engine {
namespace {

constexpr const char* kRecordKey = "Tq7vKx3RbN9mWz4LcJ8d";
constexpr const char* kCommonKey = "marigoldfern";

// Cipher texts made with the openssl command, e.g. for "remote_pref" under the first key:
//   K=$(printf KEY | openssl md5 -binary | xxd -p)
//   printf remote_pref | openssl enc -des-ede3 -K $K${K:0:16} -nosalt -base64 -A
TEST(Cipher, MatchesTheOpensslCommandForBothKeyStrings) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {kRecordKey, "remote_pref", "N5TvzaEbwwYDc+bj5+mbFA=="},
        {kRecordKey, "", "3JwzCWgQI+M="},
        {kRecordKey, "12345678", "czv1FFJr5c3cnDMJaBAj4w=="},
        {kCommonKey, "remote_pref", "/iZ8iBMZdznmhURxQLuPtA=="},
        {kCommonKey, "{\"coins\":120,\"name\":\"Zoë\"}",
         "GP4u0oqpWSl/U3zzPlNmLr8CgmCSZaISZeI+xTZWySw="},
    };
    for (const auto& c : cases) {
        TripleDesCipher cipher(c.key);
        EXPECT_EQ(cipher.Encrypt(c.plain), c.cipher) << c.key << " / " << c.plain;
        auto back = cipher.Decrypt(c.cipher);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, c.plain);
    }
}

TEST(Cipher, BadInputFailsWithoutCrashing) {
    TripleDesCipher cipher(kRecordKey);
    TripleDesCipher other(kCommonKey);
    const std::string good = cipher.Encrypt("remote_pref");
    const char* bad[] = {
        "not base64!",                // outside the alphabet
        "N5TvzaEbwwYDc+bj5+mbFA=",    // length not a multiple of four
        "N5TvzaEbwwYDc+bj5+mbFA===",  // too much padding
        "N5Tv=aEbwwYDc+bj5+mbFA==",   // padding inside
        "N5TvzaEbwwYDc+bj5+mb",       // whole Base64 but 15 bytes: not whole blocks
        "",                           // no block at all
        "AAAAAAAAAAA=",               // one block whose padding is wrong
    };
    for (const char* b : bad) EXPECT_FALSE(cipher.Decrypt(b).ok()) << b;
    // Another key either fails on the padding or gives other bytes: never the plain text.
    auto wrong = other.Decrypt(good);
    EXPECT_TRUE(!wrong.ok() || *wrong != "remote_pref");
}

TEST(Cipher, Base64AndMd5) {
    EXPECT_EQ(Base64Encode(""), "");
    EXPECT_EQ(Base64Encode("f"), "Zg==");
    EXPECT_EQ(Base64Encode("fooba"), "Zm9vYmE=");
    EXPECT_EQ(*Base64Decode("Zm9vYmE="), "fooba");
    EXPECT_EQ(*Base64Decode("Zg=="), "f");
    std::string binary("\0\xff\x10", 3);
    EXPECT_EQ(*Base64Decode(Base64Encode(binary)), binary);
    auto d = Md5("");
    EXPECT_EQ(d[0], 0xd4);
    EXPECT_EQ(d[15], 0x7e);
}

TEST(UrlEscape, PlainNamesStayAndTheRestIsEscaped) {
    EXPECT_EQ(EscapeUrlComponent("level_3.best-run~"), "level_3.best-run~");
    EXPECT_EQ(EscapeUrlComponent("Glass Bridge"), "Glass%20Bridge");
    EXPECT_EQ(EscapeUrlComponent("a/b?c=d&e#f"), "a%2Fb%3Fc%3Dd%26e%23f");
    EXPECT_EQ(EscapeUrlComponent("Zoë"), "Zo%C3%AB");
}

}  // namespace
}  // namespace engine
