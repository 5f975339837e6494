// A scroll bar with a visible focus: Tab reaches it, the dotted frame shows while it has the
// focus and leaves the bar as drawn otherwise, and the arrows move the handle the way they point.
#include "common/testing/keyboard_walk.h"
#include "common/ui/focus_scroll_bar.h"

#include <QLineEdit>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace kovalt;

namespace {

// The bar, with the options the style draws it from at hand.
struct Bar : FocusScrollBar {
    using FocusScrollBar::FocusScrollBar;
    using FocusScrollBar::initStyleOption;
};

// A field and, after it, a horizontal bar at its right end, in a window with the focus in the field.
struct Window {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    Bar* bar = new Bar(Qt::Horizontal, &window);

    explicit Window(Qt::LayoutDirection direction = Qt::LeftToRight) {
        window.setLayoutDirection(direction);
        field->setGeometry(10, 10, 100, 22);
        bar->setGeometry(10, 40, 151, 19);
        bar->setRange(0, 1000);
        bar->setSingleStep(50); // a step the handle's pixels show
        bar->setPageStep(100);
        bar->setValue(500);
        window.resize(200, 70);
        window.show();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
        field->setFocus();
    }

    /// Where the style draws the handle [px from the bar's left edge].
    int handleLeft() const {
        QStyleOptionSlider option;
        bar->initStyleOption(&option);
        return bar->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
            .left();
    }
};

QImage shown(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FocusScrollBarTest : public QObject {
    Q_OBJECT
  private slots:
    void tabReachesItAndTheFrameShowsTheFocus();
    void arrowsMoveTheHandleTheWayTheyPoint_data();
    void arrowsMoveTheHandleTheWayTheyPoint();
};

// The frame: dots of the window text colour between dots of the base colour, one pixel inside the
// edge, the rest of the bar as drawn without the focus.
void FocusScrollBarTest::tabReachesItAndTheFrameShowsTheFocus() {
    Window w;
    const QImage unfocused = shown(w.bar);
    QCOMPARE(tabRound(), (QList<QWidget*>{w.bar, w.field}));
    QVERIFY(tabTo(w.bar) > 0);
    const QImage focused = shown(w.bar);
    const QColor text = w.bar->palette().color(QPalette::WindowText);
    const QColor base = w.bar->palette().color(QPalette::Base);
    const QRect outline(1, 1, w.bar->width() - 2, w.bar->height() - 2);
    int dots = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QColor now = focused.pixelColor(x, y);
            const bool onFrame = outline.contains(x, y) && !outline.adjusted(1, 1, -1, -1).contains(x, y);
            if (onFrame) {
                QVERIFY2(now == text || now == base, qPrintable(QString("%1,%2").arg(x).arg(y)));
                dots += now == text;
            } else {
                QVERIFY2(now == unfocused.pixelColor(x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(dots > outline.width()); // dotted all round
    w.field->setFocus();
    QCOMPARE(shown(w.bar), unfocused);
}

void FocusScrollBarTest::arrowsMoveTheHandleTheWayTheyPoint_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("Left") << Qt::LeftToRight << int(Qt::Key_Left) << 450;
    QTest::newRow("Right") << Qt::LeftToRight << int(Qt::Key_Right) << 550;
    QTest::newRow("Left, right to left") << Qt::RightToLeft << int(Qt::Key_Left) << 550;
    QTest::newRow("Right, right to left") << Qt::RightToLeft << int(Qt::Key_Right) << 450;
    QTest::newRow("PageUp") << Qt::LeftToRight << int(Qt::Key_PageUp) << 400;
    QTest::newRow("PageDown") << Qt::LeftToRight << int(Qt::Key_PageDown) << 600;
    QTest::newRow("Home") << Qt::LeftToRight << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << Qt::LeftToRight << int(Qt::Key_End) << 1000;
}

void FocusScrollBarTest::arrowsMoveTheHandleTheWayTheyPoint() {
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, key);
    QFETCH(int, value);
    Window w(direction);
    QVERIFY(tabTo(w.bar) > 0);
    QSignalSpy changed(w.bar, &QScrollBar::valueChanged);
    const int before = w.handleLeft();
    QVERIFY(pressAtFocus(Qt::Key(key)));
    QCOMPARE(w.bar->value(), value);
    QCOMPARE(changed.count(), 1);
    if (key == Qt::Key_Left) QVERIFY(w.handleLeft() < before);
    if (key == Qt::Key_Right) QVERIFY(w.handleLeft() > before);
}

QTEST_MAIN(FocusScrollBarTest)
#include "focus_scroll_bar_test.moc"
