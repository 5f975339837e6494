// The help frame: the ring of pages, the contents and continuation links, its size and state,
// printing the current page and the ways out.
#include "help_viewer/core/help_pages.h"
#include "help_viewer/ui/click_label.h"
#include "help_viewer/ui/help_page.h"
#include "help_viewer/ui/mdi_form1.h"

#include "common/testing/fake_services.h"
#include "common/testing/posted_events.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QAccessible>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::manovi;

using PageList = QList<int>;

namespace {
// The window of the area that holds the page.
QMdiSubWindow* windowOf(QWidget* page) {
    // The walk starts at the page itself and climbs one parent at a time, so a page nested in a
    // scroll area inside its sub-window is still found. It stops at the top-level widget, whose
    // parent is null.
    for (QWidget* w = page; w; w = w->parentWidget())
        if (auto* window = qobject_cast<QMdiSubWindow*>(w)) return window;
    // Reached only when no ancestor is a QMdiSubWindow, as for a page built on its own. Callers
    // that dereference the result rely on the page being shown in the frame's area.
    return nullptr;
}

// The window states the window system reports for a frame, in the order its answers arrive, and
// whether the frame was still maximised when an answer came (what the one before left).
class StateAnswers : public QObject {
  public:
    // The filter sits on the frame's QWindow rather than on the widget, so it sees the state
    // changes the platform reports. windowHandle() is non-null only once the frame has a native
    // window, which the show() in init provides.
    explicit StateAnswers(QWidget* frame) : frame_(frame) { frame->windowHandle()->installEventFilter(this); }
    // Holds one entry per spontaneous state change, appended in arrival order. waitFor searches it
    // by index, so earlier entries can be skipped.
    QList<Qt::WindowStates> states;
    // Once set, this flag never resets, so a single maximised sighting anywhere in the sequence is
    // enough to fail the check at the end.
    bool foundMaximised = false;
    /// Waits until the window system has reported the state (after the answers counted before).
    bool waitFor(Qt::WindowState state, qsizetype after = 0) {
        // The search uses qWaitFor's default timeout and returns false when it runs out. indexOf
        // matches only an entry equal to exactly this one state. Because the search starts at
        // `after`, passing the index of an earlier answer requires the state to arrive after that
        // answer.
        return QTest::qWaitFor([&] { return states.indexOf(state, after) >= 0; });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only spontaneous events count, meaning those the window system delivers rather than ones
        // Qt sends when the program itself changes the state. Returning false lets every event
        // pass on unchanged.
        if (event->type() != QEvent::WindowStateChange || !event->spontaneous()) return false;
        foundMaximised = foundMaximised || frame_->isMaximized();
        // The state is read from the QWindow that received the event, which is the frame's handle,
        // not from the widget.
        states << static_cast<QWindow*>(watched)->windowStates();
        return false;
    }

  private:
    // This pointer does not own the frame. A StateAnswers must not outlive its frame; in the test
    // it is a local created after the frame exists.
    QWidget* frame_;
};

// The scroll bar that scrolls a page taller than the area.
QScrollBar* scrollBarOf(QWidget* page) {
    // The page must sit inside a sub-window, because windowOf's result is dereferenced. The
    // sub-window's widget is a scroll area only when the page scrolls inside its window. Otherwise
    // the cast fails and the result is null, and pageTallerThanTheAreaIsVisibleAndShowing then
    // falls back to the area's own scroll bar.
    auto* scroller = qobject_cast<QAbstractScrollArea*>(windowOf(page)->widget());
    return scroller ? scroller->verticalScrollBar() : nullptr;
}
} // namespace

