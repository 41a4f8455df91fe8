#include "dialogs/userquestions.h"

#include "formats/yamlimage.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
const QString kCsvFilter = QStringLiteral("CSV (*.csv);;* (*)");
}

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
    QMessageBox box(lines.size() > 1 ? QMessageBox::Warning : QMessageBox::Information, title, summary,
                    QMessageBox::Ok, parent);
    if (lines.size() > 1)
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    box.exec();
}
