#pragma once
// A one-line progress bar on standard error, drawn only when standard error is a terminal.

#include <QString>

class ProgressBar
{
public:
    // A bar labelled with the transfer's name ("Reading", "Writing").
    explicit ProgressBar(const QString &label);

    // True when standard error is a terminal (otherwise nothing is drawn).
    bool active() const { return m_active; }

    // Sets the number of steps that make 100 %.
    void setMaximum(int maximum);

    // Draws the bar for the value (redrawn only when the shown percentage changes).
    void setValue(int value);

    // Shows a restart count beside the bar.
    void setRestarts(int restarts);

    // Shows a note beside the bar ("normal speed" after the fast walk fell back); empty: none.
    void setNote(const QString &note);

    // Clears the bar's line so another line can be printed; the next value redraws it.
    void clearLine();

    // Ends the bar's line.
    void finish();

private:
    void draw();

    QString m_label;
    bool m_active = false;
    bool m_drawn = false;
    int m_maximum = 0;
    int m_value = 0;
    int m_restarts = 0;
    QString m_note;
    int m_shownPercent = -1;
};
