/*
 * Turns the engine's progress signals into accessible names, descriptions and events on the
 * progress dialog's bar and status label. started resets the mode, percentage and phase. phase and
 * progress update the bar's description and send events only when something changed. ended names
 * the outcome and returns to mode 0. Every event passes through send, so a recorder set by
 * setEventSink sees the same events a screen reader would.
 */
#include "link/transferannouncer.h"

#include "link/rwfrq.h"
#include "link/rwfrqdlg.h"
#include "link/transferoutcome.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace {
TransferAnnouncer::EventSink &eventSink()
{
    // Function-local, so it is built on first use; it starts empty, and send then falls back to
    // QAccessible.
    static TransferAnnouncer::EventSink sink;
    return sink;
}

void send(QAccessibleEvent *event)
{
    // An empty std::function tests false, so setting an empty sink restores the default route.
    if (eventSink())
        eventSink()(event);
    else
        QAccessible::updateAccessibility(event);
}

// Sets a name or description and tells a screen reader that it changed.
void announceText(QWidget *widget, const QString &text, QAccessible::Event type)
{
    const bool name = type == QAccessible::NameChanged;
    // An unchanged text sends no event, so repeated calls do not make a screen reader repeat
    // itself.
    if ((name ? widget->accessibleName() : widget->accessibleDescription()) == text)
        return;
    if (name)
        widget->setAccessibleName(text);
    else
        widget->setAccessibleDescription(text);
    QAccessibleEvent event(widget, type);
    send(&event);
}
} // namespace

void TransferAnnouncer::setEventSink(EventSink sink)
{
    eventSink() = std::move(sink);
}

TransferAnnouncer::TransferAnnouncer(RWfrq *engine, RWfrqDlg *dialog, QObject *parent)
    : QObject(parent)
    , m_dialog(dialog)
    , m_bar(dialog->findChild<QProgressBar *>(QStringLiteral("ProgressBar")))
    , m_status(dialog->findChild<QLabel *>(QStringLiteral("optinglabel")))
{
    connect(engine, &RWfrq::sigShowProgress, this,
            [this](int mode, int, int, int maximum) { started(mode, maximum); });
    connect(engine, &RWfrq::sigStatus, this, [this](TransferPhase, const QString &text) { phase(text); });
    connect(engine, &RWfrq::sigProgress, this, &TransferAnnouncer::progress);
    connect(engine, &RWfrq::sigTransferEnded, this, &TransferAnnouncer::ended);
    // Names the widgets before any transfer, with the generic progress name since m_mode is still
    // 0.
    retext();
}

void TransferAnnouncer::retext()
{
    if (m_bar) {
        announceText(m_bar,
                     m_mode == 1   ? tr("写频进度")
                     : m_mode == 2 ? tr("读频进度")
                                   : tr("传输进度"),
                     QAccessible::NameChanged);
    }
    if (m_status) {
        announceText(m_status, m_phase.isEmpty() ? tr("传输状态") : tr("传输状态：%1").arg(m_phase),
                     QAccessible::NameChanged);
    }
}

void TransferAnnouncer::started(int mode, int maximum)
{
    Q_UNUSED(maximum)
    m_mode = mode;
    // -1 matches no real percentage, so the progress(0) below always announces 0% for the new
    // transfer.
    m_percent = -1;
    m_phase.clear();
    retext();
    progress(0);
}

void TransferAnnouncer::phase(const QString &text)
{
    const QString shown = text.trimmed();
    // Blank texts and a repeat of the current phase are dropped.
    if (shown.isEmpty() || shown == m_phase)
        return;
    m_phase = shown;
    retext(); // the new name goes out as a name change of the status line
    describeBar();
    if (m_status && m_status->isVisible()) {
        QAccessibleEvent alert(m_status, QAccessible::Alert);
        send(&alert);
    }
}

void TransferAnnouncer::progress(int value)
{
    if (!m_bar)
        return;
    const int span = m_bar->maximum() - m_bar->minimum();
    // Example: a range of 0 to 40 and a value of 10 give 10 * 100 / 40 = 25. Integer division
    // rounds down, qBound keeps out-of-range values within 0 to 100, and an empty range gives 0.
    const int percent = span > 0 ? qBound(0, (value - m_bar->minimum()) * 100 / span, 100) : 0;
    if (percent == m_percent)
        return;
    m_percent = percent;
    describeBar();
    // The value event goes out only while the bar is shown; the description is kept current either
    // way.
    if (m_bar->isVisible()) {
        QAccessibleValueChangeEvent change(m_bar, value);
        send(&change);
    }
}

void TransferAnnouncer::describeBar()
{
    if (!m_bar)
        return;
    // Before the first progress value m_percent is -1, which shows as 0%.
    const QString percent = tr("%1%").arg(qMax(m_percent, 0));
    announceText(m_bar, m_phase.isEmpty() ? percent : m_phase + QStringLiteral(", ") + percent,
                 QAccessible::DescriptionChanged);
}

void TransferAnnouncer::ended(const TransferResult &result)
{
    // The outcome in words: the message the user is about to see, on one line.
    QString outcome = result.message.text.simplified();
    // A result without message text is told as done or failed according to result.ok().
    if (outcome.isEmpty())
        outcome = result.ok() ? tr("完成") : tr("失败");
    m_phase = outcome;
    retext();
    describeBar();
    if (m_status && m_status->isVisible()) {
        QAccessibleEvent alert(m_status, QAccessible::Alert);
        send(&alert);
    }
    // Back to mode 0, so a later retext gives the bar its generic name.
    m_mode = 0;
}
