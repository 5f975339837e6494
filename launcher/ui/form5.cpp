// The launcher window.
#include "form5.h"
#include "form1.h"
#include "launcher_tiles.h"

#include "common/ui/activation.h"
#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/look.h"
#include "common/ui/messages.h"
#include "common/ui/picture_box.h"
#include "common/ui/program_start.h"
#include "common/ui/services.h"
#include "common/ui/window_placement.h"
#include "launcher/core/launcher_cleanup.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace kovalt::launcher {

// The blue area only paints its palette colour because autoFillBackground is set on it.
Form5::Form5(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("KOVALT");
    SetFixedSizeWindowFlags(this, Qt::Window);
    setFont(DefaultFont());
    auto* area = new QWidget(this);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 192));
    area->setPalette(palette);
    area->setAutoFillBackground(true);
    setCentralWidget(area);
    // Two columns of large tiles at left 90 and 4080, with rows at 30, 2250 and 4440. Each tile is
    // 2220 high, so the rows touch (30 + 2220 = 2250). The small tiles 7 and 9 are stacked at
    // 5040.
    Picture1 = tile(1, 90, 30, 3930, 2220);
    Picture2 = tile(2, 4080, 30, 3930, 2220);
    Picture6 = tile(6, 90, 2250, 3930, 2220);
    Picture4 = tile(4, 4080, 2250, 3930, 2220);
    Picture3 = tile(3, 90, 4440, 3930, 2220);
    Picture7 = tile(7, 5040, 4920, 2070, 765);
    Picture9 = tile(9, 5040, 5730, 2070, 765);
    einheit = menuBar()->addAction("Vuduzezod");
    connectHandlers();
    CentreOn(this, 8580, 7200); // Form_Load: centred on this size, not on its own
    Form_Activate();            // the size is right before the first showing too
}

Form1* Form5::torsionWindow() const {
    return form1_;
}

// The geometry is set before the picture is drawn, because LauncherTile draws at the widget's
// pixel size.
PictureBox* Form5::tile(int pictureNumber, double left, double top, double width, double height) {
    auto* picture = new PictureBox(centralWidget());
    picture->setGeometry(TwRect(left, top, width, height));
    picture->setPicture(LauncherTile(pictureNumber, picture->size()));
    picture->setButton(LauncherTileText(pictureNumber));
    return picture;
}

void Form5::connectHandlers() {
    // Form_Activate runs again at every activation of the launcher, so the fixed size is applied
    // each time.
    new ActivationWatcher(this, [this] { Form_Activate(); });
    connect(Picture1, &PictureBox::clicked, this, &Form5::Picture1_Click);
    connect(Picture2, &PictureBox::clicked, this, &Form5::Picture2_Click);
    connect(Picture6, &PictureBox::clicked, this, &Form5::Picture6_Click);
    connect(Picture4, &PictureBox::clicked, this, &Form5::Picture4_Click);
    connect(Picture3, &PictureBox::clicked, this, &Form5::Picture3_Click);
    connect(Picture7, &PictureBox::clicked, this, &Form5::Picture7_Click);
    connect(Picture9, &PictureBox::clicked, this, &Form5::Picture9_Click);
    connect(einheit, &QAction::triggered, this, &Form5::einheit_Click);
}

// The size counts the window frame, as far as the window system has one.
void Form5::Form_Activate() {
    // The frame is the outer size minus the client size. It is taken off the twip size so that the
    // whole window, frame included, measures kWidthTwips by kHeightTwips. With a 16-pixel-wide
    // frame, for example, the client becomes Tw(8160) - 16 pixels wide.
    const QSize frame = frameGeometry().size() - geometry().size();
    setFixedSize(Tw(kWidthTwips) - frame.width(), Tw(kHeightTwips) - frame.height());
}

// After a successful start the launcher ends at once; the message box appears only when the
// program could not be started.
void Form5::startCalculator(const QString& fileName) {
    if (StartProgram(fileName)) {
        EndProgramAtOnce(); // no close handler runs, so "druck.doc" stays
        return;
    }
    MsgBox("Berechnungsmodul nicht gefunden !", "Error", kMsgCritical, this);
}

void Form5::Picture1_Click() {
    startCalculator("zazidid.exe");
}
void Form5::Picture2_Click() {
    startCalculator("SEKTRUM.EXE");
}
void Form5::Picture6_Click() {
    startCalculator("ZWILAR.EXE");
}
void Form5::Picture4_Click() {
    startCalculator("DORNA.EXE");
}

// The launcher hides itself and passes itself to Form1 as the window to show again. form1_ is a
// QPointer, so torsionWindow() returns null once the torsion window has been deleted on closing.
void Form5::Picture3_Click() {
    hide();
    form1_ = new Form1(this);
    form1_->show();
    form1_->activateWindow();
}

void Form5::Picture7_Click() {
    StartHelpViewer(this);
}

void Form5::einheit_Click() {
    if (!StartProgram("DOZOVUDUZ.EXE"))
        MsgBox("Modul >Vuduzezod< nicht gefunden !", "Error", kMsgCritical, this);
}

void Form5::Picture9_Click() {
    // Any answer other than "J" leaves the launcher open.
    if (AskYesNo("KOVALT", "Programm beenden ?", this) != "J") return;
    CleanUpOnLauncherExit(); // a failure ends the program as well
    EndProgramAtOnce();
}

// Closing through the window frame does the same cleanup as Beenden, but without asking first.
void Form5::closeEvent(QCloseEvent* event) {
    CleanUpOnLauncherExit();
    EndProgramAtOnce();
    event->accept();
}

} // namespace kovalt::launcher
