#pragma once
// The result of Compare with Radio: the fields in which the radio differs from the editors
// (channel or setting, field, radio value, editor value), or that it holds exactly what they
// show. Everything can be copied as text.

#include "image/imagediff.h"

#include <QDialog>
#include <QList>

namespace Ui {
class CompareDialog;
}

class CompareDialog : public QDialog
{
    Q_OBJECT

public:
    // A dialog listing the differences; an empty list says the radio matches.
    explicit CompareDialog(const QList<FieldDifference> &differences, QWidget *parent = nullptr);
    ~CompareDialog() override;

    // The dialog's content as text: the summary, then one tab-separated line per row.
    QString text() const;

private slots:
    // Copies text() to the clipboard.
    void on_copyPushButton_clicked();

private:
    Ui::CompareDialog *m_ui;
};
