#pragma once
// The small frameless window shown while a transfer runs: operation title, status line,
// progress bar and a stop button. It decides nothing; a stop is reported by stopRequested().

#include "link/transferrequest.h"

#include <QDialog>
#include <QPoint>

namespace Ui {
class TransferProgressDialog;
}

class TransferProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // Builds the hidden dialog, frameless and on top, without parent.
    explicit TransferProgressDialog(QWidget *parent = nullptr);
    ~TransferProgressDialog() override;

    // Title, captions and progress range for a transfer (a comparison shows as the read it is).
    void setUp(TransferKind kind, int restartLimit, int errorLimit, int maximum);
    // Status line text (already in the interface language).
    void setStatusText(const QString &text);
    void setProgress(int value);
    // The hidden counters: restarts and wrong replies.
    void setRestarts(int count);
    void setErrors(int count);
    // Hides the dialog at the end of a transfer without counting as a stop.
    void closeAtEnd();
    // Re-texts the dialog through the translator.
    void retranslate();

    // The progress bar's value and maximum and the title, for tests.
    int progressValue() const;
    int progressMaximum() const;
    QString titleText() const;

signals:
    // The user asked to stop the transfer.
    void stopRequested();

private slots:
    // Stop button: asks for the stop and closes the dialog.
    void on_quitPushButton_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Escape, or any other way of closing while a transfer runs, counts as a stop.
    void reject() override;

private:
    void requestStop();

    Ui::TransferProgressDialog *m_ui;
    QPoint m_dragOffset;
    bool m_stopping = false; // a stop was asked for in the current showing
};
