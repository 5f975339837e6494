// Every text of dorna's windows is shown whole and legible: the pressure window of every case
// computed with large loads, filled with the widest number forms (read whole however they are
// drawn) and typed into by the user, and both thread lists, which show whole rows only and no row
// marked before the user picks one. With KOVALT_SNAPSHOT_DIR set, the filled windows are saved as
// PNG.
#include "pressure_window_fixture.h"

#include "common/testing/cut_texts.h"
#include "common/testing/fake_services.h"
#include "common/testing/snapshot.h"
#include "common/testing/widest_values.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/pick_list.h"
#include "common/ui/picture_box.h"
#include "surface_pressure/core/contact_case.h"
#include "surface_pressure/ui/form1.h"

#include <QListWidget>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::dorna;
using namespace kovalt::testing;

class WholeTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void everyCase_data();
    void everyCase();
    void typedIntoEveryCase_data();
    void typedIntoEveryCase();
    void threadLists();

  private:
    std::unique_ptr<PressureWindowFixture> p_;
};

void WholeTextsTest::init() {
    p_ = std::make_unique<PressureWindowFixture>();
}

void WholeTextsTest::cleanup() {
    p_.reset();
}

void WholeTextsTest::everyCase_data() {
    QTest::addColumn<int>("contactCase");
    QTest::addColumn<QString>("fill"); // "computed", or the text put into every shown box
    for (int c = kFirstCase; c <= kLastCase; ++c) {
        QTest::addRow("case %d computed with a large force", c) << c << "computed";
        QTest::addRow("case %d, exponent form", c) << c << kWidestResult;
        QTest::addRow("case %d, 15 digits", c) << c << kWidestDigits;
    }
}

void WholeTextsTest::everyCase() {
    QFETCH(int, contactCase);
    QFETCH(QString, fill);
    QTest::mouseClick(p_->window->b(contactCase), Qt::LeftButton);
    if (fill == "computed") {
        // The largest force and the smallest dimensions make the widest pressures.
        const QStringList inputs = {"98765432109876", "1.5", "2.5", "3.5", ".5"};
        for (int i = 0; i < kPressureRow; ++i)
            if (p_->window->feld(i)->isVisibleTo(p_->window.get()) && p_->window->feld(i)->isEnabled())
                QTest::keyClicks(p_->window->feld(i), inputs.value(i, "1.5"));
        QTest::mouseClick(p_->window->p1, Qt::LeftButton);
    } else {
        for (int i = 0; i <= kPressureRow; ++i)
            if (p_->window->feld(i)->isVisibleTo(p_->window.get()))
                p_->window->feld(i)->setText(i < kPressureRow ? kWidestTyped : fill);
    }
    DropFocus();
    if (fill != kWidestDigits)
        SaveSnapshot(p_->window.get(), QStringLiteral("dorna_window_case%1_%2")
                                           .arg(contactCase)
                                           .arg(fill == "computed" ? "computed" : "widest"));
    ExpectNoCutTexts(p_->window.get());
    if (fill == "computed") return;
    for (int i = 0; i <= kPressureRow; ++i)
        if (p_->window->feld(i)->isVisibleTo(p_->window.get()))
            QCOMPARE(p_->window->feld(i)->text(), i < kPressureRow ? kWidestTyped : fill);
}

void WholeTextsTest::typedIntoEveryCase_data() {
    QTest::addColumn<int>("contactCase");
    QTest::addColumn<QString>("typed");
    for (int c = kFirstCase; c <= kLastCase; ++c) {
        QTest::addRow("case %d, 15 digits", c) << c << kWidestTypedDigits15;
        QTest::addRow("case %d, 20 digits", c) << c << kWidestTypedDigits20;
    }
}

void WholeTextsTest::typedIntoEveryCase() {
    QFETCH(int, contactCase);
    QFETCH(QString, typed);
    QTest::mouseClick(p_->window->b(contactCase), Qt::LeftButton);
    TypeIntoEveryBox(p_->window.get(), typed);
    DropFocus();
    if (typed == kWidestTypedDigits20)
        SaveSnapshot(p_->window.get(), QStringLiteral("dorna_window_case%1_typed").arg(contactCase));
    ExpectNoCutTexts(p_->window.get());
    QCOMPARE(BoxesNotHolding(p_->window.get(), QString(), typed), QStringList());
}

void WholeTextsTest::threadLists() {
    for (PictureBox* button : {p_->window->p8, p_->window->p9}) {
        p_->window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), p_->window.get());
        QTest::mouseClick(button, Qt::LeftButton);
        PickList* list =
            button == p_->window->p8 ? p_->window->isoThreadList() : p_->window->trapezoidThreadList();
        QVERIFY(list);
        QVERIFY(QTest::qWaitForWindowActive(list));
        QListWidget* rows = list->Liste1;
        const int rowHeight = rows->sizeHintForRow(0);
        QVERIFY(rowHeight > 0);
        // Whole rows only: the last row that shows ends at the bottom of the view.
        QCOMPARE(rows->viewport()->height() % rowHeight, 0);
        QVERIFY(rows->viewport()->height() / rowHeight >= 8);
        QVERIFY(rows->selectedItems().isEmpty());
        QVERIFY(list->frameGeometry().top() >=
                p_->window->geometry().top()); // the owner's title bar stays free
        SaveSnapshot(list, button == p_->window->p8 ? "dorna_form7" : "dorna_form8");
        ExpectNoCutTexts(list);
        list->close();
    }
}

QTEST_MAIN(WholeTextsTest)
#include "whole_texts_test.moc"
