// What this machine's renderer costs at the least for a window whose every frame differs: one opaque picture the size
// of the screen, drawn at the display's rate. The game's own figures for a moving screen are read against it.
#pragma once

namespace bench {

/// The argument that has the benchmark's program do only this, until it is ended.
inline constexpr const char* kDrawAPictureEveryFrame = "--draw-a-picture-every-frame";

/// Draws the picture in a window on the desktop, frame after frame, until the program is asked to end. It prints
/// "drawing" once the first frame is up.
[[noreturn]] void drawAPictureEveryFrame();

} // namespace bench
