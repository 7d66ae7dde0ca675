#pragma once

#include <QFont>

/// The four typefaces. Sizes are in points of 20 twips, so text and layout always scale together.
namespace fonts {

enum Style { Regular = 0, Bold = 1, Italic = 2, BoldItalic = Bold | Italic };

/// A plain sans serif, for nearly everything.
QFont text(double points = 8.25, Style style = Regular);
/// A fat serif, for the game's name on the home screen.
QFont title(double points);
/// A heavy italic, for the drawn number.
QFont number(double points);
/// A heavy condensed face, for the end banner.
QFont poster(double points);

} // namespace fonts