// Each private slot is run by QTest between init and cleanup, so every check starts from a freshly
// shown frame with new fakes and only the contents page loaded.
class HelpFrameTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void opensAtTheContents();
    void toolbarStepsThroughTheRing_data();
    void toolbarStepsThroughTheRing();
    void contentsLinksReachTheirPages_data();
    void contentsLinksReachTheirPages();
    void afterTheUniaxialLinkNextShowsTheSecondBeamPage();
    void stepsFromALinkedPageUnloadTheHiddenContents();
    void continuationLinksShowTheNextPageAndUnloadTheirOwn_data();
    void continuationLinksShowTheNextPageAndUnloadTheirOwn();
    void contentsButtonOnTheContentsCreatesItAfresh();
    void frameOpensAtTheTopWithItsSize();
    void maximisingSnapsBackAndMinimisingWorks();
    void pageSixScrollsToItsEnd();
    void pageTallerThanTheAreaIsVisibleAndShowing();
    void everyPageWindowIsNamedByItsCaption();
    void printAskedYesPutsTheCurrentPageIntoThePdf();
    void printedPageHasSharpPicturesAndSearchableWords();
    void printAskedNoPrintsNothing();
    void printWithoutPrinterIsSilent();
    void closeButtonAndCloseBoxEndAtOnce();

  private:
    // The click lands five pixels inside the top-left corner rather than at the centre, so the
    // widget must be larger than that for the click to reach it.
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5)); }
    void clickLink(std::int16_t page, const char* name);
    /// The pages that exist once the windows unloaded by the last action are gone.
    int alivePages();
    /// Checks that the frame shows exactly this page as the current one.
    void expectCurrent(std::int16_t number);

    // cleanup resets frame_ before fake_, so the fakes outlive the frame. Anything the frame
    // records while it is being destroyed still lands in live fakes.
    std::unique_ptr<FakeServices> fake_;
    std::unique_ptr<MDIForm1> frame_;
};

void HelpFrameTest::init() {
    fake_ = std::make_unique<FakeServices>();
    frame_ = std::make_unique<MDIForm1>();
    frame_->show();
    // Geometry and click checks need a mapped window. If this check fails, init fails and QTest
    // skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
}

void HelpFrameTest::cleanup() {
    frame_.reset();
    fake_.reset();
    // The print checks point KOVALT_PRINT_TO into a QTemporaryDir that is removed when they
    // return. Clearing the variable keeps a later check from printing into a directory that no
    // longer exists.
    qunsetenv("KOVALT_PRINT_TO");
}

void HelpFrameTest::clickLink(std::int16_t page, const char* name) {
    // page() is null for a page that is not loaded. A failed check here returns only from this
    // helper, and QTest still records the failure.
    QVERIFY(frame_->page(page));
    auto* link = frame_->page(page)->findChild<ClickLabel*>(name);
    QVERIFY2(link, name);
    click(link);
}

int HelpFrameTest::alivePages() {
    // Unloaded windows go away through deferred deletion. Flushing first means findChildren counts
    // only pages that are still alive.
    flushDeletions();
    // findChildren searches every level below the frame and includes hidden pages, so a hidden
    // contents page still counts as alive.
    return static_cast<int>(frame_->findChildren<HelpPage*>().size());
}

void HelpFrameTest::expectCurrent(std::int16_t number) {
    QCOMPARE(frame_->HelpPageId(), number);
    HelpPage* page = frame_->page(number);
    QVERIFY(page);
    QVERIFY(page->isVisibleTo(frame_.get()));
    // The current page's sub-window sits at the area's top-left corner rather than at a cascaded
    // or tiled position.
    QCOMPARE(windowOf(page)->pos(), QPoint(0, 0));
    QCOMPARE(frame_->windowTitle(), "KOVALT-Hilfe: " + page->windowTitle());
    // Being visible is not enough: the page's window must also be the area's active sub-window.
    QCOMPARE(frame_->area()->activeSubWindow(), windowOf(page));
}

void HelpFrameTest::opensAtTheContents() {
    expectCurrent(1);
    QCOMPARE(frame_->windowTitle(), QString("KOVALT-Hilfe: Inhalt"));
    // At start-up only the contents page, number 1, exists.
    QCOMPARE(alivePages(), 1);
}

void HelpFrameTest::toolbarStepsThroughTheRing_data() {
    QTest::addColumn<bool>("forward");
    QTest::addColumn<PageList>("visits");
    // Forward stepping from the contents visits the ten other pages and returns to 1 on the
    // eleventh click. The backward row is the same list reversed, ending at 1.
    QTest::newRow("Seite vor") << true << PageList{6, 2, 3, 7, 8, 9, 14, 16, 11, 4, 1};
    QTest::newRow("Seite zurück") << false << PageList{4, 11, 16, 14, 9, 8, 7, 3, 2, 6, 1};
}

void HelpFrameTest::toolbarStepsThroughTheRing() {
    QFETCH(bool, forward);
    QFETCH(PageList, visits);
    for (int expected : visits) {
        click(forward ? frame_->Picture4 : frame_->Picture5);
        expectCurrent(static_cast<std::int16_t>(expected));
        // Every toolbar step leaves exactly one page alive, so the page stepped away from is
        // unloaded rather than hidden.
        QCOMPARE(alivePages(), 1);
    }
}

