// Boot message and band limits (block 0x0848): the boot message entry on the settings tab,
// and the band-limit editor of the model tab behind the frequency change password, whose
// confirmed limits are copied to the channel tab.

#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "editors/typingfilter.h"
#include "image/charactersets.h"
#include "image/fieldvaluestore.h"
#include "image/regionvalues.h"

#include <QInputDialog>
#include <QScopedValueRollback>

namespace {

const char *const kUnlockedStyle =
    "background-color: qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:1 rgba(0, 0, 0, 0));";
const char *const kLockedStyle =
    "background-color: qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:1 rgba(217, 217, 217, 255));";
} // namespace

// ---- Store and editors ----

void MainWindow::fillBootBandEditors()
{
    QScopedValueRollback<bool> filling(m_fillingEditors, true);
    const FieldValueStore &store = fieldStore();
    m_ui->bootMsglineEdit->setText(BootBandValues::decodeBootMessage(store.value(Slots::bootBand(3000))));

    // Each limit goes into the model tab's field and its copy on the channel tab.
    const std::pair<QLineEdit *, QLineEdit *> limits[] = {
        {m_ui->AbandStalineEdit, m_ui->AchStalineEdit},
        {m_ui->AbandEndlineEdit, m_ui->AchEndlineEdit},
        {m_ui->BbandStalineEdit, m_ui->BchStalineEdit},
        {m_ui->BbandEndlineEdit, m_ui->BchEndlineEdit},
    };
    for (int k = 0; k < 4; ++k) {
        const QString text = BootBandValues::decodeBandLimit(store.value(Slots::bootBand(3001 + k)));
        limits[k].first->setText(text);
        limits[k].second->setText(text);
    }
}

void MainWindow::encodeBootBandEditors()
{
    FieldValueStore &store = fieldStore();
    store.setValue(Slots::bootBand(3000), BootBandValues::encodeBootMessage(m_ui->bootMsglineEdit->text()));
    // The model tab's fields are saved, confirmed or not; the channel tab shows copies only.
    const QLineEdit *limits[] = {m_ui->AbandStalineEdit, m_ui->AbandEndlineEdit, m_ui->BbandStalineEdit,
                                 m_ui->BbandEndlineEdit};
    for (int k = 0; k < 4; ++k)
        store.setValue(Slots::bootBand(3001 + k), BootBandValues::encodeBandLimit(limits[k]->text()));
}

// ---- Boot message entry ----

void MainWindow::on_bootMsglineEdit_textChanged(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(m_ui->bootMsglineEdit, bootMessageCharacters());
}

// ---- Band-limit editor ----

void MainWindow::on_AbandStalineEdit_textChanged(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(m_ui->AbandStalineEdit, digitCharacters());
}

void MainWindow::on_AbandEndlineEdit_textChanged(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(m_ui->AbandEndlineEdit, digitCharacters());
}

void MainWindow::on_BbandStalineEdit_textChanged(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(m_ui->BbandStalineEdit, digitCharacters());
}

void MainWindow::on_BbandEndlineEdit_textChanged(const QString &)
{
    if (!m_fillingEditors)
        applyTypingFilter(m_ui->BbandEndlineEdit, digitCharacters());
}

void MainWindow::setBandLimitsLocked(bool locked)
{
    const QString style = QLatin1String(locked ? kLockedStyle : kUnlockedStyle);
    for (QLineEdit *edit : {m_ui->AbandStalineEdit, m_ui->AbandEndlineEdit, m_ui->BbandStalineEdit,
                            m_ui->BbandEndlineEdit}) {
        edit->setReadOnly(locked);
        edit->setStyleSheet(style);
    }
}

QString MainWindow::askPassword(const QString &title, const QString &label)
{
    // Cancel answers an empty text.
    return QInputDialog::getText(this, title, label, QLineEdit::Normal, QString());
}

void MainWindow::on_changFrqpushButton_clicked()
{
    // 1. Ask for the password in the interface language.
    const bool english = isEnglish();
    const QString answer =
        english ? askPassword(QStringLiteral("Input information"), QStringLiteral("Please input frequency change password"))
                : askPassword(QStringLiteral("输入信息"), QStringLiteral("请输入改频密码"));

    // 2. The exact password unlocks the fields (an empty password is matched by an empty answer).
    if (answer == m_password) {
        m_ui->changFrqpushButton->setEnabled(false);
        setBandLimitsLocked(false);
        return;
    }

    // 3. A wrong answer is reported in the message line; an empty one (Cancel) says nothing.
    if (!answer.isEmpty()) {
        m_ui->prmMsglabel->setText(english ? QStringLiteral("The input frequency change password error!")
                                           : QStringLiteral("输入改频密码错误！"));
    }
}

void MainWindow::on_sureFrqpushButton_clicked()
{
    const QString aStart = m_ui->AbandStalineEdit->text();
    const QString aEnd = m_ui->AbandEndlineEdit->text();
    const QString bStart = m_ui->BbandStalineEdit->text();
    const QString bEnd = m_ui->BbandEndlineEdit->text();

    // 1. Every limit must be given.
    if (aStart.isEmpty() || aEnd.isEmpty() || bStart.isEmpty() || bEnd.isEmpty()) {
        m_ui->prmMsglabel->setText(QStringLiteral("频率不能为空！"));
        return;
    }

    // 2. No band may start above its end.
    if (aStart.toInt() > aEnd.toInt() || bStart.toInt() > bEnd.toInt()) {
        m_ui->prmMsglabel->setText(QStringLiteral("开始频率不能大于结束频率！"));
        return;
    }

    // 3. Lock the fields again and hand the limits to the channel tab's frequency rules.
    m_ui->changFrqpushButton->setEnabled(true);
    setBandLimitsLocked(true);
    m_ui->AchStalineEdit->setText(aStart);
    m_ui->AchEndlineEdit->setText(aEnd);
    m_ui->BchStalineEdit->setText(bStart);
    m_ui->BchEndlineEdit->setText(bEnd);
}
