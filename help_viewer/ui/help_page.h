// A help page: a borderless child of the help frame that holds static texts, framed boxes and
// pictures, placed in twips. The pages are built on it; the frame loads, shows and unloads them.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QFrame;
class QLabel;

namespace kovalt {
class PictureBox;
}

namespace kovalt::manovi {

class ClickLabel;
class HelpNavigation;

/// How a text of a page looks; the defaults are the page's default font in black.
struct TextLook {
    double points = 8.25;
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool wrap = false;
    QString family = QStringLiteral("MS Sans Serif");
};

/// Draws a picture of the given size in pixels.
using PictureDrawer = std::function<QImage(QSize size)>;

class HelpPage : public QWidget {
    Q_OBJECT
  public:
    /// The page with this number (its size and window name from the table of pages).
    HelpPage(std::int16_t number, HelpNavigation& navigation, QWidget* parent = nullptr);

    std::int16_t number() const { return number_; }

    /// A text at left, top with width × height [twips]; a height of 0 fits the text.
    QLabel* text(const QString& text, double left, double top, double width, double height = 0,
                 const TextLook& look = {});
    /// Running text, wrapped within width [twips].
    QLabel* paragraph(const QString& text, double left, double top, double width, double height,
                      const TextLook& look = {});
    /// A link in the page's green at 9.75 pt, its text in the rectangle given [twips]; its handler
    /// is connected by the caller.
    ClickLabel* link(const QString& name, const QString& text, double left, double top, double width,
                     double height);
    /// A framed box [twips]; it lies behind the texts placed on it later.
    QFrame* box(double left, double top, double width, double height);
    /// A picture drawn in code; its words are its accessible name.
    PictureBox* picture(const PictureDrawer& draw, const QString& words, double left, double top,
                        double width, double height);
    /// The blue page counter ("1/3") at the top right corner.
    QLabel* counter(const QString& text);

    /// The frame that the page's links act on.
    HelpNavigation& navigation() { return navigation_; }

    /// The picture drawn anew with scale device pixels to each of its pixels (for a sheet); a
    /// null image for a picture box the page did not draw.
    QImage redrawn(const PictureBox* picture, double scale) const;

  private:
    std::int16_t number_;
    HelpNavigation& navigation_;
    std::vector<std::pair<const PictureBox*, PictureDrawer>> drawers_;
};

/// The twips below a control plus a gap [twips]: where the next control of a column starts.
double Below(const QWidget* control, double gapTwips = 60);

} // namespace kovalt::manovi
