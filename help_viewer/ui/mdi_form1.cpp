// The help frame: toolbar, page area, the ring of pages, printing and the way out.
#include "mdi_form1.h"

#include "help_page.h"
#include "help_page_factory.h"
#include "help_viewer/core/help_pages.h"
#include "page_print.h"
#include "toolbar_faces.h"

#include "common/ui/look.h"
#include "common/ui/messages.h"
#include "common/ui/picture_box.h"
#include "common/ui/program_start.h"
#include "common/ui/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kovalt::manovi {

namespace {
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(qText(kFrameCaption));
    setWindowIcon(HelpFrameIcon());
    setFont(DefaultFont());
    auto* inner = new QWidget(this);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Picture1 = new QWidget(inner);
    Picture1->setObjectName("Picture1");
    Picture1->setFixedHeight(Tw(465));
    Picture1->setAutoFillBackground(true);
    QPalette bar = Picture1->palette();
    bar.setColor(QPalette::Window, QColor(212, 208, 200));
    Picture1->setPalette(bar);
    Picture6 = toolbarButton(6, 90);
    Picture5 = toolbarButton(5, 2610);
    Picture4 = toolbarButton(4, 3690);
    Picture3 = toolbarButton(3, 4770);
    Picture2 = toolbarButton(2, 6030);
    area_ = new QMdiArea(inner);
    area_->setBackground(Qt::white);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(Picture1);
    layout->addWidget(area_, 1);
    setCentralWidget(inner);
    connectHandlers();
    MDIForm_Load();
}

// Closing the frame in QWidget's destructor activates the pages once more, when this window is no
// longer an MDIForm1: the area must not reach its handler any more.
MDIForm1::~MDIForm1() {
    area_->disconnect(this);
}

PictureBox* MDIForm1::toolbarButton(int which, double left) {
    static const ToolbarButton kinds[7] = {
        ToolbarButton::Close,   ToolbarButton::Close, ToolbarButton::Close,   ToolbarButton::Print,
        ToolbarButton::Forward, ToolbarButton::Back,  ToolbarButton::Contents};
    auto* button = new PictureBox(Picture1);
    button->setObjectName(QString("Picture%1").arg(which));
    button->setGeometry(TwRect(left, 0, 975, 405));
    button->setPicture(DrawToolbarFace(button->size(), kinds[which]));
    button->setButton(ToolbarCaption(kinds[which]));
    return button;
}

void MDIForm1::connectHandlers() {
    connect(Picture6, &PictureBox::clicked, this, &MDIForm1::Picture6_Click);
    connect(Picture5, &PictureBox::clicked, this, &MDIForm1::Picture5_Click);
    connect(Picture4, &PictureBox::clicked, this, &MDIForm1::Picture4_Click);
    connect(Picture3, &PictureBox::clicked, this, &MDIForm1::Picture3_Click);
    connect(Picture2, &PictureBox::clicked, this, &MDIForm1::Picture2_Click);
    connect(area_, &QMdiArea::subWindowActivated, this, &MDIForm1::subWindowActivated);
}

HelpPage* MDIForm1::page(std::int16_t number) const {
    if (number < 0 || number >= static_cast<int>(pages_.size()) || !pages_[number]) return nullptr;
    return pages_[number]->findChild<HelpPage*>();
}

void MDIForm1::MDIForm_Load() {
    MDIForm_Resize();
    showPage(kContentsPage);
}

// The top at the screen's top; the left edge stays where the platform put the frame.
void MDIForm1::placeAtTop() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int top = screen ? screen->availableGeometry().top() : 0;
    move(frameGeometry().left(), top);
}

void MDIForm1::MDIForm_Resize() {
    if (resizing_ || isMinimized()) return;
    resizing_ = true;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) setWindowState(Qt::WindowNoState);
    const QSize frame = frameGeometry().size() - geometry().size();
    setFixedSize(Tw(kWidthTwips) - frame.width(), Tw(kHeightTwips) - frame.height());
    resizing_ = false;
}

// A window manager places a new window when it first maps it; the frame's top goes to the top of
// the screen once that has happened, which the first activation shows.
void MDIForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::ActivationChange)
        MDIForm_Resize();
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !placedByWindowManager_) {
        placedByWindowManager_ = true;
        placeAtTop();
    }
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void MDIForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placedByWindowManager_) placeAtTop();
}

// The close box ends the program at once, like "Schließen".
void MDIForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    EndProgramAtOnce();
}

namespace {

// The widgets of a page window that Tab stops at, in the order of the focus chain: its links, and
// the scroll area of a page taller than the area.
QList<QWidget*> TabStopsOf(QWidget* window) {
    QList<QWidget*> stops;
    if (!window) return stops;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(window))
            stops << w;
    return stops;
}

QWidget* PageWindowOf(QWidget* widget) {
    while (widget && !qobject_cast<QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return widget;
}

} // namespace

