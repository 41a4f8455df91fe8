#pragma once
// The layout of the main window as rows of a table: where each named widget stands on the
// window and its five tabs, whether it shows, and the order in which the Tab key visits the
// fields of each tab. tests/window/capture_window_layout writes the table that
// tests/window/tst_windowlayout compares the live window with.

#include <QApplication>
#include <QFontInfo>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

// The conditions the table is measured in, whatever the machine's defaults, set before the
// application starts: the offscreen platform with one 800 × 600 screen of 100 dpi (the screen
// the table was first measured on) at scale factor 1, and a US English system language.
inline void setLayoutConditions()
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KQ83_TEST_DATA "/offscreen-layout.json");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("LC_ALL", "en_US.UTF-8");
    qunsetenv("LANGUAGE");
}

// The interface font of the measurement, set once the application runs: DejaVu Sans for the
// Latin texts and WenQuanYi Micro Hei for the Chinese ones, 16 pixels high, fully hinted, so
// that the table holds on any machine with those fonts, whatever its font configuration says
// about hinting: hinted glyphs have whole-pixel widths and outlines. Returns what is missing;
// empty when both fonts are there.
inline QString setLayoutFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(16);
    font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);
    QStringList missing;
    for (const QString &family : font.families()) {
        if (QFontInfo(QFont(family)).family() != family)
            missing << family;
    }
    return missing.isEmpty() ? QString() : QStringLiteral("fonts missing: ") + missing.join(QStringLiteral(", "));
}

// One named widget with the page shown while it was measured.
struct WidgetPlace
{
    QString page; // "window", or the object name of the tab page made current
    QString name; // object name
    QRect rect;   // geometry relative to the window
    bool visible = false;
};

// The page name of the widgets outside the tab pages.
inline QString windowPage()
{
    return QStringLiteral("window");
}

// Lets the layouts finish what showing a page or the window has asked of them: posted layout
// requests are handled here and now, again while handling them posts new ones.
inline void settleLayouts()
{
    for (int round = 0; round < 10; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

inline QTabWidget *windowTabs(const QMainWindow &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}

// The widgets below `root` that belong to the window itself (not to a menu, popup or dialog)
// and carry a name of the program's own; Qt's internal parts are named "qt_…".
inline QList<QWidget *> namedWidgets(const QMainWindow &window, const QWidget *root)
{
    QList<QWidget *> widgets;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->window() == &window && !w->objectName().isEmpty()
            && !w->objectName().startsWith(QLatin1String("qt_")))
            widgets << w;
    }
    return widgets;
}

inline WidgetPlace placeOf(const QMainWindow &window, const QString &page, const QWidget *w)
{
    return {page, w->objectName(), QRect(w->mapTo(&window, QPoint(0, 0)), w->size()), w->isVisible()};
}

// The window itself, the widgets outside the tab pages while the window opens on its start
// tab, then each page's widgets while that page is current. Leaves the start tab current.
inline QList<WidgetPlace> widgetPlaces(QMainWindow &window)
{
    QTabWidget *tabs = windowTabs(window);
    const int startTab = tabs->currentIndex();
    settleLayouts();
    QList<WidgetPlace> places{placeOf(window, windowPage(), &window)};
    for (QWidget *w : namedWidgets(window, &window)) {
        bool onPage = false;
        for (int t = 0; t < tabs->count() && !onPage; ++t)
            onPage = tabs->widget(t) == w || tabs->widget(t)->isAncestorOf(w);
        if (!onPage)
            places << placeOf(window, windowPage(), w);
    }
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        settleLayouts();
        QWidget *page = tabs->widget(t);
        places << placeOf(window, page->objectName(), page);
        for (QWidget *w : namedWidgets(window, page))
            places << placeOf(window, page->objectName(), w);
    }
    tabs->setCurrentIndex(startTab);
    settleLayouts();
    return places;
}

// How a widget the Tab key reaches is named in the table: its object name, a table's cell
// widget by its table and cell, anything else by its class below its nearest parent with a
// name of the program's own.
inline QString focusStop(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    if (!w->objectName().isEmpty())
        return w->objectName();
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        const auto *table = qobject_cast<const QTableWidget *>(p);
        for (int row = 0; table && row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (table->cellWidget(row, column) == w)
                    return QStringLiteral("%1[%2,%3]").arg(table->objectName()).arg(row).arg(column);
            }
        }
    }
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            return p->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className());
    }
    return QLatin1String(w->metaObject()->className());
}

// The widgets the Tab key visits on tab `index`, starting at the tab bar and ending at the
// last widget before the focus comes back to it (at most 400 presses).
inline QStringList tabOrder(QMainWindow &window, int index)
{
    QTabWidget *tabs = windowTabs(window);
    tabs->setCurrentIndex(index);
    settleLayouts();
    QWidget *start = tabs->findChild<QTabBar *>();
    start->setFocus(Qt::TabFocusReason);
    QStringList order{focusStop(window.focusWidget())};
    for (int press = 0; press < 400; ++press) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        if (window.focusWidget() == start)
            break;
        order << focusStop(window.focusWidget());
    }
    return order;
}

// The rows of the two tables, tab-separated, one widget or focus stop a line.
inline QString placeRow(const QString &language, const WidgetPlace &p)
{
    return QStringList{language, p.page, p.name, QString::number(p.rect.x()), QString::number(p.rect.y()),
                       QString::number(p.rect.width()), QString::number(p.rect.height()),
                       QString::number(int(p.visible))}
        .join(QLatin1Char('\t'));
}

inline QString tabOrderRow(const QString &language, const QString &page, int step, const QString &stop)
{
    return QStringList{language, page, QString::number(step), stop}.join(QLatin1Char('\t'));
}
