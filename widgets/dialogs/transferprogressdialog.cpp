/*
 * Drives the small frameless progress window. setUp resets the title, captions, counters and bar
 * range for a new transfer, and the setters then update the status line, the progress and the
 * hidden restart and error counters as the transfer runs. The stop button and reject both go
 * through requestStop, which emits stopRequested at most once per showing, guarded by m_stopping.
 * closeAtEnd sets that flag before hiding, so the end of a transfer is not reported as a stop.
 * Because the window has no frame, the mouse handlers let the user drag it by its body.
 */
#include "dialogs/transferprogressdialog.h"

#include "ui_transferprogressdialog.h"

#include <QMouseEvent>

namespace {
// The pointer's position on the screen, in whole pixels.
QPoint globalPoint(const QMouseEvent *event)
{
    return event->globalPosition().toPoint();
}
} // namespace

TransferProgressDialog::TransferProgressDialog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ui(new Ui::TransferProgressDialog)
{
    m_ui->setupUi(this);
    // The bar's width is fixed once from the dialog's width as the form lays it out, leaving 50
    // pixels of margin, so it does not follow a later resize.
    m_ui->ProgressBar->setFixedWidth(width() - 50);
    // The restart and error counters start hidden; setRestarts and setErrors change their text but
    // do not show them.
    m_ui->repeatLabel->hide();
    m_ui->repeatVelLabel->hide();
    m_ui->errLabel->hide();
    m_ui->errValLabel->hide();
}

TransferProgressDialog::~TransferProgressDialog()
{
    delete m_ui;
}

void TransferProgressDialog::setUp(TransferKind kind, int restartLimit, int errorLimit, int maximum)
{
    // Clearing the flag lets this showing emit a stop again after an earlier stop or closeAtEnd
    // set it.
    m_stopping = false;
    // A comparison is the read it is.
    m_ui->titleLabel->setText(kind == TransferKind::Write ? tr("  读写频操作：写频")
                                                          : tr("  读写频操作：读频"));
    m_ui->repeatLabel->setText(tr("重复次数(%1):").arg(restartLimit));
    m_ui->errLabel->setText(tr("错误次数(%1):").arg(errorLimit));
    m_ui->repeatVelLabel->setText(QStringLiteral("0"));
    m_ui->errValLabel->setText(QStringLiteral("0"));
    // setProgress values are in the same units as maximum, so the bar is full when the value
    // reaches it.
    m_ui->ProgressBar->setRange(0, maximum);
    m_ui->ProgressBar->setValue(0);
}

void TransferProgressDialog::setStatusText(const QString &text)
{
    // An empty text keeps the previous status line instead of blanking it.
    if (!text.isEmpty())
        m_ui->optinglabel->setText(text);
}

void TransferProgressDialog::setProgress(int value)
{
    m_ui->ProgressBar->setValue(value);
}

void TransferProgressDialog::setRestarts(int count)
{
    m_ui->repeatVelLabel->setText(QString::number(count));
}

void TransferProgressDialog::setErrors(int count)
{
    m_ui->errValLabel->setText(QString::number(count));
}

void TransferProgressDialog::closeAtEnd()
{
    m_stopping = true;
    hide();
}

void TransferProgressDialog::retranslate()
{
    m_ui->retranslateUi(this);
}

int TransferProgressDialog::progressValue() const
{
    return m_ui->ProgressBar->value();
}

int TransferProgressDialog::progressMaximum() const
{
    return m_ui->ProgressBar->maximum();
}

QString TransferProgressDialog::titleText() const
{
    return m_ui->titleLabel->text();
}

void TransferProgressDialog::on_quitPushButton_clicked()
{
    // The stop is asked for before close because requestStop emits nothing once the dialog is no
    // longer visible.
    requestStop();
    close();
}

void TransferProgressDialog::reject()
{
    // As with the stop button, this runs before the base class hides the dialog, while isVisible
    // still holds.
    requestStop();
    QDialog::reject();
}

void TransferProgressDialog::requestStop()
{
    // One stop per showing, however the user closes the window.
    if (m_stopping || !isVisible())
        return;
    // The flag is set before emitting, so a slot that closes the dialog and re-enters requestStop
    // does not emit a second stop.
    m_stopping = true;
    emit stopRequested();
}

void TransferProgressDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // This keeps the offset from the frame's top-left corner to the pointer, so the grabbed
        // point stays under the pointer. For example, a press at (500,300) with the frame at
        // (400,250) stores (100,50); moving the pointer to (520,310) then moves the window to
        // (420,260).
        m_dragOffset = globalPoint(event) - frameGeometry().topLeft();
        event->accept();
    }
}

void TransferProgressDialog::mouseMoveEvent(QMouseEvent *event)
{
    move(globalPoint(event) - m_dragOffset);
    event->accept();
}
