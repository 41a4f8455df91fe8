#pragma once
// The radio's end of a pseudo-terminal pair: programs open the slave device as
// their serial port, the simulated radio reads and writes the master side.

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

class PtyEndpoint : public QObject
{
    Q_OBJECT

public:
    // An endpoint with no pseudo-terminal yet.
    explicit PtyEndpoint(QObject *parent = nullptr);

    // Closes both sides.
    ~PtyEndpoint() override;

    // Creates the pair in raw mode; false with a reason in error when it fails.
    bool open(QString *error);

    // The slave device path that programs open ("/dev/pts/N").
    QString slavePath() const { return m_slavePath; }

    // True when everything written so far has left this end and the program on the slave side
    // has read it (bytes the terminal is still moving into the program's queue count as read).
    bool allTaken() const;

public slots:
    // Writes bytes towards the program on the slave side.
    void write(const QByteArray &bytes);

signals:
    // Bytes the program sent.
    void received(const QByteArray &bytes);

private:
    void readMaster();
    void writePending();

    int m_master = -1;
    int m_slave = -1; // kept open so the pair survives programs opening and closing it
    QString m_slavePath;
    QByteArray m_outgoing;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
};
