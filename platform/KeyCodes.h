#pragma once
// The Windows key codes and shift state bits the tree's KeyUp event passes,
// and the character code of Backspace in its KeyPress event.

namespace zant {

inline constexpr int kKeyBack = 8;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

inline constexpr int kCharBackspace = 8;

// Shift state bits of KeyUp.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

}  // namespace zant
