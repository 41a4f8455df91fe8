/*
 * Scales every length that the text layout converts from CSS pixels by one factor: the root
 * margin, each block and each nested frame.
 */
#include "print/reportspacing.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtGlobal>

namespace {
constexpr int kCssDpi = 96;
} // namespace

void fitSpacingToWholeDevicePixels(QTextDocument &document, int dpi)
{
    // A zero or negative dpi leaves the document as it is.
    if (dpi <= 0)
        return;
    const qreal exact = qreal(dpi) / kCssDpi;
    // This is whole device pixels per CSS pixel over the exact ratio. At 300 dpi it is 3 / 3.125 =
    // 0.96; at 72 dpi the floor of 1 gives 1 / 0.75 ≈ 1.33.
    const qreal factor = qMax(1, dpi / kCssDpi) / exact;

    document.setDocumentMargin(document.documentMargin() * factor);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(format.topMargin() * factor);
        format.setBottomMargin(format.bottomMargin() * factor);
        format.setLeftMargin(format.leftMargin() * factor);
        format.setRightMargin(format.rightMargin() * factor);
        QTextCursor(block).setBlockFormat(format);
    }
    QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    // Children are appended as each frame is taken, so frames at every depth are visited.
    while (!frames.isEmpty()) {
        QTextFrame *frame = frames.takeFirst();
        frames += frame->childFrames();
        QTextFrameFormat format = frame->frameFormat();
        format.setBorder(format.border() * factor);
        format.setPadding(format.padding() * factor);
        format.setTopMargin(format.topMargin() * factor);
        format.setBottomMargin(format.bottomMargin() * factor);
        format.setLeftMargin(format.leftMargin() * factor);
        format.setRightMargin(format.rightMargin() * factor);
        // Tables also scale their cell padding and spacing and take all their lengths through
        // setFormat.
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat tableFormat = format.toTableFormat();
            tableFormat.setCellPadding(tableFormat.cellPadding() * factor);
            tableFormat.setCellSpacing(tableFormat.cellSpacing() * factor);
            table->setFormat(tableFormat);
        } else {
            frame->setFrameFormat(format);
        }
    }
}
