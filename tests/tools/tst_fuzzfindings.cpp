// Fuzz findings: every input a fuzzer found (tests/data/fuzzfindings/<target>/) and every
// seed input (tools/fuzz/corpus/<target>/) runs through its fuzz driver, which aborts when
// the unit breaks a promise; the faults behind the findings are also tested on their own.

#include "formats/imagefile.h"
#include "image/imagecodec.h"
#include "image/imagesave.h"
#include "testbench/fuzzdrivers.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

using Driver = void (*)(const uint8_t *, size_t);

// The driver of each fuzz target, by the name of its corpus folder.
Driver driverOf(const QString &target)
{
    if (target == QLatin1String("imagefile"))
        return fuzzImageFile;
    if (target == QLatin1String("settings"))
        return fuzzSettingsFile;
    if (target == QLatin1String("csv"))
        return fuzzCsvImport;
    if (target == QLatin1String("yaml"))
        return fuzzYamlFile;
    if (target == QLatin1String("engine"))
        return fuzzTransferEngine;
    return nullptr;
}

ImageList fixtureLines()
{
    ImageList lines;
    readImageSection(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini"), lines);
    return lines;
}

} // namespace

class TestFuzzFindings : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
    void nonHexDataRebuildsErased_data();
    void nonHexDataRebuildsErased();
};

void TestFuzzFindings::replay_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("file");
    const QStringList targets = {QStringLiteral("imagefile"), QStringLiteral("settings"),
                                 QStringLiteral("csv"), QStringLiteral("yaml"), QStringLiteral("engine")};
    const QStringList roots = {QStringLiteral(KQ83_TEST_DATA "/fuzzfindings"),
                               QStringLiteral(KQ83_FUZZ_CORPUS)};
    int rows = 0;
    for (const QString &root : roots) {
        for (const QString &target : targets) {
            const QDir folder(root + QLatin1Char('/') + target);
            for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
                const QString tag = QFileInfo(root).fileName() + QLatin1Char('/') + target + QLatin1Char('/') + name;
                QTest::newRow(qPrintable(tag)) << target << folder.filePath(name);
                ++rows;
            }
        }
    }
    QVERIFY2(rows > 0, "no fuzz inputs found");
}

void TestFuzzFindings::replay()
{
    QFETCH(QString, target);
    QFETCH(QString, file);
    const Driver driver = driverOf(target);
    QVERIFY(driver);
    QFile input(file);
    QVERIFY2(input.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray bytes = input.readAll();
    // A broken promise aborts the whole test program; the name tells which input did it.
    qInfo("replaying %s", qPrintable(file));
    driver(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
}

void TestFuzzFindings::nonHexDataRebuildsErased_data()
{
    QTest::addColumn<int>("lineIndex");
    QTest::addColumn<int>("position");
    QTest::addColumn<QChar>("damage");
    // Line 0 is channel 1 (receive frequency in bytes 0-3).
    QTest::newRow("channel frequency, letter") << 0 << 10 << QChar(QLatin1Char('Z'));
    QTest::newRow("channel frequency, replacement character") << 0 << 15 << QChar(0xFFFD);
    QTest::newRow("channel frequency, blank") << 0 << 8 << QChar(QLatin1Char(' '));
}

// A data character that is no hex digit must not reach a saved line or a write frame:
// its byte is rebuilt as an erased byte (FF), the rest of the line as it was.
void TestFuzzFindings::nonHexDataRebuildsErased()
{
    QFETCH(int, lineIndex);
    QFETCH(int, position);
    QFETCH(QChar, damage);
    const ImageList clean = fixtureLines();
    QVERIFY(lineIndex < clean.size());
    ImageList damaged = clean;
    damaged[lineIndex][position] = damage;

    FieldValueStore store;
    decodeImage(damaged, store);
    const ImageList rebuilt = rebuildImage(clean, store);
    QCOMPARE(rebuilt.size(), clean.size());
    QString expected = clean.at(lineIndex);
    expected.replace(position - position % 2, 2, QStringLiteral("FF"));
    QCOMPARE(rebuilt.at(lineIndex), expected);

    const ImageList saved = imageForSave(damaged, clean);
    for (const QString &line : saved)
        QVERIFY2(isWellFormedImageLine(line), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestFuzzFindings)
#include "tst_fuzzfindings.moc"
