/*
 * Parses the kq83-cli command line in two passes: a loop sorts each argument into options, stored
 * in CliArgs, or positional arguments, then the first positional becomes the verb and is looked up
 * in the VerbRule table. That table decides how many file arguments the verb takes and which
 * options it allows. Help or version skips every verb check. The first problem found returns false
 * with one message in error, and cliHelpText gives the full usage text on its own.
 */
#include "cliargs.h"

namespace {
// Verb, number of file arguments, options it takes (besides --template).
struct VerbRule
{
    const char *verb;
    // The exact count of positional arguments after the verb, compared with != below, so extra
    // files are rejected as well as missing ones.
    int files;
    // True means --port is required and --trace and --fast are allowed; false forbids all three.
    bool port;
    bool output;      // -o allowed
    // True means -o must be given; only meaningful together with output.
    bool outputNeeded;
    // Only show sets this, so --json anywhere else is a usage error.
    bool json;
    // Appended to error messages after "usage: kq83-cli ", so each message ends with the verb's
    // own usage line.
    const char *usage;
};

// Matched by exact name, so order does not matter. For example, read takes no file arguments,
// needs --port and needs -o.
const VerbRule Rules[] = {
    {"read", 0, true, true, true, false, "read --port PORT [--port PORT ...] [--fast] -o FILE"},
    {"write", 1, true, false, false, false, "write --port PORT [--port PORT ...] [--fast] FILE"},
    {"verify", 1, true, false, false, false, "verify --port PORT [--port PORT ...] [--fast] FILE"},
    {"show", 1, false, false, false, true, "show FILE [--json]"},
    {"export-csv", 1, false, true, false, false, "export-csv FILE [-o CSV]"},
    {"import-csv", 2, false, true, true, false, "import-csv FILE CSV -o OUT"},
    {"print", 1, false, true, true, false, "print FILE -o PDF [--chinese]"},
    {"decode", 1, false, true, false, false, "decode IMAGE [-o FILE.yaml]"},
    {"encode", 1, false, true, true, false, "encode FILE.yaml -o IMAGE"},
    {"apply", 2, false, true, true, false, "apply IMAGE CHANGES.yaml -o OUT"},
    {"diff", 2, false, false, false, false, "diff A B"},
    {"schema", 0, false, true, false, false, "schema [-o FILE]"},
};

// Linear, case-sensitive search; an unknown verb gives nullptr, which parseCliArgs reports as an
// unknown command.
const VerbRule *ruleOf(const QString &verb)
{
    for (const VerbRule &rule : Rules) {
        if (verb == QLatin1String(rule.verb))
            return &rule;
    }
    return nullptr;
}

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
bool optionValue(const QStringList &arguments, int &i, const QString &arg, const QString &name, QString &value,
                 QString &error)
{
    // The "=" form takes the rest of the argument, so "--port=COM3" gives "COM3".
    if (arg.startsWith(name + QLatin1Char('='))) {
        value = arg.mid(name.size() + 1);
    } else if (i + 1 < arguments.size()) {
        // Advances the caller's index so the value is not parsed again as an argument. A value
        // starting with '-' is taken as it is: "--port -x" gives "-x".
        value = arguments.at(++i);
    } else {
        error = QStringLiteral("%1 needs a value").arg(name);
        return false;
    }
    // "--port=" yields an empty value and is rejected like a missing one.
    if (value.isEmpty()) {
        error = QStringLiteral("%1 needs a value").arg(name);
        return false;
    }
    return true;
}
} // namespace

