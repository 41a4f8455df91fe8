/*
 * Gives the default answers to the user questions through modal Qt dialogs: QFileDialog for file
 * names, QInputDialog for the password text, and QMessageBox for the import report and the
 * recovery questions. Each method blocks until the user answers and returns what the dialog gave,
 * so an empty file name means the user cancelled. Message box titles are taken from the parent's
 * window title.
 */
#include "dialogs/userquestions.h"

#include "formats/yamlimage.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QString kCsvFilter = QStringLiteral("CSV (*.csv);;* (*)");

// The window's title as a message box's title, without the unsaved mark.
QString boxTitle(const QWidget *parent)
{
    // "[*]" is the placeholder that Qt replaces with the unsaved-changes mark. Removing it keeps
    // the title clean, and with no parent the title is empty.
    return parent ? parent->window()->windowTitle().remove(QStringLiteral("[*]")) : QString();
}
} // namespace

QString UserQuestions::askOpenFileName(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), QString());
}

QString UserQuestions::askSaveFileName(QWidget *parent)
{
    // The image type first and chosen; a name given under the YAML type gets its suffix.
    const QString yaml = QStringLiteral("*.yaml");
    QString selected;
    QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("save"), QStringLiteral("./"),
                                                QStringLiteral("*.ini;;") + yaml, &selected);
    // For example, typing "radio" under the YAML filter returns "radio.yaml". A name that
    // isYamlFileName already accepts, or any name chosen under the .ini filter, is returned
    // unchanged.
    if (!name.isEmpty() && selected == yaml && !isYamlFileName(name))
        name += QStringLiteral(".yaml");
    return name;
}

QString UserQuestions::askPassword(QWidget *parent, const QString &title, const QString &label)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString());
}

QString UserQuestions::askCsvFileName(QWidget *parent, bool save)
{
    if (save)
        return QFileDialog::getSaveFileName(parent, tr("导出信道"), QStringLiteral("./channels.csv"), kCsvFilter);
    return QFileDialog::getOpenFileName(parent, tr("导入信道"), QString(), kCsvFilter);
}

void UserQuestions::showImportReport(QWidget *parent, const QString &title, const QString &summary,
                                     const QStringList &lines)
{
    // Only a report with more than one line becomes a warning and carries its lines as detailed
    // text; a report with one line or none shows just the summary as information.
    QMessageBox box(lines.size() > 1 ? QMessageBox::Warning : QMessageBox::Information, title, summary,
                    QMessageBox::Ok, parent);
    if (lines.size() > 1)
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    box.exec();
}

bool UserQuestions::askRestoreChanges(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, boxTitle(parent), tr("恢复上次未保存的修改吗？"), QMessageBox::NoButton,
                    parent);
    box.setObjectName(QStringLiteral("restoreChangesBox"));
    box.setInformativeText(tr("程序上次没有正常结束，未保存的修改保留在恢复文件中。"));
    QPushButton *restore = box.addButton(tr("恢复(&R)"), QMessageBox::AcceptRole);
    box.addButton(tr("放弃(&D)"), QMessageBox::DestructiveRole);
    // Neither Escape nor closing the box chooses: only a button does.
    box.setDefaultButton(restore);
    box.exec();
    // Only a click on the restore button answers true; the discard button, or any other way exec
    // returns, answers false.
    return box.clickedButton() == restore;
}

void UserQuestions::showRecoveryProblem(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, boxTitle(parent), text);
}
