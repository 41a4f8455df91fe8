#pragma once
// Exit codes, messages and the file helpers the verbs share.

#include "image/fieldvaluestore.h"
#include "image/imageline.h"

#include <QByteArray>
#include <QString>

// The process exit codes.
enum ExitCode {
    ExitOk = 0,        // success
    ExitDiffers = 1,   // verify found differences
    ExitUsage = 2,     // the command line does not fit
    ExitFile = 3,      // a file could not be read or written, or holds no usable content
    ExitRadio = 4      // the port or the radio failed
};

// Prints "kq83-cli: TEXT" as one line on standard error.
void printError(const QString &text);

// Prints a line on standard error (status and reports).
void printStatus(const QString &text);

// Writes bytes to standard output.
void printOut(const QByteArray &bytes);

// Reads the image lines of an image file into lines. False with a one-line reason when the
// file cannot be read or holds no image line.
bool loadImageFile(const QString &fileName, ImageList &lines, QString &error);

// Finds and reads the template: the given file, else ./RWFdefault.ini, else RWFdefault.ini
// beside the program, else the installed one (<prefix>/share/kq83). False with a one-line
// reason when none can be read.
bool loadTemplate(const QString &given, ImageList &lines, QString &error);

// Saves lines as an image file; false with a one-line reason.
bool saveImageFile(const QString &fileName, const ImageList &lines, QString &error);
