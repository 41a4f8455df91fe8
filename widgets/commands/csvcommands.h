#pragma once
// Channel lists as CSV from the File menu: export the non-empty channels, import a list
// into the channels it names, and show what the import changed or skipped.

#include <QObject>

class EditorTabs;
class UserQuestions;

class CsvCommands : public QObject
{
    Q_OBJECT

public:
    // The editors the commands read and refresh, and the questions they put; neither owned.
    CsvCommands(EditorTabs &editors, UserQuestions &questions, QObject *parent = nullptr);

public slots:
    // Import channels: reads a CSV channel list into the channels it names and shows a report.
    void importChannels();
    // Imports the channel list of a file (a dropped file) and shows the report.
    void importChannelsFile(const QString &fileName);
    // Export channels: writes the non-empty channels as a CSV channel list.
    void exportChannels();

private:
    EditorTabs &m_editors;
    UserQuestions &m_questions;
};
