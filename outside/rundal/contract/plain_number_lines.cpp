// The plain number lines of the load file, read with AVX2. Line by line, the reader spends most of
// its time finding each line's end, looking at each character and turning digits into numbers
// one line after the other. Here 64 bytes are looked at together: one test shows that all their
// characters may stand in plain number lines; each line's number is then checked and turned into
// its digits within one vector register, without a branch on its form; and the digits become
// doubles four lines at a time.
#include "plain_number_lines.h"

#include <array>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kovalt::rundal {
namespace {

#if defined(__x86_64__)

/// Besides AVX2 the reader counts bits with the instructions of BMI1, LZCNT and POPCNT, which all
/// processors with AVX2 have.
#define KOVALT_LINES_TARGET "avx2,bmi,lzcnt,popcnt"

constexpr size_t kBlock = 64;
constexpr size_t kMaxLength = 16; // characters of the number after its blank or "-"

/// Loaded from offset k, the last k bytes are 0xFF.
constexpr std::array<uint8_t, 32> kTailOf = [] {
    std::array<uint8_t, 32> bytes{};
    for (size_t i = 16; i < 32; ++i)
        bytes[i] = 0xFF;
    return bytes;
}();
/// Loaded from offset k, the first 16 - k bytes are 0xFF.
constexpr std::array<uint8_t, 32> kHeadOf = [] {
    std::array<uint8_t, 32> bytes{};
    for (size_t i = 0; i < 16; ++i)
        bytes[i] = 0xFF;
    return bytes;
}();

/// The divisors of the digits of a number with k of them after its point (16: no point), then
/// their negatives. The quotient of exact operands is rounded once, to the double nearest the
/// decimal, and a negative divisor gives the negative of that quotient (rounding to nearest is the
/// same both ways).
constexpr std::array<double, 2 * (kMaxLength + 1)> kDivisors = [] {
    std::array<double, 2 * (kMaxLength + 1)> divisors{};
    double power = 1;
    for (size_t k = 0; k < kMaxLength; ++k) {
        divisors[k] = power;
        divisors[kMaxLength + 1 + k] = -power;
        power *= 10;
    }
    divisors[kMaxLength] = 1;
    divisors[2 * kMaxLength + 1] = -1;
    return divisors;
}();

/// What a block of 64 bytes holds, one bit a byte.
struct Block {
    uint64_t lineEnds = 0; ///< LF
    uint64_t crs = 0;      ///< CR
    uint64_t signs = 0;    ///< a blank or "-"
    uint64_t others = 0;   ///< neither a digit nor a point nor any of the above
};

[[gnu::target(KOVALT_LINES_TARGET)]] inline uint64_t bitsOf(__m256i mask) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(mask));
}

/// The Block of 32 bytes, in the low half of each mask.
[[gnu::target(KOVALT_LINES_TARGET)]] inline Block halfBlockAt(const char* text) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text));
    const __m256i values = _mm256_sub_epi8(bytes, _mm256_set1_epi8('0'));
    const __m256i digit = _mm256_cmpeq_epi8(_mm256_min_epu8(values, _mm256_set1_epi8(9)), values);
    const __m256i lf = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n'));
    const __m256i cr = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r'));
    const __m256i sign = _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(' ')),
                                         _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('-')));
    const __m256i known =
        _mm256_or_si256(_mm256_or_si256(digit, _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('.'))),
                        _mm256_or_si256(_mm256_or_si256(lf, cr), sign));
    return {bitsOf(lf), bitsOf(cr), bitsOf(sign), ~bitsOf(known) & 0xFFFFFFFF};
}

[[gnu::target(KOVALT_LINES_TARGET)]] inline Block blockAt(const char* text) {
    const Block low = halfBlockAt(text), high = halfBlockAt(text + 32);
    return {high.lineEnds << 32 | low.lineEnds, high.crs << 32 | low.crs, high.signs << 32 | low.signs,
            high.others << 32 | low.others};
}

/// The digits of the line [start, end) as two numbers of eight, the first eight and the last, in
/// the 64 bits at digits, and the divisor that makes them the line's value; false when the line
/// is not a plain number line. The line lies at least kPlainLinesFrom into the text, in blocks
/// that hold only digits, points, a blank or "-" right after a line end, and CR LF line ends.
/// No branch on what the line holds: the lines of a file differ too irregularly to foresee them.
[[gnu::target(KOVALT_LINES_TARGET)]] inline bool readLine(const char* start, const char* end, double* digits,
                                                          double* divisor) {
    const char first = *start;
    const char* const last = end - 1; // the CR
    // After a blank or "-"; an empty line has none.
    const auto length = static_cast<size_t>(last - start) - (first < '.');
    if (length - 1 >= kMaxLength) return false; // none, or too long
    // The 16 bytes that end with the number; those before it are masked off.
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(last - 16));
    const __m128i inNumber = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailOf.data() + length));
    const __m128i point = _mm_and_si128(_mm_cmpeq_epi8(chars, _mm_set1_epi8('.')), inNumber);
    const auto points = static_cast<unsigned>(_mm_movemask_epi8(point));
    // One point at most, and a digit besides it; 16 digits without a point, which may pass 2^53,
    // are left to the line by line reader.
    if ((_blsr_u32(points) != 0) | (length + (points == 0) - 2 > kMaxLength - 2)) return false;
    // The digits before the point move one place on, over it; then they are paired up to numbers
    // of two digits, four and eight.
    const unsigned afterPoint = _lzcnt_u32(points) - 16; // 16: no point
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kHeadOf.data() + afterPoint));
    __m128i places =
        _mm_andnot_si128(point, _mm_and_si128(_mm_sub_epi8(chars, _mm_set1_epi8('0')), inNumber));
    places = _mm_blendv_epi8(places, _mm_slli_si128(places, 1), before);
    places = _mm_maddubs_epi16(places, _mm_set1_epi16(0x010A));
    places = _mm_madd_epi16(places, _mm_set1_epi32(0x00010064));
    places = _mm_packus_epi32(places, places);
    places = _mm_madd_epi16(places, _mm_set1_epi32(0x00012710));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(digits), places);
    *divisor = kDivisors[afterPoint + (first == '-' ? kMaxLength + 1 : 0)];
    return true;
}

