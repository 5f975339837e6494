// The result pages after a real calculation: what each shows, the moves between them and back to
// the input, the close box, a beam without E·I, the comparison button, and page 2 printing its own
// window. Set KOVALT_SNAPSHOT_DIR to keep the pages as PNGs for a look.
#include "results_test_support.h"

#include "beam_uniaxial/ui/diagram_picture.h"

#include "common/testing/queued_input.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "common/ui/services.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

// Each slot builds its own Program, so no page or message from one test carries into the next; a
// slot ending in _data supplies the rows for the slot of the same name.
class ResultPagesTest : public QObject {
    Q_OBJECT
  private slots:
    void eachPageShowsTheCalculation();
    void diagramsLineUpUnderTheSketch();
    void pagesLeadToOneAnother();
    void cancelAndCloseBoxReturnToTheInput_data();
    void cancelAndCloseBoxReturnToTheInput();
    void withoutStiffnessNoDeflection();
    void pageTwoPrintsItsOwnWindow();
    void pageTwoPrintAnsweredNoOrWithoutPrinter();
    void pressQueuedWhilePageTwoPrintsWaitsForIt_data();
    void pressQueuedWhilePageTwoPrintsWaitsForIt();
    void pagesBuiltAgainShowTheSameButtons();
};

namespace {

// The x on the page (pixels) of a point of a picture given in its units.
double pageX(PictureBox* picture, double x) {
    // Maps the picture's origin into its window, adds a fixed 2 pixels, then adds the picture's
    // own unit-to-pixel x, so points of different pictures can be compared in window pixels.
    return picture->mapTo(picture->window(), QPoint(0, 0)).x() + 2 + picture->toPixel(x, 0).x();
}

QList<QWidget*> visiblePages(Program& p) {
    QList<QWidget*> pages;
    // All three result pages are checked; a page that is gone is null and is skipped, so the list
    // holds only pages that exist and are visible.
    for (QWidget* page : QList<QWidget*>{p.module.results().form10(), p.module.results().form13(),
                                         p.module.results().form15()})
        if (page && page->isVisible()) pages << page;
    return pages;
}

// The faces of a page's picture buttons.
QList<QImage> buttonFaces(QWidget* page) {
    QList<QImage> faces;
    for (PictureBox* picture : page->findChildren<PictureBox*>())
        if (!picture->accessibleName().isEmpty() && picture->cursor().shape() == Qt::PointingHandCursor)
            faces << picture->image();
    return faces;
}

} // namespace

void ResultPagesTest::eachPageShowsTheCalculation() {
    Program p;
    enterTwoSpanBeam(p);
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    QCOMPARE(page1->windowTitle(), "1: Querkräfte und Durchbiegungen");
    QCOMPARE(page1->size(), QSize(748, 544));
    QVERIFY(page1->Label1->isHidden());
    // The sketch follows whichever page is shown; later moves check the same pointer against the
    // page they reach.
    QCOMPARE(p.module.SketchTargetForm.data(), page1);
    QCOMPARE(pixelAt(page1->Bild1, 300, 105), QBColor(0)); // the beam of the sketch
    QVERIFY(countPixels(page1->quer, QBColor(12)) > 300);  // the curves
    QVERIFY(countPixels(page1->biege, QBColor(12)) > 300);
    QCOMPARE(pixelAt(page1->quer, 200, 65), QBColor(9)); // the zero line
    QVERIFY(countPixels(page1->biege, QBColor(2)) > 10); // numbered points of the deflection
    QCOMPARE(page1->we[0]->text().isEmpty(), false);
    SaveSnapshot(page1, "zazidid_result_page1");
    SaveSnapshot(page1->quer, "zazidid_diagram_shear");
    SaveSnapshot(page1->biege, "zazidid_diagram_deflection");

    // Picture1 on page 1 opens page 2, and Picture2 on page 2 opens page 3, matching the moves
    // table below.
    clickPicture(page1->Picture1);
    Form13* page2 = p.module.results().form13();
    QVERIFY(page2);
    QCOMPARE(page2->windowTitle(), "2: Biegemomente - Lagerkräfte und Lagermomente");
    QVERIFY(countPixels(page2->biege, QBColor(12)) > 300);
    QVERIFY(countPixels(page2->biege, QBColor(2)) > 10);
    QCOMPARE(page2->we[0]->text().isEmpty(), false);
    SaveSnapshot(page2, "zazidid_result_page2");
    SaveSnapshot(page2->biege, "zazidid_diagram_moment");

    clickPicture(page2->Picture2);
    Form15* page3 = p.module.results().form15();
    QVERIFY(page3);
    QCOMPARE(page3->windowTitle(), "3: Übersicht Maximalwerte");
    QVERIFY(page3->Label1->isHidden());
    for (PictureBox* diagram : {page3->quer, page3->biege, page3->biege2})
        QVERIFY(countPixels(diagram, QBColor(12)) > 300);
    // Page 3 draws two different curves in biege and biege2, not one image twice.
    QVERIFY(page3->biege2->image() != page3->biege->image());
    SaveSnapshot(page3, "zazidid_result_page3");
}

