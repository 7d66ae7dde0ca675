/*
 * Builds a grid of number labels for the board or a card, then places and colours them by index.
 * Both factories hand their numbers to one constructor, which spells each in the wanted notation.
 * The labels all start at the origin until arrange spreads them out.
 */
#include "controls/cells.h"

#include "game/bag.h"
#include "game/card.h"

#include <array>
#include <numeric>

Cells Cells::board(QWidget* parent)
{
    // A local array will do, because the constructor reads the span and does not keep it.
    std::array<int, highestNumber> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    const LabelLook look{.font = fonts::text(18, fonts::Bold),
                         .text = colours::darkRed,
                         .background = colours::white,
                         .align = Qt::AlignHCenter,
                         .border = true};
    return {parent, "Num", numbers, 10, Notation::Digits, look};
}

Cells Cells::card(QWidget* parent, const QString& name, const Cartella& cartella, Notation notation,
                  const LabelLook& look)
{
    return {parent, name, cartella.numbers(), Cartella::columns, notation, look};
}

Cells::Cells(QWidget* parent, const QString& name, std::span<const int> numbers, int columns,
             Notation notation, const LabelLook& look)
    : columns(columns)
{
    for (const int numero : numbers) {
        labels.push_back(new Label(parent, QString("%1(%2)").arg(name).arg(labels.size() + 1),
                                   {0, 0}, look, QString::fromStdString(spell(numero, notation))));
        labels.back()->show(); // the parent may be on the screen already
    }
}

void Cells::arrange(Place first, double columnPitch, double rowPitch)
{
    for (int index = 0; index < std::ssize(labels); ++index) {
        // On the board, index 10 gives row 1 and column 0, so cell 11 opens the second row.
        const int row = index / columns;
        const int column = index % columns;
        labels[index]->setPlace({first.left + column * columnPitch, first.top + row * rowPitch,
                                 first.width, first.height});
    }
}

void Cells::mark(int cell)
{
    // The cell must lie between 1 and the number of labels, since it is used unchecked as an
    // index.
    labels[cell - 1]->setBackground(coloreestratto);
}
