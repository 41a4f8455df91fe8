// Program entry: plug-in path, application, window icon, style, main window, event loop.

#include "window/appresources.h"
#include "window/darkpalette.h"
#include "settings/datafolder.h"
#include "window/linemetricsstyle.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

int main(int argc, char *argv[])
{
    // Installed, the program works in its per-user data folder; run from its own folder it stays put.
    enterUserDataFolder(argc > 0 ? argv[0] : nullptr);

    // Plug-ins shipped beside the program are found before the application starts.
    QCoreApplication::addLibraryPath(QStringLiteral("./plugins"));
    QApplication app(argc, argv);

    // The icon file beside the program wins; without it the embedded icon is used.
    registerAppResources();
    const QString iconFile = QStringLiteral("./LW706.ico");
    const QIcon icon(QFile::exists(iconFile) ? iconFile : QStringLiteral(":/file/images/kq83.png"));
    QApplication::setWindowIcon(icon);

    // Text lines as high as the forms were laid out with; before the palette is looked at.
    installLineMetricsStyle(app);

    // On a dark desktop the form's fixed light colours give way to derived dark ones.
    DarkPalette::install(app);

    MainWindow window;
    window.show();
    return app.exec();
}
