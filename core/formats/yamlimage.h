#pragma once
// The YAML form of whole images: decode (the lines a save writes, as YAML), encode (YAML to
// the lines a save writes) and apply (an image with the changes a YAML file names), each on a
// template that supplies every line and every byte no field covers, as a save takes them.

#include "formats/yamlproblem.h"
#include "image/imageline.h"

#include <QByteArray>
#include <QString>

// True for a file name ending in .yaml or .yml (any case): the YAML form, not an image file.
bool isYamlFileName(const QString &fileName);

// Reads a YAML file; false with a one-line reason when it cannot be read or is far too large.
bool readYamlFile(const QString &fileName, QByteArray &text, QString &error);

// The YAML form of saved image lines (a save's or imageForSave's result).
QByteArray yamlFromSavedImage(const ImageList &saved);

// Lines and the problems met making them; no lines when a problem is an error.
struct YamlImageResult
{
    ImageList lines;
    YamlProblems problems;
    bool ok() const { return !hasErrors(problems); }
};

// Encode: the lines a save writes for the image the text describes. What the text leaves out
// is as a save of the template has it, but channels and FM memories, which are empty.
YamlImageResult imageFromYaml(const QByteArray &text, const ImageList &templateLines);

// Apply: the lines a save of the loaded image writes, with the changes the text names.
YamlImageResult applyYamlToImage(const ImageList &loaded, const QByteArray &changes, const ImageList &templateLines);
