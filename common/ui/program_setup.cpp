// Start-up of every program of the suite.
#include "program_setup.h"
#include "look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QTranslator>
#include <QWidget>

namespace kovalt {
namespace {

// Names of two dynamic properties kept on a top-level window: the time it was shown, in
// milliseconds of now(), and a flag that the release of a swallowed press is still to be dropped.
constexpr const char* kShownAt = "kovaltShownAt";
constexpr const char* kSwallowRelease = "kovaltSwallowRelease";

// Milliseconds since the first call, from one clock started on that call; only differences of two
// readings are compared, so where it starts does not matter.
qint64 now() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// Application-wide event filter: returning true drops the event before the widget sees it, and
// false lets it pass unchanged.
class FreshWindowGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        switch (event->type()) {
        case QEvent::Show:
            // Popups (menus, lists of a combo box) take the release of the press that opened them.
            if (widget->isWindow() && widget->windowType() != Qt::Popup &&
                widget->windowType() != Qt::ToolTip)
                widget->setProperty(kShownAt, now());
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            QWidget* window = widget->window();
            const QVariant shown = window->property(kShownAt);
            // A press on any widget of a window shown at most doubleClickInterval ago is dropped:
            // with an interval of 400, a window shown at 1000 drops a press at 1300 and passes one
            // at 1500. A window never stamped, such as a popup, passes every press.
            if (!shown.isValid() || now() - shown.toLongLong() > QApplication::doubleClickInterval())
                return false;
            // The press is dropped, so its release is marked to be dropped too; the widget then
            // never sees a release without its press.
            window->setProperty(kSwallowRelease, true);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            QWidget* window = widget->window();
            if (!window->property(kSwallowRelease).toBool()) return false;
            // An invalid QVariant clears the flag, so the next release passes again.
            window->setProperty(kSwallowRelease, QVariant());
            return true;
        }
        default:
            return false;
        }
    }
};

} // namespace

// The translator belongs to app; when loading fails it is deleted at once, and otherwise the
// result of installing it is returned.
bool LoadGermanTranslations(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

void GuardFreshWindowsAgainstQueuedClicks(QObject* application) {
    application->installEventFilter(new FreshWindowGuard(application));
}

void SetUpProgram(QApplication& app) {
    QApplication::setFont(DefaultFont());
    // Its false result is ignored here: without the translations the standard texts simply stay
    // English.
    LoadGermanTranslations(app);
    GuardFreshWindowsAgainstQueuedClicks(&app);
}

} // namespace kovalt
