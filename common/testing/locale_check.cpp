// Compiled into the window tests that run again under the German locale: with
// KOVALT_EXPECTED_LOCALE set, the test ends at once unless that locale reached the process, both
// C's (QCoreApplication takes it from the environment, as in every program of the suite) and Qt's.
// A machine without the locale thus fails the run instead of passing it in another locale.
#include <QCoreApplication>
#include <QLocale>
#include <clocale>

namespace {

void checkTheLocaleReachedTheProcess() {
    const QByteArray expected = qgetenv("KOVALT_EXPECTED_LOCALE");
    if (expected.isEmpty()) return;
    const char* numbers = std::setlocale(LC_NUMERIC, nullptr);
    if (numbers == nullptr || expected != numbers)
        qFatal("The C locale is %s, not %s: is %s generated on this machine?", numbers ? numbers : "unknown",
               expected.constData(), expected.constData());
    const QString language = QString::fromLatin1(expected.left(expected.indexOf('.')));
    if (QLocale().name() != language)
        qFatal("Qt's locale is %s, not %s", qPrintable(QLocale().name()), qPrintable(language));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(checkTheLocaleReachedTheProcess)
