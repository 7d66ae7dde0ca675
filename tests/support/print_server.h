#pragma once

#include "tests/support/process.h"

#include <QImage>
#include <QTemporaryDir>

#include <optional>

/// One printed job.
struct Printout {
    QString pdf;

    int pages() const;
    QString text() const;
    /// The first page at 96 pixels to the inch, so that true size is the size on the screen.
    QImage image() const;
};

/// A private CUPS server with one A4 queue that saves its jobs as PDF files. While it lives, this
/// process and those that it starts print there and nowhere else.
class PrintServer {
public:
    enum Queue { Default, NotDefault };
    explicit PrintServer(Queue queue = Default);

    /// How many jobs the server has been given so far.
    int jobs() const;
    /// Waits for job `number`, counted from 1.
    Printout printout(int number) const;
    Process& process() { return *daemon; }

private:
    QTemporaryDir folder;
    std::optional<Process> daemon;
};
