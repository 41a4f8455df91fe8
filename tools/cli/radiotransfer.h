#pragma once
// One radio transfer on one named port, run to its end: the engine, the progress bar
// on standard error and the protocol trace.

#include "image/imageline.h"
#include "link/protocolsteps.h"
#include "link/transferoutcome.h"

#include <QObject>
#include <QString>

class FixedPortLink;
class ProgressBar;
class RWfrq;

class RadioTransfer : public QObject
{
    Q_OBJECT

public:
    // A transfer on the device; traceOn prints the protocol trace on standard error.
    RadioTransfer(const QString &device, bool traceOn, QObject *parent = nullptr);
    ~RadioTransfer() override;

    // Reads the radio's memory; true with the received blocks cut to image lines.
    bool read(ImageList &lines, QString &error);

    // Writes the lines (40 hex characters each) to the radio.
    bool write(const ImageList &lines, QString &error);

private:
    // Runs the claimed engine over the steps until it ends.
    bool run(const QString &label, bool reading, const StepList &steps, QString &error);
    // The one-line reason of a failed transfer.
    QString failureText(const TransferResult &result) const;
    // A line of the trace, printed around the progress bar.
    void traceLine(const QString &text);

    QString m_device;
    bool m_trace;
    FixedPortLink *m_link;
    RWfrq *m_engine;
    ProgressBar *m_bar = nullptr;
    QList<QString> m_blocks;
};
