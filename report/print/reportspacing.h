#pragma once
// The report's spacing in whole device pixels. Its lengths (the document margin, the margins
// of headings and paragraphs, table borders and cell padding) are CSS pixels of 1/96 inch,
// which the text layout turns into device pixels at the device's exact ratio (3.125 at the
// PDF's 300 dpi). The report was always laid out with the whole number of device pixels per
// CSS pixel (3 at 300 dpi, 12 at 1200 dpi); at the exact ratio each table row is a pixel
// taller and the pages break a row or two earlier, so different lines end up on each page.

class QTextDocument;

// Rescales the document's lengths so the layout at `dpi` gives each CSS pixel the whole
// number of device pixels (at least 1). Once per document, before it is laid out.
void fitSpacingToWholeDevicePixels(QTextDocument &document, int dpi);
