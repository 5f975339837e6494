// The help frame used by keyboard alone: Tab reaches the five toolbar buttons from left to right
// and the page's links, and Space and Enter act on each button and link as a click does, so that
// every page is read without a mouse.
#include "help_viewer/ui/click_label.h"
#include "help_viewer/ui/help_page.h"
#include "help_viewer/ui/mdi_form1.h"

#include "common/testing/fake_services.h"
#include "common/testing/keyboard_walk.h"
#include "common/testing/posted_events.h"
#include "common/ui/picture_box.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::manovi;

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void tabRunsThroughTheToolbarAndThePage_data();
    void tabRunsThroughTheToolbarAndThePage();
    void toolbarButtonActsOnItsKeys_data();
    void toolbarButtonActsOnItsKeys();
    void linkActsOnItsKeysAsOnAClick_data();
    void linkActsOnItsKeysAsOnAClick();
    void aFocusedLinkIsFramedClearOfItsText();

  private:
    std::unique_ptr<FakeServices> fake_;
    std::unique_ptr<MDIForm1> frame_;
};

void KeyboardTest::init() {
    fake_ = std::make_unique<FakeServices>();
    frame_ = std::make_unique<MDIForm1>();
    frame_->show();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
}

void KeyboardTest::cleanup() {
    frame_.reset();
    fake_.reset();
}

namespace {

// Presses "Seite vor" steps times, from the contents.
void stepOn(MDIForm1& frame, int steps) {
    for (int i = 0; i < steps; ++i)
        QTest::mouseClick(frame.Picture4, Qt::LeftButton, {}, QPoint(5, 5));
}

// The links of the page by name, in the order given.
QList<QWidget*> linksOf(HelpPage* page, const QStringList& names) {
    QList<QWidget*> links;
    for (const QString& name : names)
        links << page->findChild<ClickLabel*>(name);
    return links;
}

// What the frame shows: the current page, its caption, and the pages loaded and shown.
QStringList stateOf(MDIForm1& frame) {
    flushDeletions();
    QStringList state = {QString::number(frame.HelpPageId()), frame.windowTitle()};
    for (std::int16_t number = 1; number <= 16; ++number)
        if (HelpPage* page = frame.page(number))
            state << QString("%1%2").arg(number).arg(page->isVisibleTo(&frame) ? " shown" : "");
    return state;
}

} // namespace

// A page shown gives the focus to its first stop (where keys act: the scroll area of a page taller
// than the area, then the links in reading order), or takes it itself where it has none. The
// round runs through the page's stops, out of the last one to the toolbar from left to right, and
// back into the page.
void KeyboardTest::tabRunsThroughTheToolbarAndThePage_data() {
    QTest::addColumn<int>("steps"); // presses of "Seite vor" from the contents
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("contents with its seven links")
        << 0 << 1 << false
        << QStringList{"Label2", "Label6", "Label7", "Label8", "Label5", "Label4", "Label3"};
    QTest::newRow("page 6 in its scroll area") << 1 << 6 << true << QStringList{};
    QTest::newRow("page 2") << 2 << 2 << false << QStringList{};
    QTest::newRow("page 7 with its weiter link") << 4 << 7 << false << QStringList{"Label1"};
}

void KeyboardTest::tabRunsThroughTheToolbarAndThePage() {
    QFETCH(int, steps);
    QFETCH(int, page);
    QFETCH(bool, scrolls);
    QFETCH(QStringList, links);
    stepOn(*frame_, steps);
    QCOMPARE(int(frame_->HelpPageId()), page);
    HelpPage* shown = frame_->page(static_cast<std::int16_t>(page));
    QVERIFY(shown);
    QList<QWidget*> stops = linksOf(shown, links);
    QVERIFY(!stops.contains(nullptr));
    QWidget* window = shown->parentWidget();
    while (window && !qobject_cast<QMdiSubWindow*>(window))
        window = window->parentWidget();
    QVERIFY(window);
    auto* scroller = window->findChild<QAbstractScrollArea*>();
    QCOMPARE(scroller != nullptr, scrolls);
    if (scroller) stops.prepend(scroller);
    QWidget* start = stops.isEmpty() ? window : stops.first();
    QTRY_COMPARE(QApplication::focusWidget(), start);
    const QList<QWidget*> toolbar = {frame_->Picture6, frame_->Picture5, frame_->Picture4, frame_->Picture3,
                                     frame_->Picture2};
    QList<QWidget*> forward = stops.mid(1) + toolbar;
    QList<QWidget*> backward =
        QList<QWidget*>(toolbar.rbegin(), toolbar.rend()) + QList<QWidget*>(stops.rbegin(), stops.rend());
    if (!stops.isEmpty()) forward << start;
    QCOMPARE(describeWidgets(tabRound()), describeWidgets(forward));
    QCOMPARE(describeWidgets(tabRound(false)), describeWidgets(backward));
    if (scroller) {
        QCOMPARE(scroller->verticalScrollBar()->value(), 0);
        pressAtFocus(Qt::Key_PageDown);
        QVERIFY(scroller->verticalScrollBar()->value() > 0);
    }
    QVERIFY(readsAsButton(frame_->Picture4, QString("Seite vor")));
}

