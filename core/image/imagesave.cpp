/*
 * Brings a field store into the form the editors would write back, then rebuilds image lines from
 * a template. Each step decodes a slot into the text its editor holds and encodes that text again,
 * so stray or over-long values take the encoder's canonical form. A second round through
 * normaliseForSave leaves a store unchanged wherever decode and encode are inverse on the encoded
 * forms. imageForSave works on a copy and hands the normalised copy to rebuildImage.
 */
#include "image/imagesave.h"

#include "image/channelrecord.h"
#include "image/fieldcodec.h"
#include "image/imagecodec.h"
#include "image/regionvalues.h"
#include "image/settingstable.h"

namespace {
void normaliseChannels(FieldValueStore &store)
{
    for (int n = 1; n <= 128; ++n) {
        // A channel whose receive frequency decodes to no text is reset with clearChannel,
        // whatever its other fields hold.
        if (freqDigitsToText(store.value(Slots::channel(n, ChRxFreq))).isEmpty())
            clearChannel(store, n);
    }
}

void normaliseSettings(FieldValueStore &store)
{
    for (int i = 0; i < Settings::Count; ++i) {
        const int slot = Slots::setting(2000 + i);
        // encodedValue stores setting i in its encoded form.
        store.setValue(slot, Settings::encodedValue(i, store.value(slot)));
    }
}

void normaliseBootBand(FieldValueStore &store)
{
    const int boot = Slots::bootBand(3000);
    // The message is cut to six characters and padded with "20" pairs to 12 hex digits.
    store.setValue(boot, BootBandValues::encodeBootMessage(BootBandValues::decodeBootMessage(store.value(boot))));
    for (int id = 3001; id <= 3004; ++id) {
        const int slot = Slots::bootBand(id);
        // A band limit keeps whole MHz only: the decode drops tenths, and the encode writes tenths
        // of MHz again, with a zero tenth.
        store.setValue(slot, BootBandValues::encodeBandLimit(BootBandValues::decodeBandLimit(store.value(slot))));
    }
}

void normaliseDtmf(FieldValueStore &store)
{
    using namespace DtmfValues;
    // Each code as the DTMF editor holds it.
    for (int id = 7000; id <= 7009; ++id) {
        const int slot = Slots::dtmf(id);
        store.setValue(slot, textToPacked(heldPackedText(store.value(slot))));
    }
    for (int id = 7010; id <= 7011; ++id) {
        const int slot = Slots::dtmf(id);
        store.setValue(slot, textToCounted(heldCountedText(store.value(slot))));
    }
    const int idCode = Slots::dtmf(7012);
    store.setValue(idCode, textToIdCode(heldIdCodeText(store.value(idCode))));
    const int group = Slots::dtmf(7013);
    // Any group call value outside the six known codes maps to index 0 and is written as "FF".
    store.setValue(group, indexToGroupCall(groupCallToIndex(store.value(group))));
}

void normaliseFm(FieldValueStore &store)
{
    // Only slots 0..25 are shown, so only they take the round trip.
    for (int j = 0; j <= 25; ++j)
        store.setValue(Slots::fm(j), FmValues::textToSlot(FmValues::slotToText(store.value(Slots::fm(j)))));
    // The two slots after the current frequency are not shown and always written empty.
    store.setValue(Slots::fm(26), QStringLiteral("0000"));
    store.setValue(Slots::fm(27), QStringLiteral("0000"));
}
} // namespace

void normaliseForSave(FieldValueStore &store)
{
    // Same order as the tabs' encoders (EditorTabs::storeAllIntoStore).
    normaliseChannels(store);
    normaliseSettings(store);
    normaliseBootBand(store);
    normaliseDtmf(store);
    normaliseFm(store);
}

ImageList imageForSave(const FieldValueStore &store, const ImageList &templateLines)
{
    // The copy leaves the caller's store as it was.
    FieldValueStore copy = store;
    normaliseForSave(copy);
    return rebuildImage(templateLines, copy);
}

ImageList imageForSave(const ImageList &loaded, const ImageList &templateLines)
{
    FieldValueStore store;
    // decodeImage empties the store before filling it, so nothing from a previous decode survives.
    decodeImage(loaded, store);
    return imageForSave(store, templateLines);
}
