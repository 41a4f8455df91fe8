// Function settings tab: the 33 settings of the block at 0x0830 between the field value
// store and their combo boxes (one is a check box stored inverted).

#include "app/mainwindow.h"
#include "image/charactersets.h"
#include "ui_mainwindow.h"

#include "image/fieldcodec.h"
#include "image/fieldvaluestore.h"
#include "image/settingnames.h"

#include <QScopedValueRollback>

namespace {
// The combo box of every setting in field-id order 2000..2032; the receiver check box
// (id 2012) has no combo box and stands as nullptr.
QList<QComboBox *> settingCombos(const Ui::MainWindow *ui)
{
    return {
        ui->emiLigcomboBox,      ui->recLigcomboBox,      ui->waitLigcomboBox,     ui->DTMFtoneEnablcomboBox,
        ui->scanModcomboBox,     ui->keyLookcomboBox,     ui->keyAutoLockcomboBox, ui->savModcomboBox,
        ui->promTonecomboBox,    ui->vioTonecomboBox,     ui->workModcomboBox,     ui->autoLigcomboBox,
        nullptr,                 ui->NAMEcomboBox,        ui->aBandcomboBox,       ui->bootShowModcomboBox,
        ui->curWorkcomboBox,     ui->douWaitcomboBox,     ui->bBandcomboBox,       ui->tailToneDelcomboBox,
        ui->callEndTonecomboBox, ui->remStatcomboBox,     ui->halStatcomboBox,     ui->voiGainLevcomboBox,
        ui->aStepcomboBox,       ui->bStepcomboBox,       ui->SQclasscomboBox,     ui->timeoutTMcomboBox,
        ui->emiChancomboBox,     ui->callNumbercomboBox,  ui->grdAlarmcomboBox,    ui->WorkIndcomboBox,
        ui->VcoModecomboBox,
    };
}
} // namespace

void MainWindow::fillSettingsEditors()
{
    QScopedValueRollback<bool> filling(m_fillingEditors, true);
    const FieldValueStore &store = fieldStore();
    const QList<QComboBox *> combos = settingCombos(m_ui);
    m_unlistedSettings = QList<QString>();
    for (int i = 0; i < Settings::Count; ++i) {
        const QString value = store.value(Slots::setting(2000 + i));
        m_unlistedSettings.append(QString());
        if (i == Settings::RadioBanIndex) {
            // Stored inverted: 0 means the receiver is disabled while the FM radio plays.
            m_ui->raidoBanRcvcheckBox->setChecked(hexValue(value, 0) == 0);
            continue;
        }
        // An empty slot (block never read) selects the first option.
        const int index = hexValue(value, 0);
        QComboBox *combo = combos.at(i);
        if (index >= 0 && index < combo->count()) {
            combo->setCurrentIndex(index);
        } else {
            // A value no option shows: the box shows nothing and the value is kept as it
            // was, so loading and saving never changes it behind the user's back.
            combo->setCurrentIndex(-1);
            m_unlistedSettings.last() = value;
        }
    }
}

void MainWindow::encodeSettingsEditors()
{
    FieldValueStore &store = fieldStore();
    const QList<QComboBox *> combos = settingCombos(m_ui);
    for (int i = 0; i < Settings::Count; ++i) {
        const int slot = Slots::setting(2000 + i);
        if (i == Settings::RadioBanIndex) {
            store.setValue(slot, hexByteText(m_ui->raidoBanRcvcheckBox->isChecked() ? 0 : 1));
            continue;
        }
        const int index = combos.at(i)->currentIndex();
        if (index >= 0)
            store.setValue(slot, hexByteText(index));
        else if (!m_unlistedSettings.value(i).isEmpty())
            store.setValue(slot, m_unlistedSettings.value(i));
        // A box without a current option and without a kept value leaves its slot alone.
    }
}
