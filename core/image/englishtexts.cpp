#include "image/englishtexts.h"

#include <QTranslator>

QTranslator &englishTexts()
{
    static QTranslator translator;
    static const bool loaded = [] {
        // The resource lives in a static library: nothing pulls it in unless named here.
        Q_INIT_RESOURCE(englishtexts);
        return translator.load(QStringLiteral(":/translations/english.qm"));
    }();
    Q_ASSERT(loaded);
    Q_UNUSED(loaded)
    return translator;
}

QString inEnglish(const char *context, const char *source)
{
    const QString english = englishTexts().translate(context, source);
    return english.isEmpty() ? QString::fromUtf8(source) : english;
}
