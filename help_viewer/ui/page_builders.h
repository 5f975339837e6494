// The builders of the help pages' contents, one per page; each fills a new page.
#pragma once

#include "help_page.h"

#include <QColor>
#include <QString>
#include <cstdint>

namespace kovalt::manovi {

class ClickLabel;
class HelpNavigation;
class HelpPage;

void BuildForm1(HelpPage& page);  ///< contents with the links
void BuildForm6(HelpPage& page);  ///< contained calculations and general menu items
void BuildForm2(HelpPage& page);  ///< profiles and stresses
void BuildForm3(HelpPage& page);  ///< surface pressure and torsion
void BuildForm7(HelpPage& page);  ///< short guide to bending, part 1
void BuildForm8(HelpPage& page);  ///< short guide to bending, part 2: abbreviations and signs
void BuildForm9(HelpPage& page);  ///< uniaxial beam, part 1
void BuildForm14(HelpPage& page); ///< uniaxial beam, part 2: the result pages
void BuildForm16(HelpPage& page); ///< uniaxial beam, part 3: accuracy and the worked example
void BuildForm11(HelpPage& page); ///< biaxial bending
void BuildForm4(HelpPage& page);  ///< system requirements

inline const QColor kHelpRed(255, 0, 0);
inline const QColor kHelpDarkBlue(0, 0, 192);
inline const QColor kHelpDarkRed(128, 0, 0);
inline const QColor kHelpBlue(0, 0, 255);

/// The green, italic, underlined heading of a topic page (9.75 pt).
TextLook TopicHeadingLook();

/// A row of computed quantities in 9.75 pt, red and dark blue in turn, the first count of texts;
/// a row of three starts with the dark blue of the support forces. Returns the row's bottom [twips].
double ResultRow(HelpPage& page, const char* const (&texts)[4], int count, double top);

/// Shows the next page of a topic, then unloads the own page.
void ContinueTopic(HelpNavigation& navigation, std::int16_t next, std::int16_t own);

/// The "weiter --->" link at left, top [twips] that continues the topic on page next.
ClickLabel* NextLink(HelpPage& page, const char* name, std::int16_t next, double left, double top);

/// A text of the page data as shown.
inline QString Q(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace kovalt::manovi
