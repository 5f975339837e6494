// A window whose look the X server paints by itself: while the program is held by a long call and
// handles no event, the window still shows its picture whenever it is on the screen.
#pragma once

class QImage;
class QWidget;

namespace kovalt::zazidid {

/// Gives the X server the picture of window's client area as the window's background, which the
/// server paints wherever the window is exposed, without asking the program. The picture has the
/// window's size in device pixels. Does nothing on another platform, or where the X server keeps
/// its pixels in a form the picture cannot be handed over in; false then.
bool LetServerPaint(QWidget& window, const QImage& picture);

} // namespace kovalt::zazidid
