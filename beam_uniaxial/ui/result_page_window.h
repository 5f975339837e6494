// What the three result pages share: the window (fixed size, centred at the top of the screen),
// the pictures, picture buttons and labels they are built of, and their activation, painting and
// closing.
#pragma once

#include "common/ui/calculator/picture_buttons.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <span>
#include <string>

namespace kovalt {
class PictureBox;
}

namespace kovalt::zazidid {

class Modul1;
class ResultModule;

/// A fixed caption of a page at its place (twips).
struct PageCaption {
    const char* text;
    double left, top;
};

/// Puts the texts into the value labels, one for one.
template <size_t N>
void SetCaptions(std::array<QLabel*, N>& labels, const std::array<std::string, N>& texts) {
    for (size_t i = 0; i < N; ++i)
        labels[i]->setText(QString::fromStdString(texts[i]));
}

class ResultPageWindow : public QWidget {
    Q_OBJECT
  public:
    ResultPageWindow(Modul1& module, const QString& caption);

    /// Left = (screen width - 11310) / 2, Top = 0.
    void Form_Load();

  protected:
    /// Runs when the page is shown and when it becomes the active window again.
    virtual void Form_Activate() = 0;
    /// Draws the sketch and diagrams and fills the labels. The pictures keep their drawing, so the
    /// page paints after each activation rather than at every repaint of the screen.
    virtual void Form_Paint() = 0;

    /// The close box acts like "Abbrechen": back to the input, never a program without a window.
    void closeEvent(QCloseEvent* event) override;

    ResultModule& results() const;

    PictureBox* sketchPicture(const char* name, double left, double top);
    PictureBox* diagramPicture(const char* name, double left, double top);
    /// A hidden diagram picture with the notice that no deflection can be drawn.
    PictureBox* noDeflectionPicture(const char* name, double left, double top);
    /// The notice "Berechnung auf Durchbiegung nicht möglich" over a diagram picture.
    QLabel* noDeflectionLabel(PictureBox* picture, double left, double top);
    PictureBox* pageButton(const QString& caption, ButtonSymbol symbol, double left, double top, double width,
                           double height);
    /// A low picture button whose caption is drawn in the page's font.
    PictureBox* slimPageButton(const QString& caption, double left, double top, double width, double height);
    void addCaptions(std::span<const PageCaption> captions);
    QLabel* caption(const QString& text, double left, double top);
    /// A value label: the result line as the solver wrote it.
    QLabel* valueLabel(double left, double top, double width = 1200, double height = 195);
    /// A thin frame around a group of rows (twips).
    void groupFrame(double left, double top, double width, double height);

    Modul1& module_;
};

} // namespace kovalt::zazidid
