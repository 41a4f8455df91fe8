#pragma once
// Small pieces the channel editor's source files share: the channel table's size, the
// characters each field accepts and the band limits shown beside the editor.

#include "image/charactersets.h"
#include "image/frequencyrules.h"
#include "ui_mainwindow.h"

#include <QString>

namespace ChannelEditor {
// Channel rows of the table: row r (1..128) holds channel r; row 0 is the header row.
constexpr int kFirstRow = 1;
constexpr int kLastRow = 128;

// Characters a frequency or offset field accepts as they are typed.
inline QString frequencyCharacters()
{
    return QStringLiteral("0123456789.");
}

// Characters a channel name accepts as they are typed.
inline QString nameCharacters()
{
    return channelNameCharacters();
}

// The band limits held by the read-only copies on the channel tab.
inline BandLimits shownBands(const Ui::MainWindow &ui)
{
    return BandLimits::fromTexts(ui.AchStalineEdit->text(), ui.AchEndlineEdit->text(),
                                 ui.BchStalineEdit->text(), ui.BchEndlineEdit->text());
}
} // namespace ChannelEditor
