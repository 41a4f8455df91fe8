#include "dialogs/transferdisplay.h"

#include "dialogs/portchooserdialog.h"
#include "dialogs/transferannouncer.h"
#include "link/transferengine.h"
#include "dialogs/transferprogressdialog.h"

#include <QIcon>
#include <QMessageBox>

#include <utility>

TransferDisplay::TransferDisplay(TransferEngine *engine, QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_dialog(new TransferProgressDialog)
    , m_chooser(new PortChooserDialog(window))
    , m_sink(&TransferDisplay::showMessageBox)
{
    // Connected first, so the outcome is announced while the dialog is still shown.
    new TransferAnnouncer(engine, m_dialog, this);
    // Progress dialog follows the engine.
    connect(engine, &TransferEngine::started, this, [this](TransferKind kind, int maximum) {
        m_dialog->setUp(kind, TransferSession::RunsPerPort, TransferSession::WrongRepliesPerRun, maximum);
        m_dialog->show();
    });
    connect(engine, &TransferEngine::phaseChanged, m_dialog,
            [this](TransferPhase phase) { m_dialog->setStatusText(TransferTexts::phaseText(phase)); });
    connect(engine, &TransferEngine::progressChanged, m_dialog, &TransferProgressDialog::setProgress);
    connect(engine, &TransferEngine::restartsChanged, m_dialog, &TransferProgressDialog::setRestarts);
    connect(engine, &TransferEngine::errorsChanged, m_dialog, &TransferProgressDialog::setErrors);
    connect(engine, &TransferEngine::finished, this, &TransferDisplay::transferFinished);

    // Stop button (or Escape) stops the transfer; the chooser's port becomes the preferred one.
    connect(m_dialog, &TransferProgressDialog::stopRequested, engine, &TransferEngine::stop);
    connect(m_chooser, &PortChooserDialog::portChosen, engine, &TransferEngine::setPreferredPort);
}

TransferDisplay::~TransferDisplay()
{
    delete m_dialog; // parentless: it must stay on top without being tied to the window
}

void TransferDisplay::setLanguage(TextLanguage language)
{
    m_language = language;
    m_dialog->retranslate();
    m_chooser->retranslate();
}

void TransferDisplay::choosePort()
{
    m_chooser->exec();
}

void TransferDisplay::transferFinished(const TransferResult &result)
{
    m_dialog->closeAtEnd();
    const QStringList endLines = std::exchange(m_endLines, {});
    // A comparison that read the radio tells its result in its own dialog.
    if (result.ok() && result.kind == TransferKind::Compare)
        return;
    TransferMessage message = TransferTexts::endMessage(result, m_language);
    for (const QString &line : endLines)
        message.text += QLatin1Char('\n') + line;
    m_sink(m_window, message);
    const TransferMessage second = TransferTexts::secondMessage(result, m_language);
    if (second.kind != MessageKind::None)
        m_sink(m_window, second);
}

void TransferDisplay::showMessageBox(QWidget *parent, const TransferMessage &message)
{
    if (message.details.isEmpty()) {
        if (message.kind == MessageKind::Critical)
            QMessageBox::critical(parent, message.title, message.text, QMessageBox::Ok);
        else
            QMessageBox::about(parent, message.title, message.text);
        return;
    }
    // The first line stays the message itself; the reasons, and any further line of the
    // message (the serial device access hint), go under it.
    const int lineEnd = message.text.indexOf(QLatin1Char('\n'));
    QString more = message.details;
    if (lineEnd >= 0)
        more += QLatin1Char('\n') + message.text.mid(lineEnd + 1);
    QMessageBox box(parent);
    box.setWindowTitle(message.title);
    box.setText(lineEnd >= 0 ? message.text.left(lineEnd) : message.text);
    box.setInformativeText(more);
    box.setStandardButtons(QMessageBox::Ok);
    if (message.kind == MessageKind::Critical) {
        box.setIcon(QMessageBox::Critical);
    } else {
        // As an about box: the window's icon.
        const QIcon icon = box.windowIcon();
        box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    }
    box.exec();
}
