/*
 * Sets up a throwaway CUPS server in a temporary folder and reads back what it printed. The
 * constructor writes the configuration and the backend, points this process's environment at the
 * server's socket, starts the daemon, and adds the queue once the socket exists. A job then passes
 * through the backend into a numbered PDF, which the poppler tools turn into text or pixels.
 */
#include "tests/support/print_server.h"

namespace {

// In these texts "@" stands for the server's folder.

constexpr auto filesConfiguration = R"(ServerRoot @
ServerBin @/bin
RequestRoot @/spool
CacheDir @/cache
StateDir @/state
TempDir @/spool
ErrorLog @/error.log
AccessLog @/access.log
PageLog @/page.log
Printcap @/printcap
)";

constexpr auto serverConfiguration = R"(Browsing No
WebInterface No
MaxJobs 0
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
Listen @/socket
)";

// CUPS passes the job's number first and, unless the job comes on standard input, its file sixth.
constexpr auto savingBackend = R"(#!/bin/sh
cat ${6:+"$6"} >"@/part" && mv "@/part" "@/$1.pdf"
)";

} // namespace

int Printout::pages() const
{
    // pdftotext ends each page with a form feed, so a three-page job gives 3, even if a page is
    // blank.
    return static_cast<int>(text().count('\f'));
}

QString Printout::text() const
{
    return run("pdftotext", {"-raw", pdf, "-"});
}

QImage Printout::image() const
{
    // Without an output name, pdftoppm writes the picture to standard output, and `fromData` tells
    // its format from the first bytes.
    return QImage::fromData(run("pdftoppm", {"-r", "96", "-singlefile", pdf}));
}

PrintServer::PrintServer(Queue queue)
{
    const auto write = [this](const QString& name, QString text) {
        writeFile(folder.filePath(name), text.replace('@', folder.path()).toUtf8());
    };
    const QString socket = folder.filePath("socket");

    run("chmod", {"755", folder.path()}); // under root, the filters run as another user
    for (const char* subfolder : {"bin/backend", "spool", "cache", "state"})
        QDir(folder.path()).mkpath(subfolder);
    // `ServerBin` points into the folder so that the backend above is found there; the system's
    // filters and daemons are linked in beside it.
    run("ln", {"-s", "/usr/lib/cups/filter", "/usr/lib/cups/daemon", folder.filePath("bin")});
    write("bin/backend/save", savingBackend);
    // With no access for group and others, a server running as root runs the backend as root too,
    // which lets it write into a folder that only the owner may change.
    run("chmod", {"700", folder.filePath("bin/backend/save")});
    write("cups-files.conf", filesConfiguration);
    write("cupsd.conf", serverConfiguration);

    // The commands below inherit these variables, so this must come before `lpadmin`. PRINTER or
    // LPDEST would otherwise override the server's default queue.
    qputenv("CUPS_SERVER", socket.toUtf8());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    daemon.emplace("/usr/sbin/cupsd", QStringList{"-f", "-c", folder.filePath("cupsd.conf"), "-s",
                                                  folder.filePath("cups-files.conf")});
    await("the print server", [&] { return QFile::exists(socket); });

    // The place of "-E" matters: after "-p" it enables the queue and lets it accept jobs, while
    // before it would ask for encryption.
    run("/usr/sbin/lpadmin", {"-p", "paper", "-E", "-v", "save:/", "-o", "PageSize=A4", "-P",
                              "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"});
    if (queue == Default)
        run("/usr/sbin/lpadmin", {"-d", "paper"});
}

int PrintServer::jobs() const
{
    return static_cast<int>(run("lpstat", {"-W", "all", "-o"}).count('\n'));
}

Printout PrintServer::printout(int number) const
{
    const QString pdf = folder.filePath(QString("%1.pdf").arg(number));
    // The backend renames its finished copy to this name, so the file is complete as soon as it
    // exists; job 3 gives "3.pdf".
    await(pdf, [&] { return QFile::exists(pdf); });
    return {pdf};
}
