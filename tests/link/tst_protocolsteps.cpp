// Step tables and list composition of the radio protocol, and the checksums
// that guard write frames and read replies.

#include "link/protocolsteps.h"

#include <QtTest>

// Registering StepList lets it serve as a QTest data column in hasDataSteps_data.
Q_DECLARE_METATYPE(StepList)

class TestProtocolSteps : public QObject
{
    Q_OBJECT

private slots:
    void handshakeAndEndTables();
    void readListShape();
    void writeListShape_data();
    void writeListShape();
    void lineChecksum_data();
    void lineChecksum();
    void readReplyMatches_data();
    void readReplyMatches();
    void hasDataSteps_data();
    void hasDataSteps();
    void judgeReply_data();
    void judgeReply();
    void foreignIdentification_data();
    void foreignIdentification();
};

// Compares one step's op and text.
static void checkStep(const ProtocolStep &step, int op, const QString &text)
{
    // The op is cast to int so that the comparison works on plain numbers whatever type the field
    // has.
    QCOMPARE(int(step.op), op);
    QCOMPARE(step.text, text);
}

void TestProtocolSteps::handshakeAndEndTables()
{
    const StepList &hs = handshakeSteps();
    // Six steps: three send and expect pairs.
    QCOMPARE(hs.size(), 6);
    checkStep(hs.at(0), Send, "544B51575A4C4E");
    checkStep(hs.at(1), Expect, "06");
    checkStep(hs.at(2), Send, "02");
    checkStep(hs.at(3), Expect, "503331313833FFFF");
    checkStep(hs.at(4), Send, "06");
    checkStep(hs.at(5), Expect, "06");
    QCOMPARE(endSteps().size(), 2);
    checkStep(endSteps().at(0), Send, "45");
    checkStep(endSteps().at(1), Expect, "06");
    // Finish and Deliver steps carry no text.
    checkStep(finishStep(), Finish, QString());
    checkStep(deliverStep(), Deliver, QString());
}

void TestProtocolSteps::readListShape()
{
    const StepList list = composeReadList();
    // 441 = 6 handshake steps + 216 request/reply pairs (432) + 2 end steps + 1 finish step.
    QCOMPARE(list.size(), 441);
    // Steps are numbered from 1 here, as the wire sees them.
    checkStep(list.at(6), Send, "52001010");
    checkStep(list.at(7), ReceiveBlock, "21");
    // Index 436 = 6 + 2 × 215, which is the request of the 216th and last block.
    checkStep(list.at(436), Send, "520e3010");
    checkStep(list.at(437), ReceiveBlock, "21");
    checkStep(list.at(438), Send, "45");
    checkStep(list.at(439), Expect, "06");
    checkStep(list.at(440), Finish, QString());
    // Every block step pairs a 4-byte request with a 21-byte reply.
    for (int i = 6; i < 438; i += 2) {
        // The loop covers indices 6 to 437 in pairs, which is every block step and nothing of the
        // end steps.
        QCOMPARE(int(list.at(i).op), int(Send));
        QVERIFY(list.at(i).text.startsWith("52"));
        // Eight hex characters make four bytes.
        QCOMPARE(list.at(i).text.size(), 8);
        QCOMPARE(int(list.at(i + 1).op), int(ReceiveBlock));
    }
    // Composition starts afresh: a second list is identical, not appended.
    QCOMPARE(composeReadList().size(), 441);
}

void TestProtocolSteps::writeListShape_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("no lines") << 0;
    QTest::newRow("one line") << 1;
    QTest::newRow("216 lines") << 216;
}

void TestProtocolSteps::writeListShape()
{
    QFETCH(int, lines);
    QList<QString> frames;
    for (int i = 0; i < lines; ++i)
        frames.append(appendChecksum(QStringLiteral("57%1").arg(0x10 * (i + 1), 4, 16, QLatin1Char('0'))
                                     + "10" + QString(32, QLatin1Char('A'))));
    const StepList list = composeWriteList(frames);
    // 2 × lines + 9: 6 handshake steps, 2 end steps and the finish step around one send/expect
    // pair per line, so no lines still gives 9.
    QCOMPARE(list.size(), 2 * lines + 9);
    for (int i = 0; i < 6; ++i)
        checkStep(list.at(i), handshakeSteps().at(i).op, handshakeSteps().at(i).text);
    for (int i = 0; i < lines; ++i) {
        checkStep(list.at(6 + 2 * i), Send, frames.at(i));
        checkStep(list.at(7 + 2 * i), Expect, "06");
    }
    const int n = list.size();
    checkStep(list.at(n - 3), Send, "45");
    checkStep(list.at(n - 2), Expect, "06");
    checkStep(list.at(n - 1), Finish, QString());
}

