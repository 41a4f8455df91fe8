#pragma once
// The File menu's print commands: Print…, Print Preview and Export PDF of the report
// (channels in use, function settings, DTMF codes, FM radio) through Qt's print support.
// The window connects it with one line; it finds its three actions by object name.

#include "image/fieldvaluestore.h"
#include "print/reportpainter.h"

#include <QObject>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

class PrintCommands : public QObject
{
    Q_OBJECT

public:
    // window: the main window holding the actions "actionPrint", "actionPrintPreview" and
    // "actionExportPdf" (its windowFilePath() names the image file); commitEditors copies
    // every editor into the field value store before a report is made.
    PrintCommands(QWidget *window, std::function<void()> commitEditors);

    // Asks for the PDF file name; tests replace it. Empty when cancelled.
    void setPdfFileAsker(std::function<QString()> asker) { m_askPdfFile = std::move(asker); }
    // Reports a failure; tests replace it to read the text.
    void setProblemReporter(std::function<void(const QString &)> reporter) { m_report = std::move(reporter); }

public slots:
    void print();
    void preview();
    void exportPdf();

private:
    // The header of a report printed now.
    ReportHeader header() const;
    // The editors into the store, then the store as a save would write it.
    FieldValueStore storeOfEditors();
    // Paints the report on a printer (the print dialog's or the preview's).
    void paintOn(QPrinter *printer);
    QString askPdfFile();
    void reportProblem(const QString &text);

    QWidget *m_window;
    std::function<void()> m_commitEditors;
    std::function<QString()> m_askPdfFile;
    std::function<void(const QString &)> m_report;
    QString m_reportHtml; // the report being printed; the preview repaints it on every change
};
