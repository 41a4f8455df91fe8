// Qt's own texts follow the interface language: Chinese standard buttons and file dialog
// texts while the interface is Chinese, English ones after the English switch and back.
#include "window/mainwindow.h"
#include "settings/qtdialogtranslation.h"

#include "guitestsupport.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {
// The texts Qt itself gives the standard buttons and a file dialog's title.
QString cancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

QString buttonBoxOkText()
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Ok)->text();
}

QString fileDialogOpenTitle()
{
    return QCoreApplication::translate("QFileDialog", "Open");
}

void trigger(MainWindow &window, const char *action)
{
    window.findChild<QAction *>(QString::fromLatin1(action))->trigger();
}
} // namespace

class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY2(QFile::exists(qtTranslationsFolder() + QStringLiteral("/qtbase_zh_CN.qm")),
                 "Qt's Chinese catalogue is missing: install qt6-translations-l10n");
    }

    void followsTheInterfaceLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<bool>("chineseAtStart");
        QTest::newRow("Chinese start") << QByteArray("CHINESE") << true;
        QTest::newRow("English start") << QByteArray("ENGLISH") << false;
    }

    void followsTheInterfaceLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(bool, chineseAtStart);
        WorkFolder folder;
        QVERIFY(folder.isReady());
        folder.writeSettings(writtenSettings(language.constData(), "480317", 1));
        auto window = std::make_unique<MainWindow>();

        const auto expectChinese = [](bool chinese) {
            QCOMPARE(qtDialogsChinese(), chinese);
            QCOMPARE(cancelText(), chinese ? QStringLiteral("取消") : QStringLiteral("Cancel"));
            QCOMPARE(buttonBoxOkText(), chinese ? QStringLiteral("确定") : QStringLiteral("OK"));
            QCOMPARE(fileDialogOpenTitle() == QLatin1String("Open"), !chinese);
        };
        expectChinese(chineseAtStart);
        trigger(*window, "action_E");
        expectChinese(false);
        trigger(*window, "action_C");
        expectChinese(true);
        trigger(*window, "action_C"); // a second switch keeps one catalogue
        expectChinese(true);
        trigger(*window, "action_E");
        expectChinese(false);
        // The window's own English texts are unchanged by Qt's catalogue.
        QCOMPARE(window->findChild<QAction *>(QStringLiteral("action_E"))->text(), QStringLiteral("&English"));
        window->close();
        clearPendingQuit();
        setQtDialogsLanguage(Language::English);
    }

    void missingCatalogueKeepsEnglish()
    {
        QTemporaryDir empty;
        QVERIFY(!setQtDialogsLanguage(Language::Chinese, empty.path()));
        QVERIFY(!qtDialogsChinese());
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
        // After a failed attempt the real catalogue still installs.
        QVERIFY(setQtDialogsLanguage(Language::Chinese));
        QCOMPARE(cancelText(), QStringLiteral("取消"));
        QVERIFY(setQtDialogsLanguage(Language::English));
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
