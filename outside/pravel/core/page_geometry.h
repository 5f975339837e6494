// The one page every report is laid out on: A4 portrait with 2 cm margins, all sizes in twips
// (1440 per inch). The RTF document and the printed page both use these figures.
#pragma once

namespace kovalt::pravel {

inline constexpr int kPageWidth = 11906;
inline constexpr int kPageHeight = 16838;
inline constexpr int kMargin = 1134;
inline constexpr int kContentWidth = kPageWidth - 2 * kMargin;
inline constexpr int kContentHeight = kPageHeight - 2 * kMargin;

/// Line height of text [twips per point of font size]: 1.25 lines.
inline constexpr int kLineTwipsPerPoint = 25;
inline constexpr int kHeadingSpaceBefore = 120;
inline constexpr int kPictureSpaceBefore = 80;
/// Gap between pictures that stand side by side [twips].
inline constexpr int kPictureGap = 200;

inline constexpr int kTitlePoints = 14;
inline constexpr int kDefaultPoints = 10;
inline constexpr int kMinPoints = 6;
inline constexpr int kMaxPoints = 24;

} // namespace kovalt::pravel
