// Binding the outside libraries by name.
#include "outside_library.h"
#include "messages.h"
#include "program_start.h"
#include "services.h"

#include <QLibrary>
#include <map>
#include <memory>

namespace kovalt {

// Libraries are kept in a function-local map keyed by their full path in the program folder and
// never removed, so each file gets one QLibrary object and a loaded library stays loaded; when
// loading fails the entry remains unloaded, and the next call tries to load it again.
void* OutsideFunction(const QString& libraryFile, const char* symbol) {
    static std::map<QString, std::unique_ptr<QLibrary>> loaded;
    const QString path = AppFilePath(libraryFile);
    auto& library = loaded[path];
    if (!library) library = std::make_unique<QLibrary>(path);
    if (!library->isLoaded() && !library->load()) return nullptr;
    return reinterpret_cast<void*>(library->resolve(symbol));
}

// The library function takes both arguments by pointer and rounds value in place; digits is the
// by-value copy, so the caller's digits is never touched.
bool CallRounder(const QString& libraryFile, double& value, int16_t digits) {
    auto fn = reinterpret_cast<RounderFunction>(OutsideFunction(libraryFile, "rounder"));
    if (!fn) return false;
    fn(&value, &digits);
    return true;
}

void ReportMissingOutsideFunction(const QString& libraryFile, const QString& function, QWidget* owner) {
    MsgBox(QStringLiteral("Die Funktion >%1< der Bibliothek >%2< ist im Programmordner nicht zu finden "
                          "oder nicht ladbar ! Die Berechnung wird abgebrochen.")
               .arg(function, libraryFile),
           "Fehler", kMsgCritical, owner);
}

// Returns true without any message when the call went through; otherwise value is unchanged and
// the error box names the library and "rounder".
bool Rounder(double& value, int16_t digits, QWidget* owner, const QString& libraryFile) {
    if (CallRounder(libraryFile, value, digits)) return true;
    ReportMissingOutsideFunction(libraryFile, "rounder", owner);
    return false;
}

} // namespace kovalt
