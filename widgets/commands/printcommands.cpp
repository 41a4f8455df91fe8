/*
 * Builds the report for the three print actions from the image Save As would write, not from the
 * raw editor store. Print and Preview turn that store into HTML once, keep it in m_reportHtml and
 * paint it through paintOn on the printer their dialog set up. Export PDF hands the store itself
 * to writeReportPdf. The header names the window's file, if any, and today's date. Failures go to
 * a replaceable reporter, and the PDF file question to a replaceable asker.
 */
#include "commands/printcommands.h"

#include "formats/imagefile.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "print/reportcontent.h"
#include "print/reportpdf.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

PrintCommands::PrintCommands(QWidget *window, std::function<void()> commitEditors)
    : QObject(window)
    , m_window(window)
    , m_commitEditors(std::move(commitEditors))
{
    // Actions are found by object name; one the window lacks is left unconnected without any
    // message.
    const std::pair<const char *, void (PrintCommands::*)()> actions[] = {
        {"actionPrint", &PrintCommands::print},
        {"actionPrintPreview", &PrintCommands::preview},
        {"actionExportPdf", &PrintCommands::exportPdf},
    };
    for (const auto &action : actions) {
        if (auto *found = window->findChild<QAction *>(QLatin1String(action.first)))
            connect(found, &QAction::triggered, this, action.second);
    }
}

ReportHeader PrintCommands::header() const
{
    const QString path = m_window->windowFilePath();
    // An empty window path, as after New or a radio read, gives an empty file name; otherwise only
    // the name without its folders is printed.
    return {path.isEmpty() ? QString() : QFileInfo(path).fileName(), QDate::currentDate()};
}

FieldValueStore PrintCommands::storeOfEditors()
{
    // Commit first, so entries still being typed are in the store that gets rebuilt.
    if (m_commitEditors)
        m_commitEditors();
    // The report shows what Save As would write: the store rebuilt through the template
    // and decoded again, exactly as "kq83-cli print" decodes the saved file.
    FieldValueStore printed;
    decodeImage(rebuildFromTemplateFile(defaultImageFileName(), fieldStore()), printed);
    return printed;
}

void PrintCommands::paintOn(QPrinter *printer)
{
    QTextDocument document;
    setupReportDocument(document, m_reportHtml);
    // A zero from paintReport counts as a failed print.
    if (paintReport(document, header(), *printer) == 0)
        reportProblem(tr("无法打印。"));
}

void PrintCommands::print()
{
    m_reportHtml = reportHtml(storeOfEditors());
    QPrinter printer(QPrinter::HighResolution);
    setReportPage(printer);
    QPrintDialog dialog(&printer, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    paintOn(&printer);
}

void PrintCommands::preview()
{
    m_reportHtml = reportHtml(storeOfEditors());
    QPrinter printer(QPrinter::HighResolution);
    setReportPage(printer);
    QPrintPreviewDialog dialog(&printer, m_window);
    dialog.setWindowTitle(tr("打印预览"));
    // The preview may ask for repaints many times; each one reuses the HTML built above.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &PrintCommands::paintOn);
    dialog.exec();
}

void PrintCommands::exportPdf()
{
    const FieldValueStore printed = storeOfEditors();
    QString fileName = askPdfFile();
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    QString error;
    if (!writeReportPdf(printed, header(), fileName, error))
        reportProblem(tr("无法写入 PDF 文件“%1”：%2").arg(QDir::toNativeSeparators(fileName), error));
}

QString PrintCommands::askPdfFile()
{
    if (m_askPdfFile)
        return m_askPdfFile();
    return QFileDialog::getSaveFileName(m_window, tr("导出 PDF"), QStringLiteral("./"), tr("PDF 文件 (*.pdf)"));
}

void PrintCommands::reportProblem(const QString &text)
{
    if (m_report)
        m_report(text);
    else
        QMessageBox::critical(m_window, tr("打印"), text);
}
