/*
 * Shows a transfer's progress in a frameless, always-on-top window and turns the user's ways of
 * leaving it into one stop request. setupRW prepares the title, captions and bar range for each
 * transfer and clears the stop flag. The status and progress setters then follow the transfer.
 * closeRW hides the window at the end and marks the showing as stopped, so no sigProDlgClose
 * follows. The quit button and reject both go through requestStop, which emits at most once per
 * showing.
 */
#include "link/rwfrqdlg.h"

#include "ui_rwfrqdlg.h"

#include <QMouseEvent>

namespace {
// Both cases of the letter are accepted; a letter that is neither Chinese nor English leaves the
// language-dependent texts as they were.
bool isChinese(char l) { return l == 'c' || l == 'C'; }
bool isEnglish(char l) { return l == 'e' || l == 'E'; }
} // namespace

RWfrqDlg::RWfrqDlg(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ui(new Ui::RWfrqDlg)
{
    m_ui->setupUi(this);
    // The bar is sized from the dialog width that setupUi has just set, leaving 50 pixels of
    // margin.
    m_ui->ProgressBar->setFixedWidth(width() - 50);
    // The repeat and error counters stay hidden; their setters still update the hidden labels.
    m_ui->repeatLabel->hide();
    m_ui->repeatVelLabel->hide();
    m_ui->errLabel->hide();
    m_ui->errValLabel->hide();
}

RWfrqDlg::~RWfrqDlg()
{
    delete m_ui;
}

void RWfrqDlg::setupRW(int mode, int repeatLimit, int errorLimit, int maximum)
{
    // A new showing may emit a stop again.
    m_stopping = false;
    if (isChinese(m_language))
        m_ui->titleLabel->setText(mode == 1 ? QStringLiteral("  读写频操作：写频") : QStringLiteral("  读写频操作：读频"));
    else if (isEnglish(m_language))
        m_ui->titleLabel->setText(mode == 1 ? QStringLiteral("  Write Frequency") : QStringLiteral("  Read Frequency"));
    m_ui->repeatLabel->setText(tr("重复次数(%1):").arg(repeatLimit));
    m_ui->errLabel->setText(tr("错误次数(%1):").arg(errorLimit));
    m_ui->repeatVelLabel->setText(QStringLiteral("0"));
    m_ui->errValLabel->setText(QStringLiteral("0"));
    m_ui->ProgressBar->setRange(0, maximum);
    m_ui->ProgressBar->setValue(0);
}

void RWfrqDlg::setStatusText(const QString &text)
{
    if (!text.isEmpty())
        m_ui->optinglabel->setText(text);
}

void RWfrqDlg::showFinding()
{
    if (isChinese(m_language))
        m_ui->optinglabel->setText(QStringLiteral("正在查找设备....."));
    else if (isEnglish(m_language))
        m_ui->optinglabel->setText(QStringLiteral("Finding devices....."));
}

void RWfrqDlg::showAddress()
{
    if (isChinese(m_language))
        m_ui->optinglabel->setText(QStringLiteral("正在读写通讯....."));
    else if (isEnglish(m_language))
        m_ui->optinglabel->setText(QStringLiteral("Read and write address....."));
}

void RWfrqDlg::setProgress(int value)
{
    m_ui->ProgressBar->setValue(value);
}

void RWfrqDlg::stepProgress()
{
    m_ui->ProgressBar->setValue(m_ui->ProgressBar->value() + 1);
}

void RWfrqDlg::backProgress()
{
    // QProgressBar ignores values outside its range, so at 0 a step back does nothing, just as a
    // step on does nothing at the maximum.
    m_ui->ProgressBar->setValue(m_ui->ProgressBar->value() - 1);
}

void RWfrqDlg::clearProgress()
{
    m_ui->ProgressBar->setValue(0);
}

void RWfrqDlg::setRepeatValue(int value)
{
    m_ui->repeatVelLabel->setText(QString::number(value));
}

void RWfrqDlg::setErrorValue(int value)
{
    m_ui->errValLabel->setText(QString::number(value));
}

void RWfrqDlg::closeRW()
{
    // Set before hiding, so the close at the end of a transfer does not count as a user stop.
    m_stopping = true;
    hide();
}

void RWfrqDlg::retranslateRW(char language)
{
    m_ui->retranslateUi(this);
    // The new letter takes effect at the next setupRW, showFinding or showAddress.
    m_language = language;
}

int RWfrqDlg::progressValue() const
{
    return m_ui->ProgressBar->value();
}

int RWfrqDlg::progressMaximum() const
{
    return m_ui->ProgressBar->maximum();
}

QString RWfrqDlg::titleText() const
{
    return m_ui->titleLabel->text();
}

QString RWfrqDlg::statusText() const
{
    return m_ui->optinglabel->text();
}

void RWfrqDlg::on_quitPushButton_clicked()
{
    requestStop();
    // requestStop has already set m_stopping, so if the close passes through reject no second
    // signal follows.
    close();
}

void RWfrqDlg::reject()
{
    requestStop();
    QDialog::reject();
}

void RWfrqDlg::requestStop()
{
    // One stop per showing, however the user closes the window.
    if (m_stopping || !isVisible())
        return;
    m_stopping = true;
    emit sigProDlgClose();
}

void RWfrqDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Remembers where the cursor grabbed the window so the frameless window can be dragged;
        // only the left button starts a drag.
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
    }
}

void RWfrqDlg::mouseMoveEvent(QMouseEvent *event)
{
    // Keeps the grab offset, so the window follows the cursor.
    move(event->globalPosition().toPoint() - m_dragOffset);
    event->accept();
}
