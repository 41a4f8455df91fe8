#pragma once
// Logging categories of the program's diagnostic lines. Their debug output is off unless
// QT_LOGGING_RULES turns it on (for example "kq83.frequency.debug=true"), so in normal use
// nothing of the program's own reaches standard error.

#include <QLoggingCategory>

// The frequency entry: each finished receive frequency before and after the band rule and grid.
Q_DECLARE_LOGGING_CATEGORY(lcFrequency)
