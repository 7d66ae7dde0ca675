#pragma once

#include "platform/twips.h"

class Label;
class QWidget;
struct Draw;

/// The drawn number in four notations, each beside its picture, and the count of draws.
/// The controls belong to the widget they were made on.
class NumberDisplay {
public:
    struct Layout {
        Place figure, digits, count; // the figure holds the sheet that the other two lie on
        Place italy, italian;
        Place britain, english;
        Place toga, roman;
    };

    NumberDisplay(QWidget* parent, const Layout& layout);

    void show(const Draw& draw);

private:
    Label* Label1; // the number in digits
    Label* Label2; // the count
    Label* Italian;
    Label* English;
    Label* Roman;
};
