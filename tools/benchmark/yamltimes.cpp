#include "yamltimes.h"

#include "formats/yamlimage.h"
#include "image/imagesave.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int Runs = 25;
constexpr double GoalMs = 50.0;

// The median time of the runs, in milliseconds.
double medianMs(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool report(const char *what, double ms)
{
    const bool met = ms <= GoalMs;
    std::printf("%-40s %7.2f ms  %s %.0f ms)\n", what, ms, met ? "(goal met: <=" : "(goal MISSED: <=", GoalMs);
    return met;
}

// Decode: the lines a save writes, as YAML. Encode: YAML to the lines of a save.
bool timeImage(const char *name, const ImageList &image, const ImageList &templateLines)
{
    QByteArray yaml;
    const double decode = medianMs([&] { yaml = yamlFromSavedImage(imageForSave(image, templateLines)); });
    bool same = false;
    const ImageList saved = imageForSave(image, templateLines);
    const double encode = medianMs([&] { same = imageFromYaml(yaml, templateLines).lines == saved; });
    std::printf("%s: %d bytes of YAML, encode gives the save: %s\n", name, int(yaml.size()), same ? "yes" : "NO");
    const bool decodeMet = report("  decode", decode);
    const bool encodeMet = report("  encode", encode);
    return same && decodeMet && encodeMet;
}
} // namespace

int benchmarkYaml(const ImageList &image)
{
    // Every channel in use, with a name, tones and an offset: the largest text there is.
    const YamlImageResult full = applyYamlToImage(
        image, "channels: {\"1-128\": {rx: 145.6, offset_direction: Minus, offset: 0.6, name: BENCH, "
               "rx_tone: \"88.5\", tx_tone: D023N}}",
        image);
    bool met = timeImage("the image", image, image);
    met = timeImage("all 128 channels in use", full.lines, image) && met;
    return met ? 0 : 1;
}
