#pragma once
// The report as a PDF file on A4 pages (QtGui's PDF writer): used by the main window's
// Export PDF and by "kq83-cli print".

#include "image/fieldvaluestore.h"
#include "print/reportpainter.h"

#include <QString>

// Writes the report of the store to pdfFile. The file is replaced only when the whole PDF
// was written; false with a one-line reason otherwise (an old file is then left as it was).
bool writeReportPdf(const FieldValueStore &store, const ReportHeader &header, const QString &pdfFile,
                    QString &error, int *pages = nullptr);
