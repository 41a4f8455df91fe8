#pragma once
// The model information tab: the two frequency bands the radio may use, locked behind the
// frequency change password. Confirmed limits go to the channel tab's frequency rules.

#include "editors/editortab.h"
#include "ui_modeltab.h"

class UserQuestions;


class ModelTab : public EditorTab
{
    Q_OBJECT

public:
    explicit ModelTab(QWidget *parent = nullptr);

    // The questions the password dialog puts; not owned.
    void setQuestions(UserQuestions *questions) { m_questions = questions; }
    // The length limits of the four band fields.
    void setUpInputLimits();

    // Shows the four band limits from the store (and hands them to the channel tab).
    void showFromStore() override;
    // Stores the four band limits, confirmed or not.
    void storeIntoStore() override;
    // Empties the four band limits.
    void clear() override;
    // Re-texts the tab; the message line is emptied.
    void retranslate(Language language) override;

signals:
    // The band limits the channel tab's frequency rules work with changed.
    void bandLimitsChanged(const QString &aStart, const QString &aEnd, const QString &bStart, const QString &bEnd);

private slots:
    // Band-limit fields: typing filter, digits only.
    void on_AbandStalineEdit_textChanged(const QString &text);
    void on_AbandEndlineEdit_textChanged(const QString &text);
    void on_BbandStalineEdit_textChanged(const QString &text);
    void on_BbandEndlineEdit_textChanged(const QString &text);
    // Asks for the frequency change password and unlocks the band-limit fields.
    void on_changFrqpushButton_clicked();
    // Checks the band limits, locks the fields and copies the limits to the channel tab.
    void on_sureFrqpushButton_clicked();

private:
    // Locks or unlocks the four band-limit fields.
    void setBandLimitsLocked(bool locked);

    Ui::ModelTab m_ui;
    UserQuestions *m_questions = nullptr;
};
