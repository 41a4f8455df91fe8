#include "testbench/fuzzdrivers.h"
#include "testbench/fuzzsupport.h"

#include "formats/yamlimage.h"

void fuzzYamlFile(const uint8_t *data, size_t size)
{
    const ImageList &templ = defaultImageLines();
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));

    // 1. As changes to the default image: an error gives no lines, else a whole image.
    const YamlImageResult applied = applyYamlToImage(templ, text, templ);
    if (applied.ok()) {
        KQ83_FUZZ_CHECK(applied.lines.size() == templ.size(), "applied changes lost or added lines");
        KQ83_FUZZ_CHECK(allWellFormed(applied.lines), "an applied line is malformed");
    } else {
        KQ83_FUZZ_CHECK(applied.lines.isEmpty(), "a file with an error gave lines");
    }
    for (const YamlProblem &problem : applied.problems)
        KQ83_FUZZ_CHECK(!problem.text.isEmpty(), "a problem says nothing");

    // 2. As a whole image: what encode makes, decode then encode makes again.
    const YamlImageResult whole = imageFromYaml(text, templ);
    if (whole.ok()) {
        const YamlImageResult again = imageFromYaml(yamlFromSavedImage(whole.lines), templ);
        KQ83_FUZZ_CHECK(again.ok(), "the decode of an encoded image has an error");
        KQ83_FUZZ_CHECK(again.lines == whole.lines, "the decode of an encoded image encodes to other bytes");
    }
}
