#pragma once

#include "platform/twips.h"

#include <QPixmap>
#include <QWidget>

/// The drawing resources/pictures/<drawing>.svg, stretched to `size` logical pixels and sharp at
/// the screen scale `scale`.
QPixmap renderDrawing(const QString& drawing, QSize size, qreal scale);

/// A decoration that fills its place.
class Picture : public QWidget {
public:
    Picture(QWidget* parent, const QString& name, Place place, QString drawing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString drawing;
};
