#pragma once
// A problem found in a YAML file of the radio's configuration: where it is (line and column,
// the key path) and what is wrong or what was taken as it stands. An error keeps the file
// from being used; a warning only says what a save will keep.

#include <QCoreApplication>
#include <QList>
#include <QString>

struct YamlProblem
{
    Q_DECLARE_TR_FUNCTIONS(YamlProblem)

public:
    int line = 0;         // 1-based; 0 when the problem belongs to no place in the file
    int column = 0;       // 1-based
    QString path;         // the key path, "channels.5.power"; empty for the file as a whole
    QString text;         // what is wrong and what is allowed, in the installed translation
    bool warning = false;

    // "channels.5.power: 'Huge' is not one of Low, Middle, High"; warnings say so first.
    QString message() const;
    // The message headed by "FILE:LINE:COLUMN: ", as compilers and editors expect it.
    QString toString(const QString &fileName) const;
};

using YamlProblems = QList<YamlProblem>;

// True when at least one problem is an error.
bool hasErrors(const YamlProblems &problems);

// The problems as lines headed by the file name, errors and warnings in file order.
QStringList problemLines(const YamlProblems &problems, const QString &fileName);
