// The outside libraries of the program folder (librundal.so, libzelkon.so, libwirbo.so), bound by
// name at their first call.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace kovalt {

inline const QString kRundal = QStringLiteral("librundal.so");
inline const QString kZelkon = QStringLiteral("libzelkon.so");
inline const QString kWirbo = QStringLiteral("libwirbo.so");

using RounderFunction = void (*)(double* value, int16_t* digits);
using CalcsFunction = int16_t (*)(int16_t flag);

/// The function of a library of the program folder (matched ignoring case); nullptr when the
/// library or the function cannot be loaded. A loaded library stays loaded.
void* OutsideFunction(const QString& libraryFile, const char* symbol);

/// rounder of the library: value rounded in place to digits places. False when it is missing.
bool CallRounder(const QString& libraryFile, double& value, int16_t digits);

/// The message for a library or function that cannot be loaded.
void ReportMissingOutsideFunction(const QString& libraryFile, const QString& function,
                                  QWidget* owner = nullptr);

/// rounder of the named library (librundal unless told otherwise; the unit converter rounds with
/// libwirbo): value rounded in place to digits places. On failure the message above is shown, value
/// stays as it was and false is returned.
bool Rounder(double& value, int16_t digits, QWidget* owner = nullptr, const QString& libraryFile = kRundal);

} // namespace kovalt
