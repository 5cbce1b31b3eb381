/*
 * Compares SHA-256 digests with published values, then checks that feeding a message in pieces
 * gives the same digest as hashing it at once. The second test takes its expected value from
 * HexOf, so it depends on the first to show that HexOf is right.
 */
#include "engine/assets/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::span<const uint8_t> Bytes(const std::string& s) {
    return std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Digests from the FIPS 180-4 examples (NIST CSRC "SHA256.pdf" and the long-message vector).
TEST(Sha256Test, FipsVectors) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
         "nopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::Sha256::HexOf(Bytes(c.message)), c.digest) << c.message.size();
}

// Pieces of every size across the 64-byte block and the 56-byte padding edge give the one-call digest.
TEST(Sha256Test, PiecewiseEqualsWhole) {
    std::string message;
    for (int i = 0; i < 300; ++i)
        message += char(i * 7 + 3);
    // Padding adds at least 9 bytes, a marker and an 8-byte length: 55 + 9 fills one block
    // exactly, 56 spills into a second, and 119 and 120 do the same one block later.
    for (size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 300u}) {
        const std::string part = message.substr(0, length);
        const std::string whole = eng::Sha256::HexOf(Bytes(part));
        // Pieces of 3 and 63 don't divide 64, so they straddle block edges; pieces of 64 line up
        // with them.
        for (size_t piece : {1u, 3u, 63u, 64u}) {
            eng::Sha256 hash;
            for (size_t at = 0; at < part.size(); at += piece)
                hash.Update(std::string_view(part).substr(at, piece));
            EXPECT_EQ(eng::Sha256::ToHex(hash.Finish()), whole) << length << " in pieces of " << piece;
        }
    }
}

} // namespace
