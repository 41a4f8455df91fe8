#pragma once
// The command line of kq83-cli: verb, options and file arguments.

#include <QString>
#include <QStringList>

// What the user asked for.
struct CliArgs
{
    QString verb;          // read, write, verify, show, export-csv, import-csv, print, decode, encode, apply,
                           // diff, schema
    QStringList files;     // the verb's file arguments in order
    QStringList ports;     // --port, once per radio: a device path or a port number
    bool fast = false;     // --fast (radio verbs)
    QString output;        // -o / --output
    QString templateFile;  // --template
    QString applyFile;     // --apply (write, verify): a YAML file of changes
    bool json = false;     // --json (show)
    bool chinese = false;  // --chinese (print)
    bool trace = false;    // --trace (radio verbs)
    bool help = false;     // --help
    bool version = false;  // --version
};

// Parses the arguments (argv without the program name). False with a one-line reason
// when the command line does not fit a verb.
bool parseCliArgs(const QStringList &arguments, CliArgs &args, QString &error);

// The --help text.
QString cliHelpText();
