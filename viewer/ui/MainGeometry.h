#pragma once
// The main window's geometry as the settings file keeps it (WindowGeometry,
// in twips): the size, place and state recorded from the window and its
// left pane, given back to them, the window centred on the screen, and the
// pane boundary a splitter drag asks for. Free functions over the window,
// its split panes and the record, so each says what it reads and writes.

class QMainWindow;

namespace zant {
struct WindowGeometry;
}  // namespace zant

namespace zant::qt {
class SplitPanes;
}  // namespace zant::qt

namespace zant::ui {

// Copies the window's state and the left pane's width into geometry; a
// normal window its size, inner size (the menu bar left out) and right pane
// width too, and its place where the window system tells it. A minimised or
// maximised window keeps the normal size it had.
void RecordWindowGeometry(const QMainWindow& window, const qt::SplitPanes& panes,
                          WindowGeometry& geometry);

// Gives the window and its left pane what geometry holds: a maximised
// state, or the size and place (fitted to the screen it shows on) and then
// a minimised state; lays the panes out and records what the window took.
void ApplyWindowGeometry(WindowGeometry& geometry, QMainWindow& window, qt::SplitPanes& panes);

// Centres the window (at geometry's size) on the primary screen, fitted to
// it, and records the place relative to the screen. Nothing without a
// screen.
void CentreWindow(QMainWindow& window, WindowGeometry& geometry);

// The splitter bar dragged to put the pane boundary `boundary` pixels from
// the left edge of a window `windowWidth` pixels wide: true, with the pane
// widths in geometry, when the share it gives is one the bar may take;
// false (geometry unchanged) otherwise.
bool DragBoundary(int boundary, int windowWidth, WindowGeometry& geometry);

}  // namespace zant::ui
