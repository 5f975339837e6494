// A value shown whole: a text that the program puts into a line edit or label and that is wider
// than the box is shown in a narrower face, then a smaller size, of the same font, until it fits.
// The fitted font is the widget's own font, so that a screen reader reports what is drawn; while a
// line edit has the focus it keeps its normal font and scrolls as usual.
#pragma once

#include <QFont>
#include <QObject>
#include <QRect>

class QLabel;
class QLineEdit;
class QWidget;

namespace kovalt {

/// The font, of the family of normal, in which every line of text is at most width [px] wide:
/// normal itself when the text fits, else a narrower face, then a smaller size.
QFont WholeTextFont(const QFont& normal, const QString& text, int width);

/// The rectangle in which a line edit draws its text [px] (frame, text margins and the edit's own
/// margin removed); the text does not scroll while its width and the cursor behind it fit.
QRect LineEditTextRoom(const QLineEdit* edit);
/// The rectangle in which a label draws its text [px] (contents, margin and indent).
QRect LabelTextRoom(const QLabel* label);

/// Fits the text of one line edit or label: after the program sets a text, on focus out and on
/// resize. Made by KeepTextWhole; lives as long as the widget.
class WholeTextFitter : public QObject {
    Q_OBJECT
  public:
    explicit WholeTextFitter(QWidget* widget);

    /// Fits the current text now (a line edit with the focus keeps its normal font).
    void fit();
    /// The font the widget has when its text fits, or while the user types.
    QFont normalFont() const { return normal_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// toStart: a fitted line edit shows its text from the start (its cursor at 0).
    void fitText(bool toStart);
    void apply(const QFont& font, bool fitted);
    QWidget* widget_;
    QFont normal_;
    bool normalInherited_ = false; // the normal font comes from the parent
    bool fitted_ = false;
    bool applying_ = false;
    QString fittedText_; // the text the font was last chosen for
};

/// Keeps the text of the line edit whole whenever it does not have the focus (once per edit).
WholeTextFitter* KeepTextWhole(QLineEdit* edit);
/// Keeps the text of the label whole; call fit() after changing its text through a QLabel pointer.
WholeTextFitter* KeepTextWhole(QLabel* label);

} // namespace kovalt
