#pragma once
// The questions the editors and commands put to the user in dialogs: file names, the
// frequency change password, and the import report. Tests answer them with a subclass.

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
    // Shows the report of a CSV import.
    virtual void showImportReport(QWidget *parent, const QString &title, const QString &summary,
                                  const QStringList &lines);
};
