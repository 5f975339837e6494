// The compute action of the calculator windows: the user fills every value of a case but one, and
// exactly that one is computed, rounded to 4 places and written into its row. This is the frame
// that every such window shares: the count of the missing values with its two messages, showing a
// result, and tidying the shown rows; the program hands in the blocks of its cases.
#pragma once

#include "notice.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kovalt {

// The messages of the frame, all critical with an OK button.
inline constexpr const char* kMsgIncomplete = "Eingaben unvollständig oder fehlerhaft ! (<=0) !";
inline constexpr const char* kMsgNothingMissing = "Alle Werte eingetragen. Berechnung unnötig !";
inline constexpr const char* kMsgNotFinite =
    "Das Ergebnis liegt außerhalb des darstellbaren Zahlenbereichs ! Bitte Eingaben prüfen.";
/// The same as a whole message: also what a row says of a number pasted beyond the range of a double.
inline const Notice kNotFiniteNotice{kMsgNotFinite, "Error", kMsgCritical};

/// Places after the point of every computed value.
inline constexpr int16_t kMissingValueDigits = 4;

enum class MissingValueOutcome {
    Computed, ///< the action ran to its end: shown rows stripped of blanks, focus to the first row
    Stopped,  ///< a message ended it; the rows show what they showed then
    Failed,   ///< a result could not be shown (not finite, or no rounding); rows as before the pass
};

/// What the action needs of the window it runs in.
class MissingValueHost {
  public:
    virtual ~MissingValueHost() = default;

    /// Rounds a result in place to the given places. False when it cannot: the host has told the
    /// user, and the action ends.
    virtual bool round(double& value, int16_t digits) = 0;

    /// Shows a message; rows is what the window shows while it is open.
    virtual void message(const Notice& notice, std::span<const std::string> rows) = 0;
};

class MissingValueAction {
  public:
    enum class Step { Go, Stop, Fail };

    /// rows: the texts of the window's rows, indexed by row number. They change in place.
    MissingValueAction(std::span<std::string> rows, MissingValueHost& host);

    /// Counts the values of the counted rows that are not greater than 0. Unless exactly one is,
    /// the message ("Error" for two or more, "Abbruch" for none) ends the action. Otherwise the
    /// blocks run; when they go through, the tidied rows lose every blank.
    MissingValueOutcome run(std::span<const int> counted, std::span<const int> tidied,
                            const std::function<Step()>& blocks);

    /// The value of a row's text as Val reads it.
    double value(int row) const;
    std::string& text(int row) { return rows_[static_cast<size_t>(row)]; }

    /// Rounds the value in place to 4 places and writes it into the row. Fail when it is not finite
    /// (with the message) or cannot be rounded; the rows then return to the start of the pass.
    Step show(int row, double& value);
    /// A critical message; the action ends there.
    Step stop(const char* text, const char* title);
    /// Remembers the rows as they are: a failed result returns to them.
    void startPass();

  private:
    std::span<std::string> rows_;
    MissingValueHost& host_;
    std::vector<std::string> passStart_;
};

} // namespace kovalt