void ResultPagesTest::diagramsLineUpUnderTheSketch() {
    Program p;
    enterTwoSpanBeam(p);
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    // The right end of the beam (sketch x 570) stands over the value axis (diagram x 535), the left
    // end (sketch x 70) over the left end of the curves (diagram x 35).
    for (PictureBox* diagram : {page1->quer, page1->biege}) {
        // A tolerance of 2.5 pixels allows for rounding in both the sketch's and the diagram's
        // unit-to-pixel mapping.
        QVERIFY(qAbs(pageX(page1->Bild1, 570) - pageX(diagram, 535)) < 2.5);
        QVERIFY(qAbs(pageX(page1->Bild1, 70) - pageX(diagram, 35)) < 2.5);
    }
    // The middle support (3000 of 6000 mm) is a zero of the deflection under the sketch's triangle.
    QCOMPARE(pixelAt(page1->biege, 285, 65), QBColor(12));
}

void ResultPagesTest::pagesLeadToOneAnother() {
    Program p;
    enterCantilever(p);
    QVERIFY(calculate(p));
    const QString fmax = p.module.results().form10()->fe[6]->text();
    // The six moves cover every ordered pair of the three pages and end on page 1, so each button
    // is pressed once and the closing check reads page 1 reached again through the others.
    const std::pair<int, int> moves[] = {{1, 2}, {2, 3}, {3, 1}, {1, 3}, {3, 2}, {2, 1}};
    for (const auto& [from, to] : moves) {
        ResultModule& r = p.module.results();
        PictureBox* button = nullptr;
        // Page 1 leads on with Picture1 and Picture2, page 2 with Picture2 and Picture5, and page
        // 3 with Picture5 and Picture1.
        if (from == 1) button = to == 2 ? r.form10()->Picture1 : r.form10()->Picture2;
        if (from == 2) button = to == 3 ? r.form13()->Picture2 : r.form13()->Picture5;
        if (from == 3) button = to == 1 ? r.form15()->Picture5 : r.form15()->Picture1;
        clickPicture(button);
        // Deletions still pending are carried out first, so a page just left cannot count as
        // visible.
        flushDeletions();
        const QList<QWidget*> pages = visiblePages(p);
        QCOMPARE(pages.size(), 1);
        // A page's title starts with its number, for example "2: Biegemomente ...", so its first
        // character names the page reached.
        QCOMPARE(pages[0]->windowTitle().left(1), QString::number(to));
        QVERIFY(p.main().isHidden());
        QCOMPARE(p.module.SketchTargetForm.data(), pages[0]);
    }
    QCOMPARE(p.module.results().form10()->fe[6]->text(), fmax);
}

void ResultPagesTest::cancelAndCloseBoxReturnToTheInput_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("closeBox");
    for (int page = 1; page <= 3; ++page) {
        // Each page is left once with Abbrechen (Picture4 on every page) and once through its
        // close box, six rows in all.
        QTest::addRow("Abbrechen on page %d", page) << page << false;
        QTest::addRow("close box of page %d", page) << page << true;
    }
}

