// The help frame used by keyboard alone: Tab reaches the five toolbar buttons from left to right
// and the page, and Space and Enter act on each button as a click does, so that every page is read
// without a mouse.
#include "help_viewer/ui/help_page.h"
#include "help_viewer/ui/mdi_form1.h"

#include "common/testing/fake_services.h"
#include "common/testing/keyboard_walk.h"
#include "common/ui/picture_box.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QScrollBar>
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

// The round runs through the toolbar from left to right, and into the page only where keys act
// there: the scroll area of a page taller than the area. Tab leads out of the page to the toolbar.
void KeyboardTest::tabRunsThroughTheToolbarAndThePage_data() {
    QTest::addColumn<int>("steps"); // presses of "Seite vor" from the contents
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("contents") << 0 << 1 << false;
    QTest::newRow("page 6 in its scroll area") << 1 << 6 << true;
    QTest::newRow("page 2") << 2 << 2 << false;
}

void KeyboardTest::tabRunsThroughTheToolbarAndThePage() {
    QFETCH(int, steps);
    QFETCH(int, page);
    QFETCH(bool, scrolls);
    for (int i = 0; i < steps; ++i)
        QTest::mouseClick(frame_->Picture4, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(int(frame_->HelpPageId()), page);
    HelpPage* shown = frame_->page(static_cast<std::int16_t>(page));
    QVERIFY(shown);
    QTRY_VERIFY(QApplication::focusWidget());
    QWidget* inPage = QApplication::focusWidget(); // a page shown takes the focus
    QVERIFY(inPage->isAncestorOf(shown));
    QCOMPARE(describeWidget(inPage), shown->windowTitle());
    auto* scroller = qobject_cast<QAbstractScrollArea*>(inPage);
    QCOMPARE(scroller != nullptr, scrolls);
    QList<QWidget*> forward = {frame_->Picture6, frame_->Picture5, frame_->Picture4, frame_->Picture3,
                               frame_->Picture2};
    QList<QWidget*> backward(forward.rbegin(), forward.rend());
    if (scroller) {
        forward << scroller;
        backward << scroller;
    }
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

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
