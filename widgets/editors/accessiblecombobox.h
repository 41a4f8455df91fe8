#pragma once
// Qt's own accessible interface of a combo box gives, on Linux, the current value as the
// box's name and leaves its label to a relation, so a screen reader that reads names hears
// "Off" or "On" and cannot tell thirty boxes apart. This interface names the box by its
// accessible name (or buddy label) and keeps the current text as its value.

class QWidget;

// Installs the interface factory for the application's combo boxes (once), and gives the
// boxes under root that already had Qt's interface this one instead.
void installAccessibleComboBox(QWidget *root);
