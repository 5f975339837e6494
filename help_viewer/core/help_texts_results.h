// The texts of the pages on the results of the uniaxial beam, its accuracy with the worked
// example, and biaxial bending. Short texts stand exactly as designed (blanks included).
#pragma once

namespace kovalt::manovi::text {

// Uniaxial beam, part 2: the three result pages (Form14).
inline constexpr char kResultsHeading[] = "Errechnete Werte:";
inline constexpr char kResultsPages[] = "Die Ausgabe erfolgt auf insgesamt 3 Seiten.";
inline constexpr char kResultsPositions[] =
    "Die Positionsangaben (x) beziehen sich immer auf die Entfernung zur rechten Trägerseite.";
inline constexpr const char* kPage1Lines[4] = {
    "Fqx1,2,3: Querkraft an den vorgegebenen Koordinaten dx1, dx2, dx3.",
    "Fqmax   : Maximale Querkraft und dessen Position.",
    "fx1,2,3   : Durchbiegung an den vorgegebenen Koordinaten dx1, dx2, dx3.",
    "fmax      : Größte vorhandene Durchbiegung."};
inline constexpr char kMaximaTurningPoints[] = "Maximalwerte - Wendepunkte";
inline constexpr char kDeflectionTableTitle[] = "Durchbiegung -Maximalwerte";
inline constexpr char kDeflectionTableHeader[] = "Punkt       Durchbiegung f [mm]          Koordinate d [mm]";
inline constexpr char kFirstRow[] = "1";
inline constexpr char kPlaceholder[] = "..........................";
inline constexpr char kShearNoteHeading[] = "Hinweis zur Querkraft:";
inline constexpr char kShearNote[] =
    "Wechselt die Querkraft bei dx1, dx2 oder dx3 in einem senkrechten Sprung ihr Vorzeichen, so wird "
    "als Fqx der betragsmäßig größere Wert angegeben, gleich welches Vorzeichen er hat.";
inline constexpr const char* kPage2Lines[2] = {
    "Mb1,2,3: Biegemoment an den vorgegebenen Koordinaten  d1,d2,d3.",
    "Mbmax : Maximales Biegemoment und dessen Position."};
inline constexpr char kMomentTableTitle[] = "Biegemomente Mb - Maximalwerte";
inline constexpr char kMomentTableHeader[] = "Pkt.         Mb [Nm] ";
inline constexpr char kMomentTablePosition[] = "Position d [mm]";
inline constexpr char kMomentNote1[] = "<- Biegemomente-Maximalwerte ; Wendepunkte";
inline constexpr char kMomentNote2[] =
    "Biegemomente und vertikale Lagerkräfte an den Stützen oder/und Einspannungen";
inline constexpr char kSupportTableTitle[] = "Auflagekräfte F und Biegemomente Mb in den Lagern";
inline constexpr char kSupportTableHeader[] = "Lager   Lagermoment Mb [Nm]       Auflagekraft F [kN] ";
inline constexpr char kSupportTableCoordinate[] = "Koordinate d [mm]";
inline constexpr char kSupportRow[] = "A";
inline constexpr char kPage3Line[] = "Übersicht mit Grafik: Maximal auftretende Werte.";

// Uniaxial beam, part 3: accuracy and the worked example (Form16).
inline constexpr char kAccuracyHeading[] = "Genauigkeit";
inline constexpr char kAccuracy[] =
    "Bei Berechnungen auf Biegung ermittelt das Programm alle Werte iterativ. Im Normalfall weicht "
    "ihre Genauigkeit nur wenig von formelmäßig berechneten Werten ab. Bei mehreren Lasten ist die "
    "Genauigkeit meist höher, weil kein Zwischenergebnis gerundet wird.";
inline constexpr char kExampleHeading[] = "Beispiel: Frei aufliegender Träger mit Dreieckslast";
inline constexpr char kDataHeading[] = "Daten:";
inline constexpr const char* kExampleData[4] = {
    "Trägheitsmoment I = 18.9 [cm^4]", "E-Modul E = 210 000 [N/mm^2]", "Streckenlast       q = 11    [N/mm]",
    "Trägerlänge L = 1200 [mm]"};
inline constexpr char kByFormulaHeading[] = "Rechnerisch ermittelte Werte:";
inline constexpr char kByProgramHeading[] = "Vom Programm ermittelte Werte:";
inline constexpr char kSupportForces[] = "F(A) = 2.2 kN          F(B) = 4.4 kN";
inline constexpr char kByFormulaMoment[] = "Mbmax = 1016.1365 Nm     bei  d = 507.1797 mm";
inline constexpr char kByFormulaDeflection[] = "fmax     =      3.7483 mm      bei  d = 576.8044 mm";
inline constexpr char kByProgramMoment[] = "Mbmax = 1016.1365 Nm     bei  d = 507.1798 mm";
inline constexpr char kByProgramDeflection[] = "fmax     =      3.7483 mm      bei  d = 576.8043 mm";

// Biaxial bending (form11).
inline constexpr char kBiaxialHeading[] = "Details: Berechnung zweiachsig belasteter Träger";
inline constexpr char kBiaxialIterates[] = "Bei Berechnung werden folgende Größen iterativ erfasst:";
inline constexpr char kBiaxialMenus[] =
    "Der Menüpunkt >Eingabedaten anzeigen< zeigt die eingegebenen Werte als Zeichnung. Sind die Werte "
    "eingegeben, startet der Menüpunkt >Berechnung starten< die Berechnung; wie lange sie dauert, hängt "
    "von der Anzahl der angegebenen Streckenlasten ab.";
inline constexpr char kBiaxialDisplay[] =
    "Nach einer Berechnung zeigt die Anzeige wahlweise die Biegemomente oder die Durchbiegungen "
    "(->Mb oder f). Mit dem Schieberegler d lassen sich die Werte entlang der Trägerlänge ablesen.";
inline constexpr char kSliderLabel[] = "d:";
inline constexpr char kMomentButton[] = "Mb [Nm]";
inline constexpr char kDeflectionButton[] = "f [mm]";
inline constexpr char kAbsoluteMaxima[] = "Die Ausgabe der absoluten Maximalwerte erfolgt automatisch.";
inline constexpr char kResultsLabel[] = "Ergebnisse:";
inline constexpr char kBiaxialResults[] =
    "KOVALT berechnet die Gesamtdurchbiegung fr aus den Einzeldurchbiegungen fy und fx, die (bei "
    "symmetrischen Querschnitten) rechtwinklig zu den Hauptachsen auftreten. Biegemomente und "
    "Lagerkräfte werden für jede Profilachse angegeben.";
inline constexpr char kComponentsNote[] =
    "z.B. bei Trägern mit unterschiedlichen Stützweiten: Die Lagerkraft im Lager A wird durch ihre "
    "Komponenten Ax und Ay angegeben.";

} // namespace kovalt::manovi::text
