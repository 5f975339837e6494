// The value rows of a calculator window: per row a caption label, a numeric value box and a unit
// label (the windows call them bez, feld and einheit), stacked at a fixed pitch and relabelled
// for each calculation case from the program's case label table.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QLabel;
class QWidget;

namespace kovalt {

class NumericEdit;

class ValueRows {
  public:
    /// Where the rows sit in their parent, in twips.
    struct Geometry {
        double captionLeft = 0, captionWidth = 0;
        double boxLeft = 0, boxWidth = 0;
        double unitLeft = 0, unitWidth = 0;
        double top = 0, pitch = 390, height = 315;
    };

    /// Typed input of a value box is limited to this many characters.
    static constexpr int kTypedLength = 14;

    ValueRows(QWidget* parent, int count, const Geometry& geometry);

    int count() const { return static_cast<int>(boxes_.size()); }
    QLabel* caption(int row) const { return captions_.at(static_cast<size_t>(row)); }
    NumericEdit* box(int row) const { return boxes_.at(static_cast<size_t>(row)); }
    QLabel* unit(int row) const { return units_.at(static_cast<size_t>(row)); }

    void setCaptionFont(const QFont& font);
    /// Shows or hides caption, box and unit of the row together.
    void setShown(int row, bool shown);
    /// Whether the row's caption is shown within its window (also before the window is shown).
    bool isShown(int row) const;
    /// The caption; the box takes it as its accessible name.
    void setCaption(int row, const QString& text);
    void setUnit(int row, const QString& text);
    /// A display-only result row: the box is disabled, caption, unit and value are in the colour.
    void setResultRow(int row, const QColor& colour);

    /// Applies one case of a case label table to the rows 0 .. rowsCovered-1: rows up to lastRow
    /// are shown with the case's captions and units (UTF-8), the others hidden with their texts kept.
    void applyCaseLabels(std::span<const std::string_view> captions, std::span<const std::string_view> units,
                         int lastRow, int rowsCovered);

    /// Empties every value box, shown or hidden.
    void clearValues();
    /// The texts of the boxes whose caption is shown, in row order (the values of a report page).
    QStringList shownValues() const;

    /// Calls onKeyDown(row, key) for every key pressed in a value box (before the key filter).
    void forwardKeys(const std::function<void(int row, int key)>& onKeyDown);

    /// The caption as a screen reader says it: blanks collapsed, the closing colon dropped.
    static QString AccessibleCaption(const QString& caption);

  private:
    std::vector<QLabel*> captions_;
    std::vector<NumericEdit*> boxes_;
    std::vector<QLabel*> units_;
};

} // namespace kovalt
