#include "platform/fonts.h"

#include "platform/twips.h"

namespace {

// Every family is one that scripts/install-packages provides. Left to choose, the system picks a
// face too wide for the cells.
QFont makeFont(const QString& family, double points, QFont::Weight weight, bool italic = false)
{
    constexpr double twipsPerPoint = 20;
    QFont font(family, -1, weight, italic);
    font.setPixelSize(toPixels(points * twipsPerPoint));
    // Without horizontal hinting a text is equally wide at every screen scale and on paper.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace

QFont fonts::text(double points, Style style)
{
    return makeFont("Liberation Sans", points, style & Bold ? QFont::Bold : QFont::Normal,
                    style & Italic);
}

QFont fonts::title(double points)
{
    return makeFont("Vollkorn", points, QFont::Black);
}

QFont fonts::number(double points)
{
    return makeFont("Open Sans", points, QFont::ExtraBold, true);
}

QFont fonts::poster(double points)
{
    QFont font = makeFont("Open Sans Extrabold", points, QFont::ExtraBold);
    font.setStretch(QFont::Condensed);
    return font;
}
