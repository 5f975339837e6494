// The texts of the contents page and of the pages on the calculations, profiles, surface pressure
// and system requirements, as they are shown. Short texts stand exactly as designed (blanks
// included); running text carries the content of its paragraph.
#pragma once

namespace kovalt::manovi::text {

// Contents page (Form1).
inline constexpr char kContentsHeading[] = "Inhalt:";
inline constexpr char kLinkCalculations[] = "Enthaltene Berechnungen und  Menüpunkte"; // Label2
inline constexpr char kLinkProfiles[] = "Profile - Spannungen";                        // Label6
inline constexpr char kLinkPressure[] = "Flächenpressung - Torsion";                   // Label7
inline constexpr char kLinkBending[] = "Träger: Berechnung auf Biegung ";              // Label8
inline constexpr char kLinkUniaxial[] = "-> Belastung einachsig";                      // Label5
inline constexpr char kLinkBiaxial[] = "-> Belastung zweiachsig ";                     // Label4
inline constexpr char kLinkRequirements[] =
    "Systemvoraussetzungen:\nWas KOVALT vom Rechner braucht"; // Label3
inline constexpr char kVersionNoteHeading[] = "Hinweis zur Version 2.5:";
inline constexpr char kVersionNote[] =
    "Die Bedienoberfläche wurde überarbeitet: Alle Schriften lassen sich jetzt wahlweise bei 96 DPI "
    "oder bei 120 DPI darstellen.";
inline constexpr char kProductName[] = "KOVALT";
inline constexpr char kVersion[] = "2.5";

// Contained calculations (Form6).
inline constexpr char kGeneralRules[] =
    "KOVALT rundet alle Zahlenwerte auf 4 Nachkommastellen. Die Werte werden rechnerisch oder durch "
    "Iteration gewonnen. Die Berechnungen enthalten keine Materialsicherheiten; Temperaturänderungen "
    "und ähnliche Einflüsse bleiben unberücksichtigt. Der Hauptteil von KOVALT behandelt "
    "Durchlaufträger (Träger, deren Biegemomentenverlauf ohne Unterbrechung weiterläuft) mit "
    "gleichbleibendem Querschnitt, also mit konstantem Trägheitsmoment.";
inline constexpr char kHeadingProfiles[] = "Profile - Spannungen";
inline constexpr char kProfilesSummary[] =
    "Nach der Eingabe der Profilmaße berechnet das Programm die Profilwerte Querschnittsfläche, "
    "Trägheitsmomente, Widerstandsmomente und Trägheitsradien. Die Menüpunkte \"Zug\", \"Druck\", "
    "\"Biegung\" und \"Torsion\" bieten zusätzlich die Berechnung der Spannung, die eine Belastung "
    "des Profils hervorruft.";
inline constexpr char kHeadingTorsion[] = "Verdrehung - Torsion";
inline constexpr char kHeadingPressure[] = "Flächenpressung";
inline constexpr char kTorsionPressureSummary[] =
    "In beiden Programmteilen wird jeweils der eine fehlende Wert berechnet. Die Flächenpressung von "
    "Kugeln und Zylindern gilt nur für Stahl.";
inline constexpr char kHeadingBeams[] = "Trägerberechnungen";
inline constexpr char kBeamModules[] = "KOVALT enthält 2 verschiedene Module zur Berechnung von Trägern:";
inline constexpr char kBeamModule1[] = "1.Berechnung von Trägern unter einachsiger Belastung.";
inline constexpr char kBeamModule2[] =
    "2.Berechnung von Trägern unter zweiachsiger Belastung - Doppelbiegung.";
inline constexpr char kBeamModulesNote[] =
    "Die Eingabegrößen sind in beiden Modulen gleich benannt. In dieser Hilfe enthält das Thema "
    ">Träger: Berechnung auf Biegung< eine allgemeine Kurzanleitung, das Thema "
    ">Belastung einachsig - zweiachsig< die Einzelheiten.";
inline constexpr char kGeneralMenuHeading[] = "Allgemeine Menüpunkte";
inline constexpr char kMenuCalculate[] = "Berechnen---------------> Berechnung ausführen.";
inline constexpr char kMenuHelp[] = "Info,Hilfe---> KOVALT-Hilfe aufrufen.";
inline constexpr char kMenuNew[] = "Neu oder Löschen--->Alle Eingabewerte löschen.";
inline constexpr char kMenuPrint[] =
    "Drucken------------------>Aktiv sichtbare Seite drucken. Für den Ausdruck benötigt das Programm ";
inline constexpr char kMenuPrint2[] =
    "die Anwendung WORDPAD - diese ist normal auf jedem Windows-Rechner vorhanden.";
inline constexpr char kMenuLoadSave[] =
    "Laden/Speichern--->Eingabewerte aus Datei laden oder in Datei speichern.";
inline constexpr char kMenuSavePage[] =
    "Seite speichern------>Aktuelle Seite im RTF-Format (für Textverabeitung) speichern.";

// Profiles and stresses (Form2).
inline constexpr char kProfilesIntro[] =
    "Die Berechnung folgt auf die Eingabe der geometrischen Profilmaße. Bei unsymmetrischen Profilen "
    "berechnet das Programm die Schwerpunkte und die unterschiedlichen Widerstandsmomente. Die "
    "verschiedenen axialen Widerstandsmomente entstehen, weil der Schwerpunkt außerhalb der Mitte "
    "liegt: W1=I/e1 ; W2=I/e2";
inline constexpr char kLoadCaseTension[] = "Zug";
inline constexpr char kLoadCaseCompression[] = "Druck";
inline constexpr char kLoadCaseBending[] = "Biegung";
inline constexpr char kLoadCaseTorsion[] = "Torsion";
inline constexpr char kProfilesMenus[] =
    "Die Menüpunkte /Zug/, /Druck/, /Biegung/ und /Torsion/ enthalten zusätzliche Berechnungen der "
    "Spannung, die eine Kraft oder ein Moment am Profil hervorruft. /Profilwerte entnehmen/ übernimmt "
    "den passenden Profilwert. Die Tabellen nennen, nach Belastungsfall geordnet, einige Richtwerte "
    "zulässiger Spannungen im Maschinenbau.";

// Surface pressure and torsion (Form3).
inline constexpr char kMissingValue[] = "Nach der Eingabe der Werte wird der fehlende Wert berechnet.";
inline constexpr char kThreadTables[] = "Für ISO-Gewinde liefern zwei Gewindetabellen die Gewindedaten.";
inline constexpr char kHertz[] =
    "Die Flächenpressung von Kugeln und Zylindern wird mit der Hertzschen Gleichung berechnet. Diese "
    "Berechnungen sind nur für Stahl ausgelegt. Angegeben wird die größte Flächenpressung; sie tritt "
    "in der Mitte der Berührungsfläche auf.";
inline constexpr char kTorquePowerHeading[] = "Drehmoment und Leistung";
inline constexpr char kTorquePower[] =
    "Vor allem zur Berechnung des Drehmoments M, denn von einer Getriebewelle sind oft nur die "
    "Leistung und die Drehzahl bekannt.";
inline constexpr char kSectionsHeading[] = "Querschnitte";
inline constexpr char kSections[] =
    "Für die angebotenen Querschnitte berechnet das Programm fehlende Abmessungen oder die größte "
    "Torsionsspannung.";
inline constexpr char kTwistHeading[] = "Verdrehwinkel";
inline constexpr char kTwist[] = "Gibt die Verformung an, die die Belastung durch Verdrehen hervorruft.";

// System requirements (Form4).
inline constexpr char kRequirementsCaption[] = "Systemvoraussetzungen";
inline constexpr char kRequirementsHeading[] = "Systemvoraussetzungen:";
inline constexpr const char* kRequirements[5] = {"- Rechner empfohlen ab 500 MHz", "- Windows ab Windows98",
                                                 "- VGA-Grafik mit mindestens 800 x 600 Pixel", "- Maus",
                                                 "-mind. 12MB freier Festplattenspeicher"};

} // namespace kovalt::manovi::text
