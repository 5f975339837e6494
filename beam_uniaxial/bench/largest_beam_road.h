// What the benchmark of zazidid's road and the timing of its windows share: the program with the
// largest beam loaded as the user would load it, a watch for the first paint of a window, the
// road of "Berechnen" until page 1 has painted, and the way back to the input.
#pragma once

#include "beam_uniaxial/tests/window_test_support.h"
#include "beam_uniaxial/ui/form10.h"
#include "beam_uniaxial/ui/result_module.h"

#include "outside/zelkon/contract/beam_data_file.h"
#include "outside/zelkon/tests/largest_beam.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <string>

namespace kovalt::zazidid::bench {

constexpr int kPaintTimeout = 5000; // [ms] a window that has not painted by then never will

/// Notes when a window of type Window has painted itself into the platform's window.
template <typename Window> class PaintWatcher : public QObject {
  public:
    PaintWatcher() { qApp->installEventFilter(this); }
    ~PaintWatcher() override { qApp->removeEventFilter(this); }
    PaintWatcher(const PaintWatcher&) = delete;
    PaintWatcher& operator=(const PaintWatcher&) = delete;

    bool painted = false;

    /// Lets events run until the window has painted (true) or the time is up (false); with
    /// QEventLoop::WaitForMoreEvents it sleeps between events instead of asking again at once.
    bool waitForPaint(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents) {
        const QDeadlineTimer deadline(kPaintTimeout);
        QTimer wake; // ends a wait for more events at the deadline
        wake.start(kPaintTimeout);
        while (!painted && !deadline.hasExpired())
            QApplication::processEvents(flags);
        return painted;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<Window*>(watched)) painted = true;
        return false;
    }
};

/// The largest beam, loaded into the windows from a beam file as the user would load it.
inline bool LoadLargestBeam(testing::Program& p) {
    p.module.CurrentFilePath = p.folder.file("GROSS.CAL").toStdString();
    if (!zelkon::WriteBeamData(p.module.CurrentFilePath, zelkon::testing::LargestBeam())) return false;
    p.module.LoadBeamDataFile();
    return p.fake.messages.isEmpty() && p.module.beam.LeftEndClamped == 1 &&
           p.module.beam.RightEndClamped == 1;
}

/// One road as the user waits for it: "Berechnen", then the events until page 1 has painted. The
/// page, or nullptr with the reason in failure.
inline Form10* TravelRoad(testing::Program& p, PaintWatcher<Form10>& paint, std::string& failure,
                          QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents) {
    paint.painted = false;
    p.main().Befehl11->click();
    Form10* page = p.module.results().form10();
    if (!p.fake.messages.isEmpty()) {
        failure = "the road ended with the message \"" + p.fake.messages.first().text.toStdString() + "\"";
        return nullptr;
    }
    if (!page) {
        failure = "result page 1 did not open";
        return nullptr;
    }
    if (!paint.waitForPaint(flags)) failure = "result page 1 was never painted";
    return paint.painted ? page : nullptr;
}

/// Back to the input as "Abbrechen" does, with the page deleted and the main window active again.
inline void ReturnToInput(testing::Program& p, Form10* page) {
    page->close();
    flushDeletions();
    testing::waitActive(&p.main());
}

} // namespace kovalt::zazidid::bench
