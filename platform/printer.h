#pragma once

class QWidget;

/// Prints parts of windows.
class Printer {
public:
    virtual ~Printer() = default;

    /// Prints `area` as it looks now, on the screen or not, as a job of one page. Tells whether
    /// the job was handed over; a failure shows nothing.
    virtual bool print(QWidget& area) = 0;
};

/// Prints on the system's default printer, with no dialog: at true size, or smaller to fit.
class DefaultPrinter final : public Printer {
public:
    bool print(QWidget& area) override;
};
