#pragma once
// The File menu's image commands: New reloads the default image, Open loads an image file,
// Save As writes the editors' image, rebuilt from the default image as template. Open and
// Save As take the YAML form of an image too (a .yaml or .yml name).

#include <QObject>

class EditorTabs;
class UserQuestions;

class FileCommands : public QObject
{
    Q_OBJECT

public:
    // The editors the commands fill and encode, and the questions they put; neither owned.
    FileCommands(EditorTabs &editors, UserQuestions &questions, QObject *parent = nullptr);

public slots:
    // New: reloads the default image into every editor.
    void newImage();
    // Open: loads an image file the user chooses into every editor.
    void openImage();
    // Opens an image file (a recent or dropped file) into every editor.
    void openImageFile(const QString &fileName);
    // Save As: writes the editors' image to a file the user chooses.
    void saveImageAs();

signals:
    // New or Open loaded an image into the editors (the file, empty for New).
    void imageLoaded(const QString &fileName);
    // Save As wrote the editors' image to a file.
    void imageSaved(const QString &fileName);

private:
    // Opens the YAML form of an image (a .yaml or .yml file).
    void openYamlFile(const QString &fileName);
    // Decodes the lines into the store and fills every editor from it.
    void loadIntoEditors(const QList<QString> &lines);
    // Shows a warning or error box about a file.
    void reportFileProblem(bool critical, const QString &text);

    EditorTabs &m_editors;
    UserQuestions &m_questions;
};
