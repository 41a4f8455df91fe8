#pragma once
// One radio transfer on one named port: its own engine and serial link, the protocol trace,
// and the one-line reason of a failure. Runs to its end in read()/write() with a progress bar,
// or in the background (start...) beside other radios.

#include "image/imageline.h"
#include "link/protocolsteps.h"
#include "link/transferoutcome.h"

#include <QObject>
#include <QString>

class ProgressBar;
class TransferEngine;

class RadioTransfer : public QObject
{
    Q_OBJECT

public:
    // A transfer on the device; traceOn emits the protocol trace as traceLine.
    RadioTransfer(const QString &device, bool traceOn, QObject *parent = nullptr);
    ~RadioTransfer() override;

    // Fast walk (falls back to the paced walk by itself on the first wrong reply or time-out).
    void setFast(bool on);

    // Reads the radio's memory; true with the received blocks cut to image lines.
    bool read(ImageList &lines, QString &error);

    // Writes the lines (40 hex characters each) to the radio.
    bool write(const ImageList &lines, QString &error);

    // Starts a read or a write without waiting; ended() follows. False with the reason when
    // it could not start (then no ended() comes).
    bool startRead(QString &error);
    bool startWrite(const ImageList &lines, QString &error);

    // After ended(): success, the reason of a failure, the lines read.
    bool succeeded() const { return m_ok; }
    QString failure() const { return m_failure; }
    ImageList readLines() const;

    // The device of the transfer.
    QString device() const { return m_device; }

    // Progress: completed steps of this run, of maximum; restarts; fell back to the paced walk.
    int progressValue() const { return m_progress; }
    int progressMaximum() const { return m_maximum; }
    int restarts() const { return m_restarts; }
    bool fellBack() const { return m_fellBack; }

signals:
    // Progress, restarts or the walk changed.
    void progressChanged();
    // One line of the protocol trace (only with traceOn).
    void traceLine(const QString &text);
    // The transfer ended.
    void ended();

private:
    // Claims the engine and starts the steps.
    bool start(bool reading, const StepList &steps, QString &error);
    // Runs a transfer to its end with a progress bar on standard error.
    bool runWithBar(const QString &label, bool reading, const StepList &steps, QString &error);
    QString m_device;
    bool m_trace;
    TransferEngine *m_engine;
    QList<QString> m_blocks;
    bool m_reading = false;
    bool m_ok = false;
    QString m_failure;
    int m_progress = 0;
    int m_maximum = 0;
    int m_restarts = 0;
    bool m_fellBack = false;
};
