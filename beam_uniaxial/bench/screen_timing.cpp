// The time from a press until a window is on the screen of a real X server, measured the same way
// for zazidid's road ("Berechnen" on the largest beam, until result page 1 has painted and the X
// server holds the picture) and for a bare window of the same size with the same pictures and
// labels (shown by the press, until it has painted and the X server holds it): what the road costs
// beyond what the platform needs for the window alone. The two alternate, so that both meet the same
// load; the medians and their ratio are printed.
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
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>

namespace {

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::bench;

/// The plain window that stands for page 1: its size, title and font, and in place of each of its
/// controls a plain label with the control's picture or text, or a frame as its frames.
class BareWindow : public QWidget {
    Q_OBJECT
  public:
    explicit BareWindow(QWidget& page) {
        setWindowTitle(page.windowTitle());
        setFont(page.font());
        setFixedSize(page.size());
        for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isHidden()) continue;
            QWidget* copy = nullptr;
            if (auto* picture = qobject_cast<PictureBox*>(control)) {
                auto* label = new QLabel(this);
                label->setPixmap(picture->grab());
                copy = label;
            } else if (auto* text = qobject_cast<QLabel*>(control)) {
                auto* label = new QLabel(text->text(), this);
                label->setFont(text->font());
                copy = label;
            } else if (auto* frame = qobject_cast<QFrame*>(control)) {
                auto* box = new QFrame(this);
                box->setFrameShape(frame->frameShape());
                box->setFrameShadow(frame->frameShadow());
                copy = box;
            }
            if (copy) copy->setGeometry(control->geometry());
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

/// Lets events run for a while, so that the window manager has settled before the next press.
void settle() {
    QTest::qWait(150);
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
    BareWindow bare(*page);
    ReturnToInput(p, page);
    PaintWatcher<BareWindow> barePaint;

    std::vector<double> road, plain;
    QElapsedTimer clock;
    for (int i = 0; i < samples; ++i) {
        settle();
        clock.start();
        page = TravelRoad(p, pagePaint, failure, kWait);
        syncWithServer();
        road.push_back(clock.nsecsElapsed() / 1e6);
        if (!page) {
            std::fprintf(stderr, "the road failed: %s\n", failure.c_str());
            return 1;
        }
        settle();
        ReturnToInput(p, page);

        settle();
        barePaint.painted = false;
        clock.start();
        bare.show();
        bare.activateWindow();
        const bool painted = barePaint.waitForPaint(kWait);
        syncWithServer();
        plain.push_back(clock.nsecsElapsed() / 1e6);
        if (!painted) {
            std::fprintf(stderr, "the bare window was never painted\n");
            return 1;
        }
        settle();
        bare.hide();
        testing::waitActive(&p.main());
    }
    const double roadMedian = median(road), bareMedian = median(plain);
    std::printf(
        "samples %d  road to page 1: median %.2f ms (min %.2f)  bare window: median %.2f ms (min %.2f)  "
        "ratio %.2f\n",
        samples, roadMedian, *std::min_element(road.begin(), road.end()), bareMedian,
        *std::min_element(plain.begin(), plain.end()), roadMedian / bareMedian);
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
