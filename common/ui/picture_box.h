// The drawing surface of the suite: a picture box with a persistent image that survives covering
// and hiding, a user coordinate system, the drawing primitives of the design (clear, line, box,
// circle and arc, point, text at the current position), an exclusive-or pen, copying into another
// picture and saving as BMP. It also serves as a picture button (clicked), which the keyboard
// reaches and presses like any other button.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <span>

class QPainter;

namespace kovalt {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    enum class DrawMode { CopyPen, XorPen };

    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // Appearance.
    /// A sunken border of two pixels on each side; the drawing area is the inner part.
    void setSunkenBorder(bool on);
    bool sunkenBorder() const { return border_ > 0; }
    void setBackColor(const QColor& color);
    QColor backColor() const { return back_; }
    void setForeColor(const QColor& color) { fore_ = color; }
    QColor foreColor() const { return fore_; }
    void setDrawWidth(int pixels) { drawWidth_ = qMax(1, pixels); }
    int drawWidth() const { return drawWidth_; }
    void setDrawMode(DrawMode mode) { mode_ = mode; }
    DrawMode drawMode() const { return mode_; }
    /// Fills boxes and circles with the fill colour (otherwise outlines only).
    void setFillSolid(bool on, const QColor& color = Qt::black) {
        fillSolid_ = on;
        fill_ = color;
    }
    bool fillSolid() const { return fillSolid_; }
    /// Sizes the widget to every picture it receives by setPicture.
    void setAutoSize(bool on) { autoSize_ = on; }
    /// Makes the picture a button named by the caption drawn in it: the caption is its accessible
    /// name and its role is a button's; Tab reaches it (a mouse click leaves the focus where it
    /// is); Space, Return and keypad Enter act as a click does, once per press, when let go; a
    /// dotted frame inside the face shows while it has the focus, over the picture, which stays
    /// as drawn. Disabled (itself or with its window), its face is greyed as a disabled button's
    /// label, in the style's disabled text colour; Tab passes it and neither a click nor a key acts
    /// on it.
    void setButton(const QString& caption);
    bool isButton() const { return button_; }
    /// What a click on the button does.
    void click();

    // Coordinates: user units over the drawing area, y growing downward.
    /// The top-left corner of the area is (left, top); one unit is twipsAcross by twipsDown twips.
    void setScaleTwips(double left, double top, double twipsAcross, double twipsDown);
    /// The area spans width × height units from (left, top).
    void setScale(double left, double top, double width, double height);
    /// One unit is one pixel (the default).
    void setScalePixels();
    double scaleLeft() const { return left_; }
    double scaleTop() const { return top_; }
    double scaleWidth() const;
    QPointF toPixel(double x, double y) const;
    QPointF toUser(const QPointF& pixel) const;

    // Drawing; a colour left out is the fore colour.
    void cls();
    /// cls, and the pen back as a new picture has it: fore colour black, copy pen (the scale, font,
    /// width and fill stay as the window set them up).
    void clearDrawing();
    void line(double x1, double y1, double x2, double y2, std::optional<QColor> color = {});
    void box(double x1, double y1, double x2, double y2, std::optional<QColor> color = {},
             bool filled = false);
    /// Circle, or arc from start to end (radians, counter-clockwise from three o'clock; a negative
    /// angle also draws its radius). aspect < 1 flattens, > 1 stretches vertically.
    void circle(double x, double y, double radius, std::optional<QColor> color = {},
                std::optional<double> start = {}, std::optional<double> end = {}, double aspect = 1.0);
    void pset(double x, double y, std::optional<QColor> color = {});
    /// A line through the points, each to the next: the pixels of line() from each point to the
    /// next, drawn in one go. The current position moves to the last point.
    void polyline(std::span<const QPointF> points, std::optional<QColor> color = {});
    /// The pixels of pset() at each point, drawn in one go.
    void psets(std::span<const QPointF> points, std::optional<QColor> color = {});
    /// Text with its top-left corner at the current position, in the picture's font and fore colour;
    /// then the position moves to the next line (newLine) or behind the text.
    void printText(const QString& text, bool newLine = true);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("Ag")) const;
    double currentX() const { return curX_; }
    double currentY() const { return curY_; }
    void setCurrent(double x, double y) {
        curX_ = x;
        curY_ = y;
    }

    // The image.
    const QImage& image() const;
    /// Replaces the picture (and sizes the widget to it when auto-size is on).
    void setPicture(const QImage& picture);
    /// Copies a picture into this one with its top-left corner at (x, y) in user units.
    void paintPicture(const QImage& picture, double x, double y);
    bool saveBmp(const QString& path) const;

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    /// The picture of a button as its state shows it: greyed while disabled, framed while focused.
    void paintButton(QPainter& painter) const;

    QSize innerSize() const;
    /// The image follows the widget's size even before the widget is shown (no resize event yet).
    void syncImageSize() const;
    QImage& syncedImage() {
        syncImageSize();
        return image_;
    }
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    /// The painter of the current drawing, set up for the colour and the pen of the picture.
    QPainter& drawingPainter(const QColor& color);
    /// Ends the current drawing: the image is complete for whoever reads, shows or replaces it.
    void endDrawing() const;
    /// A position in user units as a pixel of the image (clamped far outside it); none for a
    /// position that is not finite.
    std::optional<QPoint> pixelAt(double x, double y) const;
    /// The line between two positions in user units in pixels of the image: whole pixels, or where
    /// the line leaves the range of pixels far outside the image, the point where it does; none
    /// when no part of it lies in that range.
    std::optional<QLineF> pixelLine(const QPointF& from, const QPointF& to) const;

    mutable QImage image_;
    /// Open from the first primitive of a drawing until the image is read, shown or replaced, or
    /// control returns to the event loop: one painter for all the strokes of a picture. Declared
    /// after the image, so that it ends before the image goes.
    mutable std::unique_ptr<QPainter> painter_;
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    QColor fill_ = Qt::black;
    bool fillSolid_ = false;
    int drawWidth_ = 1;
    int border_ = 0;
    bool autoSize_ = false;
    DrawMode mode_ = DrawMode::CopyPen;
    enum class ScaleKind { Pixels, Twips, Units } scaleKind_ = ScaleKind::Pixels;
    double left_ = 0, top_ = 0, unitA_ = 1, unitB_ = 1; // twips per unit, or area width/height
    double curX_ = 0, curY_ = 0;
    bool pressed_ = false;
    bool button_ = false;
};

} // namespace kovalt
