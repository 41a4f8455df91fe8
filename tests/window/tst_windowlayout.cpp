// The main window keeps its layout: it is 900 × 777, and every named widget of the window and
// its five tabs stands where the table in tests/data says (within 3 pixels of position and
// size, room for a font's metrics), shows or hides as there, and the Tab key visits each tab's
// fields in the table's order; in English and in Chinese, at scale factor 1 in the conditions
// of tests/support/windowlayout.h.
#include "window/linemetricsstyle.h"
#include "window/mainwindow.h"

#include "guitestsupport.h"
#include "windowlayout.h"

#include <QFile>
#include <QHash>
#include <QtTest>
#include <algorithm>

namespace {
constexpr int kTolerance = 3; // pixels a widget may move or grow through font metrics

// The lines of a table file without its comment lines, each split at its tabs.
QList<QStringList> tableRows(const char *fileName)
{
    QList<QStringList> rows;
    QFile file(QString::fromLocal8Bit(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            rows << QString::fromUtf8(line).split(QLatin1Char('\t'));
    }
    return rows;
}

// What one language's window showed, measured once for all rows of that language.
struct Measured
{
    QHash<QString, QList<WidgetPlace>> places;  // by page
    QHash<QString, QStringList> tabOrders;      // by page
};

Measured measure(QMainWindow &window)
{
    Measured measured;
    for (const WidgetPlace &place : widgetPlaces(window))
        measured.places[place.page] << place;
    QTabWidget *tabs = windowTabs(window);
    for (int t = 0; t < tabs->count(); ++t)
        measured.tabOrders[tabs->widget(t)->objectName()] = tabOrder(window, t);
    return measured;
}

int largestDifference(const QRect &a, const QRect &b)
{
    return qMax(qMax(qAbs(a.x() - b.x()), qAbs(a.y() - b.y())),
                qMax(qAbs(a.width() - b.width()), qAbs(a.height() - b.height())));
}

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

class TestWindowLayout : public QObject
{
    Q_OBJECT

    QList<QStringList> m_geometryRows;
    QList<QStringList> m_orderRows;
    QHash<QString, Measured> m_measured; // by language
    int m_largest = 0;                   // largest difference seen, in pixels

    // The window in `language`, opened, activated and measured on first use.
    const Measured *measured(const QString &language)
    {
        if (!m_measured.contains(language)) {
            WorkFolder folder;
            if (!folder.isReady())
                return nullptr;
            folder.writeSettings(writtenSettings(language.toLatin1().constData(), "480317", 1));
            ModalAnswerer answerer;
            MainWindow window;
            window.show();
            QApplication::setActiveWindow(&window);
            if (!QTest::qWaitForWindowActive(&window))
                return nullptr;
            m_measured.insert(language, measure(window));
            window.close();
            clearPendingQuit();
        }
        return &m_measured[language];
    }

    // The (language, page) pairs of a table, in its order.
    static void pageRows(const QList<QStringList> &rows)
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QStringList seen;
        for (const QStringList &row : rows) {
            const QString key = row.value(0) + QLatin1Char(' ') + row.value(1);
            if (!seen.contains(key)) {
                seen << key;
                QTest::newRow(qPrintable(key)) << row.value(0) << row.value(1);
            }
        }
    }

private slots:
    void initTestCase()
    {
        const QString missing = setLayoutFont();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        m_geometryRows = tableRows(KQ83_LAYOUT_GEOMETRY);
        m_orderRows = tableRows(KQ83_LAYOUT_TABORDER);
        QVERIFY(!m_geometryRows.isEmpty());
        QVERIFY(!m_orderRows.isEmpty());
        for (const QStringList &row : qAsConst(m_geometryRows))
            QCOMPARE(row.size(), 8);
        for (const QStringList &row : qAsConst(m_orderRows))
            QCOMPARE(row.size(), 4);
    }

    void geometry_data() { pageRows(m_geometryRows); }

    void geometry()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        const Measured *window = measured(language);
        QVERIFY(window);
        const QList<WidgetPlace> live = window->places.value(page);

        QStringList problems;
        QStringList expectedNames;
        for (const QStringList &row : qAsConst(m_geometryRows)) {
            if (row.at(0) != language || row.at(1) != page)
                continue;
            const QString &name = row.at(2);
            expectedNames << name;
            const QRect expected(row.at(3).toInt(), row.at(4).toInt(), row.at(5).toInt(), row.at(6).toInt());
            const bool expectedVisible = row.at(7) == QLatin1String("1");
            auto found = std::find_if(live.cbegin(), live.cend(), [&](const WidgetPlace &p) { return p.name == name; });
            if (found == live.cend()) {
                problems << name + QStringLiteral(": missing");
                continue;
            }
            if (found->visible != expectedVisible) {
                problems << name + (expectedVisible ? QStringLiteral(": hidden") : QStringLiteral(": shown"));
                continue;
            }
            // The window itself keeps its size exactly.
            if (page == windowPage() && name == QLatin1String("MainWindow")) {
                if (found->rect.size() != expected.size())
                    problems << name + QStringLiteral(": ") + describe(found->rect) + QStringLiteral(" instead of ")
                            + describe(expected);
                continue;
            }
            // A hidden widget has no place on the screen; only its visibility counts.
            if (!expectedVisible)
                continue;
            const int difference = largestDifference(found->rect, expected);
            m_largest = qMax(m_largest, difference);
            if (difference > kTolerance)
                problems << name + QStringLiteral(": ") + describe(found->rect) + QStringLiteral(" instead of ")
                        + describe(expected);
        }
        // Named widgets the table does not know.
        for (const WidgetPlace &p : live) {
            if (!expectedNames.contains(p.name))
                problems << p.name + QStringLiteral(": not in the table");
        }
        QVERIFY(!expectedNames.isEmpty());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void tabOrder_data() { pageRows(m_orderRows); }

    void tabOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        const Measured *window = measured(language);
        QVERIFY(window);
        QStringList expected;
        for (const QStringList &row : qAsConst(m_orderRows)) {
            if (row.at(0) == language && row.at(1) == page)
                expected << row.at(3);
        }
        QCOMPARE(window->tabOrders.value(page), expected);
    }

    void cleanupTestCase()
    {
        qInfo("largest difference from the table: %d px", m_largest);
    }
};

int main(int argc, char *argv[])
{
    setLayoutConditions();
    QApplication app(argc, argv);
    // The style the program's main() installs.
    installLineMetricsStyle(app);
    TestWindowLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowlayout.moc"
