// The time from a press until a window is on the screen of a real X server, measured the same way
// for zazidid's road ("Berechnen" on the largest beam, until result page 1 has painted and the X
// server holds the picture) and for a bare window of the same size with the same pictures and
// labels (shown by the press, until it has painted and the X server holds it): what the road costs
// beyond what the platform needs for the window alone. The road opens page 1 as a new window, so the
// bare window is opened anew too, built at the press from pictures taken before; a kept bare window
// shown again, which skips making its native window, is measured beside it. The three alternate, so
// that all meet the same load; the medians and the ratios of the road to each are printed.
// Run by hand under X: DISPLAY=:N build/beam_uniaxial/bench/zazidid_screen_timing [samples]
// (cmake --build build --target zazidid_screen_timing); not a test, not part of the normal build. On
// a loaded machine the times scatter widely: the X server, the window manager and this program at a
// real-time priority on cores of their own (chrt, taskset) give steady ones.
#include "largest_beam_road.h"

#include "common/ui/outside_library.h"
#include "common/ui/picture_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::bench;

/// What the plain window copies from page 1, taken once: its size, title and font, and for each of
/// its controls the picture or text of a plain label, or the shape of a frame, with its place.
struct PageLook {
    explicit PageLook(QWidget& page) : title(page.windowTitle()), font(page.font()), size(page.size()) {
        for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isHidden()) continue;
            Control copy;
            copy.place = control->geometry();
            if (auto* picture = qobject_cast<PictureBox*>(control))
                copy.picture = picture->grab();
            else if (auto* text = qobject_cast<QLabel*>(control))
                copy.text = text->text(), copy.font = text->font();
            else if (auto* frame = qobject_cast<QFrame*>(control))
                copy.frame = true, copy.shape = frame->frameShape(), copy.shadow = frame->frameShadow();
            else
                continue;
            controls.push_back(copy);
        }
    }
    struct Control {
        QRect place;
        QPixmap picture;
        QString text;
        QFont font;
        bool frame = false;
        QFrame::Shape shape = QFrame::NoFrame;
        QFrame::Shadow shadow = QFrame::Plain;
    };
    QString title;
    QFont font;
    QSize size;
    std::vector<Control> controls;
};

/// The plain window that stands for page 1: a label or a frame in place of each of its controls.
class BareWindow : public QWidget {
    Q_OBJECT
  public:
    explicit BareWindow(const PageLook& look) {
        setWindowTitle(look.title);
        setFont(look.font);
        setFixedSize(look.size);
        for (const PageLook::Control& control : look.controls) {
            QWidget* copy = nullptr;
            if (!control.picture.isNull()) {
                auto* label = new QLabel(this);
                label->setPixmap(control.picture);
                copy = label;
            } else if (control.frame) {
                auto* box = new QFrame(this);
                box->setFrameShape(control.shape);
                box->setFrameShadow(control.shadow);
                copy = box;
            } else {
                auto* label = new QLabel(control.text, this);
                label->setFont(control.font);
                copy = label;
            }
            copy->setGeometry(control.place);
        }
    }
};

/// Waits until the X server has handled every request sent so far (a round trip).
void syncWithServer() {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

/// Both wait for the window's paint asleep between events, so that the timing holds with the
/// program and the X server at a real-time priority.
constexpr QEventLoop::ProcessEventsFlags kWait = QEventLoop::WaitForMoreEvents;

/// Waits until the window manager has settled on window: it is the active window, and the X server
/// has handled every request and the events it sent before have run.
void settle(QWidget& window) {
    QTest::qWaitFor([&] { return window.isActiveWindow(); });
    syncWithServer();
    QCoreApplication::processEvents();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int run(int samples) {
    testing::Program p;
    p.folder.copyFromBuild({kZelkon});
    PaintWatcher<Form10> pagePaint;
    std::string failure;
    Form10* page = LoadLargestBeam(p) ? TravelRoad(p, pagePaint, failure, kWait) : nullptr;
    if (!page) {
        std::fprintf(stderr, "the road failed: %s\n", failure.empty() ? "no beam" : failure.c_str());
        return 1;
    }
    const PageLook look(*page);
    BareWindow kept(look); // shown once before the first sample, so that its native window stands
    kept.show();
    testing::waitActive(&kept);
    kept.hide();
    ReturnToInput(p, page);
    PaintWatcher<BareWindow> barePaint;

    // Shows a bare window by a press, until it has painted and the X server holds the picture; its
    // time, or a negative one when it never painted.
    QElapsedTimer clock;
    const auto showBare = [&](const std::function<BareWindow&()>& window) {
        settle(p.main());
        barePaint.painted = false;
        clock.start();
        BareWindow& bare = window();
        bare.show();
        bare.activateWindow();
        const bool painted = barePaint.waitForPaint(kWait);
        syncWithServer();
        const double ms = clock.nsecsElapsed() / 1e6;
        settle(bare);
        bare.hide();
        testing::waitActive(&p.main());
        return painted ? ms : -1.0;
    };

    std::vector<double> road, opened, shownAgain;
    for (int i = 0; i < samples; ++i) {
        settle(p.main());
        clock.start();
        page = TravelRoad(p, pagePaint, failure, kWait);
        syncWithServer();
        road.push_back(clock.nsecsElapsed() / 1e6);
        if (!page) {
            std::fprintf(stderr, "the road failed: %s\n", failure.c_str());
            return 1;
        }
        settle(*page);
        ReturnToInput(p, page);

        std::unique_ptr<BareWindow> fresh;
        opened.push_back(
            showBare([&]() -> BareWindow& { return *(fresh = std::make_unique<BareWindow>(look)); }));
        fresh.reset();
        shownAgain.push_back(showBare([&]() -> BareWindow& { return kept; }));
        if (std::min(opened.back(), shownAgain.back()) < 0) {
            std::fprintf(stderr, "a bare window was never painted\n");
            return 1;
        }
    }
    const double roadMedian = median(road), openedMedian = median(opened), againMedian = median(shownAgain);
    std::printf("samples %d  road to page 1: median %.2f ms (min %.2f)\n"
                "  bare window opened anew:    median %.2f ms (min %.2f)  ratio %.2f\n"
                "  bare window shown again:    median %.2f ms (min %.2f)  ratio %.2f\n",
                samples, roadMedian, *std::min_element(road.begin(), road.end()), openedMedian,
                *std::min_element(opened.begin(), opened.end()), roadMedian / openedMedian, againMedian,
                *std::min_element(shownAgain.begin(), shownAgain.end()), roadMedian / againMedian);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "zazidid_screen_timing measures the screen of an X server: set DISPLAY\n");
        return 2;
    }
    return run(argc > 1 ? std::max(1, std::atoi(argv[1])) : 30);
}

#include "screen_timing.moc"
