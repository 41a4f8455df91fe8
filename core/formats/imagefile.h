#pragma once
// The text envelope of image files: reading lines and image sections, writing image files.

#include "formats/safefile.h"
#include "image/fieldvaluestore.h"
#include "image/imageline.h"
#include <QString>
#include <QStringList>

// The default image beside the program: loaded at start and by New, template of every save and write.
inline QString defaultImageFileName() { return QStringLiteral("./RWFdefault.ini"); }

// Reads every line (LF or CR LF, last line may lack an end). False when the file cannot be opened.
bool readTextLines(const QString &fileName, QStringList &lines);

// The template file's lines with every mapped field written from the store: the lines a
// save writes and a radio write sends. A missing template gives an empty list.
ImageList rebuildFromTemplateFile(const QString &templateFile, const FieldValueStore &store);

// Reads the image section of a file into target (markers "[default start]" / "[default end]").
// False, with target unchanged, when the file cannot be opened.
bool readImageSection(const QString &fileName, ImageList &target);

// Writes the lines with CR LF through a safe save: a failure leaves any old file intact.
// An empty list writes nothing and reports failure, leaving an existing file untouched.
FileWriteResult writeImageFile(const QString &fileName, const ImageList &lines);
