/*
 * Maps value indexes of fixed lists to words, keeping the Chinese source texts and translating
 * them on demand in the ValueWords context. Each word also has a source form that returns the
 * untranslated text, so English output can use inEnglish rather than the installed translation.
 */
#include "image/valuewords.h"

#include "image/englishtexts.h"

#include <QCoreApplication>
#include <QVector>

namespace {
// By ValueWords::List.
const QVector<const char *> kLists[] = {
    {QT_TRANSLATE_NOOP("ValueWords", "低功率"), QT_TRANSLATE_NOOP("ValueWords", "中功率"),
        QT_TRANSLATE_NOOP("ValueWords", "高功率")},
    {QT_TRANSLATE_NOOP("ValueWords", "关闭"), QT_TRANSLATE_NOOP("ValueWords", "发射前"),
        QT_TRANSLATE_NOOP("ValueWords", "发射结束"), QT_TRANSLATE_NOOP("ValueWords", "发射前后")},
    {QT_TRANSLATE_NOOP("ValueWords", "无"), QT_TRANSLATE_NOOP("ValueWords", "负"), QT_TRANSLATE_NOOP("ValueWords", "正"),
        QT_TRANSLATE_NOOP("ValueWords", "分开")},
    {QT_TRANSLATE_NOOP("ValueWords", "关"), QT_TRANSLATE_NOOP("ValueWords", "A"), QT_TRANSLATE_NOOP("ValueWords", "B"),
        QT_TRANSLATE_NOOP("ValueWords", "C"), QT_TRANSLATE_NOOP("ValueWords", "D"),
        QT_TRANSLATE_NOOP("ValueWords", "*"), QT_TRANSLATE_NOOP("ValueWords", "#")},
};

QString translated(const char *source)
{
    return QCoreApplication::translate(ValueWords::Context, source);
}
} // namespace

// kLists is indexed by the List value, so its rows must stay in enum order; an index outside a row
// gives nullptr instead of reading past it.
const char *ValueWords::source(List list, int index)
{
    const QVector<const char *> &sources = kLists[int(list)];
    return index >= 0 && index < sources.size() ? sources.at(index) : nullptr;
}

QStringList ValueWords::words(List list)
{
    QStringList texts;
    for (const char *word : kLists[int(list)])
        texts << translated(word);
    return texts;
}

// An unknown index falls back to the no-such-option text with the index number itself; for
// example, GroupCall index 9 becomes that text with 9.
QString ValueWords::word(List list, int index)
{
    const char *word = source(list, index);
    return word ? translated(word) : noSuchOption(QString::number(index));
}

// The same fallback in English: the template is looked up untranslated and the index is filled in
// afterwards.
QString ValueWords::wordInEnglish(List list, int index)
{
    const char *word = source(list, index);
    return word ? inEnglish(Context, word) : inEnglish(Context, noSuchOptionSource()).arg(index);
}

const char *ValueWords::yesNoSource(bool yes)
{
    return yes ? QT_TRANSLATE_NOOP("ValueWords", "是") : QT_TRANSLATE_NOOP("ValueWords", "否");
}

QString ValueWords::yesNo(bool yes)
{
    return translated(yesNoSource(yes));
}

const char *ValueWords::bandwidthSource(bool narrow)
{
    return narrow ? QT_TRANSLATE_NOOP("ValueWords", "窄带") : QT_TRANSLATE_NOOP("ValueWords", "宽带");
}

QString ValueWords::bandwidth(bool narrow)
{
    return translated(bandwidthSource(narrow));
}

QString ValueWords::empty()
{
    return translated(QT_TRANSLATE_NOOP("ValueWords", "空"));
}

const char *ValueWords::noSuchOptionSource()
{
    return QT_TRANSLATE_NOOP("ValueWords", "存储值 %1（无此选项）");
}

QString ValueWords::noSuchOption(const QString &stored)
{
    return translated(noSuchOptionSource()).arg(stored);
}
