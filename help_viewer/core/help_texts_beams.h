// The texts of the pages on bending: the short guide, the uniaxial beam with its worked example,
// and biaxial bending. Short texts stand exactly as designed (blanks included); running text
// carries the content of its paragraph.
#pragma once

namespace kovalt::manovi::text {

inline constexpr char kNextLink[] = "        weiter --->";

// Short guide, part 1 (form7).
inline constexpr char kGuideHeading[] = "Kurzanleitung: Berechnung auf Biegung";
inline constexpr char kGuideIntro[] =
    "KOVALT hat 2 Teile für Berechnungen auf Biegung. Beide sind für Träger mit gleichbleibendem "
    "Querschnitt ausgelegt, deren Lasten in den symmetrischen Hauptachsen des Profils wirken.";
inline constexpr char kGuidePart1[] = "1. - Einachsige Belastung";
inline constexpr char kGuidePart2[] = "2. - Zweiachsige Belastung - Doppelbiegung";
inline constexpr char kDifferencesHeading[] = "Unterschiede:";
inline constexpr char kDifferencesUniaxial[] =
    "Die einachsige Berechnung nimmt mehr Lastwerte auf, zeigt zusätzlich die Querkräfte und "
    "berechnet auch einseitig oder beidseitig eingespannte Träger. Aus ihren Grafiken lassen sich "
    "keine Werte abgreifen. Ihre Ergebnisse sind - wenn auch nur wenig - genauer als die der "
    "Berechnung auf Doppelbiegung.";
inline constexpr char kDifferencesBiaxial[] =
    "Bei Doppelbiegung berechnet das Programm die Werte an 10000 Stellen des Trägers und entnimmt "
    "ihnen die Maximalwerte. Lagerungsarten und Anzahl der Lastwerte sind dort begrenzt.";
inline constexpr char kLoadCaseHeading[] = "Definition eines Lastfalls:";
inline constexpr char kLoadCaseNames[] =
    "Eingabegrößen, Abkürzungen und die Definition der Lastfälle sind in beiden Teilen weitgehend "
    "gleich benannt.";
inline constexpr char kDistanceRule[] =
    "Alle Abstandsangaben (d)  beziehen sich jeweils auf die rechte Stirnseite des zu berechnenden "
    "Trägers !";

// Short guide, part 2 (form8).
inline constexpr char kAbbreviationsHeading[] = "Allgemein: Abkürzungen und Größen";
inline constexpr char kInputsHeading[] = "Eingaben:";
inline constexpr char kAbbrevLength[] = "L:  Länge des Trägers- oder der Welle";
inline constexpr char kAbbrevModulus[] = "E:  Elastizitätsmodul";
inline constexpr char kSymbolI[] = "I:";
inline constexpr char kAbbrevInertia[] = "Trägheitsmoment";
inline constexpr char kSymbolIx[] = "Ix:";
inline constexpr char kAbbrevInertiaX[] = "Trägheitsmoment in Bezug zur x-Achse";
inline constexpr char kAbbrevForce[] = "F:       Einzelkraft";
inline constexpr char kAbbrevLineLoad[] = "q1,2:  Größe der Streckenlast";
inline constexpr char kAbbrevLineLength[] = "ql:       Länge der Streckenlast";
inline constexpr char kSymbolIy[] = "Iy:";
inline constexpr char kAbbrevInertiaY[] = "Trägheitsmoment in Bezug zur y-Achse";
inline constexpr char kAbbrevDistances[] =
    "d oder dx1,dx2 .. oder dA, dB ... : Abstände zur rechten Seite eines Trägers";
inline constexpr char kOutputsHeading[] = "Ausgaben:";
inline constexpr char kAbbrevSupportForce[] = "F (A,..): Lagerkraft";
inline constexpr char kAbbrevDeflection[] = "f:    Durchbiegung";
inline constexpr char kAbbrevShear[] = "Fq:        Querkraft";
inline constexpr char kAbbrevMoment[] = "Mb: Biegemomente";
inline constexpr char kIndicesHeading[] = "Indizes:";
inline constexpr char kIndices[] =
    "y->    Wert bezogen auf x-Achse x->    Wert bezogen auf y-Achse   r->     "
    "Resultierend                   max->Maximalwert               ";
inline constexpr char kSignsHeading[] = "Lasteingaben - Vorzeichen:";
inline constexpr char kSignsText[] =
    "Die Größe einer Streckenlast bestimmen q1 und q2; ihr Vorzeichen legt - wie bei Einzelkräften - "
    "die Richtung fest, in der sie wirkt. Die Lage der Streckenlast auf dem Träger bestimmt d, der "
    "Abstand zwischen q1 und dem rechten Trägerende.";

// Uniaxial beam, part 1 (Form9).
inline constexpr char kUniaxialHeading[] = "Details: Berechnung einachsig belasteter Träger";
inline constexpr char kUniaxialIterates[] =
    "Bei Untersuchung von Trägern mit gleichbleibendem Querschnitt berechnet das Programm iterativ: ";
inline constexpr char kResultShear[] = "->Querkräfte";
inline constexpr char kResultSupports[] = "->Auflagekräfte";
inline constexpr char kResultMoments[] = "->Biegemomente";
inline constexpr char kResultDeflections[] = "->Durchbiegungen";
inline constexpr char kUniaxialLimits[] =
    "Ein Lastfall lässt sich mit höchstens 2 Einspannungen, 10 Stützen, 9 Streckenlasten und 14 "
    "Einzelkräften festlegen. Die Rechenzeit wächst linear mit der Anzahl der Streckenlasten und der "
    "Trägerfelder.";
inline constexpr char kSpecialMenusHeading[] = "Besondere Menüpunkte - Eingaben:";
inline constexpr const char* kSpecialMenuNames[5] = {
    "dx1,2,3:", ">Einspannung rechts/links<", ">Träger - Stützen<", ">Einzelkräfte<", ">Streckenlasten<"};
inline constexpr const char* kSpecialMenuTexts[5] = {
    "Trägerkoordinaten, gemessen vom rechten Trägerende. An diesen Stellen berechnet das Programm "
    "zusätzlich Querkräfte, Biegemomente und Durchbiegungen.",
    "Einspannung des Trägers bestimmen oder löschen.", "Definition von Trägerstützen (Auflagern).",
    "Einzelkräfte als Trägerbelastung angeben.", "Streckenlasten als Trägerbelastung angeben."};
inline constexpr char kLineLoadsHeading[] = "Streckenlasten:";

} // namespace kovalt::manovi::text
