#pragma once
// The tone columns of a channel CSV row (Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity,
// RxDtcsCode, CrossMode) and the receive and transmit tone texts of a channel.

#include <QString>

// A row's tone columns; the defaults are what a column holds when the row's mode does not use it.
struct CsvToneColumns
{
    QString tone;                                   // "", "Tone", "TSQL", "DTCS" or "Cross"
    QString rToneFreq = QStringLiteral("88.5");     // transmit CTCSS of Tone and Cross modes
    QString cToneFreq = QStringLiteral("88.5");     // CTCSS both ways (TSQL) or receive (Cross)
    QString dtcsCode = QStringLiteral("023");       // DCS both ways (DTCS) or transmit (Cross)
    QString dtcsPolarity = QStringLiteral("NN");    // transmit then receive: N normal, R inverted
    QString rxDtcsCode = QStringLiteral("023");     // receive DCS of Cross modes
    QString crossMode = QStringLiteral("Tone->Tone");
};

// The columns that describe a channel's tones (texts of the tone list: "OFF", "88.5", "D023N", "D023I").
CsvToneColumns toneColumnsFor(const QString &rxTone, const QString &txTone);

// The receive and transmit tone texts of a row's columns. False with the reason in error
// when the mode is unknown or a column the mode uses holds no tone of the tone list.
bool tonesFromColumns(const CsvToneColumns &columns, QString &rxTone, QString &txTone, QString &error);
