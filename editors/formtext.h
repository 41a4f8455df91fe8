#pragma once
// The translation of the tab forms' texts. Every form of the main window translates in
// the one context "MainWindow" that the translation file "./english.qm" holds, so the tab
// forms are compiled with this function in place of the class context uic would pick.

#include <QCoreApplication>
#include <QString>

inline QString mainWindowText(const char *source, const char *comment = nullptr)
{
    return QCoreApplication::translate("MainWindow", source, comment);
}
