#include "platform/printer.h"

#include "platform/program.h"
#include "platform/twips.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Rendered straight to a printer, a widget arrives as a JPEG. By way of a picture, text stays text.
Page record(QWidget& area)
{
    QPicture picture;
    QPainter painter(&picture);
    area.render(&painter);
    painter.end();
    return {picture, area.size()};
}

} // namespace

bool printOnDefaultPrinter(const Page& page)
{
    // With no default set, a plain QPrinter would take whichever queue comes first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;

    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(program::title);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const QSizeF size = page.size.expandedTo({1, 1});
    const double trueSize = printer.resolution() * twipsPerPixel / twipsPerInch;
    const double scale =
        std::min({trueSize, printer.width() / size.width(), printer.height() / size.height()});
    painter.scale(scale, scale);
    painter.setClipRect(QRect({}, page.size));

    // Playing a picture scales it by the ratio of the two resolutions: undo that.
    painter.scale(double(page.picture.logicalDpiX()) / printer.logicalDpiX(),
                  double(page.picture.logicalDpiY()) / printer.logicalDpiY());
    painter.drawPicture(0, 0, page.picture);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

Printer::Printer(Device device) : device(std::move(device)) {}

void Printer::print(const QWidgetList& areas)
{
    std::vector<Page> pages;
    for (QWidget* area : areas)
        pages.push_back(record(*area));
    worker.append([device = device, pages = std::move(pages)] {
        for (const Page& page : pages)
            if (!device(page))
                return;
    });
}
