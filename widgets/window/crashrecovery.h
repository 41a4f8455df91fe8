#pragma once
// Crash recovery of the window: while the image has unsaved changes, this program's
// recovery file (settings/recoveryfiles.h) holds the image a save would write, at most two
// seconds after each change the undo history records; whatever leaves nothing unsaved (Save
// As, Write, New, Open, Read, undoing back to the saved state), a Discard of the changes and
// a normal end remove it. At start, the recovery files of programs that ended without
// cleaning up are offered one at a time: Restore puts one into the editors as an unsaved
// change, Discard deletes it, and a damaged one is reported and set aside.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

class DocumentEditing;
class OwnRecoveryFile;
class QWidget;
class UserQuestions;

class CrashRecovery : public QObject
{
    Q_OBJECT

public:
    // The longest time between a recorded change and the recovery file holding it.
    static constexpr int kWriteDelayMs = 2000;

    // Keeps the recovery file in the working directory as it is now; offers the files left
    // there once the event loop runs (after the window is shown). Child of `window`.
    CrashRecovery(QWidget *window, DocumentEditing *editing, UserQuestions &questions);
    ~CrashRecovery() override;

    // This program's recovery file; empty while there is none.
    QString fileName() const;
    // True once the files left by other programs have been looked for and answered.
    bool startCheckDone() const { return m_startCheckDone; }

private:
    void documentChanged();
    void writeNow();
    void removeFile();
    void offerLeftFiles();

    QWidget *m_window;
    // Null once the editing goes, before its history: the undo stack announces its
    // clearing as it is destroyed.
    QPointer<DocumentEditing> m_editing;
    UserQuestions &m_questions;
    QString m_folder;
    std::unique_ptr<OwnRecoveryFile> m_file;
    QTimer m_writeTimer;
    bool m_writeProblemLogged = false;
    bool m_startCheckDone = false;
};
