/*
 * Follows a TransferEngine's signals and keeps the progress dialog's bar and status label
 * accessible. It names them by the transfer kind and phase, describes the bar with the phase and
 * the percentage, and sends accessibility events through a sink that can be replaced. The widgets
 * are looked up by object name and may be absent, so each step checks them. State runs from
 * started() through phase() and progress() to ended(), which reports the outcome before clearing
 * the running flag.
 */
#include "dialogs/transferannouncer.h"

#include "link/transferengine.h"
#include "dialogs/transferprogressdialog.h"
#include "link/transfertexts.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace {
TransferAnnouncer::EventSink &eventSink()
{
    // The sink is a function-local static shared by every announcer; an empty one means events go
    // straight to Qt.
    static TransferAnnouncer::EventSink sink;
    return sink;
}

void send(QAccessibleEvent *event)
{
    if (eventSink())
        eventSink()(event);
    else
        QAccessible::updateAccessibility(event);
}

// Sets a name or description and tells a screen reader that it changed.
void announceText(QWidget *widget, const QString &text, QAccessible::Event type)
{
    const bool name = type == QAccessible::NameChanged;
    // An unchanged text returns early, so repeated calls send no duplicate events.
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

TransferAnnouncer::TransferAnnouncer(TransferEngine *engine, TransferProgressDialog *dialog, QObject *parent)
    : QObject(parent)
    , m_bar(dialog->findChild<QProgressBar *>(QStringLiteral("ProgressBar")))
    , m_status(dialog->findChild<QLabel *>(QStringLiteral("optinglabel")))
{
    // The engine's second argument, the maximum, is not needed here and is dropped.
    connect(engine, &TransferEngine::started, this, [this](TransferKind kind, int) { started(kind); });
    connect(engine, &TransferEngine::phaseChanged, this, &TransferAnnouncer::phase);
    connect(engine, &TransferEngine::progressChanged, this, &TransferAnnouncer::progress);
    connect(engine, &TransferEngine::finished, this, &TransferAnnouncer::ended);
    retext();
}

void TransferAnnouncer::retext()
{
    if (m_bar) {
        // A comparison is the read it is.
        announceText(m_bar,
                     !m_running                         ? tr("传输进度")
                     : m_kind == TransferKind::Write    ? tr("写频进度")
                                                        : tr("读频进度"),
                     QAccessible::NameChanged);
    }
    if (m_status) {
        announceText(m_status, m_phase.isEmpty() ? tr("传输状态") : tr("传输状态：%1").arg(m_phase),
                     QAccessible::NameChanged);
    }
}

void TransferAnnouncer::started(TransferKind kind)
{
    m_running = true;
    m_kind = kind;
    // -1 can never equal a computed percentage, so the progress(0) below always announces a
    // starting 0%.
    m_percent = -1;
    m_phase.clear();
    retext();
    progress(0);
}

void TransferAnnouncer::phase(TransferPhase phase)
{
    const QString shown = TransferTexts::phaseText(phase).trimmed();
    // Phases whose text is blank or matches the current one are ignored, so the status name and
    // alert go out once per real change.
    if (shown.isEmpty() || shown == m_phase)
        return;
    m_phase = shown;
    retext(); // the new name goes out as a name change of the status line
    describeBar();
    // Alerts are sent only while the status line is visible, so a hidden dialog raises no alert.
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
    // The value is scaled to 0..100 from the bar's range. For example, minimum 0, maximum 200 and
    // value 50 give 50 * 100 / 200 = 25. An empty or reversed range gives 0.
    const int percent = span > 0 ? qBound(0, (value - m_bar->minimum()) * 100 / span, 100) : 0;
    // Only a change of whole percent is announced, so a long run sends at most about a hundred
    // value events.
    if (percent == m_percent)
        return;
    m_percent = percent;
    describeBar();
    if (m_bar->isVisible()) {
        QAccessibleValueChangeEvent change(m_bar, value);
        send(&change);
    }
}

void TransferAnnouncer::describeBar()
{
    if (!m_bar)
        return;
    // Before the first progress m_percent is -1, which is shown as 0%.
    const QString percent = tr("%1%").arg(qMax(m_percent, 0));
    announceText(m_bar, m_phase.isEmpty() ? percent : m_phase + QStringLiteral(", ") + percent,
                 QAccessible::DescriptionChanged);
}

void TransferAnnouncer::ended(const TransferResult &result)
{
    // The outcome in words: the message the user is about to see, on one line.
    m_phase = TransferTexts::endText(result).simplified();
    // Runs while m_running is still true, so the bar keeps the read or write name through the
    // outcome; the name falls back to the neutral one only on the next retext().
    retext();
    describeBar();
    if (m_status && m_status->isVisible()) {
        QAccessibleEvent alert(m_status, QAccessible::Alert);
        send(&alert);
    }
    m_running = false;
}
