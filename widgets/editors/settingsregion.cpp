#include "editors/settingsregion.h"

#include "editors/editorstate.h"
#include "image/charactersets.h"
#include "image/fieldvaluestore.h"
#include "image/settingstable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScopedValueRollback>
#include <QWidget>

SettingsRegion::SettingsRegion(const QList<QWidget *> &pages, EditorState &state, FieldValueStore &store)
    : m_state(state)
    , m_store(store)
{
    const auto find = [&pages](const QString &name) -> QObject * {
        for (QWidget *page : pages) {
            if (QObject *found = page->findChild<QObject *>(name))
                return found;
        }
        return nullptr;
    };
    for (int i = 0; i < Settings::Count; ++i) {
        QObject *widget = find(Settings::widgetName(i));
        if (i == Settings::RadioBanIndex) {
            m_receiverBan = qobject_cast<QCheckBox *>(widget);
            m_combos.append(nullptr);
        } else {
            m_combos.append(qobject_cast<QComboBox *>(widget));
        }
    }
}

void SettingsRegion::showFromStore()
{
    QScopedValueRollback<bool> filling(m_state.filling, true);
    const FieldValueStore &store = m_store;
    const QList<QComboBox *> &combos = m_combos;
    m_unlistedSettings = QList<QString>();
    for (int i = 0; i < Settings::Count; ++i) {
        const QString value = store.value(Slots::setting(2000 + i));
        m_unlistedSettings.append(QString());
        if (i == Settings::RadioBanIndex) {
            // Stored inverted: 0 means the receiver is disabled while the FM radio plays.
            m_receiverBan->setChecked(Settings::radioBanChecked(value));
            continue;
        }
        // The setting table says which option a value selects (an empty slot, block never
        // read, selects the first); its option lists are as long as the boxes'.
        const int index = Settings::comboIndex(i, value);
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

void SettingsRegion::storeIntoStore()
{
    FieldValueStore &store = m_store;
    const QList<QComboBox *> &combos = m_combos;
    for (int i = 0; i < Settings::Count; ++i) {
        const int slot = Slots::setting(2000 + i);
        if (i == Settings::RadioBanIndex) {
            store.setValue(slot, hexByteText(m_receiverBan->isChecked() ? 0 : 1));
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
