#pragma once
// The function settings tab: its option lists (stored with the other settings through the
// settings region) and the boot message entry of the boot block at 0x0848.

#include "editors/editortab.h"
#include "ui_settingstab.h"

class SettingsTab : public EditorTab
{
    Q_OBJECT

public:
    explicit SettingsTab(QWidget *parent = nullptr);

    // The boot message's validator and length limit.
    void setUpInputLimits();

    // Shows the boot message from the store.
    void showFromStore() override;
    // Stores the boot message.
    void storeIntoStore() override;
    // Empties the boot message.
    void clear() override;
    void retranslate(Language language) override;

private slots:
    // Boot message typing filter.
    void on_bootMsglineEdit_textChanged(const QString &text);

private:
    Ui::SettingsTab m_ui;
};
