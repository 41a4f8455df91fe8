#pragma once
// The small frameless window shown while a transfer runs: operation title, status line,
// progress bar and a stop button. It decides nothing; stopping is reported by sigProDlgClose.

#include <QDialog>
#include <QPoint>

namespace Ui {
class RWfrqDlg;
}

class RWfrqDlg : public QDialog
{
    Q_OBJECT

public:
    // Builds the hidden dialog, frameless and on top, without parent.
    explicit RWfrqDlg(QWidget *parent = nullptr);
    ~RWfrqDlg() override;

    // Title, captions and progress range for a transfer: mode 1 write, otherwise read.
    void setupRW(int mode, int repeatLimit, int errorLimit, int maximum);
    // Status line for a phase text (already in the dialog's language).
    void setStatusText(const QString &text);
    // Status line "Finding devices.....".
    void showFinding();
    // Status line "Read and write address.....".
    void showAddress();
    // Progress value.
    void setProgress(int value);
    // Progress value + 1, - 1, 0.
    void stepProgress();
    void backProgress();
    void clearProgress();
    // The hidden counters: repeat value and error value.
    void setRepeatValue(int value);
    void setErrorValue(int value);
    // Hides the dialog at the end of a transfer without counting as a stop.
    void closeRW();
    // Re-texts the dialog through the translator and stores the language letter.
    void retranslateRW(char language);

    // The progress bar's value and maximum, for tests.
    int progressValue() const;
    int progressMaximum() const;
    // The title and status texts, for tests.
    QString titleText() const;
    QString statusText() const;

signals:
    // The user asked to stop the transfer.
    void sigProDlgClose();

private slots:
    // Stop button: emits sigProDlgClose and closes the dialog.
    void on_quitPushButton_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Escape, or any other way of closing while a transfer runs, counts as a stop.
    void reject() override;

private:
    void requestStop();

    Ui::RWfrqDlg *m_ui;
    QPoint m_dragOffset;
    char m_language = 'c';
    bool m_stopping = false; // a stop was emitted for the current showing
};
