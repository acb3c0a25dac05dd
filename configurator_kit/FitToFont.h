#pragma once
// Dialogs laid out at fixed positions that make room for their texts in the
// font actually in use.
//
// The forms place their controls at fixed positions made for the default
// font. With a wider or taller font a label would run into its edit, or a
// button would cut its caption. FitToFont grows what needs more room and
// moves what lies right of it or below it, keeping the gaps of the form (or
// at least 2 pixels of them); the laid-out positions and sizes are the
// minimum, so at a font where every text fits nothing moves.

#include <QSize>

class QWidget;

namespace Kit {

/// The size `widget`'s own text needs in its current font: the ink of a
/// label's text (the height a word-wrapped label needs at its width), a
/// button's or check box's caption with its box, a group box's title, the
/// current text of a combo box, the line of an edit. Zero in a direction in
/// which the widget needs nothing, for example a list or a colour panel.
QSize TextRoom(const QWidget *widget);

/// Grows the controls of `window` (a top-level widget, not yet shown) whose
/// text does not fit, moves their neighbours right and down, and grows the
/// group boxes around them and the window. Fixed-size windows stay fixed, at
/// their new size. Call it once the form is set up, with its final texts.
void FitToFont(QWidget *window);

} // namespace Kit