// Tab runs through the stops of a page and leads out of the last one to the toolbar, Backtab out
// of the first one; from the page window itself, both lead out at once.
bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool back = key->key() == Qt::Key_Backtab ||
                      (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!back && key->key() != Qt::Key_Tab) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    const QList<QWidget*> stops = TabStopsOf(PageWindowOf(widget));
    if (stops.contains(widget) && widget != (back ? stops.first() : stops.last())) return false;
    if (back)
        Picture2->setFocus(Qt::BacktabFocusReason);
    else
        Picture6->setFocus(Qt::TabFocusReason);
    return true;
}

// A page taller than the area scrolls within its own window, which the area holds whole: a window
// that reaches beyond the area counts as off the screen, and a screen reader would not read it.
HelpPage* MDIForm1::loadPage(std::int16_t number) {
    HelpPage* page = CreateHelpPage(number, *this);
    QWidget* content = page;
    QSize size = page->size();
    const int areaHeight = height() - Picture1->height();
    if (page->height() > areaHeight) {
        auto* scroller = new QScrollArea;
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setWidget(page);
        content = scroller;
        size = QSize(page->width() + scroller->verticalScrollBar()->sizeHint().width(), areaHeight);
    }
    // The window a screen reader announces carries the page's caption, also where a scroll area
    // stands between it and the page.
    content->setWindowTitle(page->windowTitle());
    content->setAccessibleName(page->windowTitle());
    QMdiSubWindow* window = area_->addSubWindow(content, Qt::FramelessWindowHint | Qt::SubWindow);
    window->setObjectName(page->objectName());
    window->setWindowTitle(page->windowTitle());
    window->setAccessibleName(page->windowTitle());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(size);
    // A page window keeps Tab within itself, as the windows of an area do; the frame leads it on
    // to the toolbar, so that the keyboard reaches the buttons from every page. Tab stops in a
    // page only where keys act: its links, and the scroll area of a page taller than the area.
    window->setFocusPolicy(Qt::ClickFocus);
    window->installEventFilter(this);
    for (QWidget* part : window->findChildren<QWidget*>())
        if (part->focusPolicy() != Qt::NoFocus) part->installEventFilter(this);
    window->hide();
    pages_[number] = window;
    if (FindHelpPage(number)->captionMoment == CaptionMoment::OnLoad) pageBecomesCurrent(number);
    return page;
}

void MDIForm1::showPage(std::int16_t number) {
    if (!FindHelpPage(number)) return;
    // A toolbar button pressed by key keeps the focus that the shown page would take, so that the
    // next press steps on.
    const QPointer<QWidget> toolbarFocus =
        Picture1->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    if (!pages_[number]) loadPage(number);
    QMdiSubWindow* window = pages_[number];
    window->move(0, 0);
    window->show();
    window->raise();
    area_->setActiveSubWindow(window);
    if (toolbarFocus) toolbarFocus->setFocus(Qt::OtherFocusReason);
    // Showing a page activates it, also while the frame itself is not (yet) the active window.
    if (FindHelpPage(number)->captionMoment == CaptionMoment::OnActivate) pageBecomesCurrent(number);
}

void MDIForm1::hidePage(std::int16_t number) {
    if (page(number)) pages_[number]->hide();
}

// The window is destroyed later: a link may unload the page that holds it from its own click.
void MDIForm1::unloadPage(std::int16_t number) {
    if (!page(number)) return;
    QMdiSubWindow* window = pages_[number];
    pages_[number] = nullptr;
    window->hide();
    area_->removeSubWindow(window);
    window->deleteLater();
}

void MDIForm1::CloseAllHelpPages() {
    for (std::int16_t number : kCloseOrder)
        unloadPage(number);
}

void MDIForm1::pageBecomesCurrent(std::int16_t number) {
    helpPageId_ = number;
    if (pages_[number]) pages_[number]->move(0, 0);
    setWindowTitle(QString::fromStdString(FrameCaptionFor(number)));
}

void MDIForm1::subWindowActivated(QMdiSubWindow* window) {
    for (const HelpPageInfo& info : HelpPages())
        if (window && pages_[info.number] == window && info.captionMoment == CaptionMoment::OnActivate)
            pageBecomesCurrent(info.number);
}

void MDIForm1::Picture6_Click() {
    CloseAllHelpPages();
    showPage(kContentsPage);
}

void MDIForm1::Picture4_Click() {
    CloseAllHelpPages();
    showPage(NextHelpPage(helpPageId_));
}

void MDIForm1::Picture5_Click() {
    CloseAllHelpPages();
    showPage(PreviousHelpPage(helpPageId_));
}

// The image of the current page, at its size on the screen; a failure ends the action silently.
void MDIForm1::Picture3_Click() {
    if (AskYesNo("Drucken", "Aktive Seite auf Drucker ausgeben ?", this) == "N") return;
    HelpPage* current = page(helpPageId_);
    if (!current) return;
    services().printPage(windowTitle(), [current](QPainter& painter, QPagedPaintDevice& device) {
        const double scale = device.logicalDpiX() / 96.0;
        painter.scale(scale, scale);
        PaintPageImage(painter, *current);
    });
}

void MDIForm1::Picture2_Click() {
    EndProgramAtOnce();
}

} // namespace kovalt::manovi