void TestProtocolSteps::lineChecksum_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("frame");
    const QString ff(32, QLatin1Char('F'));
    // Only the 16 data bytes are summed and the low byte is kept: 16 × 0xFF = 0xFF0 gives f0. The
    // checksum is appended in lower case while the line keeps its own case.
    QTest::newRow("all FF gives f0") << "57001010" + ff << "57001010" + ff + "f0";
    QTest::newRow("lower-case input")
        << "57001010" + ff.toLower() << "57001010" + ff.toLower() + "f0";
    QTest::newRow("header bytes not summed")
        << "FFFFFFFF" + QString(32, QLatin1Char('0')) << "FFFFFFFF" + QString(32, QLatin1Char('0')) + "00";
    // Data bytes 01 to 10 sum to 136 = 0x88.
    QTest::newRow("small sum")
        << "570830100102030405060708090A0B0C0D0E0F10" << "570830100102030405060708090A0B0C0D0E0F1088";
    // The line must be exactly 40 hex characters (8 for the header, 32 for the data); 38 or 42
    // characters are refused with an empty result.
    QTest::newRow("too short") << "57001010" + ff.left(30) << QString();
    QTest::newRow("too long") << "57001010" + ff + "00" << QString();
    QTest::newRow("not hex") << "57001010" + ff.left(30) + "G0" << QString();
    // A sign such as "+1" counts as a bad pair, just like a letter that is not hex.
    QTest::newRow("sign is not a digit") << "57001010" + ff.left(30) + "+1" << QString();
}

void TestProtocolSteps::lineChecksum()
{
    QFETCH(QString, line);
    QFETCH(QString, frame);
    QCOMPARE(appendChecksum(line), frame);
    // lineChecksum signals refusal with a negative value, and appendChecksum signals it with an
    // empty string.
    QCOMPARE(::lineChecksum(line) >= 0, !frame.isEmpty());
}

void TestProtocolSteps::readReplyMatches_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("accepted");
    const QString ff(32, QLatin1Char('F'));
    // A good reply is 42 characters: the same address bytes as the request, 32 data characters and
    // the checksum of the data.
    QTest::newRow("good") << "52001010" << "57001010" + ff + "F0" << true;
    QTest::newRow("request in lower case") << "520e3010" << "570E3010" + ff + "F0" << true;
    // Only the two address bytes are compared; the first and fourth bytes may differ, so
    // "00083000" still answers "52083010".
    QTest::newRow("command and length bytes not checked") << "52083010" << "00083000" + ff + "F0" << true;
    QTest::newRow("wrong checksum") << "52001010" << "57001010" + ff + "F1" << false;
    // A5 in place of the first FF changes the sum to 15 × 255 + 0xA5 = 0xF96, so F0 no longer
    // matches.
    QTest::newRow("corrupted data byte") << "52001010" << "57001010A5" + ff.mid(2) + "F0" << false;
    QTest::newRow("other address high") << "52001010" << "57011010" + ff + "F0" << false;
    QTest::newRow("other address low") << "52001010" << "57002010" + ff + "F0" << false;
    // Forty characters, with the checksum byte missing.
    QTest::newRow("short") << "52001010" << "57001010" + ff << false;
    QTest::newRow("not hex") << "52001010" << "57001010" + ff.left(28) + "ZZFFF0" << false;
    // Without a request there is no address to compare against, so the reply is refused.
    QTest::newRow("no request") << QString() << "57001010" + ff + "F0" << false;
}

void TestProtocolSteps::readReplyMatches()
{
    QFETCH(QString, request);
    QFETCH(QString, reply);
    QFETCH(bool, accepted);
    QCOMPARE(::readReplyMatches(request, reply), accepted);
}

void TestProtocolSteps::hasDataSteps_data()
{
    QTest::addColumn<StepList>("steps");
    QTest::addColumn<bool>("data");
    QTest::newRow("read list") << composeReadList() << true;
    // A write list with no lines holds handshake and end steps only, and these do not count as
    // data.
    QTest::newRow("write of no lines") << composeWriteList({}) << false;
    QTest::newRow("write of one line")
        << composeWriteList({appendChecksum("57001010" + QString(32, QLatin1Char('F')))}) << true;
    QTest::newRow("empty list") << StepList() << false;
}