void ResultPagesTest::cancelAndCloseBoxReturnToTheInput() {
    QFETCH(int, page);
    QFETCH(bool, closeBox);
    Program p;
    enterCantilever(p);
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    ResultModule& r = p.module.results();
    if (page == 2) clickPicture(page1->Picture1);
    if (page == 3) clickPicture(page1->Picture2);
    QWidget* shown = page == 1   ? static_cast<QWidget*>(r.form10())
                     : page == 2 ? static_cast<QWidget*>(r.form13())
                                 : static_cast<QWidget*>(r.form15());
    QVERIFY(shown && shown->isVisible());
    // The input window is disabled before leaving, so seeing it enabled afterwards shows the
    // return re-enables it rather than it merely staying enabled.
    p.main().setEnabled(false);
    if (closeBox) {
        shown->close();
    } else {
        clickPicture(page == 1   ? r.form10()->Picture4
                     : page == 2 ? r.form13()->Picture4
                                 : r.form15()->Picture4);
    }
    flushDeletions();
    // Leaving by either way removes all three pages, not only the one shown.
    QVERIFY(!r.form10() && !r.form13() && !r.form15());
    QVERIFY(p.main().isVisible());
    QVERIFY(p.main().isEnabled());
    QVERIFY(waitActive(&p.main()));
    QCOMPARE(p.module.SketchTargetForm.data(), &p.main());
    // Going back to the input never ends the program.
    QCOMPARE(p.fake.ended, 0);
}

void ResultPagesTest::withoutStiffnessNoDeflection() {
    Program p;
    enterCantilever(p);
    // An empty E field gives E·I = 0, which turns on the notice and removes every deflection value
    // and curve.
    p.main().fi[kFieldE]->setText("");
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    QVERIFY(!page1->Label1->isHidden());
    QCOMPARE(page1->Label1->text(), QString(kNoDeflectionNotice));
    QCOMPARE(countPixels(page1->biege, QBColor(12)), 0);
    for (QLabel* label : page1->fe)
        QCOMPARE(label->text(), "         -");
    for (QLabel* label : page1->we)
        QCOMPARE(label->text(), "         -");
    // The shear values remain: -3 is the cantilever's largest shear of -3 kN at the clamp.
    QCOMPARE(page1->erg[6]->text(), "-3");
    SaveSnapshot(page1, "zazidid_result_page1_without_stiffness");

    clickPicture(page1->Picture3);
    // Picture3, the comparison, refuses with one critical message and does not open anything.
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.fake.messages[0].text, "Vergleichsrechnung nicht möglich ! E*I=0 -> f=?");
    QCOMPARE(p.fake.messages[0].title, "Abbruch");
    QCOMPARE(p.fake.messages[0].style, int(kMsgCritical));

    clickPicture(page1->Picture2);
    Form15* page3 = p.module.results().form15();
    QVERIFY(page3);
    QCOMPARE(page3->fq[4]->text(), "     -");
    QCOMPARE(page3->fq[5]->text(), "     -");
    // The clamp moment -4000 Nm still shows, while the two deflection maxima in positions 4 and 5
    // are dashes.
    QCOMPARE(page3->fq[2]->text(), "-4000");
    QVERIFY(!page3->Label1->isHidden());
    QCOMPARE(countPixels(page3->biege2, QBColor(12)), 0);
    SaveSnapshot(page3, "zazidid_result_page3_without_stiffness");
}

void ResultPagesTest::pageTwoPrintsItsOwnWindow() {
    Program p;
    enterTwoSpanBeam(p);
    QVERIFY(calculate(p));
    clickPicture(p.module.results().form10()->Picture1);
    Form13* page2 = p.module.results().form13();
    QTemporaryDir out;
    const QString kept = SnapshotFolder();
    // The PDF goes to the snapshot folder when one is set, otherwise to a temporary folder that is
    // removed when the test ends.
    const QString pdf = (kept.isEmpty() ? out.path() + "/" : kept) + "zazidid_result_page2.pdf";
    QFile::remove(pdf);
    // The variable is set only around the press and removed right after, so no later print in this
    // process is sent to the file.
    qputenv("KOVALT_PRINT_TO", pdf.toLocal8Bit());
    // Answers Yes to the print question, which is the only message expected here.
    p.fake.answerNext(kAnswerYes);
    clickPicture(page2->Picture1);
    qunsetenv("KOVALT_PRINT_TO");
    QCOMPARE(p.fake.printed.size(), 1);
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.fake.messages[0].title, "Drucken");
    QCOMPARE(p.fake.messages[0].text, "Aktive Seite auf Drucker ausgeben ?");
    // A PDF of more than 10000 bytes shows that a drawn page was printed, not an empty sheet.
    QVERIFY(QFileInfo(pdf).size() > 10000);
    // The sketch stays covered by its still image; the diagram's cover is gone again.
    QVERIFY(page2->pic1->isVisible());
    QCOMPARE(page2->pic1->pos(), page2->bild1->pos());
    QCOMPARE(page2->pic1->image(), page2->bild1->image());
    QVERIFY(page2->pic4->isHidden());
    // Printing leaves page 2 shown and in place.
    QVERIFY(p.module.results().form13() == page2 && page2->isVisible());
}