// The frame starts at the contents (page 1); "Inhalt" is pressed on page 6. Effects: "page <n>" (that page is
// current), "asked" (the print question), "ended" (the program ends at once).
void KeyboardTest::toolbarButtonActsOnItsKeys_data() {
    addPictureKeyEffectColumns();
    QTest::newRow("Seite vor by Space") << "Seite vor" << int(Qt::Key_Space) << "page 6";
    QTest::newRow("Seite vor by Return") << "Seite vor" << int(Qt::Key_Return) << "page 6";
    QTest::newRow("Seite zurück by keypad Enter")
        << QString::fromUtf8("Seite zurück") << int(Qt::Key_Enter) << "page 4";
    QTest::newRow("Inhalt by Space") << "Inhalt" << int(Qt::Key_Space) << "page 1";
    QTest::newRow("Drucken by Return") << "Drucken" << int(Qt::Key_Return) << "asked";
    QTest::newRow("Schließen by Space") << QString::fromUtf8("Schließen") << int(Qt::Key_Space) << "ended";
}

void KeyboardTest::toolbarButtonActsOnItsKeys() {
    QFETCH(QString, picture);
    QFETCH(int, key);
    QFETCH(QString, effect);
    PictureBox* target = childNamed<PictureBox>(frame_->Picture1, picture);
    QVERIFY(target);
    if (picture == "Inhalt") { // away from the contents first
        QTest::mouseClick(frame_->Picture4, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(frame_->HelpPageId(), 6);
    }
    QTRY_VERIFY(QApplication::focusWidget());
    if (QApplication::focusWidget() != target) QVERIFY(tabTo(target) > 0);
    fake_->answerNext(kAnswerNo);
    pressButtonKey(key);
    if (effect.startsWith("page ")) {
        const auto number = static_cast<std::int16_t>(effect.mid(5).toInt());
        QCOMPARE(frame_->HelpPageId(), number);
        QVERIFY(frame_->page(number) && frame_->page(number)->isVisibleTo(frame_.get()));
        QVERIFY(fake_->messages.isEmpty());
    } else if (effect == "asked") {
        QCOMPARE(fake_->messages.size(), 1);
        QCOMPARE(fake_->messages[0].text, QString("Aktive Seite auf Drucker ausgeben ?"));
        QVERIFY(fake_->printed.isEmpty());
    } else {
        QCOMPARE(fake_->ended, 1);
    }
    // The focus stays in the toolbar, so that the next press steps on.
    QCOMPARE(QApplication::focusWidget(), target);
}

// Links of the contents that hide it, and that unload every page; the link that continues a topic.
void KeyboardTest::linkActsOnItsKeysAsOnAClick_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");
    QTest::newRow("Enthaltene Berechnungen by Return") << 0 << "Label2" << int(Qt::Key_Return);
    QTest::newRow("Systemvoraussetzungen by keypad Enter") << 0 << "Label3" << int(Qt::Key_Enter);
    QTest::newRow("Einachsige Belastung by Space") << 0 << "Label5" << int(Qt::Key_Space);
    QTest::newRow("Doppelbiegung by Return") << 0 << "Label4" << int(Qt::Key_Return);
    QTest::newRow("weiter on page 7 by Space") << 4 << "Label1" << int(Qt::Key_Space);
}

// The frame after the key is the frame after a click on the same link in a frame of its own.
void KeyboardTest::linkActsOnItsKeysAsOnAClick() {
    QFETCH(int, steps);
    QFETCH(QString, link);
    QFETCH(int, key);
    stepOn(*frame_, steps);
    const std::int16_t from = frame_->HelpPageId();
    auto* target = frame_->page(from)->findChild<ClickLabel*>(link);
    QVERIFY(target);
    QTRY_VERIFY(QApplication::focusWidget());
    QVERIFY(tabTo(target) > 0);
    const QStringList before = stateOf(*frame_);
    QVERIFY(pressButtonKey(key));
    const QStringList byKey = stateOf(*frame_);
    QVERIFY(byKey.first() != QString::number(from));
    QVERIFY(fake_->messages.isEmpty());
    frame_.reset();
    MDIForm1 other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    stepOn(other, steps);
    QCOMPARE(stateOf(other), before);
    QTest::mouseClick(other.page(from)->findChild<ClickLabel*>(link), Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(stateOf(other), byKey);
}

// The dotted frame in the link's green and the page's white, one pixel clear of the text all round;
// the text itself is drawn as without the focus.
void KeyboardTest::aFocusedLinkIsFramedClearOfItsText() {
    auto* link = frame_->page(1)->findChild<ClickLabel*>("Label6");
    QVERIFY(link);
    const auto shown = [link] { return link->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage unfocused = shown();
    QTRY_VERIFY(QApplication::focusWidget());
    QVERIFY(tabTo(link) > 0);
    const QImage focused = shown();
    const QRect text = link->style()->itemTextRect(link->fontMetrics(), link->contentsRect(),
                                                   int(link->alignment()), true, link->text());
    const QRect frame = text.adjusted(-2, -2, 2, 2);
    QVERIFY(link->rect().contains(frame));
    const QColor green(0, 128, 0), white(Qt::white);
    int dots = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QColor now = focused.pixelColor(x, y);
            const bool onFrame = frame.contains(x, y) && !frame.adjusted(1, 1, -1, -1).contains(x, y);
            if (!onFrame) {
                QVERIFY2(now == unfocused.pixelColor(x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));
                continue;
            }
            QVERIFY2(now == green || now == white, qPrintable(QString("%1,%2").arg(x).arg(y)));
            QCOMPARE(unfocused.pixelColor(x, y), white); // clear of the text
            dots += now == green;
        }
    }
    QVERIFY(dots > frame.width()); // dotted all round
    QVERIFY(text.width() > 20);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