void HelpFrameTest::contentsLinksReachTheirPages_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("contentsStaysLoaded");
    QTest::newRow("Enthaltene Berechnungen") << "Label2" << 6 << true;
    QTest::newRow("Profile - Spannungen") << "Label6" << 2 << true;
    QTest::newRow("Flächenpressung - Torsion") << "Label7" << 3 << true;
    QTest::newRow("Träger: Berechnung auf Biegung") << "Label8" << 7 << true;
    QTest::newRow("Systemvoraussetzungen") << "Label3" << 4 << true;
    QTest::newRow("-> Belastung einachsig") << "Label5" << 9 << false;
    QTest::newRow("-> Belastung zweiachsig") << "Label4" << 11 << false;
}

void HelpFrameTest::contentsLinksReachTheirPages() {
    QFETCH(QString, link);
    QFETCH(int, target);
    QFETCH(bool, contentsStaysLoaded);
    clickLink(1, link.toLatin1().constData());
    expectCurrent(static_cast<std::int16_t>(target));
    QCOMPARE(alivePages(), contentsStaysLoaded ? 2 : 1);
    if (contentsStaysLoaded)
        QVERIFY(windowOf(frame_->page(1))->isHidden());
    else
        QVERIFY(!frame_->page(1));
}

void HelpFrameTest::afterTheUniaxialLinkNextShowsTheSecondBeamPage() {
    clickLink(1, "Label5");
    QVERIFY(!frame_->page(1));
    // After the uniaxial link the ring continues from page 9, so forward gives 14. This matches
    // the ring's order, even though the contents page is already gone.
    click(frame_->Picture4);
    expectCurrent(14);
}

void HelpFrameTest::stepsFromALinkedPageUnloadTheHiddenContents() {
    // QPointer becomes null when its object is deleted, so the later !contents proves the old
    // contents page was destroyed and not merely hidden.
    QPointer<HelpPage> contents = frame_->page(1);
    clickLink(1, "Label2");
    click(frame_->Picture5); // back from page 6: the contents page afresh
    expectCurrent(1);
    QCOMPARE(alivePages(), 1);
    QVERIFY(!contents);
    clickLink(1, "Label2");
    click(frame_->Picture4);
    expectCurrent(2);
    // Stepping from a page reached by a link unloads the hidden contents as well, leaving page 2
    // alone.
    QCOMPARE(alivePages(), 1);
    click(frame_->Picture6);
    clickLink(1, "Label6");
    click(frame_->Picture5);
    // Going back from page 2 lands on 6, its ring predecessor, even though page 2 was reached
    // through a contents link.
    expectCurrent(6);
}

void HelpFrameTest::continuationLinksShowTheNextPageAndUnloadTheirOwn_data() {
    QTest::addColumn<QString>("contentsLink");
    QTest::addColumn<PageList>("chain"); // the first page, then every page its "weiter --->" reaches
    QTest::addColumn<QStringList>("links");
    QTest::newRow("short guide 7 -> 8") << "Label8" << PageList{7, 8} << QStringList{"Label1"};
    QTest::newRow("uniaxial beam 9 -> 14 -> 16")
        << "Label5" << PageList{9, 14, 16} << QStringList{"Label9", "Label26"};
}

void HelpFrameTest::continuationLinksShowTheNextPageAndUnloadTheirOwn() {
    QFETCH(QString, contentsLink);
    QFETCH(PageList, chain);
    QFETCH(QStringList, links);
    clickLink(1, contentsLink.toLatin1().constData());
    click(frame_->Picture6); // from the contents afresh, so that only the topic's pages remain
    clickLink(1, contentsLink.toLatin1().constData());
    // chain holds one more entry than links, so chain[i + 1] always exists; for example two links
    // walk 9 to 14, then 14 to 16.
    for (int i = 0; i < links.size(); ++i) {
        const auto from = static_cast<std::int16_t>(chain[i]);
        const auto to = static_cast<std::int16_t>(chain[i + 1]);
        clickLink(from, links[i].toLatin1().constData());
        expectCurrent(to);
        QCOMPARE(frame_->HelpPageId(), to);
        // The page that held the link is unloaded, not just hidden.
        QVERIFY(!frame_->page(from));
    }
}

