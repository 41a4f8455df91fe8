#pragma once
// Shows a running transfer to the user: the progress dialog follows the engine's signals,
// the stop button stops the engine, the port chooser sets its preferred port, and the
// ending is told in a message box parented to the main window.

#include "link/transferoutcome.h"

#include <QObject>
#include <functional>

class ChioceCmps;
class QWidget;
class RWfrq;
class RWfrqDlg;

class TransferDisplay : public QObject
{
    Q_OBJECT

public:
    // Shows one message to the user; replaceable so tests can read messages instead.
    using MessageSink = std::function<void(QWidget *parent, const TransferMessage &message)>;

    // Attaches to the engine; message boxes get `window` as parent.
    TransferDisplay(RWfrq *engine, QWidget *window);
    ~TransferDisplay() override;

    // Hands the language letter ('c' or 'e') to the engine and both dialogs.
    void setLanguage(char language);
    // Runs the port chooser modally.
    void execComps();
    // Replaces how messages are shown (default: QMessageBox).
    void setMessageSink(MessageSink sink) { m_sink = std::move(sink); }

    // The dialogs, for tests.
    RWfrqDlg *progressDialog() const { return m_dialog; }
    ChioceCmps *portChooser() const { return m_chooser; }

    // The default way of showing a message: about box or critical box with one Ok button.
    static void showMessageBox(QWidget *parent, const TransferMessage &message);

private:
    void transferEnded(const TransferResult &result);

    RWfrq *m_engine;
    QWidget *m_window;
    RWfrqDlg *m_dialog;
    ChioceCmps *m_chooser;
    MessageSink m_sink;
};
