#pragma once

#include "platform/label.h"

class Speaker;
struct Announcement;

/// Names the winners, with their sound, until the pointer passes over it. It is pink for the row
/// prizes and red from the first full card on.
class PrizeBanner final : public Label {
public:
    PrizeBanner(QWidget* parent, Place place, const QFont& font, Speaker& speaker);

    void announce(const Announcement& announcement);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Speaker& speaker;
};

/// Hidden until the last number is out.
class EndBanner final : public Label {
public:
    EndBanner(QWidget* parent, Place place);
};
