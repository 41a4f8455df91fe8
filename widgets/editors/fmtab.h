#pragma once
// The FM radio tab: the full-band frequency and the 25 FM memories of the FM table between
// their cell editors and the FM slots (blocks 0x0860..0x08C0). The receiver option and the
// work mode beside the table are function settings, stored with the settings region.

#include "editors/editortab.h"
#include "ui_fmtab.h"

class FmTab : public EditorTab
{
    Q_OBJECT

public:
    explicit FmTab(QWidget *parent = nullptr);

    // Builds the FM table with its Chinese header row.
    void setUpTable();
    // Puts a borderless line edit of at most 5 characters into every row below the header.
    void installCellEditors();

    void showFromStore() override;
    // Normalises every cell and stores it; the two unused slots are written "0000".
    void storeIntoStore() override;
    // Empties every cell.
    void clear() override;
    void retranslate(Language language) override;

private slots:
    // Typing filter of the FM cell that sent the signal.
    void slotRadioTabEditTextChang(const QString &text);
    // Clamps and normalises the FM cell that sent the signal when its entry is finished.
    void slotRadioTabEditFinish();

private:
    void retranslateHeaders(Language language);

    Ui::FmTab m_ui;
};
