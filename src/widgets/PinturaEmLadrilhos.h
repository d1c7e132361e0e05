#pragma once
// The program's style: the desktop's, with the elements a run repaints often painted in tiles,
// so that the window never waits for other threads to paint.
//
// Qt's raster engine (6.4) hands every fill of 96 spans or more (a span: one row of a shape) to
// its thread pool and waits for the pieces. While a run keeps every core busy, each hand-off
// waits for a core, often until the next scheduler tick: one repaint of a tall scroll bar or of
// a progress bar's stripes (tens of such fills) stalled the window for up to 80 ms. Painted band
// by band or tile by tile, and only where the repaint reaches, every fill stays below that
// threshold and on the window's thread.
//
// Cut are the frames of tab pages and group boxes, scroll bars and progress bars; any other
// element is painted whole. They look the same: the same pixels, but for a few where faint
// translucent strokes overlap inside a tile, a few shades apart.

class QStyle;

namespace qorb {

// A new style object of the application's current kind, painting in tiles. The caller owns it
// (QApplication::setStyle takes it over).
QStyle *estiloEmLadrilhos();

} // namespace qorb
