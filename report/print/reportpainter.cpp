#include "print/reportpainter.h"

#include "print/reportspacing.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QtMath>

namespace {
class PrintReport
{
    Q_DECLARE_TR_FUNCTIONS(PrintReport)
};

QFont reportFont(qreal points)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    // No ligatures: "fi" in a file name stays two letters that a search in the PDF finds.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
} // namespace

void setReportPage(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
}

void setupReportDocument(QTextDocument &document, const QString &html)
{
    document.setDefaultFont(reportFont(8));
    // Black text on white paper whatever the desktop's colours are.
    document.setDefaultStyleSheet(QStringLiteral("body { color: #000000; } h1 { font-size: 14pt; } "
                                                 "h2 { font-size: 11pt; } th { background-color: #e8e8e8; }"));
    document.setHtml(html);
}

QString headerFileText(const ReportHeader &header)
{
    return header.fileName.isEmpty() ? PrintReport::tr("（未保存）") : header.fileName;
}

QString headerPageText(int page, int pages)
{
    return PrintReport::tr("第 %1 页，共 %2 页").arg(page).arg(pages);
}

int paintReport(QTextDocument &document, const ReportHeader &header, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;

    // The document's spacing in whole device pixels (print/reportspacing.h), and its layout
    // made for the device, so point sizes keep their size on paper.
    fitSpacingToWholeDevicePixels(document, device.logicalDpiY());
    document.documentLayout()->setPaintDevice(&device);
    const qreal dpi = device.logicalDpiY();
    const QRectF area(QPointF(0, 0), device.pageLayout().paintRectPixels(int(dpi)).size());

    const QFont headerFont = reportFont(8);
    const QFontMetricsF metrics(headerFont, &device);
    // The header line is as high as the font's ascent and descent, each rounded up to whole
    // pixels, as the report was always laid out: the body keeps its height to the pixel.
    const qreal lineHeight = qCeil(metrics.ascent()) + qCeil(metrics.descent());
    const qreal headerHeight = lineHeight + dpi * 2.0 / 25.4; // the line and 2 mm below it
    const qreal bodyTop = headerHeight + dpi * 3.0 / 25.4;
    const qreal bodyHeight = area.height() - bodyTop;
    document.setPageSize(QSizeF(area.width(), bodyHeight));
    const int pages = document.pageCount();

    const QString fileText = headerFileText(header);
    const QString dateText = header.date.toString(Qt::ISODate);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage())
            return page;
        painter.save();
        painter.setFont(headerFont);
        painter.setPen(Qt::black);
        const QRectF line(0, 0, area.width(), lineHeight);
        const QString pageText = headerPageText(page + 1, pages);
        const qreal sideWidth = (area.width() - metrics.horizontalAdvance(dateText)) / 2 - dpi * 0.1;
        painter.drawText(QRectF(0, 0, sideWidth, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(fileText, Qt::ElideMiddle, sideWidth));
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, dateText);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, pageText);
        painter.setPen(QPen(Qt::black, dpi / 150.0));
        painter.drawLine(QPointF(0, headerHeight), QPointF(area.width(), headerHeight));
        painter.restore();

        // The slice of the document that falls on this page.
        painter.save();
        painter.translate(0, bodyTop - page * bodyHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * bodyHeight, area.width(), bodyHeight);
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    return pages;
}
