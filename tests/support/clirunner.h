#pragma once
// Runs kq83-cli as a process for the command-line tests.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What one run of the tool gave.
struct CliRun
{
    int code = -1;       // exit code; -1 when it did not finish
    QByteArray out;      // standard output
    QByteArray err;      // standard error

    // Standard error as lines, without the protocol trace.
    QStringList errLines() const
    {
        QStringList lines;
        for (const QString &line : QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1String("trace: ")))
                lines << line;
        }
        return lines;
    }
};

// Runs kq83-cli with the arguments in the folder; extra environment entries are NAME=VALUE.
inline CliRun runCli(const QStringList &args, const QString &folder, const QStringList &environment = {},
                     int timeoutMs = 120000)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(KQ83_BIN_DIR "/kq83-cli"), args);
    CliRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Writes the bytes to the file: its name, or empty when it cannot be written.
inline QString writeTestFile(const QString &fileName, const QByteArray &bytes)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return fileName;
}
