// The main window's print commands: the File menu's three actions in both languages, and
// Export PDF of what the editors show (a value typed but not yet saved, the file name of
// the image opened), its cancel and its failure.
#include "guitestsupport.h"
#include "pdftext.h"

#include "window/documentediting.h"
#include "window/mainwindow.h"
#include "dialogs/userquestions.h"
#include "commands/printcommands.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>

namespace {
// The Open dialog answered by the test.
class OpenAnswer : public UserQuestions
{
public:
    QString fileToOpen;
    QString askOpenFileName(QWidget *) override { return fileToOpen; }
};

class Window : public OpenAnswer, public MainWindow
{
public:
    Window()
        : MainWindow(nullptr, this)
    {
    }
};

QStringList fileMenuTexts(const MainWindow &window)
{
    QStringList texts;
    for (QAction *action : window.findChild<QMenu *>(QStringLiteral("menu_F"))->actions())
        texts << action->text();
    return texts;
}
} // namespace

class TestPrintCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkFolder> m_folder;
    std::unique_ptr<Window> m_window;
    PrintCommands *m_commands = nullptr;
    QString m_pdfName;      // what the file dialog answers
    QStringList m_problems; // what was reported

    void exportPdf()
    {
        m_window->findChild<QAction *>(QStringLiteral("actionExportPdf"))->trigger();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(havePdfToText(), "pdftotext is missing: install poppler-utils (tools/install-deps.sh)");
        m_folder = std::make_unique<WorkFolder>();
        QVERIFY(m_folder->isReady());
        m_folder->writeSettings(writtenSettings("ENGLISH", "480317", 1));
        m_window = std::make_unique<Window>();
        // The unsaved-changes question (tested in tests/window/tst_undohistory.cpp) is answered Discard.
        m_window->documentEditing()->setQuestionAnswerer([] { return DocumentEditing::Answer::Discard; });
        m_commands = m_window->findChild<PrintCommands *>();
        QVERIFY(m_commands);
        m_commands->setPdfFileAsker([this] { return m_pdfName; });
        m_commands->setProblemReporter([this](const QString &text) { m_problems << text; });
    }

    void cleanupTestCase()
    {
        m_window->close();
        clearPendingQuit();
        m_window.reset();
        m_folder.reset();
    }

    void init() { m_problems.clear(); }

    void fileMenuInBothLanguages()
    {
        const QStringList english = fileMenuTexts(*m_window);
        for (const char *text : {"Print…", "Print Preview", "Export PDF"})
            QVERIFY2(english.contains(QString::fromUtf8(text)), text);
        QCOMPARE(m_window->findChild<QAction *>(QStringLiteral("actionPrint"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+P")));
        m_window->findChild<QAction *>(QStringLiteral("action_C"))->trigger();
        const QStringList chinese = fileMenuTexts(*m_window);
        for (const char *text : {"打印…", "打印预览", "导出 PDF"})
            QVERIFY2(chinese.contains(QString::fromUtf8(text)), text);
        m_window->findChild<QAction *>(QStringLiteral("action_E"))->trigger();
    }

    void exportsWhatTheEditorsShow()
    {
        // A boot message typed on the settings tab and not yet saved is printed as shown.
        m_window->findChild<QLineEdit *>(QStringLiteral("bootMsglineEdit"))->setText(QStringLiteral("KQ83TX"));
        m_pdfName = m_folder->filePath(QStringLiteral("report")); // ".pdf" is added
        exportPdf();
        QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join('\n')));
        const QStringList lines = pdfLines(m_folder->filePath(QStringLiteral("report.pdf")));
        QVERIFY(!lines.isEmpty());
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(lines.first(), QStringLiteral("(not saved) %1 Page 1 of %2")
                                    .arg(today)
                                    .arg(pdfPageCount(m_folder->filePath(QStringLiteral("report.pdf")))));
        QVERIFY2(lines.contains(QStringLiteral("Boot Message KQ83TX")), qPrintable(lines.join('\n')));

        // After File > Open the header names the file, and its channels are listed.
        m_window->fileToOpen = QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini");
        m_window->findChild<QAction *>(QStringLiteral("action_O"))->trigger();
        m_pdfName = m_folder->filePath(QStringLiteral("opened.pdf"));
        exportPdf();
        const QStringList opened = pdfLines(m_pdfName);
        QVERIFY(!opened.isEmpty());
        QVERIFY2(opened.first().startsWith(QStringLiteral("cli-fixture-image.ini ") + today), qPrintable(opened.first()));
        QVERIFY(opened.contains(QStringLiteral("2 RPT 145.60000 145.00000 -0.600 OFF 88.5 Low narrow no no")));

        // File > New: no file behind the editors any more.
        m_window->findChild<QAction *>(QStringLiteral("action_N"))->trigger();
        exportPdf();
        QVERIFY(pdfLines(m_pdfName).first().startsWith(QStringLiteral("(not saved) ")));
    }

    void cancelAndFailure()
    {
        m_pdfName.clear();
        exportPdf();
        QVERIFY(m_problems.isEmpty());

        m_pdfName = m_folder->filePath(QStringLiteral("no/such/folder/out.pdf"));
        exportPdf();
        QCOMPARE(m_problems.size(), 1);
        QVERIFY2(m_problems.first().startsWith(QStringLiteral("Cannot write the PDF file")), qPrintable(m_problems.first()));
        QVERIFY(!QFile::exists(m_pdfName));
    }
};

QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
