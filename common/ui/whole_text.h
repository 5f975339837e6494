// A value shown whole and legible: a text wider than its line edit or value label is shown in a
// narrower face, then a smaller size, of the same font, never below kSmallestTextPixels. The
// fitted font is the widget's own font, so that a screen reader reports what is drawn; while a
// line edit has the focus it keeps its normal font and scrolls as usual.
//
// A text that is wider than its box even at the smallest size is never cut. A number the program
// set is drawn rounded to the significant digits that fit, as a spreadsheet cell shows it; another
// text the program set is drawn with "…" at its end; a text the user typed is drawn from its start,
// with "…" a blank apart where it goes on.
// The text itself (text()) stays whole for every reader; the tooltip and the accessible description
// hold it while the box draws less of it.
#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace kovalt {

/// How a fitted widget draws its text while it has no focus.
enum class ShownForm {
    Whole,     ///< the text as it stands
    Rounded,   ///< a number the program set, rounded to the significant digits that fit
    Shortened, ///< another text the program set, ended by "…" where the room ends
    Start,     ///< a text the user typed, from its start as far as the room goes, then " …"
};

/// The font, of the family of normal, in which every line of text is at most width [px] wide:
/// normal itself when the text fits, else its condensed face, then smaller sizes of its regular
/// face down to kSmallestTextPixels. None when the text is wider even then.
std::optional<QFont> FittingFont(const QFont& normal, const QString& text, int width);

/// The text with the number that ends it rounded half away from zero to at most `digits`
/// significant digits in the suite's number form, the caption before it kept as it stands
/// ("-1.23456789012345E+19" → "-1.2346E+19", "Fy:  123456.7" → "Fy:  1.2E+05" for 2 digits);
/// empty when no number ends the text.
QString WithRoundedNumber(const QString& text, int digits);

/// The rectangle in which a line edit draws its text [px] (frame, text margins and the edit's own
/// margin removed); the text does not scroll while its width and the cursor behind it fit.
QRect LineEditTextRoom(const QLineEdit* edit);
/// The rectangle in which a label draws its text [px] (contents, margin and indent).
QRect LabelTextRoom(const QLabel* label);

/// Fits the text of one line edit or WholeTextLabel: after the text changes, on focus out and on
/// resize. Made by KeepTextWhole or WholeTextLabel; lives as long as the widget.
class WholeTextFitter : public QObject {
    Q_OBJECT
  public:
    explicit WholeTextFitter(QWidget* widget);

    /// Fits the current text now (a line edit with the focus keeps its normal font).
    void fit();
    /// The font the widget has when its text fits, or while the user types.
    QFont normalFont() const { return normal_; }
    /// How the text is drawn while the widget has no focus, and what is drawn.
    ShownForm shownForm() const { return form_; }
    QString shownText() const { return shown_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// toStart: a text set by the program shows from its start (the cursor at 0).
    void fitText(bool toStart);
    void apply(const QFont& font);
    /// Tooltip and accessible description: the whole text while less of it is drawn.
    void describe(const QString& text);
    QWidget* widget_;
    QFont normal_;
    QFont fitted_;                 // the font of the shown text
    bool normalInherited_ = false; // the normal font comes from the parent
    bool applying_ = false;
    QString fittedText_; // the text the form was last chosen for
    ShownForm form_ = ShownForm::Whole;
    QString shown_;
    QString described_;                   // the whole text set as tooltip and description, empty when none
    QString ownToolTip_, ownDescription_; // what the widget had before
};

/// Keeps the text of the line edit whole whenever it does not have the focus (once per edit).
WholeTextFitter* KeepTextWhole(QLineEdit* edit);

/// The fitter of a line edit or label, or none.
const WholeTextFitter* FitterOf(const QWidget* widget);

} // namespace kovalt
