// kq83-cli: reads, writes and verifies a KQ83 radio from the command line, and shows
// and converts image files. Uses the same codec, template, engine and serial link as
// the programming tool's main window.

#include "cliargs.h"
#include "clioutput.h"
#include "fileverbs.h"
#include "radioverbs.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kq83-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_TEXT));

    CliArgs args;
    QString error;
    if (!parseCliArgs(app.arguments().mid(1), args, error)) {
        printError(error + QStringLiteral(" (kq83-cli --help lists the commands)"));
        return ExitUsage;
    }
    if (args.help) {
        printOut(cliHelpText().toUtf8());
        return ExitOk;
    }
    if (args.version) {
        printOut(QByteArrayLiteral("kq83-cli " PROJECT_VERSION_TEXT "\n"));
        return ExitOk;
    }

    if (args.verb == QLatin1String("read"))
        return runRead(args);
    if (args.verb == QLatin1String("write"))
        return runWrite(args);
    if (args.verb == QLatin1String("verify"))
        return runVerify(args);
    if (args.verb == QLatin1String("show"))
        return runShow(args);
    if (args.verb == QLatin1String("export-csv"))
        return runExportCsv(args);
    return runImportCsv(args);
}
