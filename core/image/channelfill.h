#pragma once
// Filling a run of channels: from a first channel, a number of channels whose receive
// frequencies start at a frequency and go up by a step, each snapped to the channel grid
// as a typed frequency is; names from a pattern in which "{n}" stands for 1, 2, …; the
// same tones, power and bandwidth on every channel, no offset. The run stops at channel
// 128 or where the next frequency would leave the bands. Widget-free: the Fill Channels
// dialog plans and applies a fill through these functions.

#include "image/channelrecord.h"
#include "image/frequencyrules.h"

#include <QList>
#include <QString>

namespace ChannelFill {
// What the user asked for.
struct Request
{
    int firstChannel = 1;
    int count = 1;
    QString startFrequency;         // MHz as typed ("446.00625")
    double stepKHz = 0;             // added for each following channel
    QString namePattern;            // "PMR{n}"; empty gives empty names
    QString rxTone = QStringLiteral("OFF"); // a text of the tone list
    QString txTone = QStringLiteral("OFF");
    int power = 2;                  // option number of the power list
    bool narrow = false;
};

// Why a plan holds fewer channels than asked for.
enum class Stop {
    None,            // all of them
    LastChannel,     // channel 128 was reached
    BandEdge,        // the next frequency lies outside the bands
    StartOutOfBand,  // the start frequency lies outside the bands: no channel at all
};

struct Plan
{
    QList<ChannelRecord> channels; // in channel order, as they will be stored
    Stop stop = Stop::None;

    // The numbers of the planned channels.
    QList<int> numbers() const;
};

// The channels a fill makes.
Plan plan(const Request &request, const BandLimits &bands);

// Those of the planned channels that are in use now (a fill would overwrite them).
QList<int> channelsInUse(const FieldValueStore &store, const Plan &plan);

// Writes the planned channels, every field and the name, as the channel editor writes a
// channel.
void apply(FieldValueStore &store, const Plan &plan, const BandLimits &bands);

// The pattern with "{n}" replaced by the number, without the characters a name cannot
// hold, cut to the seven characters of a name.
QString nameFromPattern(const QString &pattern, int number);

// The characters a name pattern may hold: those of a name and the "{n}" of the number.
QString patternCharacters();
} // namespace ChannelFill
