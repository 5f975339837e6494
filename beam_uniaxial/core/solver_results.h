// The results of a calculation as zazidid reads them from the solver's files in the program
// folder: the 116 lines of "SERG.TMP" and the words of the three curve files, shifted into the
// drawing units of the result diagrams. The layout of the files is the solver's
// (outside/zelkon/contract/serg_layout.h).
#pragma once

#include "beam_common/core/solver_refusal.h"
#include "outside/zelkon/contract/beam_data_file.h"
#include "outside/zelkon/contract/serg_layout.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace kovalt::zazidid {

/// How many words of each curve file the program keeps (element 0 holds the count).
inline constexpr int kShearCurveWords = 1020;
inline constexpr int kMomentCurveWords = 1200;
inline constexpr int kDeflectionCurveWords = 1100;

/// The first word of each curve file that is an x coordinate; from there on the words are
/// (x, y) pairs.
inline constexpr int kShearFirstX = 1;
inline constexpr int kMomentFirstX = 2;

using ResultLineTexts = std::array<std::string, zelkon::kResultLines>;

/// The module's results of the last calculation. Each curve array holds in element 0 the number n
/// of words read and in elements 1..n the words, every x lessened by 35 and every y by 175;
/// elements beyond n are 0.
struct SolverResults {
    ResultLineTexts ResultLines;
    std::array<int16_t, kShearCurveWords + 1> ShearCurvePoints{};
    std::array<int16_t, kMomentCurveWords + 1> MomentCurvePoints{};
    std::array<int16_t, kDeflectionCurveWords + 1> DeflectionCurvePoints{};
};

/// Reads one curve file into points (element 0: count, then the words) and deletes it. A missing
/// file reads as an empty one. The words are shifted pair by pair from firstX up to the last word
/// read. False, with points holding what was read so far, when the file cannot be read or
/// deleted, holds more words than points can take, or a shifted value leaves the range of a word.
bool ReadCurveFile(const std::string& path, std::span<int16_t> points, int firstX);

/// Reads and deletes the solver's files in folder (with its trailing separator): deletes
/// "WORKSTA.CAL" (missing is a failure), reads all 116 lines of "SERG.TMP" and deletes it, then
/// the shear, moment and deflection curves. results is emptied first. False at the first failure;
/// the files not yet read stay in the folder.
bool ReadSolverResults(const std::string& folder, SolverResults& results);

/// Deletes the result files of any earlier calculation in folder, so that no result of another
/// beam can be read; false when one of them cannot be deleted.
bool DeleteSolverResultFiles(const std::string& folder);

/// The message of every failure of ReadSolverResults (title "Error:", no icon, with a beep).
inline constexpr const char* kSolverResultsMessage = beam::kSolverRefusalMessage;

} // namespace kovalt::zazidid
