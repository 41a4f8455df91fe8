/*
 * Writes the report to a PDF through a QSaveFile, so the target is only replaced by commit after
 * painting succeeded.
 */
#include "print/reportpdf.h"

#include "print/reportcontent.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

bool writeReportPdf(const FieldValueStore &store, const ReportHeader &header, const QString &pdfFile,
                    QString &error, int *pages)
{
    QSaveFile file(pdfFile);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    int painted = 0;
    {
        // The writer and the document live only in this block, so both are gone before the file is
        // cancelled or committed.
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("KQ83 Programmer"));
        writer.setTitle(headerFileText(header));
        // At 300 dpi the spacing fit gives each CSS pixel 3 device pixels.
        writer.setResolution(300);
        setReportPage(writer);
        QTextDocument document;
        setupReportDocument(document, reportHtml(store));
        painted = paintReport(document, header, writer);
    }
    if (painted == 0) {
        file.cancelWriting();
        error = QStringLiteral("the PDF could not be painted");
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    if (pages)
        *pages = painted;
    return true;
}
