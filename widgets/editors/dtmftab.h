#pragma once
// The DTMF tab: PTT-ID codes, ID code, stun and kill codes, group call code and the eight
// auto-dial memories, between their editors and the DTMF region (blocks 0x0D40..0x0E20).

#include "editors/editortab.h"
#include "ui_dtmftab.h"

class DtmfTab : public EditorTab
{
    Q_OBJECT

public:
    explicit DtmfTab(QWidget *parent = nullptr);

    // Builds the auto-dial table with its Chinese header row.
    void setUpTable();
    // The length limits of the code fields.
    void setUpInputLimits();
    // Puts a borderless line edit of at most 16 characters into every memory row.
    void installCellEditors();

    void showFromStore() override;
    void storeIntoStore() override;
    // Empties every code and memory; no group call code.
    void clear() override;
    void retranslate(Language language) override;

private slots:
    // Typing filter of the auto-dial cell that sent the signal.
    void slotAutoCallTabEditTextChang(const QString &text);

private:
    void retranslateHeaders(Language language);

    Ui::DtmfTab m_ui;
};
