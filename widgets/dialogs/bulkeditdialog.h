#pragma once
// The Edit Selected Channels dialog: every field a channel's options hold (tones, power,
// bandwidth, scan, busy lockout, DTMF signalling, PTT-ID, offset direction with the offset,
// a name prefix), each with a tick "change this". Only the ticked fields change; choosing
// a value ticks its field. The fields start at the values of the channel shown in the
// editor; the option words come from the core's tables.

#include "image/channelbulkedit.h"
#include "image/channelrecord.h"

#include <QDialog>
#include <QList>

namespace Ui {
class BulkEditDialog;
}

class QCheckBox;
class QComboBox;

class BulkEditDialog : public QDialog
{
    Q_OBJECT

public:
    // For the channels in use given (named in the summary); the fields show `shown`.
    BulkEditDialog(const QList<int> &channels, const ChannelRecord &shown, QWidget *parent = nullptr);
    ~BulkEditDialog() override;

    // The ticked fields with their values.
    ChannelBulkEdit::Changes changes() const;

private:
    void fillOptions();
    void nameFields();
    void showChannel(const ChannelRecord &channel);
    void followDirection();

    Ui::BulkEditDialog *m_ui;
};
