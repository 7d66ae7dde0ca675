#pragma once

#include "platform/worker.h"

#include <QPicture>
#include <QWidgetList>

/// A part of a window as it looked when printing was asked for.
struct Page {
    QPicture picture;
    QSize size;
};

/// Prints `page` as one job on the system's default printer, with no dialog: at true size, or
/// smaller to fit. Tells whether the job was handed over. Takes as long as the print server does.
bool printOnDefaultPrinter(const Page& page);

/// Prints in the background, so that a slow or frozen print server never holds up a game.
class Printer {
public:
    using Device = std::function<bool(const Page&)>;

    explicit Printer(Device device = printOnDefaultPrinter);

    /// Prints each area as it looks now, on the screen or not, in this order. A failure shows
    /// nothing, and the areas after it are not printed.
    void print(const QWidgetList& areas);

private:
    Device device;
    Worker worker{std::chrono::seconds(30)}; // time for a whole class's cards
};