void TestProtocolSteps::hasDataSteps()
{
    QFETCH(StepList, steps);
    QFETCH(bool, data);
    QCOMPARE(::hasDataSteps(steps), data);
}

void TestProtocolSteps::judgeReply_data()
{
    // The list built in judgeReply puts the first "06" expect at index 1, the identification at
    // index 3 and the block reply at index 7.
    QTest::addColumn<int>("index"); // step of a read list of one block
    QTest::addColumn<QString>("received");
    QTest::addColumn<bool>("exactLength");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("kept");
    const QString block = "57001010" + QString(32, QLatin1Char('F')) + "F0";
    const int incomplete = int(ReplyVerdict::Incomplete);
    const int accepted = int(ReplyVerdict::Accepted);
    const int wrong = int(ReplyVerdict::Wrong);
    QTest::newRow("expect: nothing yet") << 1 << "" << false << incomplete << "";
    QTest::newRow("expect: exact") << 1 << "06" << false << accepted << "06";
    QTest::newRow("expect: another byte") << 1 << "15" << false << wrong << "";
    // An Expect step needs the exact text: a doubled ack is judged wrong, not cut down to size.
    QTest::newRow("expect: extra bytes") << 1 << "0606" << false << wrong << "";
    // Eight of the 16 identification characters have arrived, so the step waits for more.
    QTest::newRow("identification in part") << 3 << "50333131" << false << incomplete << "";
    // Forty of the 42 block characters have arrived.
    QTest::newRow("block in part") << 7 << block.left(40) << false << incomplete << "";
    QTest::newRow("block") << 7 << block << true << accepted << block;
    // When exactLength is false, characters after the 42nd are cut off and the block is kept; with
    // exactLength true the same input is judged wrong.
    QTest::newRow("block, extra bytes dropped") << 7 << block + "06" << false << accepted << block;
    QTest::newRow("block, extra bytes in the fast walk") << 7 << block + "06" << true << wrong << "";
    // The reply has full length, but the checksum F1 does not match the data sum F0.
    QTest::newRow("block, wrong checksum") << 7 << block.left(40) + "F1" << false << wrong << "";
    // The reply carries address 0020 while the request asked for 0010.
    QTest::newRow("block of another address") << 7 << "57002010" + block.mid(8) << false << wrong << "";
}

void TestProtocolSteps::judgeReply()
{
    QFETCH(int, index);
    QFETCH(QString, received);
    QFETCH(bool, exactLength);
    QFETCH(int, verdict);
    QFETCH(QString, kept);
    StepList list = handshakeSteps();
    // These two steps make the list the start of a read list of one block.
    list.append({Send, "52001010"});
    list.append({ReceiveBlock, "21"});
    QString reply;
    // The reply out-parameter is filled only on Accepted; every other verdict leaves it empty.
    QCOMPARE(int(::judgeReply(list, index, received, exactLength, &reply)), verdict);
    QCOMPARE(reply, kept);
}

void TestProtocolSteps::foreignIdentification_data()
{
    QTest::addColumn<int>("index"); // step of the handshake
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("foreign");
    // An empty result means the reply is the expected identification, or begins with it.
    QTest::newRow("the right one") << 3 << "503331313833FFFF" << "";
    QTest::newRow("the right one with more bytes") << 3 << "503331313833FFFF06" << "";
    QTest::newRow("another model") << 3 << "503939393939FFFF" << "503939393939FFFF";
    // An unexpected reply is reported trimmed to 64 hex characters (32 bytes): 80 characters in,
    // 64 out.
    QTest::newRow("kept to 32 bytes") << 3 << QString(80, QLatin1Char('A')) << QString(64, QLatin1Char('A'));
    // Any step other than the identification step never reports a foreign reply.
    QTest::newRow("not the identification step") << 1 << "15" << "";
}

void TestProtocolSteps::foreignIdentification()
{
    QFETCH(int, index);
    QFETCH(QString, received);
    QFETCH(QString, foreign);
    // The step itself is passed, not its index.
    QCOMPARE(::foreignIdentification(handshakeSteps().at(index), received), foreign);
}

QTEST_GUILESS_MAIN(TestProtocolSteps)
#include "tst_protocolsteps.moc"
