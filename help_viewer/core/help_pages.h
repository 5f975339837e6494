// The help pages of manovi as data: their numbers, windows, captions and sizes, the ring in which
// the toolbar steps through them, and the order in which all pages are closed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kovalt::manovi {

/// When a page takes HelpPageId and the frame caption: once when it is created, or every time it
/// becomes the active page.
enum class CaptionMoment { OnLoad, OnActivate };

struct HelpPageInfo {
    std::int16_t number;      ///< the number in the window's name
    std::string_view window;  ///< the window's name ("Form1", "form7", ...)
    std::string_view caption; ///< the page's own caption
    int widthTwips;           ///< [twips]
    int heightTwips;          ///< [twips]
    CaptionMoment captionMoment;
};

/// The pages in forward order; after the last one the first follows again.
inline constexpr std::array<std::int16_t, 11> kHelpPageRing = {1, 6, 2, 3, 7, 8, 9, 14, 16, 11, 4};

/// The order in which CloseAllHelpPages unloads the pages.
inline constexpr std::array<std::int16_t, 11> kCloseOrder = {1, 14, 16, 2, 3, 4, 6, 9, 7, 8, 11};

/// The contents page, which the viewer opens with and "Inhalt" shows.
inline constexpr std::int16_t kContentsPage = 1;

/// The frame's caption as designed, and the prefix of every page's frame caption.
inline constexpr std::string_view kFrameCaption = "KOVALT-Hilfe";

/// The page with this number; nullptr for a number that is no page.
const HelpPageInfo* FindHelpPage(std::int16_t number);

/// All pages in the order of the ring.
const std::array<HelpPageInfo, 11>& HelpPages();

/// The page that "Seite vor" shows after the given one (the contents page for a number that is
/// no page, such as the 0 before the contents page was first active).
std::int16_t NextHelpPage(std::int16_t current);

/// The page that "Seite zurück" shows before the given one (likewise the contents page).
std::int16_t PreviousHelpPage(std::int16_t current);

/// "KOVALT-Hilfe: " followed by the page's caption.
std::string FrameCaptionFor(std::int16_t number);

} // namespace kovalt::manovi