void ResultPagesTest::pageTwoPrintAnsweredNoOrWithoutPrinter() {
    Program p;
    enterCantilever(p);
    QVERIFY(calculate(p));
    clickPicture(p.module.results().form10()->Picture1);
    Form13* page2 = p.module.results().form13();
    // With no answer queued the question is taken as No, so nothing is printed and neither cover
    // is shown.
    clickPicture(page2->Picture1); // answered No
    QVERIFY(p.fake.printed.isEmpty());
    QVERIFY(page2->pic1->isHidden() && page2->pic4->isHidden());

    p.fake.printerAvailable = false;
    p.fake.answerNext(kAnswerYes);
    clickPicture(page2->Picture1);
    // Three messages: the first press's question, the second press's question, then the printer
    // error.
    QCOMPARE(p.fake.messages.size(), 3);
    QCOMPARE(p.fake.messages[2].text, "Drucker nicht betriebsbereit. Drucken nicht möglich !");
    QCOMPARE(p.fake.messages[2].title, "Error");
    QCOMPARE(p.fake.messages[2].style, int(kMsgCritical));
}

void ResultPagesTest::pressQueuedWhilePageTwoPrintsWaitsForIt_data() {
    QTest::addColumn<bool>("cancel"); // the queued press: Abbrechen, or Seite drucken again
    QTest::newRow("Seite drucken again") << false;
    QTest::newRow("Abbrechen") << true;
}

void ResultPagesTest::pressQueuedWhilePageTwoPrintsWaitsForIt() {
    QFETCH(bool, cancel);
    Program p;
    enterCantilever(p);
    QVERIFY(calculate(p));
    clickPicture(p.module.results().form10()->Picture1);
    // A QPointer turns null when page 2 is deleted, which the Abbrechen row relies on after the
    // queued press runs.
    const QPointer<Form13> page2 = p.module.results().form13();
    QVERIFY(page2);
    QList<bool> pageShownAtQuestion;
    p.fake.onMessage = [&](const RecordedMessage&) {
        // Records, at each question, whether page 2 still stood with the input window hidden, and
        // always answers No.
        pageShownAtQuestion << (page2 && page2->isVisible() && p.main().isHidden());
        return int(kAnswerNo);
    };
    // Posts a press into the event queue, then presses Seite drucken directly, so the posted press
    // waits behind the print's question.
    kovalt::testing::PostClick(cancel ? page2->Picture4 : page2->Picture1);
    clickPicture(page2->Picture1);
    // The print asked its question on the page as it stood, and nothing else ran meanwhile.
    QCOMPARE(pageShownAtQuestion, QList<bool>{true});
    QVERIFY(p.fake.printed.isEmpty());
    // Then the queued press takes its turn.
    QCoreApplication::processEvents();
    flushDeletions();
    if (cancel) {
        QVERIFY(!page2);
        QVERIFY(p.main().isVisible());
        // Abbrechen asks nothing, so the print question stays the only message and page 2 is gone.
        QCOMPARE(p.fake.messages.size(), 1);
    } else {
        // A second Seite drucken asks again, and page 2 is still shown at that question.
        QCOMPARE(pageShownAtQuestion, QList<bool>({true, true}));
    }
}

void ResultPagesTest::pagesBuiltAgainShowTheSameButtons() {
    Program p;
    enterCantilever(p);
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    const QImage slim = page1->Picture3->image();
    ResultModule& r = p.module.results();
    clickPicture(page1->Picture1);
    const QList<QImage> page2 = buttonFaces(r.form13());
    // Page 2 has five picture buttons; going to page 1 with Picture5 and back builds it again, and
    // its faces must match in count, order and image.
    QCOMPARE(page2.size(), 5);
    clickPicture(r.form13()->Picture5);
    flushDeletions();
    clickPicture(r.form10()->Picture1);
    QCOMPARE(buttonFaces(r.form13()), page2);
    // The low button's caption was drawn on its own copy of the shared empty face.
    QCOMPARE(page1->Picture3->image(), slim);
    // A face drawn with no caption and no symbol is the bare face, so Picture3's differing image
    // shows its caption was drawn on its own face.
    QVERIFY(DrawButtonFace(slim.size(), QString(), ButtonSymbol::None) != slim);
}

QTEST_MAIN(ResultPagesTest)
#include "result_pages_test.moc"
