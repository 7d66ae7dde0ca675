#pragma once

#include <QProcess>

#include <functional>

/// Polls `condition` until it holds, and tells whether it did before a generous deadline.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Like `eventually`, for a step that cannot be done without: throws if it never holds.
void await(const QString& what, const std::function<bool()>& condition);

/// Runs a command to its end and gives its output. Throws if it fails.
QByteArray run(const QString& program, const QStringList& arguments);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& contents);

/// A program that runs until this object goes, or the test dies.
class Process : public QProcess {
public:
    Process(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Process() override;

    /// Stops the program in its tracks, as if it hung.
    void freeze();
    void thaw();
};
