#pragma once
// Shows a running transfer to the user: the progress dialog follows the engine's signals,
// the stop button stops the engine, the port chooser sets its preferred port, and the
// ending is told in a message box parented to the main window.

#include "link/transfertexts.h"

#include <QObject>
#include <QStringList>
#include <functional>

class PortChooserDialog;
class QWidget;
class TransferEngine;
class TransferProgressDialog;

class TransferDisplay : public QObject
{
    Q_OBJECT

public:
    // Shows one message to the user; replaceable so tests can read messages instead.
    using MessageSink = std::function<void(QWidget *parent, const TransferMessage &message)>;

    // Attaches to the engine; message boxes get `window` as parent.
    TransferDisplay(TransferEngine *engine, QWidget *window);
    ~TransferDisplay() override;

    // Re-texts both dialogs after the interface language changed to `language`.
    void setLanguage(TextLanguage language);
    // Runs the port chooser modally.
    void choosePort();
    // Adds a line to the end message of the running transfer (said once, then dropped).
    void addEndLine(const QString &line) { m_endLines << line; }
    // Replaces how messages are shown (default: QMessageBox).
    void setMessageSink(MessageSink sink) { m_sink = std::move(sink); }

    // The dialogs, for tests.
    TransferProgressDialog *progressDialog() const { return m_dialog; }
    PortChooserDialog *portChooser() const { return m_chooser; }

    // The default way of showing a message: about box or critical box with one Ok button.
    static void showMessageBox(QWidget *parent, const TransferMessage &message);

private:
    void transferFinished(const TransferResult &result);

    QWidget *m_window;
    TransferProgressDialog *m_dialog;
    PortChooserDialog *m_chooser;
    MessageSink m_sink;
    TextLanguage m_language = TextLanguage::Chinese;
    QStringList m_endLines; // lines the window adds to the next end message
};
