#pragma once

#include "notations/notation.h"
#include "platform/label.h"

#include <span>
#include <vector>

class Cartella;

/// The background of a cell whose number has been drawn.
inline constexpr QColor coloreestratto = colours::yellow;

/// A grid of numbers: the board, or a card. The cells are counted from 1, row by row, and named
/// like `Num(1)`. They belong to the widget they were made on.
class Cells {
public:
    /// The 90 cells `Num`, ten to a row.
    static Cells board(QWidget* parent);
    static Cells card(QWidget* parent, const QString& name, const Cartella& cartella,
                      Notation notation, const LabelLook& look);

    /// Puts cell 1 at `first` and the others at the given distances, in twips, from it.
    void arrange(Place first, double columnPitch, double rowPitch);
    void mark(int cell);

private:
    Cells(QWidget* parent, const QString& name, std::span<const int> numbers, int columns,
          Notation notation, const LabelLook& look);

    std::vector<Label*> labels;
    int columns;
};
