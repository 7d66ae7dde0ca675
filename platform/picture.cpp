/*
 * Renders an SVG resource to a cached pixmap, so that Picture can ask for its drawing at every
 * paint and pay for the rendering only when the size or scale is new or the cache has dropped the
 * entry.
 */
#include "platform/picture.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <utility>

QPixmap renderDrawing(const QString& drawing, QSize size, qreal scale)
{
    const QString key =
        QString("%1 %2x%3 %4").arg(drawing).arg(size.width()).arg(size.height()).arg(scale);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    // A size of 100x50 at scale 1.5 gives 150x75 real pixels, which the ratio set after painting
    // turns back into 100x50 logical ones.
    pixmap = QPixmap(size * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(":/pictures/" + drawing + ".svg").render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

Picture::Picture(QWidget* parent, const QString& name, Place place, QString drawing)
    : QWidget(parent), drawing(std::move(drawing))
{
    setObjectName(name);
    setGeometry(place.pixels());
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, renderDrawing(drawing, size(), devicePixelRatio()));
}
