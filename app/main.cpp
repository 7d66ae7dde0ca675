/*
 * Builds the services that all windows share, then runs the event loop until the navigator reports
 * that it is finished.
 */
#include "app/navigator.h"
#include "platform/look.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sdl_speaker.h"
#include "platform/window_system.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Must precede the QApplication, which settles on a platform plugin while it is constructed.
    preferX11();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the navigator decides
    applyLook();

    ClockRandom random;
    SdlSpeaker speaker(QApplication::applicationDirPath().toStdString());
    Printer printer;

    const Navigator navigator({random, speaker, printer});
    QObject::connect(&navigator, &Navigator::finished, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
