#include "platform/printer.h"

#include "platform/program.h"
#include "platform/twips.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

namespace {

// Rendered straight to a printer, a widget arrives as a JPEG. By way of a picture, text stays text.
QPicture record(QWidget& area)
{
    QPicture picture;
    QPainter painter(&picture);
    area.render(&painter);
    painter.end();
    return picture;
}

} // namespace

bool DefaultPrinter::print(QWidget& area)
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

    const QSizeF size = area.size().expandedTo({1, 1});
    const double trueSize = printer.resolution() * twipsPerPixel / twipsPerInch;
    const double scale =
        std::min({trueSize, printer.width() / size.width(), printer.height() / size.height()});
    painter.scale(scale, scale);
    painter.setClipRect(area.rect());

    // Playing a picture scales it by the ratio of the two resolutions: undo that.
    const QPicture picture = record(area);
    painter.scale(double(picture.logicalDpiX()) / printer.logicalDpiX(),
                  double(picture.logicalDpiY()) / printer.logicalDpiY());
    painter.drawPicture(0, 0, picture);
    return painter.end() && printer.printerState() != QPrinter::Error;
}
