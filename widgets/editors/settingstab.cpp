/*
 * Shows, stores and empties the boot message line edit of the function settings tab, with the
 * store's boot value decoded into the edit and the edit's text encoded back. showFromStore and
 * clear raise the editor state's filling flag while they set the text, so the textChanged slot
 * runs the typing filter only on the user's own edits. setUpInputLimits adds a whole-text
 * validator and the boot message length limit on top of that filter.
 */
#include "editors/settingstab.h"

#include "editors/editorstate.h"
#include "editors/formtexts.h"
#include "editors/typingfilter.h"
#include "image/charactersets.h"
#include "image/fieldvaluestore.h"
#include "image/regionvalues.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

SettingsTab::SettingsTab(QWidget *parent)
    : EditorTab(parent)
{
    m_ui.setupUi(this);
    applyFormTexts(this);
}

void SettingsTab::setUpInputLimits()
{
    // In the validator's character class ")-_" and "+-/" are ranges. The validator matches the
    // pattern against the whole text, case-sensitively.
    m_ui.bootMsglineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(bootMessagePattern()), window()));
    // The validator's parent is the top-level window, so it lives as long as the window does.
    m_ui.bootMsglineEdit->setMaxLength(BootBandValues::BootMessageLength);
}

void SettingsTab::showFromStore()
{
    // The rollback restores the previous filling value when the method returns, so the setText's
    // textChanged does not run the typing filter.
    QScopedValueRollback<bool> filling(state().filling, true);
    m_ui.bootMsglineEdit->setText(BootBandValues::decodeBootMessage(store().value(Slots::bootBand(3000))));
}

void SettingsTab::storeIntoStore()
{
    store().setValue(Slots::bootBand(3000), BootBandValues::encodeBootMessage(m_ui.bootMsglineEdit->text()));
}

void SettingsTab::clear()
{
    QScopedValueRollback<bool> filling(state().filling, true);
    m_ui.bootMsglineEdit->clear();
}

void SettingsTab::retranslate(Language)
{
    // retranslateUi resets every form text, so applyFormTexts has to run again after it.
    m_ui.retranslateUi(this);
    applyFormTexts(this);
}

void SettingsTab::on_bootMsglineEdit_textChanged(const QString &)
{
    if (!state().filling)
        applyTypingFilter(m_ui.bootMsglineEdit, bootMessageCharacters());
}