/// The values of lines read by readLine, in place of their digits. Each step is exact up to the
/// division (the digits are below 10^15), whose one rounding gives the double nearest the decimal.
[[gnu::target(KOVALT_LINES_TARGET)]] void divide(double* values, const double* divisors, size_t count) {
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m256i digits =
            _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(values + i)),
                                        _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
        const __m256d number = _mm256_add_pd(
            _mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(digits)), _mm256_set1_pd(1e8)),
            _mm256_cvtepi32_pd(_mm256_extracti128_si256(digits, 1)));
        _mm256_storeu_pd(values + i, _mm256_div_pd(number, _mm256_loadu_pd(divisors + i)));
    }
    for (; i < count; ++i) {
        const __m128d halves = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(values + i)));
        const __m128d number =
            _mm_add_sd(_mm_mul_sd(halves, _mm_set_sd(1e8)), _mm_unpackhi_pd(halves, halves));
        _mm_store_sd(values + i, _mm_div_sd(number, _mm_load_sd(divisors + i)));
    }
}

/// The line ends of the blocks from block on, as many as the text holds whole, up to
/// lineEnds.size(), and before the first one that holds anything but plain number lines.
/// lineEndBefore and crBefore carry the last byte of a block to the next.
[[gnu::target(KOVALT_LINES_TARGET)]] size_t plainBlocks(const char* block, const char* textEnd,
                                                        std::span<uint64_t> lineEnds, uint64_t& lineEndBefore,
                                                        uint64_t& crBefore) {
    size_t count = 0;
    for (; count < lineEnds.size() && block + kBlock <= textEnd; ++count, block += kBlock) {
        const Block bits = blockAt(block);
        // Only the characters of plain number lines; CR and LF in pairs; a blank or "-" only
        // where a line starts.
        if ((bits.others | (bits.lineEnds ^ (bits.crs << 1 | crBefore)) |
             (bits.signs & ~(bits.lineEnds << 1 | lineEndBefore))) != 0)
            break;
        lineEndBefore = bits.lineEnds >> 63;
        crBefore = bits.crs >> 63;
        lineEnds[count] = bits.lineEnds;
    }
    return count;
}

[[gnu::target(KOVALT_LINES_TARGET)]] size_t readWithAvx2(std::string_view text, size_t& at,
                                                         std::span<double> values) {
    // Sixteen blocks are looked at first and their lines read after: block by block, the constants
    // of both would not fit the vector registers together and be built anew for every block. The
    // digits become numbers after the lines of the sixteen blocks, off the chain of each line.
    constexpr size_t kChunk = 16, kMostLines = kChunk * kBlock / 2;
    std::array<uint64_t, kChunk> lineEnds;
    std::array<double, kMostLines> divisors;
    double* value = values.data();
    double* const valuesEnd = value + values.size();
    const char* start = text.data() + at;
    const char* block = start;
    // The last byte of the block before: a line end before the first block (at starts a line).
    uint64_t lineEndBefore = 1, crBefore = 0;
    for (bool plain = true; plain && value != valuesEnd;) {
        const size_t blocks =
            plainBlocks(block, text.data() + text.size(), lineEnds, lineEndBefore, crBefore);
        plain = blocks == kChunk;
        double* const first = value;
        double* divisor = divisors.data();
        for (size_t b = 0; b < blocks; ++b) {
            uint64_t ends = lineEnds[b];
            // No more lines than values left.
            for (auto left = static_cast<size_t>(valuesEnd - value);
                 static_cast<size_t>(_mm_popcnt_u64(ends)) > left;)
                ends &= ~(uint64_t{1} << (63 - _lzcnt_u64(ends)));
            const char* const base = block + b * kBlock;
            bool lineRead = true;
            for (; ends != 0; ends = _blsr_u64(ends)) {
                const char* const end = base + _tzcnt_u64(ends);
                lineRead = readLine(start, end, value, divisor);
                if (!lineRead) break;
                start = end + 1;
                ++divisor;
                ++value;
            }
            if (!lineRead) {
                plain = false;
                break;
            }
        }
        divide(first, divisors.data(), static_cast<size_t>(value - first));
        block += blocks * kBlock;
    }
    at = static_cast<size_t>(start - text.data());
    return static_cast<size_t>(value - values.data());
}

#undef KOVALT_LINES_TARGET
#endif

} // namespace

bool PlainNumberLinesRun() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("lzcnt") && __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

size_t ReadPlainNumberLines(std::string_view text, size_t& at, std::span<double> values) {
#if defined(__x86_64__)
    if (at >= kPlainLinesFrom && PlainNumberLinesRun()) return readWithAvx2(text, at, values);
#endif
    (void)text;
    (void)at;
    (void)values;
    return 0;
}

} // namespace kovalt::rundal
