#include "editors/logcategories.h"

// Info and above stay on; debug lines need a rule.
Q_LOGGING_CATEGORY(lcFrequency, "kq83.frequency", QtInfoMsg)
