// What both beam programs say when their solver refuses a beam it was given: a beam whose numbers
// the solver cannot carry through, as opposed to a file that could not be written or read.
#pragma once

namespace kovalt::beam {

inline constexpr const char* kSolverRefusalMessage =
    "Fehler: Datei-Zugriffsfehler oder Abrundungsfehler ! Versuchen einen Wert minimal zu verändern z.B aus "
    "q=1000 wird q=999.99999 !";
/// Shown without an icon.
inline constexpr const char* kSolverRefusalTitle = "Error:";

} // namespace kovalt::beam
