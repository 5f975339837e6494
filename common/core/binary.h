// Little-endian encoding of the numbers in the suite's binary files.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kovalt {

// The least significant byte is written first on any host, so 1.0 (bits 0x3FF0000000000000)
// becomes 00 00 00 00 00 00 F0 3F.
inline void PutDouble(std::vector<uint8_t>& out, double value) {
    auto bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

/// The same eight bytes as PutDouble, written at out.
inline void PutDoubleAt(uint8_t* out, double value) {
    // On a little-endian host the bytes in memory are already in file order, so a single copy is
    // enough.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &value, sizeof value);
    } else {
        const auto bits = std::bit_cast<uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            out[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

// This reads the order PutDouble writes, and in must point to eight readable bytes.
inline double GetDouble(const uint8_t* in) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<uint64_t>(in[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

inline void PutInt16(std::vector<uint8_t>& out, int16_t value) {
    auto bits = static_cast<uint16_t>(value);
    out.push_back(static_cast<uint8_t>(bits & 0xFF));
    out.push_back(static_cast<uint8_t>(bits >> 8));
}

// The two bytes are put together unsigned and then cast, so FF FF gives 0xFFFF and then -1.
inline int16_t GetInt16(const uint8_t* in) {
    return static_cast<int16_t>(static_cast<uint16_t>(in[0] | (in[1] << 8)));
}

} // namespace kovalt
