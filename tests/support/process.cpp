/*
 * Wraps QProcess and plain files so that a failure throws with a message instead of being
 * returned. `run` handles commands that end by themselves, while `Process` keeps a server going
 * until its destructor stops it. `await` is for steps whose effect shows only later, such as a
 * server's socket.
 */
#include "tests/support/process.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace {

void require(bool holds, const QString& failure)
{
    if (!holds)
        throw std::runtime_error(failure.toStdString());
}

} // namespace

bool eventually(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!condition()) {
        // The condition is tried before the clock, so one that already holds succeeds at once.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

void await(const QString& what, const std::function<bool()>& condition)
{
    require(eventually(condition), "waited in vain for " + what);
}

QByteArray run(const QString& program, const QStringList& arguments)
{
    Process process(program, arguments);
    // `waitForFinished` gives up after 30 seconds by default, so a slower command counts as failed
    // and is stopped by the destructor. The exit code means something only after a normal exit.
    const bool succeeded = process.waitForFinished() &&
                           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    require(succeeded, program + " failed: " + process.readAllStandardError());
    return process.readAllStandardOutput();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    require(file.open(QFile::ReadOnly), "cannot read " + path);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    require(file.open(QFile::WriteOnly) && file.write(contents) == contents.size(),
            "cannot write " + path);
}

Process::Process(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment)
{
    setProcessEnvironment(environment);
    // Runs in the child before the program replaces it, and the setting survives that step. The
    // kernel then kills the program when the thread that started it ends, even if no destructor
    // runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start(program, arguments);
    require(waitForStarted(), "cannot start " + program);
}

Process::~Process()
{
    // Once the program has ended, `processId()` is 0, and `kill` with 0 would signal this
    // process's own group.
    if (state() == NotRunning)
        return;
    terminate();
    // A stopped program cannot act on the request to terminate until it is continued.
    thaw();
    waitForFinished();
}

void Process::freeze()
{
    ::kill(static_cast<pid_t>(processId()), SIGSTOP);
}

void Process::thaw()
{
    ::kill(static_cast<pid_t>(processId()), SIGCONT);
}
