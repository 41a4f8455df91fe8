#pragma once
// Helpers for widget tests of the main window: a private working folder holding the
// program's data files, and an answerer that closes modal message boxes so nothing hangs.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include "offscreenleaks.h"

// The program's per-user settings (Recent Files, Fast transfer) go to a folder of this test
// process, never to the settings of the user running the tests: XDG_CONFIG_HOME, unless the
// test has chosen one itself. Set up by the first WorkFolder, before any settings are read.
inline QString &madeTestUserSettingsFolder()
{
    static QString folder;
    return folder;
}
inline void removeTestUserSettingsFolder()
{
    if (!madeTestUserSettingsFolder().isEmpty())
        QDir(madeTestUserSettingsFolder()).removeRecursively();
}
inline QString testUserSettingsFolder()
{
    static const bool ready = [] {
        if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
            madeTestUserSettingsFolder() =
                QDir::tempPath() + QStringLiteral("/kq83-test-user-%1").arg(QCoreApplication::applicationPid());
            qputenv("XDG_CONFIG_HOME", madeTestUserSettingsFolder().toLocal8Bit());
            qAddPostRoutine(removeTestUserSettingsFolder);
        }
        return true;
    }();
    Q_UNUSED(ready);
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
}

// A temporary folder made the current directory for the lifetime of the object, holding
// copies of "./RWFdefault.ini" and "./english.qm" but no settings file.
class WorkFolder
{
public:
    WorkFolder()
        : m_previous(QDir::currentPath())
    {
        testUserSettingsFolder();
        QFile::copy(QStringLiteral(KQ83_DEFAULT_IMAGE), m_dir.filePath(QStringLiteral("RWFdefault.ini")));
        QFile::copy(QStringLiteral(KQ83_BIN_DIR "/english.qm"), m_dir.filePath(QStringLiteral("english.qm")));
        QDir::setCurrent(m_dir.path());
    }
    ~WorkFolder() { QDir::setCurrent(m_previous); }
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    // True when the folder exists and both data files were copied into it.
    bool isReady() const
    {
        return m_dir.isValid() && QFile::exists(filePath(QStringLiteral("RWFdefault.ini")))
            && QFile::exists(filePath(QStringLiteral("english.qm")));
    }
    // The full path of a file in the folder.
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Removes a file from the folder.
    bool remove(const QString &name) const { return QFile::remove(filePath(name)); }
    // Writes "./SYS_CONFIG.ini" with exactly these bytes.
    void writeSettings(const QByteArray &content) const
    {
        QFile file(filePath(QStringLiteral("SYS_CONFIG.ini")));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
    }
    // The bytes of "./SYS_CONFIG.ini"; empty when it is missing.
    QByteArray settings() const
    {
        QFile file(filePath(QStringLiteral("SYS_CONFIG.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// While it lives, presses the default button of every modal message box (other modal
// dialogs are rejected) and records what the boxes said.
class ModalAnswerer
{
public:
    ModalAnswerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    // Titles of the message boxes answered so far.
    QStringList titles;
    // Texts of the message boxes answered so far.
    QStringList texts;
    // Icons of the message boxes answered so far.
    QList<QMessageBox::Icon> icons;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            titles << box->windowTitle();
            texts << box->text();
            icons << box->icon();
            QAbstractButton *button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().constFirst();
            if (button)
                button->click();
            else
                box->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        }
    }

    QTimer m_timer;
};

// Quitting outside a running event loop (closing the window in a test) may leave Qt's quit
// request pending, which would end the next modal dialog at once; running a short event
// loop consumes it. The loop ends through exit(), which, unlike quit(), closes no window.
inline void clearPendingQuit()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// The five lines a settings file holds after a run, with CR LF line ends.
inline QByteArray writtenSettings(const char *language, const char *password, int port)
{
    return QByteArray("[SYS]\r\nLanguage=") + language + "\r\nPassword=" + password + "\r\nComp="
        + QByteArray::number(port) + "\r\nFirstRun=NO\r\n";
}
