#pragma once
// The serial port chooser: tries to open COM1 to COM15 each time it is shown, enables
// the buttons of the ports that open, and reports the chosen port with sigComp.

#include <QDialog>

class QRadioButton;
class SerialLink;

namespace Ui {
class ChioceCmps;
}

class ChioceCmps : public QDialog
{
    Q_OBJECT

public:
    // Number of ports offered.
    static constexpr int PortCount = 15;

    // A chooser probing through its own serial link (MyComp).
    explicit ChioceCmps(QWidget *parent = nullptr);
    // A chooser probing through the given link, which it takes into its ownership.
    ChioceCmps(SerialLink *link, QWidget *parent);
    ~ChioceCmps() override;

    // Re-texts the form through the translator, stores the letter and sets the window title.
    void retranslate(char language);
    // The result of the last OK, 0 = none.
    int selectedPort() const { return m_selectedPort; }
    // The button of COMn (1..15), for tests.
    QRadioButton *portButton(int n) const;
    // Tries every port now (normally done on the first paint after showing).
    void probe();

signals:
    // The chosen port number, 1..15.
    void sigComp(int port);

private slots:
    // OK: emits the selected port and hides.
    void on_pushButton_clicked();
    // Cancel: hides.
    void on_pushButton_2_clicked();

protected:
    // Every showing probes the ports again on its first paint, however the last one ended
    // (OK, Cancel, Escape or the close button).
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void init();

    Ui::ChioceCmps *m_ui;
    QRadioButton *m_buttons[PortCount + 1] = {};
    SerialLink *m_link;
    int m_selectedPort = 0;
    bool m_autoSelected = false;
    bool m_probed = false;
    char m_language = 'c';
};
