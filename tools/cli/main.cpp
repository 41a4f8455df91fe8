// kq83-cli: reads, writes and verifies a KQ83 radio from the command line, and shows
// and converts image files. Uses the same codec, template, engine and serial link as
// the programming tool's main window.

#include "cliargs.h"
#include "clioutput.h"
#include "fileverbs.h"
#include "printverb.h"
#include "radioverbs.h"
#include "yamlverbs.h"

#include "image/englishtexts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

int main(int argc, char *argv[])
{
    // print lays out text, which needs the GUI application's fonts; the offscreen
    // platform gives them without a display. Every other verb stays a console program.
    std::unique_ptr<QCoreApplication> application;
    if (isPrintCommand(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication &app = *application;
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

    // Labels and words are the window's, in English from the translation compiled into the
    // program; print --chinese keeps the Chinese source texts.
    if (!args.chinese)
        QCoreApplication::installTranslator(&englishTexts());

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
    if (args.verb == QLatin1String("print"))
        return runPrint(args);
    if (args.verb == QLatin1String("decode"))
        return runDecode(args);
    if (args.verb == QLatin1String("encode"))
        return runEncode(args);
    if (args.verb == QLatin1String("apply"))
        return runApply(args);
    if (args.verb == QLatin1String("diff"))
        return runDiff(args);
    if (args.verb == QLatin1String("schema"))
        return runSchema(args);
    return runImportCsv(args);
}
