#include "editors/modeltab.h"

#include "editors/editorstate.h"
#include "editors/formtexts.h"
#include "editors/typingfilter.h"
#include "dialogs/userquestions.h"
#include "image/charactersets.h"
#include "image/fieldvaluestore.h"
#include "image/regionvalues.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace {
const char *const kUnlockedStyle =
    "background-color: qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:1 rgba(0, 0, 0, 0));";
const char *const kLockedStyle =
    "background-color: qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:1 rgba(217, 217, 217, 255));";

// The password question and its answer are the window's texts, in the window's context.
QString windowText(const char *source)
{
    return QCoreApplication::translate("MainWindow", source);
}
} // namespace

ModelTab::ModelTab(QWidget *parent)
    : EditorTab(parent)
{
    m_ui.setupUi(this);
    applyFormTexts(this);
}

void ModelTab::setUpInputLimits()
{
    for (QLineEdit *edit : {m_ui.AbandStalineEdit, m_ui.AbandEndlineEdit, m_ui.BbandStalineEdit,
                            m_ui.BbandEndlineEdit})
        edit->setMaxLength(BootBandValues::BandLimitLength);
}

void ModelTab::showFromStore()
{
    QScopedValueRollback<bool> filling(state().filling, true);
    QLineEdit *limits[] = {m_ui.AbandStalineEdit, m_ui.AbandEndlineEdit, m_ui.BbandStalineEdit,
                           m_ui.BbandEndlineEdit};
    QString texts[4];
    for (int k = 0; k < 4; ++k) {
        texts[k] = BootBandValues::decodeBandLimit(store().value(Slots::bootBand(3001 + k)));
        limits[k]->setText(texts[k]);
    }
    // The channel tab shows copies of the limits its frequency rules work with.
    emit bandLimitsChanged(texts[0], texts[1], texts[2], texts[3]);
}

void ModelTab::storeIntoStore()
{
    // The fields are saved, confirmed or not; the channel tab shows copies only.
    const QLineEdit *limits[] = {m_ui.AbandStalineEdit, m_ui.AbandEndlineEdit, m_ui.BbandStalineEdit,
                                 m_ui.BbandEndlineEdit};
    for (int k = 0; k < 4; ++k)
        store().setValue(Slots::bootBand(3001 + k), BootBandValues::encodeBandLimit(limits[k]->text()));
}

void ModelTab::clear()
{
    QScopedValueRollback<bool> filling(state().filling, true);
    for (QLineEdit *edit : {m_ui.AbandStalineEdit, m_ui.AbandEndlineEdit, m_ui.BbandStalineEdit,
                            m_ui.BbandEndlineEdit})
        edit->clear();
}

void ModelTab::retranslate(Language)
{
    m_ui.retranslateUi(this);
    applyFormTexts(this);
    m_ui.prmMsglabel->clear();
}

// ---- Band-limit editor ----

void ModelTab::on_AbandStalineEdit_textChanged(const QString &)
{
    if (!state().filling)
        applyTypingFilter(m_ui.AbandStalineEdit, digitCharacters());
}

void ModelTab::on_AbandEndlineEdit_textChanged(const QString &)
{
    if (!state().filling)
        applyTypingFilter(m_ui.AbandEndlineEdit, digitCharacters());
}

void ModelTab::on_BbandStalineEdit_textChanged(const QString &)
{
    if (!state().filling)
        applyTypingFilter(m_ui.BbandStalineEdit, digitCharacters());
}

void ModelTab::on_BbandEndlineEdit_textChanged(const QString &)
{
    if (!state().filling)
        applyTypingFilter(m_ui.BbandEndlineEdit, digitCharacters());
}

void ModelTab::setBandLimitsLocked(bool locked)
{
    const QString style = QLatin1String(locked ? kLockedStyle : kUnlockedStyle);
    for (QLineEdit *edit : {m_ui.AbandStalineEdit, m_ui.AbandEndlineEdit, m_ui.BbandStalineEdit,
                            m_ui.BbandEndlineEdit}) {
        edit->setReadOnly(locked);
        edit->setStyleSheet(style);
    }
}

void ModelTab::on_changFrqpushButton_clicked()
{
    // 1. Ask for the password in the interface language.
    const QString answer = m_questions->askPassword(window(), windowText(QT_TRANSLATE_NOOP("MainWindow", "输入信息")),
                                                    windowText(QT_TRANSLATE_NOOP("MainWindow", "请输入改频密码")));

    // 2. The exact password unlocks the fields (an empty password is matched by an empty answer).
    if (answer == state().password) {
        m_ui.changFrqpushButton->setEnabled(false);
        setBandLimitsLocked(false);
        return;
    }

    // 3. A wrong answer is reported in the message line; an empty one (Cancel) says nothing.
    if (!answer.isEmpty()) {
        m_ui.prmMsglabel->setText(windowText(QT_TRANSLATE_NOOP("MainWindow", "输入改频密码错误！")));
    }
}

void ModelTab::on_sureFrqpushButton_clicked()
{
    const QString aStart = m_ui.AbandStalineEdit->text();
    const QString aEnd = m_ui.AbandEndlineEdit->text();
    const QString bStart = m_ui.BbandStalineEdit->text();
    const QString bEnd = m_ui.BbandEndlineEdit->text();

    // 1. Every limit must be given. (These two messages are Chinese in either language.)
    if (aStart.isEmpty() || aEnd.isEmpty() || bStart.isEmpty() || bEnd.isEmpty()) {
        m_ui.prmMsglabel->setText(QStringLiteral("频率不能为空！"));
        return;
    }

    // 2. No band may start above its end.
    if (aStart.toInt() > aEnd.toInt() || bStart.toInt() > bEnd.toInt()) {
        m_ui.prmMsglabel->setText(QStringLiteral("开始频率不能大于结束频率！"));
        return;
    }

    // 3. Lock the fields again and hand the limits to the channel tab's frequency rules.
    m_ui.changFrqpushButton->setEnabled(true);
    setBandLimitsLocked(true);
    emit bandLimitsChanged(aStart, aEnd, bStart, bEnd);
}
