#pragma once
// Shared by the channel editor's widget tests: a main window in a private working folder,
// its channel widgets by name, image blocks edited by address, and the main window's
// decode and encode hooks.

#include "window/documentediting.h"
#include "window/mainwindow.h"
#include "editors/editortabs.h"
#include "dialogs/userquestions.h"
#include "editors/numberedtable.h"
#include "formats/imagefile.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"

#include "guitestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

// Reaches the main window's decode and encode hooks, as New, Open, Save As and a radio
// write run them.
struct ChannelEditorTestAccess
{
    // Fills every editor from the store (the decoders after an Open or a radio read).
    static void fillEditors(MainWindow &window) { window.editorTabs().showAllFromStore(); }
    // Copies every editor into the store (the encoders before a Save As or a radio write).
    static void encodeEditors(MainWindow &window) { window.editorTabs().storeAllIntoStore(); }
};

namespace ChannelTest {
// File dialogs answered by the test.
class FileAnswers : public UserQuestions
{
public:
    QString openAnswer; // the file Open loads; empty cancels
    QString saveAnswer; // the file Save As writes; empty cancels

    QString askOpenFileName(QWidget *) override { return openAnswer; }
    QString askSaveFileName(QWidget *) override { return saveAnswer; }
};

// The main window with its file dialogs answered by the test.
class ChannelWindow : public FileAnswers, public MainWindow
{
public:
    ChannelWindow()
        : MainWindow(nullptr, this)
    {
    }
};

// The image lines of the default image file shipped with the program.
inline ImageList defaultImage()
{
    ImageList lines;
    readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), lines);
    return lines;
}

// Index of the line holding the block at `address`; -1 when the image lacks it.
inline int lineOf(const ImageList &lines, int address)
{
    const QString wanted = QString::asprintf("%04X", address);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].mid(2, 4).toUpper() == wanted)
            return i;
    }
    return -1;
}

// The 32 data characters of the block at `address`.
inline QString blockData(const ImageList &lines, int address)
{
    const int i = lineOf(lines, address);
    return i < 0 ? QString() : lines[i].mid(8, 32);
}

// Replaces the data of the block at `address` (spaces in `data` are ignored).
inline void setBlockData(ImageList &lines, int address, QString data)
{
    data.remove(QLatin1Char(' '));
    const int i = lineOf(lines, address);
    if (i >= 0 && data.size() == 32)
        lines[i] = lines[i].left(8) + data.toUpper();
}

// Replaces `count` bytes from byte `first` of the block at `address`.
inline void setBlockBytes(ImageList &lines, int address, int first, QString bytes)
{
    bytes.remove(QLatin1Char(' '));
    QString data = blockData(lines, address);
    data.replace(2 * first, bytes.size(), bytes.toUpper());
    setBlockData(lines, address, data);
}

// Address of channel n's record and of the block holding its name.
constexpr int recordAddress(int n) { return 0x0010 + 16 * (n - 1); }
constexpr int nameAddress(int n) { return 0x08D0 + 16 * ((n - 1) / 2); }
// First byte of channel n's name inside its name block.
constexpr int nameByte(int n) { return n % 2 ? 0 : 8; }

// Channel n's eleven field values and its name value, for comparisons.
inline QStringList channelSlots(int n)
{
    QStringList values;
    for (int k = 0; k < Slots::ChannelFields; ++k)
        values << fieldStore().value(Slots::channel(n, k));
    values << fieldStore().value(Slots::name(n));
    return values;
}

// The slots of an empty channel as Save As writes them.
inline QStringList emptySlots()
{
    return {"FFFFFFFF", "FFFFFFFF", "FFFF", "FFFF", "03", "01", "01", "01", "01", "00", "01", "000000000000"};
}

// A main window in its own working folder with Chinese settings, shown on the offscreen
// screen; message boxes are answered and recorded.
class Fixture
{
public:
    Fixture()
    {
        m_folder.writeSettings(writtenSettings("CHINESE", "480317", 1));
        window = std::make_unique<ChannelWindow>();
        // The unsaved-changes question (tested in tests/window/tst_undohistory.cpp) is answered Discard.
        window->documentEditing()->setQuestionAnswerer([] { return DocumentEditing::Answer::Discard; });
        window->show();
    }
    ~Fixture()
    {
        window.reset();
        clearPendingQuit();
    }
    Fixture(const Fixture &) = delete;
    Fixture &operator=(const Fixture &) = delete;

    // A widget of the window by object name.
    template <typename T>
    T *w(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QTableWidget *table() const { return w<QTableWidget>("chMsgtableWidget"); }
    QLineEdit *edit(const char *name) const { return w<QLineEdit>(name); }
    QCheckBox *check(const char *name) const { return w<QCheckBox>(name); }
    QComboBox *combo(const char *name) const { return w<QComboBox>(name); }
    QRadioButton *radio(const char *name) const { return w<QRadioButton>(name); }
    QPushButton *button(const char *name) const { return w<QPushButton>(name); }

    // Text of a channel table cell (column 1 frequency, column 2 name).
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = table()->item(row, column);
        return item ? item->text() : QString();
    }

    // Decodes the lines into the store and fills every editor, as Open does.
    void load(const ImageList &lines)
    {
        decodeImage(lines, fieldStore());
        ChannelEditorTestAccess::fillEditors(*window);
    }

    // Runs the encoders and rebuilds the image from the default image, as Save As does.
    ImageList save()
    {
        ChannelEditorTestAccess::encodeEditors(*window);
        return rebuildImage(defaultImage(), fieldStore());
    }

    // Selects a table row as a click would.
    void select(int row) { table()->selectRow(row); }

    // Double-clicks the frequency cell of a row with the mouse.
    void doubleClick(int row)
    {
        QTableWidget *t = table();
        t->scrollToItem(t->item(row, 1));
        const QPoint at = t->visualItemRect(t->item(row, 1)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
    }

    // Replaces a line edit's text by typing, then finishes the entry with Return.
    static void type(QLineEdit *edit, const QString &text, bool finish = true)
    {
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text) {
            // QTest maps only ASCII characters to keys; others arrive as text alone.
            if (c.unicode() < 128)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        if (finish)
            QTest::keyClick(edit, Qt::Key_Return);
    }

    // Replaces a line edit's text as a paste would, all at once, and finishes the entry.
    static void paste(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        edit->insert(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    ModalAnswerer boxes;
    std::unique_ptr<ChannelWindow> window;

private:
    WorkFolder m_folder;
};

// What the direction widgets show: "none", "neg", "pos", "sep" or "?" when inconsistent.
inline QString shownDirection(const Fixture &f)
{
    const bool sep = f.check("sepcheckBox")->isChecked();
    const bool none = f.radio("noDifFrqradioButton")->isChecked();
    const bool pos = f.radio("posDifFrqradioButton")->isChecked();
    const bool neg = f.radio("negDifFrqradioButton")->isChecked();
    const bool enabled = f.radio("noDifFrqradioButton")->isEnabled();
    if (sep)
        return !none && !pos && !neg && !enabled ? QStringLiteral("sep") : QStringLiteral("?");
    if (!enabled || int(none) + int(pos) + int(neg) != 1)
        return QStringLiteral("?");
    return none ? QStringLiteral("none") : pos ? QStringLiteral("pos") : QStringLiteral("neg");
}
} // namespace ChannelTest
