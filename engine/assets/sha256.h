#pragma once
// Sha256: the SHA-256 digest (FIPS 180-4), used to check downloaded and cached content bundles against the
// hashes of the asset manifest. Feed bytes in any number of pieces, then take the digest once:
//
//     eng::Sha256 hash;
//     hash.Update(bytes);
//     std::string hex = eng::Sha256::ToHex(hash.Finish());   // 64 lower-case hex digits
//
// Or in one call: eng::Sha256::HexOf(bytes).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace eng {

class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    Sha256();
    /// Adds bytes to the message.
    void Update(std::span<const uint8_t> bytes);
    void Update(std::string_view text);
    /// The digest of everything added. The object starts over afterwards.
    Digest Finish();

    static Digest Of(std::span<const uint8_t> bytes);
    /// Lower-case hex of the digest of `bytes`.
    static std::string HexOf(std::span<const uint8_t> bytes);
    static std::string ToHex(const Digest& digest);

private:
    void Reset();
    void Block(const uint8_t* block);

    std::array<uint32_t, 8> state_{};
    std::array<uint8_t, 64> buffer_{};
    size_t buffered_ = 0;
    uint64_t length_ = 0; // bytes added so far
};

} // namespace eng
