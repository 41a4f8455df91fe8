/*
 * Returns table header texts from a fixed two-language array indexed by the Cell value.
 */
#include "image/tableheaders.h"

namespace {
struct Texts
{
    const char *chinese;
    const char *english;
};

// By TableHeaders::Cell.
const Texts kCells[] = {
    {"接收频率[MHZ]", "RecFreq[MHZ]"},
    {"信道名称", "ChannelName"},
    {"存储器", "Memory"},
    {"存储值", "Value"},
    {"收音机信道", "RadioChannel"},
    {"频率[MHZ]", "Freq[MHZ]"},
    {"全频频率", "FullFreq"},
};
} // namespace

QString TableHeaders::text(Cell cell, Language language)
{
    // Rows must stay in Cell order; any language other than English gets the Chinese text.
    const Texts &texts = kCells[cell];
    return QString::fromUtf8(language == Language::English ? texts.english : texts.chinese);
}
