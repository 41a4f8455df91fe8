#include "link/transferdisplay.h"

#include "link/chiocecmps.h"
#include "link/rwfrq.h"
#include "link/rwfrqdlg.h"
#include "link/transferannouncer.h"

#include <QIcon>
#include <QMessageBox>

TransferDisplay::TransferDisplay(RWfrq *engine, QWidget *window)
    : QObject(window)
    , m_engine(engine)
    , m_window(window)
    , m_dialog(new RWfrqDlg)
    , m_chooser(new ChioceCmps(window))
    , m_sink(&TransferDisplay::showMessageBox)
{
    // Connected first, so the outcome is announced while the dialog is still shown.
    new TransferAnnouncer(engine, m_dialog, this);
    // Progress dialog follows the engine.
    connect(engine, &RWfrq::sigShowProgress, this, [this](int mode, int repeats, int errors, int maximum) {
        m_dialog->setupRW(mode, repeats, errors, maximum);
        m_dialog->show();
    });
    connect(engine, &RWfrq::sigStatus, m_dialog, [this](TransferPhase, const QString &text) {
        m_dialog->setStatusText(text);
    });
    connect(engine, &RWfrq::sigProgress, m_dialog, &RWfrqDlg::setProgress);
    connect(engine, &RWfrq::sigRepeatValue, m_dialog, &RWfrqDlg::setRepeatValue);
    connect(engine, &RWfrq::sigErrorValue, m_dialog, &RWfrqDlg::setErrorValue);
    connect(engine, &RWfrq::sigTransferEnded, this, &TransferDisplay::transferEnded);

    // Stop button (or Escape) stops the transfer; the chooser's port becomes the preferred one.
    connect(m_dialog, &RWfrqDlg::sigProDlgClose, engine, &RWfrq::stop);
    connect(m_chooser, &ChioceCmps::sigComp, engine, &RWfrq::slotSetCompNum);
}

TransferDisplay::~TransferDisplay()
{
    delete m_dialog; // parentless: it must stay on top without being tied to the window
}

void TransferDisplay::setLanguage(char language)
{
    m_engine->setLanguage(language);
    m_dialog->retranslateRW(language);
    m_chooser->retranslate(language);
}

void TransferDisplay::execComps()
{
    m_chooser->exec();
}

void TransferDisplay::transferEnded(const TransferResult &result)
{
    m_dialog->closeRW();
    // A comparison that read the radio tells its result in its own dialog.
    if (result.ok() && result.mode == RWfrq::CompareMode)
        return;
    if (result.message.kind != MessageKind::None)
        m_sink(m_window, result.message);
    if (result.secondMessage.kind != MessageKind::None)
        m_sink(m_window, result.secondMessage);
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
