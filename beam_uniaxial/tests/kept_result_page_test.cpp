// Result page 1 is built once and kept between calculations. Whatever beam it showed before and
// however the user left it, the next calculation shows exactly the page of a program that never
// showed one: the same pixels, values, pictures for the report, place, active window and focus, and
// the same way back to the input.
#include "results_test_support.h"

#include "common/ui/picture_box.h"

#include "outside/zelkon/contract/beam_data_file.h"
#include "outside/zelkon/tests/largest_beam.h"

#include <QLabel>
#include <QtTest>
#include <algorithm>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

namespace {

enum class Beam { Largest, TwoSpan, Cantilever, WithoutStiffness };

/// How the user leaves page 1 of the first beam for the input.
enum class Leave { Cancel, CloseBox, CancelOnPage2, CloseBoxOnPage3, ThroughPage2AndBack };

/// What the user and the report see of page 1, and where the program stands with it.
struct PageLook {
    QImage window;
    QList<QImage> pictures; // the sketch and the diagrams, as the report takes them
    QStringList values;
    bool noticeShown = false;
    QPoint position;
    bool active = false;
    bool focused = false;
    int inputFocusAfterCancel = -1; // the field of the main window that has the focus once back
};

/// The second beam enters by "Neu" and the keyboard, or by loading its beam file.
void enter(Program& p, Beam beam) {
    if (beam == Beam::Largest) {
        p.module.CurrentFilePath = p.folder.file("GROSS.CAL").toStdString();
        QVERIFY(zelkon::WriteBeamData(p.module.CurrentFilePath, zelkon::testing::LargestBeam()));
        p.module.LoadBeamDataFile();
        return;
    }
    p.fake.answerNext(kAnswerYes); // "Alle Eingabedaten löschen ?"
    p.main().Befehl8->click();
    if (beam == Beam::TwoSpan) {
        enterTwoSpanBeam(p);
        return;
    }
    enterCantilever(p);
    if (beam == Beam::WithoutStiffness) p.main().fi[kFieldE]->setText("");
}

void clickAway(PictureBox* button) {
    clickPicture(button);
    flushDeletions();
}

void leave(Program& p, Leave how) {
    ResultModule& r = p.module.results();
    r.form10()->move(r.form10()->pos() + QPoint(40, 30)); // dragged aside by the user
    switch (how) {
    case Leave::Cancel:
        clickAway(r.form10()->Picture4);
        break;
    case Leave::CloseBox:
        r.form10()->close();
        break;
    case Leave::CancelOnPage2:
        clickAway(r.form10()->Picture1);
        clickAway(r.form13()->Picture4);
        break;
    case Leave::CloseBoxOnPage3:
        clickAway(r.form10()->Picture2);
        r.form15()->close();
        break;
    case Leave::ThroughPage2AndBack:
        clickAway(r.form10()->Picture1);
        clickAway(r.form13()->Picture5);
        QVERIFY(r.form10());
        clickAway(r.form10()->Picture4);
        break;
    }
    flushDeletions();
    QVERIFY(!r.form10() && !r.form13() && !r.form15());
    QVERIFY(waitActive(&p.main()));
}

QStringList valuesOf(const Form10& page) {
    QStringList values;
    for (const auto* labels : {&page.erg, &page.fe})
        for (const QLabel* label : *labels)
            values << label->text();
    for (const QLabel* label : page.we)
        values << label->text();
    return values;
}

// Page 1 as the calculation opened it; then back to the input by "Abbrechen".
PageLook look(Program& p) {
    PageLook seen;
    Form10* page = p.module.results().form10();
    if (!page || !page->isVisible()) return seen;
    seen.active = waitActive(page);
    seen.focused = QApplication::focusWidget() != nullptr;
    seen.window = page->grab().toImage();
    for (const PictureBox* picture : {page->Bild1, page->quer, page->biege, page->pic3})
        seen.pictures << picture->image();
    seen.values = valuesOf(*page);
    seen.noticeShown = page->Label1->isVisibleTo(page);
    seen.position = page->pos();
    clickAway(page->Picture4);
    if (waitActive(&p.main()) && p.module.SketchTargetForm == &p.main())
        seen.inputFocusAfterCancel =
            int(std::find(p.main().fi.begin(), p.main().fi.end(), QApplication::focusWidget()) -
                p.main().fi.begin());
    return seen;
}

void compare(const PageLook& kept, const PageLook& built) {
    QVERIFY(!built.window.isNull());
    QCOMPARE(kept.values, built.values);
    QCOMPARE(kept.noticeShown, built.noticeShown);
    QCOMPARE(kept.pictures.size(), built.pictures.size());
    for (int i = 0; i < built.pictures.size(); ++i)
        QVERIFY2(kept.pictures[i] == built.pictures[i], qPrintable(QString("picture %1").arg(i)));
    QVERIFY(kept.window == built.window);
    QCOMPARE(kept.position, built.position);
    QCOMPARE(kept.active, built.active);
    QCOMPARE(kept.focused, built.focused);
    QCOMPARE(kept.inputFocusAfterCancel, built.inputFocusAfterCancel);
}

} // namespace

class KeptResultPageTest : public QObject {
    Q_OBJECT
  private slots:
    void nextCalculationShowsThePageAsBuilt_data();
    void nextCalculationShowsThePageAsBuilt();
};

void KeptResultPageTest::nextCalculationShowsThePageAsBuilt_data() {
    QTest::addColumn<Beam>("first");
    QTest::addColumn<Leave>("how");
    QTest::addColumn<Beam>("second");
    QTest::addRow("largest beam, Abbrechen, two spans") << Beam::Largest << Leave::Cancel << Beam::TwoSpan;
    QTest::addRow("largest beam, close box, without E*I")
        << Beam::Largest << Leave::CloseBox << Beam::WithoutStiffness;
    QTest::addRow("without E*I, Abbrechen on page 2, largest beam loaded")
        << Beam::WithoutStiffness << Leave::CancelOnPage2 << Beam::Largest;
    QTest::addRow("two spans, close box of page 3, two spans again")
        << Beam::TwoSpan << Leave::CloseBoxOnPage3 << Beam::TwoSpan;
    QTest::addRow("two spans, to page 2 and back, cantilever")
        << Beam::TwoSpan << Leave::ThroughPage2AndBack << Beam::Cantilever;
}

void KeptResultPageTest::nextCalculationShowsThePageAsBuilt() {
    QFETCH(Beam, first);
    QFETCH(Leave, how);
    QFETCH(Beam, second);
    PageLook built;
    {
        Program fresh;
        enter(fresh, second);
        QVERIFY(calculate(fresh));
        built = look(fresh);
    }
    Program p;
    enter(p, first);
    Form10* page = calculate(p);
    QVERIFY(page);
    leave(p, how);
    enter(p, second);
    QCOMPARE(calculate(p), page); // kept, not built again
    compare(look(p), built);

    // Page 1 shown again from page 2 is the same page once more.
    calculate(p);
    clickAway(p.module.results().form10()->Picture1);
    clickAway(p.module.results().form13()->Picture5);
    compare(look(p), built);
}

QTEST_MAIN(KeptResultPageTest)
#include "kept_result_page_test.moc"