void HelpFrameTest::contentsButtonOnTheContentsCreatesItAfresh() {
    QPointer<HelpPage> before = frame_->page(1);
    click(frame_->Picture6);
    QCOMPARE(alivePages(), 1);
    // The contents button on the contents page deletes the old page and builds a new one in its
    // place; it does not simply keep the existing page.
    QVERIFY(!before);
    expectCurrent(1);
    QCOMPARE(frame_->windowTitle(), QString("KOVALT-Hilfe: Inhalt"));
}

void HelpFrameTest::frameOpensAtTheTopWithItsSize() {
    // The window manager places the frame asynchronously, so the check retries until the frame's
    // top edge reaches the top of the screen's available area.
    QTRY_COMPARE(frame_->frameGeometry().top(), frame_->screen()->availableGeometry().top());
    // frameGeometry includes the window decorations, so this checks the outer size of the frame.
    QCOMPARE(frame_->frameGeometry().size(), QSize(Tw(7800), Tw(8000)));
    QCOMPARE(frame_->Picture1->height(), Tw(465));
    const QList<QWidget*> buttons = {frame_->Picture6, frame_->Picture5, frame_->Picture4, frame_->Picture3,
                                     frame_->Picture2};
    const QStringList captions = {"Inhalt", "Seite zurück", "Seite vor", "Drucken", "Schließen"};
    const QList<int> lefts = {90, 2610, 3690, 4770, 6030};
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->accessibleName(), captions[i]);
        // The buttons are listed left to right, and each index pairs a button with its accessible
        // name and left position. All five share the same top, width and height.
        QCOMPARE(buttons[i]->geometry(), TwRect(lefts[i], 0, 975, 405));
    }
    // The frame offers no maximise button; maximisingSnapsBackAndMinimisingWorks covers a maximise
    // request that arrives anyway.
    QVERIFY(!(frame_->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void HelpFrameTest::maximisingSnapsBackAndMinimisingWorks() {
    const QSize size(Tw(7800), Tw(8000));
    StateAnswers answers(frame_.get());
    frame_->showMaximized();
    // The frame undoes a maximise request by itself; the check polls until the frame is no longer
    // maximised.
    QTRY_VERIFY(!frame_->isMaximized());
    QCOMPARE(frame_->frameGeometry().size(), size);
    frame_->resize(800, 700);
    // A resize request leaves the outer size unchanged at its designed value.
    QCOMPARE(frame_->frameGeometry().size(), size);
    // The window system's answers: the maximised state, then the normal one of the snapping back.
    QVERIFY(answers.waitFor(Qt::WindowMaximized));
    QVERIFY(answers.waitFor(Qt::WindowNoState, answers.states.indexOf(Qt::WindowMaximized)));
    QVERIFY(!answers.foundMaximised); // no answer left it maximised
    QVERIFY(!frame_->isMaximized());
    QCOMPARE(frame_->frameGeometry().size(), size);
    // Remembering the answer count makes the minimised state count only if it arrives after
    // everything seen so far.
    const qsizetype beforeMinimising = answers.states.size();
    frame_->showMinimized();
    QVERIFY(answers.waitFor(Qt::WindowMinimized, beforeMinimising));
    QVERIFY(frame_->isMinimized());
    frame_->showNormal();
    QTRY_VERIFY(!frame_->isMinimized());
    // Restoring from minimised returns the frame to the same fixed size.
    QCOMPARE(frame_->frameGeometry().size(), size);
}

void HelpFrameTest::pageSixScrollsToItsEnd() {
    clickLink(1, "Label2");
    QScrollBar* bar = scrollBarOf(frame_->page(6));
    QVERIFY(bar);
    // The scroll range is set up after layout, so both checks retry until the bar has a range and
    // is visible.
    QTRY_VERIFY(bar->maximum() > 0);
    QTRY_VERIFY(bar->isVisibleTo(frame_.get()));
    bar->setValue(bar->maximum());
    QLabel* last = nullptr;
    for (QLabel* label : frame_->page(6)->findChildren<QLabel*>())
        if (!last || label->geometry().bottom() > last->geometry().bottom()) last = label;
    QVERIFY(last->text().startsWith("Seite speichern"));
    // Mapping the label's top-left corner into the viewport and attaching its size gives the
    // rectangle it covers on screen. Containment means the whole last line is shown, not just part
    // of it.
    const QRect inViewport(last->mapTo(frame_->area()->viewport(), QPoint(0, 0)), last->size());
    QVERIFY2(frame_->area()->viewport()->rect().contains(inViewport), "the last line is reached");
}

// What a screen reader asks of the page it reads: visible (not invisible) and showing (not off the
// screen), also when the page is taller than the area and scrolled.
void HelpFrameTest::pageTallerThanTheAreaIsVisibleAndShowing() {
    clickLink(1, "Label2");
    HelpPage* page = frame_->page(6);
    QVERIFY(page);
    // This is a precondition: without a page taller than the viewport, the scrolling cases below
    // would prove nothing.
    QVERIFY(page->height() > frame_->area()->viewport()->height());
    QScrollBar* bar = scrollBarOf(page) ? scrollBarOf(page) : frame_->area()->verticalScrollBar();
    // The state is checked at both ends of the scroll range, top (0) and bottom (maximum).
    for (int value : {0, bar->maximum()}) {
        bar->setValue(value);
        // Both the sub-window and the page itself must answer as visible and on screen.
        for (QWidget* shown : {static_cast<QWidget*>(windowOf(page)), static_cast<QWidget*>(page)}) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(shown);
            QVERIFY(reader);
            const QString where =
                QString("%1 scrolled to %2").arg(shown->metaObject()->className()).arg(value);
            QVERIFY2(!reader->state().invisible, qPrintable(where));
            QVERIFY2(!reader->state().offscreen, qPrintable(where));
        }
    }
}

// A screen reader announces the window of each page, and whatever stands between it and the page,
// by the page's caption: page 6 scrolls within a scroll area, the others stand in their window.
void HelpFrameTest::everyPageWindowIsNamedByItsCaption() {
    for (std::int16_t number : kHelpPageRing) {
        // The caption is read as UTF-8 from the table's data and size, so non-ASCII captions
        // compare correctly.
        const QString caption =
            QString::fromUtf8(FindHelpPage(number)->caption.data(),
                              static_cast<qsizetype>(FindHelpPage(number)->caption.size()));
        HelpPage* page = frame_->page(number);
        const QString where = QString("page %1").arg(number);
        QVERIFY2(page, qPrintable(where));
        QVERIFY(!caption.isEmpty());
        QCOMPARE(page->windowTitle(), caption);
        QCOMPARE(page->accessibleName(), caption);
        // The walk goes from the page's parent up to the area's viewport. A null w means the page
        // is not under the viewport, which fails the check before the walk can climb further.
        for (QWidget* w = page->parentWidget(); w != frame_->area()->viewport(); w = w->parentWidget()) {
            QVERIFY2(w, qPrintable(where));
            // Only sub-windows and scroll areas are checked; plain containers in between may carry
            // any name.
            if (qobject_cast<QMdiSubWindow*>(w) || qobject_cast<QAbstractScrollArea*>(w)) {
                QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w);
                QVERIFY2(reader, qPrintable(where));
                QCOMPARE(reader->text(QAccessible::Name), caption);
                QCOMPARE(w->windowTitle(), caption);
            }
        }
        QCOMPARE(windowOf(page)->windowTitle(), caption);
        QCOMPARE(windowOf(page)->accessibleName(), caption);
        // Pages are looked up by number but reached by stepping forward, so kHelpPageRing must
        // list the pages in the toolbar's forward order, ending where one more step leads back to
        // the contents.
        click(frame_->Picture4);
    }
    expectCurrent(kContentsPage);
}

