// Waiting for what the program has queued so far: a zero-timer started now runs after the events,
// queued calls and zero-timers posted before it; and deleting what the program ended with
// deleteLater.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QTimer>

namespace kovalt {

/// Waits until a zero-timer started now has run, so that everything posted before it has been
/// delivered (a window's deferred reaction to an activation included). False when it has not run
/// within the deadline [ms].
inline bool WaitForPostedEvents(int deadlineMs = 5000) {
    QObject marker; // ended before the timer fires, it takes the timer with it
    bool ran = false;
    QTimer::singleShot(0, &marker, [&ran] { ran = true; });
    return QTest::qWaitFor([&ran] { return ran; }, deadlineMs);
}

/// Deletes at once the objects that deleteLater ended, as the event loop does once the event that
/// ended them has returned: a window closed by its own button is gone afterwards.
inline void flushDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kovalt
