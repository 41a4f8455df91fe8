#include "testbench/fuzzdrivers.h"
#include "testbench/fuzzsupport.h"

#include "formats/imagefile.h"
#include "formats/imagejson.h"
#include "image/channelrecord.h"
#include "image/imagecodec.h"
#include "image/imagesave.h"

void fuzzImageFile(const uint8_t *data, size_t size)
{
    // 1. Read the bytes the way Open reads a file.
    const QString fileName = writeScratchFile("image.ini", data, size);
    ImageList lines;
    KQ83_FUZZ_CHECK(readImageSection(fileName, lines), "an existing image file cannot be read");

    // 2. Decode, then rebuild from the default image: one well-formed line per template
    //    line, each keeping the template's first eight characters.
    const ImageList &templ = defaultImageLines();
    FieldValueStore store;
    decodeImage(lines, store);
    const ImageList rebuilt = rebuildImage(templ, store);
    KQ83_FUZZ_CHECK(rebuilt.size() == templ.size(), "a rebuild lost or added lines");
    for (int i = 0; i < rebuilt.size(); ++i) {
        KQ83_FUZZ_CHECK(isWellFormedImageLine(rebuilt.at(i)), "a rebuilt line is malformed");
        KQ83_FUZZ_CHECK(rebuilt.at(i).left(8) == templ.at(i).left(8), "a rebuilt line moved");
    }

    // 3. The data as its own template: only well-formed lines come out.
    KQ83_FUZZ_CHECK(allWellFormed(rebuildImage(lines, store)), "a self-rebuilt line is malformed");

    // 4. Saving: well-formed, and when every line was a whole line, saving the saved image
    //    again changes nothing. A short line decodes to short value strings that a save pads
    //    with 0xFF bytes, so its channel may change once more on the next save.
    const ImageList saved = imageForSave(lines, templ);
    KQ83_FUZZ_CHECK(saved.size() == templ.size(), "a save lost or added lines");
    KQ83_FUZZ_CHECK(allWellFormed(saved), "a saved line is malformed");
    const ImageList savedAgain = imageForSave(saved, templ);
    if (allWellFormed(lines))
        KQ83_FUZZ_CHECK(savedAgain == saved, "saving a saved image changed it");
    KQ83_FUZZ_CHECK(imageForSave(savedAgain, templ) == savedAgain, "saving does not settle");
    KQ83_FUZZ_CHECK(allWellFormed(imageForSave(lines, lines)), "a save on itself is malformed");

    // 5. Everything else that shows a loaded image.
    KQ83_FUZZ_CHECK(!imageToJson(store).isEmpty(), "no JSON for a decoded image");
    for (int n = 1; n <= 128; ++n)
        ChannelRecord::fromStore(store, n);
}
