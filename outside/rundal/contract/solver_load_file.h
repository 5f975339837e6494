// The load file "r.tmp" of one axis of the biaxial beam, as the program writes it for librundal and
// the solver reads it: axis, beam data, 1507 load slots (line loads arrive cut into point loads)
// and four support slots, one number a line, each line ended by CR LF (3026 lines).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt::rundal {

inline constexpr const char* kSolverLoadFile = "r.tmp";

/// What librundal's CALCS returns: its result files written; a file that failed (a load file that
/// cannot be read as its lines, or a result file that cannot be written); a beam it refuses (read
/// from its lines, but one it cannot support, or whose results leave the range of numbers).
inline constexpr short kCalcsWritten = 0;
inline constexpr short kCalcsFileFailed = 1;
inline constexpr short kCalcsBeamRefused = 2;
inline constexpr size_t kLoadSlots = 1507;
inline constexpr size_t kSupportSlots = 4;
inline constexpr size_t kSolverLoadFileLines = 4 + 2 * kLoadSlots + 2 * kSupportSlots; // 3026

/// A slot with force 0 holds no load.
struct LoadSlot {
    double force = 0;    ///< F [N], positive downward
    double position = 0; ///< d [mm] from the right end
};

struct SupportSlot {
    double position = 0; ///< d [mm] from the right end
    bool used = false;   ///< written as the flag 1 or 0
};

struct SolverLoadFile {
    int axis = 0;               ///< 0 bending about x, 1 about y; names the result files
    double elasticModulus = 0;  ///< E [N/mm^2]
    double length = 0;          ///< L [mm]
    double momentOfInertia = 0; ///< I of the axis [cm^4]
    std::array<LoadSlot, kLoadSlots> loads{};
    std::array<SupportSlot, kSupportSlots> supports{};
};

/// The 3026 lines: the axis as the bare text "0" or "1", then every number with Str (the flags
/// " 1" and " 0").
std::vector<std::string> SolverLoadLines(const SolverLoadFile& file);

/// Writes the file at path whole, replacing an earlier one; false when that fails.
bool WriteSolverLoadFile(const std::string& path, const SolverLoadFile& file);

/// The lines of a text as ReadTextLines reads them from a file (ended by CR LF or LF), as views
/// into the text.
std::vector<std::string_view> TextLines(std::string_view text);

/// The axis of the first line, when it reads 0 or 1.
std::optional<int> AxisOfLoadFile(std::span<const std::string_view> lines);
std::optional<int> AxisOfLoadFile(const std::vector<std::string>& lines);
/// The axis of the first line of a text; AxisOfLoadFile(TextLines(text)).
std::optional<int> AxisOfLoadText(std::string_view text);

/// Reads the whole file; false (file untouched) when a line is missing, a value is not a finite
/// number, or the axis is neither 0 nor 1. A support flag other than 0 counts as used.
bool ParseSolverLoadFile(std::span<const std::string_view> lines, SolverLoadFile& file);
bool ParseSolverLoadFile(const std::vector<std::string>& lines, SolverLoadFile& file);
/// ParseSolverLoadFile(TextLines(text), file) in one pass over the text.
bool ParseSolverLoadText(std::string_view text, SolverLoadFile& file);

} // namespace kovalt::rundal
