// Form1: controls and their places (twips); the content starts under the menu bar.
#include "form1.h"
#include "form3.h"
#include "profile_pictures.h"

#include "common/ui/calculator/picture_buttons.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_placement.h"
#include "sections/core/profile_labels.h"

#include <QLabel>
#include <QMenuBar>
#include <vector>

namespace kovalt::sektrum {
namespace {
// The client area in twips; every position below is given in twips and turned into pixels through
// Tw or TwRect, so the layout keeps its proportions.
constexpr double kClientWidth = 9480, kClientHeight = 6270;
// Every content top adds kMenu, because the menu bar is placed by hand at the top of the client
// area and would otherwise cover the first 300 twips.
constexpr double kMenu = 300; // the menu bar's height
constexpr double kIconWidth = 1050, kIconHeight = 780, kIconPitchX = 1110, kIconPitchY = 840;
// Button lines start at 4500 and lie 600 apart; the lambda in buildButtons adds a 60-twip gap
// between the two columns.
constexpr double kButtonWidth = 1230, kButtonHeight = 510, kButtonTop = kMenu + 4200, kButtonPitch = 600;
// Both row blocks start at 3420; the result rows step by 330, while the input rows use their own
// pitch of 390.
constexpr double kRowsTop = kMenu + 3120, kRowPitch = 330, kRowHeight = 285;
} // namespace

// The build steps run in a fixed order: orderTabChain needs the inputs, icons and buttons to exist
// already, and the handlers are connected before Pic_Click(1) selects the first profile.
Form1::Form1() : QWidget(nullptr) {
    setWindowTitle("Einzelprofile  - Spannungen");
    SetFixedSizeWindowFlags(this, Qt::Window);
    setFont(DefaultFont());
    SetFixedClientSize(this, kClientWidth, kClientHeight);
    buildPictures();
    buildRows();
    buildButtons();
    buildMenuAndLegend();
    orderTabChain();
    connectHandlers();
    CentreOn(this, 9600, 7000); // Form_Load
    Pic_Click(1);
}

void Form1::buildPictures() {
    // Picture1 holds the large drawing; with auto-size it takes the size of its picture, so only
    // its corner is placed.
    Picture1 = new PictureBox(this);
    Picture1->setSunkenBorder(true);
    Picture1->setAutoSize(true);
    Picture1->move(Tw(120), Tw(kMenu + 120));
    // Profiles 1..15 fill five columns on three lines in reading order: column = (n-1) % 5, line =
    // (n-1) / 5.
    for (int n = 1; n <= 15; ++n) {
        auto* icon = new PictureBox(this);
        const int column = (n - 1) % 5, line = (n - 1) / 5;
        icon->setGeometry(
            TwRect(3870 + column * kIconPitchX, kMenu + 150 + line * kIconPitchY, kIconWidth, kIconHeight));
        icon->setPicture(ProfileIcon(n, icon->size()));
        const std::string_view name = ProfileName(n);
        // The name is a string_view, so its length is passed explicitly rather than relying on a
        // terminating zero.
        icon->setButton(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
        // pic_ is zero-based, and Pic(n) subtracts one again.
        pic_[static_cast<size_t>(n - 1)] = icon;
    }
}

void Form1::buildRows() {
    auto* inputHeading = new QLabel("Eingaben [mm]:", this);
    inputHeading->setGeometry(TwRect(120, kMenu + 2880, 2400, 240));
    // The two input columns start at 120 and 1410. Their unit boxes get no width and are hidden,
    // because the heading already gives the unit [mm].
    for (int column = 0; column < 2; ++column) {
        ValueRows::Geometry g;
        g.captionLeft = 120 + column * 1290;
        g.captionWidth = 330;
        g.boxLeft = g.captionLeft + 330;
        g.boxWidth = 900;
        g.unitLeft = g.boxLeft + 900;
        g.unitWidth = 0;
        g.top = kRowsTop;
        g.pitch = 390;
        g.height = kRowHeight;
        inputs_[column] = std::make_unique<ValueRows>(this, 2, g);
        for (int r = 0; r < 2; ++r)
            inputs_[column]->unit(r)->hide();
    }
    auto* resultHeading = new QLabel("Ausgaben:", this);
    resultHeading->setGeometry(TwRect(2700, kMenu + 2880, 2400, 240));
    // The result columns start at 2700 and 4710. The last of eight rows has top 3420 + 7·330 =
    // 5730 and ends at 6015, inside the 6270-twip client height.
    for (int column = 0; column < 2; ++column) {
        ValueRows::Geometry g;
        // Room for the widest caption ("Wx1:") and unit ("[cm^4]") of the sans-serif face, the
        // unit of the left column clear of the captions of the right one.
        g.captionLeft = 2700 + column * 2010;
        g.captionWidth = 430;
        g.boxLeft = g.captionLeft + 430;
        g.boxWidth = 900;
        // The unit box starts 15 twips after the value box ends.
        g.unitLeft = g.boxLeft + 915;
        g.unitWidth = 630;
        g.top = kRowsTop;
        g.pitch = kRowPitch;
        g.height = kRowHeight;
        results_[column] = std::make_unique<ValueRows>(this, 8, g);
        for (int r = 0; r < 8; ++r)
            results_[column]->setResultRow(r, QBColor(0));
    }
}

void Form1::buildButtons() {
    const auto button = [this](const char* caption, ButtonSymbol symbol, int column, int line) {
        return MakePictureButton(this, QString::fromUtf8(caption), symbol, 120 + column * (kButtonWidth + 60),
                                 kButtonTop + line * kButtonPitch, kButtonWidth, kButtonHeight);
    };
    Picture19 = button("Berechnen", ButtonSymbol::Calculate, 0, 0);
    Picture20 = button("Seite drucken", ButtonSymbol::Print, 0, 1);
    Picture21 = button("Seite speichern", ButtonSymbol::Save, 0, 2);
    Picture22 = button("Neu", ButtonSymbol::New, 1, 0);
    Picture18 = button("Info", ButtonSymbol::Info, 1, 1);
    Picture23 = button("Beenden", ButtonSymbol::Leave, 1, 2);
}

// The inputs stand in two columns of rows (built column by column); the tab chain reads them line
// by line, as their indices run.
void Form1::orderTabChain() {
    std::vector<QWidget*> chain;
    for (int i = 0; i < kInputCount; ++i)
        chain.push_back(sinput(i));
    chain.insert(chain.end(), pic_.begin(), pic_.end());
    chain.insert(chain.end(), {Picture19, Picture20, Picture21, Picture22, Picture18, Picture23});
    // setTabOrder links each widget to the next in the chain, so n widgets need n-1 calls.
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void Form1::buildMenuAndLegend() {
    // The menu bar is a child widget, so it is given its full width and kMenu height by hand.
    menu = new QMenuBar(this);
    menu->setGeometry(0, 0, Tw(kClientWidth), Tw(kMenu));
    zug = menu->addAction("Zug");
    druck = menu->addAction("Druck");
    biegung = menu->addAction("Biegung");
    Torsion = menu->addAction("Torsion  ");
    legend = new QLabel(this);
    // The legend stands right of the results: its right edge is 6750 + 2700 = 9450 and its bottom
    // is 300 + 2880 + 3060 = 6240, both inside the client area.
    legend->setGeometry(TwRect(6750, kMenu + 2880, 2700, 3060));
    // Above the designed 6 pt and fully hinted: smaller, "Ix" runs together into "bx" and letters
    // stand unevenly apart. The bold abbreviations need one pixel more than the words.
    QFont legendFont = SuiteFont("Small Fonts", 6.75);
    legendFont.setHintingPreference(QFont::PreferFullHinting);
    legend->setFont(legendFont);
    legend->setWordWrap(true);
    legend->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    legend->setTextFormat(Qt::RichText);
    // Each pair is an abbreviation and its meaning; the loop below turns each pair into one table
    // row.
    const char* rows[][2] = {
        {"A", "Flächeninhalt"},
        {"e", "Schwerpunktabstand"},
        {"Ix,Iy", "Axiale Trägheitsmomente"},
        {"It", "Torsionsträgheitsmoment"},
        {"ix,iy", "Trägheitsradius (Knickung)"},
        {"Wx,Wy", "Axiale Widerstandsmomente"},
        {"Wt", "Torsionswiderstandsmoment"},
        {"x,y", "Horizontale und vertikale Bezugsachse"},
        {"kf", "Korrekturfaktor für die Berechnung von Wt und It bei zusammengesetzten Rechteck- flächen "
               "(z.B. T- oder U- Profil)."},
    };
    QString html = "<b>Abkürzungen:</b><table cellspacing=0 cellpadding=1>";
    for (const auto& row : rows)
        html +=
            QString("<tr><td valign=top style=\"font-size:10px; "
                    "padding-right:3px\"><b>%1</b>&nbsp;</td><td>%2</td></tr>")
                .arg(QString::fromUtf8(row[0]).toHtmlEscaped(), QString::fromUtf8(row[1]).toHtmlEscaped());
    legend->setText(html + "</table>");
}

} // namespace kovalt::sektrum
