#pragma once
// Helpers for the editor tests: a main window whose dialogs are answered by the test,
// access to the region decoders and encoders, and image file helpers.

#include "window/documentediting.h"
#include "window/mainwindow.h"
#include "editors/dtmftab.h"
#include "editors/editortabs.h"
#include "editors/fmtab.h"
#include "editors/modeltab.h"
#include "editors/settingstab.h"
#include "dialogs/userquestions.h"
#include "formats/imagefile.h"
#include "image/fieldvaluestore.h"

#include "guitestsupport.h"

#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <memory>

// Fills and encodes the window's tabs region by region, as the decoders and encoders run.
struct EditorTestAccess
{
    static void fillAll(MainWindow &w) { w.editorTabs().showAllFromStore(); }
    static void encodeAll(MainWindow &w) { w.editorTabs().storeAllIntoStore(); }
    static void fillSettings(MainWindow &w) { w.editorTabs().settings().showFromStore(); }
    static void encodeSettings(MainWindow &w) { w.editorTabs().settings().storeIntoStore(); }
    static void fillBootBand(MainWindow &w)
    {
        w.editorTabs().settingsTab().showFromStore();
        w.editorTabs().model().showFromStore();
    }
    static void encodeBootBand(MainWindow &w)
    {
        w.editorTabs().settingsTab().storeIntoStore();
        w.editorTabs().model().storeIntoStore();
    }
    static void fillFm(MainWindow &w) { w.editorTabs().fm().showFromStore(); }
    static void encodeFm(MainWindow &w) { w.editorTabs().fm().storeIntoStore(); }
    static void fillDtmf(MainWindow &w) { w.editorTabs().dtmf().showFromStore(); }
    static void encodeDtmf(MainWindow &w) { w.editorTabs().dtmf().storeIntoStore(); }
};

// File and password dialogs that return the test's answers in turn (an empty answer when
// none is left, as a cancelled dialog does) and record what they asked.
class ScriptedAnswers : public UserQuestions
{
public:
    QStringList openAnswers;
    QStringList saveAnswers;
    QStringList passwordAnswers;
    int openAsked = 0;
    int saveAsked = 0;
    QStringList passwordPrompts; // "title|label" of every password question

    QString askOpenFileName(QWidget *) override
    {
        ++openAsked;
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString askSaveFileName(QWidget *) override
    {
        ++saveAsked;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QString askPassword(QWidget *, const QString &title, const QString &label) override
    {
        passwordPrompts << title + QLatin1Char('|') + label;
        return passwordAnswers.isEmpty() ? QString() : passwordAnswers.takeFirst();
    }
};

// A main window whose dialogs are answered by the test.
class ScriptedWindow : public ScriptedAnswers, public MainWindow
{
public:
    ScriptedWindow()
        : MainWindow(nullptr, this)
    {
    }
};

// A working folder with the data files and a settings file of the given language,
// and a scripted window started in it.
struct EditorFixture
{
    explicit EditorFixture(const char *language = "CHINESE", const char *password = "480317")
    {
        folder.writeSettings(writtenSettings(language, password, 1));
        window = std::make_unique<ScriptedWindow>();
        // These tests are about the commands themselves: the unsaved-changes question
        // (tested in tests/window/tst_undohistory.cpp) is answered Discard.
        window->documentEditing()->setQuestionAnswerer([] { return DocumentEditing::Answer::Discard; });
    }
    ~EditorFixture() { window.reset(); }

    template <typename T>
    T *find(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    WorkFolder folder;
    std::unique_ptr<ScriptedWindow> window;
};

// The line edit in column 1 of a row of a numbered table.
inline QLineEdit *cellEdit(const QTableWidget *table, int row)
{
    return qobject_cast<QLineEdit *>(table->cellWidget(row, 1));
}

// The raw bytes of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes bytes to a file, replacing it.
inline bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The image section of the default image file.
inline ImageList defaultImageLines()
{
    ImageList lines;
    readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), lines);
    return lines;
}

// The lines with the data of the block at `address` replaced (the first 8 characters kept).
inline ImageList withBlockData(ImageList lines, int address, const QString &data)
{
    const QString prefix = QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
    for (QString &line : lines) {
        if (line.mid(2, 4).toUpper() == prefix)
            line = line.left(8) + data;
    }
    return lines;
}

// The lines as an image file's bytes, CR LF after each line.
inline QByteArray imageFileBytes(const ImageList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}
