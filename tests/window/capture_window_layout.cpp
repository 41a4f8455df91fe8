// Writes the layout table of the main window that tst_windowlayout compares with: every named
// widget's place and visibility on the window and its five tabs, and each tab's Tab order,
// in English and in Chinese, in the conditions of tests/support/windowlayout.h (offscreen, scale
// factor 1, a fixed font).
//
// Usage: capture_window_layout GEOMETRY.tsv TABORDER.tsv
// Run it only when the layout is meant to change, and read the difference before committing.
#include "window/linemetricsstyle.h"
#include "window/mainwindow.h"

#include "guitestsupport.h"
#include "windowlayout.h"

#include <QFile>
#include <cstdio>

namespace {
bool writeLines(const QString &fileName, const QStringList &lines)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    return file.write(bytes) == bytes.size();
}
} // namespace

int main(int argc, char *argv[])
{
    setLayoutConditions();
    QApplication app(argc, argv);
    // The style the program's main() installs.
    installLineMetricsStyle(app);
    if (argc != 3) {
        std::fprintf(stderr, "usage: capture_window_layout GEOMETRY.tsv TABORDER.tsv\n");
        return 2;
    }
    const QString missing = setLayoutFont();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "capture_window_layout: %s\n", qPrintable(missing));
        return 1;
    }

    QStringList geometry{QStringLiteral("# language\tpage\tname\tx\ty\twidth\theight\tvisible")};
    QStringList order{QStringLiteral("# language\tpage\tstep\tfocus")};
    for (const char *language : {"ENGLISH", "CHINESE"}) {
        WorkFolder folder;
        if (!folder.isReady()) {
            std::fprintf(stderr, "capture_window_layout: the program's data files are missing\n");
            return 1;
        }
        folder.writeSettings(writtenSettings(language, "480317", 1));
        MainWindow window;
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window)) {
            std::fprintf(stderr, "capture_window_layout: the window did not become active\n");
            return 1;
        }
        const QString name = QString::fromLatin1(language);
        for (const WidgetPlace &place : widgetPlaces(window))
            geometry << placeRow(name, place);
        QTabWidget *tabs = windowTabs(window);
        for (int t = 0; t < tabs->count(); ++t) {
            const QStringList stops = tabOrder(window, t);
            for (int step = 0; step < stops.size(); ++step)
                order << tabOrderRow(name, tabs->widget(t)->objectName(), step, stops.at(step));
        }
        window.close();
        clearPendingQuit();
    }
    if (!writeLines(QString::fromLocal8Bit(argv[1]), geometry) || !writeLines(QString::fromLocal8Bit(argv[2]), order)) {
        std::fprintf(stderr, "capture_window_layout: cannot write the tables\n");
        return 1;
    }
    return 0;
}