void HelpFrameTest::printAskedYesPutsTheCurrentPageIntoThePdf() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("seite.pdf");
    // This points the print output at a PDF file in the temporary directory, which the checks
    // below read.
    qputenv("KOVALT_PRINT_TO", pdf.toLocal8Bit());
    click(frame_->Picture4); // page 6, the page taller than the frame
    click(frame_->Picture5); // back to the contents, with its title picture
    // The fake answers the next question with Yes.
    fake_->answerNext(kAnswerYes);
    click(frame_->Picture3);
    QCOMPARE(fake_->messages.size(), 1);
    QCOMPARE(fake_->messages[0].title, QString("Drucken"));
    QCOMPARE(fake_->messages[0].text, QString("Aktive Seite auf Drucker ausgeben ?"));
    QCOMPARE(fake_->messages[0].style, int(kMsgAskYesNo));
    // The fake records one print call; the PDF checks below then look at what was printed.
    QCOMPARE(fake_->printed.size(), 1);
    QVERIFY(QFile::exists(pdf));
    QProcess info;
    // If pdfinfo cannot be started or does not finish, waitForFinished returns false and the check
    // fails.
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished());
    // The current page must fill exactly one sheet, even though page 6 was visited before.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected :
         {"Inhalt:", "Enthaltene Berechnungen und", "-> Belastung einachsig", "Hinweis zur Version 2.5:"})
        QVERIFY2(printed.contains(QString::fromUtf8(expected)), expected);
    QVERIFY(!printed.contains("Seite zurück")); // no toolbar
    QProcess images;
    images.start("pdfimages", {"-list", pdf});
    QVERIFY(images.waitForFinished());
    // pdfimages -list writes two header lines, so more than two lines means at least one image
    // row.
    QVERIFY2(QString::fromUtf8(images.readAllStandardOutput()).count('\n') > 2,
             "the title picture is printed");
}

