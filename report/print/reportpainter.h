#pragma once
// Lays the report out on the pages of a printer or PDF writer and paints it, each page
// under a header line: file name, date, "page n of m". Uses QtGui only (QPagedPaintDevice
// is the common base of QPdfWriter and PrintSupport's QPrinter), so the command-line tool
// can paint PDFs without widgets.

#include <QDate>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

struct ReportHeader
{
    QString fileName; // the image file shown (empty: not saved yet)
    QDate date;       // the day of printing
};

// The A4 portrait page with 15 mm margins that reports are made for.
void setReportPage(QPagedPaintDevice &device);

// The report document for an HTML text, in the report's font.
void setupReportDocument(QTextDocument &document, const QString &html);

// The header line's three parts for page `page` of `pages`.
QString headerFileText(const ReportHeader &header);
QString headerPageText(int page, int pages);

// Paints the document on the device's pages (its current page layout) with the header on
// every page, its spacing first fitted to the device (print/reportspacing.h): once per
// document. Returns the number of pages painted, 0 when the device cannot be painted on.
int paintReport(QTextDocument &document, const ReportHeader &header, QPagedPaintDevice &device);
