// The place of a program's window as its settings keep it from one start to
// the next: its state and the rectangle of its client area.
//
// The client area, not the frame: a window is put back with setGeometry(),
// which places the client area whatever frame the desktop draws round it
// (and before the window is on the screen the frame is not known yet). Saving
// the frame's corner and putting the client area there moved the window up by
// its title bar at each start.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace suite {

struct PostoFinestra {
    int Stato = 0;         ///< 0 normal, 1 minimised, 2 maximised
    QRect Rettangolo;      ///< client area in the normal state [pixels]
};

/// Where the window is now: its state and its normal client rectangle (the one
/// it returns to when maximised or minimised).
PostoFinestra LeggiPostoFinestra(const QWidget& finestra);

/// Puts a window back where it was: at its rectangle brought onto the screen
/// (a rectangle without a size keeps the window's size), maximised over it;
/// minimised keeps the place the window was given before.
void ApplicaPostoFinestra(QWidget& finestra, const PostoFinestra& posto);

/// The client rectangle `r` moved, if it lies partly or wholly outside, so
/// that it and its frame (`cornice`: the frame's width on each side) lie
/// inside the screen area `schermo`. A rectangle larger than the area keeps
/// its size with its top left corner in the area's first half: the title bar
/// above all stays where the mouse can take it.
QRect DentroLoSchermo(QRect r, QMargins cornice, const QRect& schermo);

}  // namespace suite