namespace {
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A process that fails to start or to finish gives an empty string, so the caller's checks
    // fail instead of reading partial output.
    if (!process.waitForFinished()) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

// The sheet of the worked example: its words as written (no "fi"/"fl" ligatures), and its picture
// drawn anew for the printer, not a coarse photograph of the screen.
void HelpFrameTest::printedPageHasSharpPicturesAndSearchableWords() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("seite.pdf");
    qputenv("KOVALT_PRINT_TO", pdf.toLocal8Bit());
    // The page is shown directly rather than through the toolbar.
    frame_->showPage(16);
    fake_->answerNext(kAnswerYes);
    click(frame_->Picture3);
    QCOMPARE(fake_->printed.size(), 1);
    const QString printed = run("pdftotext", {pdf, "-"});
    QVERIFY2(printed.contains("Frei aufliegender Träger mit Dreieckslast"), qPrintable(printed));
    // U+FB01 and U+FB02 are the Unicode code points for the fi and fl ligatures.
    for (QChar ligature : {QChar(0xFB01), QChar(0xFB02)})
        QVERIFY2(!printed.contains(ligature), "a ligature in the printed text");
    // pdfimages -list: page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
    const QStringList lines = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() > 2, "the picture is printed");
    // mid(2) skips the two header lines of the listing.
    for (const QString& line : lines.mid(2)) {
        // simplified() collapses runs of blanks so that split(' ') yields one field per column.
        // Field 8 is enc, and fields 12 and 13 are x-ppi and y-ppi.
        const QStringList fields = line.simplified().split(' ');
        // This guard makes sure indices 12 and 13 exist before they are read.
        QVERIFY2(fields.size() > 13, qPrintable(line));
        QVERIFY2(fields[8] != "jpeg", qPrintable(line));
        // Both resolutions must be at least 300 ppi.
        QVERIFY2(fields[12].toDouble() >= 300 && fields[13].toDouble() >= 300, qPrintable(line));
    }
}

void HelpFrameTest::printAskedNoPrintsNothing() {
    QTemporaryDir dir;
    qputenv("KOVALT_PRINT_TO", dir.filePath("seite.pdf").toLocal8Bit());
    fake_->answerNext(kAnswerNo);
    click(frame_->Picture3);
    QCOMPARE(fake_->messages.size(), 1);
    // Answering No prints nothing, and no file appears at the redirected path.
    QVERIFY(fake_->printed.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("seite.pdf")));
}

void HelpFrameTest::printWithoutPrinterIsSilent() {
    fake_->printerAvailable = false;
    fake_->answerNext(kAnswerYes);
    click(frame_->Picture3);
    // Without a printer the print call is still made, but the only message is the question itself;
    // the frame stays on the contents and does not end.
    QCOMPARE(fake_->printed.size(), 1);
    QCOMPARE(fake_->messages.size(), 1); // the question alone
    expectCurrent(1);
    QCOMPARE(fake_->ended, 0);
}

void HelpFrameTest::closeButtonAndCloseBoxEndAtOnce() {
    click(frame_->Picture2);
    // The close button ends the program at once without asking anything; the close box then ends
    // it a second time.
    QCOMPARE(fake_->ended, 1);
    QVERIFY(fake_->messages.isEmpty());
    frame_->close();
    QCOMPARE(fake_->ended, 2);
    QVERIFY(fake_->messages.isEmpty());
}

// QTEST_MAIN creates the application and runs every private slot of HelpFrameTest.
QTEST_MAIN(HelpFrameTest)
#include "help_frame_test.moc"
