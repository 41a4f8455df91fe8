#pragma once
// The serial port chooser: each time it is shown it tries to open COM1 to COM15, enables the
// buttons of the ports that open, and reports the port chosen with OK.

#include "link/portpolicy.h"

#include <QDialog>

class QRadioButton;
class SerialLink;

namespace Ui {
class PortChooserDialog;
}

class PortChooserDialog : public QDialog
{
    Q_OBJECT

public:
    // A chooser probing through its own serial link on the machine's serial ports.
    explicit PortChooserDialog(QWidget *parent = nullptr);
    // A chooser probing through the given link, which it takes into its ownership.
    PortChooserDialog(SerialLink *link, QWidget *parent);
    ~PortChooserDialog() override;

    // Re-texts the form and the window title through the translator.
    void retranslate();
    // The button of COMn (1..15), for tests.
    QRadioButton *portButton(int n) const;
    // Tries every port now; showing the dialog does it.
    void probe();

signals:
    // The chosen port number, 1..15.
    void portChosen(int port);

private slots:
    // OK: emits the selected port and hides.
    void on_pushButton_clicked();
    // Cancel: hides.
    void on_pushButton_2_clicked();

protected:
    // Every showing probes the ports again, however the last one ended (OK, Cancel, Escape or
    // the close button).
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void init();

    Ui::PortChooserDialog *m_ui;
    QRadioButton *m_buttons[ChooserPortCount + 1] = {};
    SerialLink *m_link;
    bool m_autoSelected = false;
};