bool parseCliArgs(const QStringList &arguments, CliArgs &args, QString &error)
{
    QStringList positional;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString arg = arguments.at(i);
        // Matches "--port" and "--port=..." but not "--portx", which falls through to the
        // unknown-option error.
        auto is = [&](const char *name) {
            return arg == QLatin1String(name) || arg.startsWith(QLatin1String(name) + QLatin1Char('='));
        };
        // After "--", and for a bare "-", the argument counts as positional even if it looks like
        // an option.
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            positional << arg;
        } else if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            args.help = true;
        } else if (arg == QLatin1String("--version")) {
            args.version = true;
        } else if (arg == QLatin1String("--json")) {
            args.json = true;
        } else if (arg == QLatin1String("--chinese")) {
            args.chinese = true;
        } else if (arg == QLatin1String("--trace")) {
            args.trace = true;
        } else if (arg == QLatin1String("--fast")) {
            args.fast = true;
        } else if (is("--port")) {
            QString port;
            if (!optionValue(arguments, i, arg, QStringLiteral("--port"), port, error))
                return false;
            // Ports are compared as exact strings, so the same device written two different ways
            // is not caught here.
            if (args.ports.contains(port)) {
                error = QStringLiteral("port %1 is given twice").arg(port);
                return false;
            }
            args.ports << port;
        } else if (is("--template")) {
            if (!optionValue(arguments, i, arg, QStringLiteral("--template"), args.templateFile, error))
                return false;
        } else if (is("--apply")) {
            if (!optionValue(arguments, i, arg, QStringLiteral("--apply"), args.applyFile, error))
                return false;
        } else if (arg == QLatin1String("-o") || is("--output")) {
            // Passes the spelling the user typed, so the error names it. "-o" only matches
            // exactly, so "-o=x" is an unknown option.
            const QString name = arg == QLatin1String("-o") ? arg : QStringLiteral("--output");
            if (!optionValue(arguments, i, arg, name, args.output, error))
                return false;
        } else {
            error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        }
    }
    // Help and version succeed even with no verb and no files.
    if (args.help || args.version)
        return true;

    if (positional.isEmpty()) {
        error = QStringLiteral("no command given");
        return false;
    }
    // The verb is the first positional argument, even if it came after "--".
    args.verb = positional.takeFirst();
    const VerbRule *rule = ruleOf(args.verb);
    if (!rule) {
        error = QStringLiteral("unknown command '%1'").arg(args.verb);
        return false;
    }
    const QString usage = QStringLiteral("usage: kq83-cli %1").arg(QLatin1String(rule->usage));
    args.files = positional;
    // For example, "diff A" gives "diff takes 2 file arguments, not 1; usage: kq83-cli diff A B".
    if (args.files.size() != rule->files) {
        error = QStringLiteral("%1 takes %2 file argument%3, not %4; %5")
                    .arg(args.verb).arg(rule->files).arg(rule->files == 1 ? "" : "s").arg(args.files.size()).arg(usage);
        return false;
    }
    if (rule->port && args.ports.isEmpty()) {
        error = QStringLiteral("%1 needs --port; %2").arg(args.verb, usage);
        return false;
    }
    // --trace and --fast only affect a radio transfer, so verbs without a port reject them instead
    // of ignoring them.
    if (!rule->port && (!args.ports.isEmpty() || args.trace || args.fast)) {
        error = QStringLiteral("%1 does not talk to a radio: no --port, --trace or --fast; %2").arg(args.verb, usage);
        return false;
    }
    // Several radios read into one file would overwrite each other.
    if (args.verb == QLatin1String("read") && args.ports.size() > 1
        && !args.output.contains(QLatin1String("{port}"))) {
        error = QStringLiteral("read with several ports needs {port} in the output name, "
                               "as in -o radio-{port}.ini; %1").arg(usage);
        return false;
    }
    // Runs after the {port} check, so read with two ports and no -o gets the {port} message rather
    // than this one.
    if (rule->outputNeeded && args.output.isEmpty()) {
        error = QStringLiteral("%1 needs -o; %2").arg(args.verb, usage);
        return false;
    }
    // Verbs that only read or compare, such as write, verify and diff, reject -o rather than
    // ignore it.
    if (!rule->output && !args.output.isEmpty()) {
        error = QStringLiteral("%1 takes no -o; %2").arg(args.verb, usage);
        return false;
    }
    if (!rule->json && args.json) {
        error = QStringLiteral("--json is only for show; %1").arg(usage);
        return false;
    }
    // --apply is accepted for write and verify only; every other verb rejects it even though it
    // parses.
    if (!args.applyFile.isEmpty() && args.verb != QLatin1String("write") && args.verb != QLatin1String("verify")) {
        error = QStringLiteral("--apply is only for write and verify; %1").arg(usage);
        return false;
    }
    if (args.chinese && args.verb != QLatin1String("print")) {
        error = QStringLiteral("--chinese is only for print; %1").arg(usage);
        return false;
    }
    return true;
}

// Fixed text. The exit codes it lists are chosen by the caller; parseCliArgs itself only returns
// true or false.
QString cliHelpText()
{
    return QStringLiteral(
        "Usage: kq83-cli COMMAND [OPTIONS] [FILES]\n"
        "\n"
        "Reads, writes and checks a KQ83 radio, and shows or converts image files.\n"
        "\n"
        "Commands:\n"
        "  read --port PORT -o FILE     read the radio and save its image to FILE\n"
        "  write --port PORT FILE       write the image FILE to the radio\n"
        "  verify --port PORT FILE      read the radio and compare every field with FILE\n"
        "                               (exit 1 and one line per differing field when they differ)\n"
        "  Several --port options run the radios at once, one engine and port each; read then\n"
        "  needs {port} in the output name (-o radio-{port}.ini). Exit 0 only when all succeed.\n"
        "  show FILE [--json]           print the channels and settings of an image file\n"
        "  export-csv FILE [-o CSV]     write the channels of FILE as CSV (to stdout without -o)\n"
        "  import-csv FILE CSV -o OUT   put the channels of CSV into FILE and save the result as OUT\n"
        "  print FILE -o PDF            the channels in use, settings, DTMF codes and FM radio of\n"
        "                               FILE as an A4 PDF (English; --chinese for the Chinese texts)\n"
        "  decode IMAGE [-o FILE.yaml]  the whole configuration of IMAGE as YAML, as Save As keeps it\n"
        "  encode FILE.yaml -o IMAGE    the image file the YAML describes\n"
        "  apply IMAGE CHANGES.yaml -o OUT\n"
        "                               IMAGE with the changes CHANGES.yaml names, saved as OUT\n"
        "  diff A B                     one line per field in which A and B (images or YAML files)\n"
        "                               differ (exit 1 when they differ)\n"
        "  schema [-o FILE]             the JSON Schema of the YAML form\n"
        "\n"
        "Options:\n"
        "  --port PORT       the serial device (/dev/ttyUSB0, COM3) or a number n for COMn of the\n"
        "                    port list (KQ83_PORTS, colon-separated, overrides the ports found)\n"
        "  -o, --output FILE the file to write\n"
        "  --template FILE   the default image to save and write with (else ./RWFdefault.ini, or\n"
        "                    RWFdefault.ini beside kq83-cli, or the installed one)\n"
        "  --apply FILE      write, verify: the changes of a YAML file put into the image first\n"
        "  --fast            radio commands: take each reply as soon as it is complete (about 2.5\n"
        "                    times faster); the first wrong reply or time-out falls back to the\n"
        "                    normal paced transfer from the start\n"
        "  --trace           print the protocol trace on standard error\n"
        "  --json            show: print JSON\n"
        "  --chinese         print: the report in Chinese\n"
        "  -h, --help        print this help\n"
        "  --version         print the version\n"
        "\n"
        "Exit codes: 0 success, 1 verify found differences, 2 usage error, 3 file error,\n"
        "4 radio or port error.\n");
}
