#include "testbench/fuzzdrivers.h"
#include "testbench/fuzzsupport.h"

#include "formats/channelcsv.h"
#include "image/channelrecord.h"
#include "image/imagecodec.h"
#include "image/imagesave.h"

namespace {

// True when channel n has the same eleven fields and name in both stores.
bool sameChannel(const FieldValueStore &a, const FieldValueStore &b, int n)
{
    for (int k = 0; k < Slots::ChannelFields; ++k) {
        if (a.value(Slots::channel(n, k)) != b.value(Slots::channel(n, k)))
            return false;
    }
    return a.value(Slots::name(n)) == b.value(Slots::name(n));
}

} // namespace

void fuzzCsvImport(const uint8_t *data, size_t size)
{
    // 1. Import the bytes over the default image, as import-csv does.
    const ImageList &templ = defaultImageLines();
    static const FieldValueStore before = [&templ] {
        FieldValueStore decoded;
        decodeImage(templ, decoded);
        return decoded;
    }();
    static const BandLimits bands = bandLimitsOf(before);
    FieldValueStore store = before;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const CsvImportReport report = importChannels(text, store, bands);
    KQ83_FUZZ_CHECK(!report.lines().isEmpty(), "an import without a report");

    // 2. Nothing changes outside the imported channels; a refused text changes nothing.
    if (!report.ok)
        KQ83_FUZZ_CHECK(store == before, "a refused CSV text changed the store");
    for (int n = 1; n <= 128; ++n) {
        if (!report.imported.contains(n))
            KQ83_FUZZ_CHECK(sameChannel(store, before, n), "a channel not imported changed");
    }
    for (int slot = Slots::SettingsBase; slot < Slots::Count; ++slot) {
        if (slot < Slots::NameBase || slot >= Slots::PassThroughBase)
            KQ83_FUZZ_CHECK(store.value(slot) == before.value(slot), "an import changed a non-channel field");
    }

    // 3. The imported channels survive their own export and import unchanged.
    const CsvExportResult exported = exportChannels(store);
    FieldValueStore again = store;
    const CsvImportReport second = importChannels(exported.text, again, bands);
    KQ83_FUZZ_CHECK(second.ok, "an exported channel list is refused");
    for (int n : report.imported)
        KQ83_FUZZ_CHECK(sameChannel(again, store, n), "an imported channel changed on export and import");

    // 4. The result saves as well-formed lines.
    KQ83_FUZZ_CHECK(allWellFormed(imageForSave(store, templ)), "a saved line is malformed");
}
