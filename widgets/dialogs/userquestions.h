#pragma once
// The questions the editors and commands put to the user in dialogs: file names, the
// frequency change password, the import report, and the offer of a recovery file. Tests answer them with a subclass.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

class UserQuestions
{
    Q_DECLARE_TR_FUNCTIONS(UserQuestions)

public:
    virtual ~UserQuestions() = default;

    // An image file to open; empty when cancelled.
    virtual QString askOpenFileName(QWidget *parent);
    // The file Save As writes to, an image file or (a .yaml name) its YAML form; empty when cancelled.
    virtual QString askSaveFileName(QWidget *parent);
    // A text (the frequency change password); Cancel answers an empty text.
    virtual QString askPassword(QWidget *parent, const QString &title, const QString &label);
    // A CSV file to read (save false) or write (save true); empty when cancelled.
    virtual QString askCsvFileName(QWidget *parent, bool save);
    // At start: restore (true) or discard (false) the unsaved changes a program that ended
    // without saving left in a recovery file. Asked in a message box whose only answers are
    // its two buttons.
    virtual bool askRestoreChanges(QWidget *parent);
    // Says that a recovery file was damaged and set aside.
    virtual void showRecoveryProblem(QWidget *parent, const QString &text);
    // Shows the report of a CSV import.
    virtual void showImportReport(QWidget *parent, const QString &title, const QString &summary,
                                  const QStringList &lines);
};
