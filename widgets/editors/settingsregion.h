#pragma once
// The 33 function settings of the block at 0x0830 between the field value store and their
// widgets: 32 combo boxes and one check box stored inverted. The widgets stand on three tabs
// (settings, DTMF, FM radio) and are found by the object names the setting table gives.

#include <QList>
#include <QString>

class FieldValueStore;
class QCheckBox;
class QComboBox;
class QWidget;
struct EditorState;

class SettingsRegion
{
public:
    // Finds every setting's widget among the children of `pages`.
    SettingsRegion(const QList<QWidget *> &pages, EditorState &state, FieldValueStore &store);

    // Selects every setting's option from the store; a value no option shows selects none
    // and is kept to be written back unchanged.
    void showFromStore();
    // Writes every setting's selected index (or its kept value) into the store.
    void storeIntoStore();

private:
    EditorState &m_state;
    FieldValueStore &m_store;
    QList<QComboBox *> m_combos; // by index (id - 2000); nullptr for the check box
    QCheckBox *m_receiverBan = nullptr;
    // Stored settings values that select no option of their combo box, by index (id - 2000);
    // empty where the value is an option. Written back unchanged while the box shows no option.
    QList<QString> m_unlistedSettings;
};
