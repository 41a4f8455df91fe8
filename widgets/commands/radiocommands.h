#pragma once
// The main window's radio commands: Read and Write compose the step list, hand it to the
// engine and return at once; the transfer runs on its own and reports its ending, and a
// finished read is decoded into the editors. The port chooser sets the preferred port. Every
// successful read and write is kept as a radio backup (formats/radiobackupfolder.h).

#include "image/imageline.h"
#include "link/transferrequest.h"

struct TransferResult;
#include <QObject>

class EditorTabs;
class TransferDisplay;
class TransferEngine;
class QWidget;

class RadioCommands : public QObject
{
    Q_OBJECT

public:
    // Connects the engine's delivery of blocks and attaches its progress display to the
    // window. The engine and the editors are not owned.
    RadioCommands(TransferEngine &engine, EditorTabs &editors, QWidget *window);

    // Tells the transfer's dialogs and messages the interface language letter ('c' or 'e').
    void setLanguage(QChar letter);
    // The progress dialog, port chooser and messages of the engine.
    TransferDisplay *display() const { return m_display; }
    // The image a write would send now: the editors encoded and rebuilt from the template,
    // with the field value store put back afterwards, so no editor and no slot changes.
    ImageList editorImage() const;

public slots:
    // Read: composes the read list and starts the engine; nothing while a transfer runs.
    void read();
    // Write: encodes the editors, rebuilds from the template and starts the engine.
    void write();
    // Serial port: runs the port chooser; its choice becomes the preferred port.
    void choosePort();
    // The blocks the engine delivered: those of a read are decoded into the editors.
    void loadBlocks(TransferKind kind, const QList<QString> &blocks);

private:
    // After a successful read or write: keeps the lines the radio sent, or those sent to it,
    // as a backup. A backup that cannot be written adds a line to the end message; the
    // transfer has succeeded all the same.
    void keepBackup(const TransferResult &result);

    TransferEngine &m_engine;
    EditorTabs &m_editors;
    TransferDisplay *m_display;
    QList<QString> m_sentFrames;     // the frames of the running write, as sent
    QList<QString> m_receivedBlocks; // the blocks of the finished read, as received
};
