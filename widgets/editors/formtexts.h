#pragma once
// The texts of the tabs' forms that the core tables hold, put on the forms: the function
// settings' labels, options and group titles (image/settingstable.h), the labels of the channel,
// band, boot message and DTMF fields (image/fieldlabels.h) and the channel and group-call
// option words (image/valuewords.h). The forms keep their layout, object names and sizes; only
// these texts come from the tables.

class QWidget;

// Shows the tables' texts on the widgets found among the page's children, in the installed
// translation. The first call fills the empty option lists (without signals, at index 0);
// later calls, after a language switch, rename the options and keep every current index.
void applyFormTexts(QWidget *page);
