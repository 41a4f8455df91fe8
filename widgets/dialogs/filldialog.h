#pragma once
// The Fill Channels dialog: the first channel, how many channels, the start frequency and
// the step in kHz, a name pattern ("PMR{n}"), the tones, power and bandwidth every channel
// gets. OK is taken only when the start frequency lies in the bands; otherwise the dialog
// stays and says why.

#include "image/channelfill.h"

#include <QDialog>

namespace Ui {
class FillDialog;
}

class FillDialog : public QDialog
{
    Q_OBJECT

public:
    // Starts at `firstChannel` and `startFrequency` (MHz text); checks against the bands.
    FillDialog(int firstChannel, const QString &startFrequency, const BandLimits &bands, QWidget *parent = nullptr);
    ~FillDialog() override;

    // What the dialog asks for.
    ChannelFill::Request request() const;

private:
    void nameFields();
    void tryAccept();

    Ui::FillDialog *m_ui;
    BandLimits m_bands;
};
