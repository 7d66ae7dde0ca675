// The least that a Qt program can be: the yardstick for the game's start and memory.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setPalette(QColor(255, 128, 0)); // the home screen's orange, which the benchmark awaits
    if (QApplication::arguments().contains("maximised")) {
        window.showMaximized();
    } else {
        window.setGeometry(0, 40, 640, 480);
        window.show();
    }
    return QApplication::exec();
}
