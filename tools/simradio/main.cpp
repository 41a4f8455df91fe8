// kq83-simradio: a simulated KQ83 radio on a pseudo-terminal. Prints the device
// to open as the first line on stdout, answers the programming protocol from an
// image file, and can save its memory when it ends.

#include "formats/imagefile.h"
#include "testbench/ptyendpoint.h"
#include "testbench/radiocable.h"
#include "testbench/simulatedradio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The signal handler writes to end [1], and the event loop watches end [0]. Both stay -1 until
// socketpair succeeds in main.
int signalPipe[2] = {-1, -1};

// The handler only writes one byte, with no Qt calls. The byte is never read, because its
// readiness alone makes the notifier fire, and a failed write is ignored.
void onSignal(int)
{
    const char byte = 1;
    const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    (void)ignored;
}

// Reads an integer option; false (with a message) when it is not a number.
bool intOption(const QCommandLineParser &parser, const QString &name, int &target)
{
    // An unset option leaves target at its default and counts as success.
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const QString text = parser.value(name);
    // A 0x or 0X prefix reads hex, so 0x1F0 gives 496. Anything else is decimal, so 010 gives 10.
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                          ? text.mid(2).toInt(&ok, 16)
                          : text.toInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "kq83-simradio: --%s needs a number, not '%s'\n", qPrintable(name),
                     qPrintable(text));
        return false;
    }
    // target changes only after a successful parse.
    target = value;
    return true;
}

// Reads a hex byte option; false when it is not hex.
bool hexOption(const QCommandLineParser &parser, const QString &name, QByteArray &target)
{
    if (!parser.isSet(name))
        return true;
    const QString text = parser.value(name);
    // fromHex skips characters that are not hex, so the length check rejects them. For example,
    // 0a0b gives two bytes and is accepted, while 0a 0b also gives two bytes but has five
    // characters and is rejected.
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    if (text.size() % 2 != 0 || bytes.size() * 2 != text.size()) {
        std::fprintf(stderr, "kq83-simradio: --%s needs hex bytes, not '%s'\n", qPrintable(name),
                     qPrintable(text));
        return false;
    }
    target = bytes;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kq83-simradio"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated KQ83 radio on a pseudo-terminal. The first line on stdout is the device "
        "to open. Ends on SIGTERM/SIGINT, when stdin (a pipe) closes, or with --exit-after-end."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("image"),
                                 QStringLiteral("Image file the memory starts from (else all 0xFF)."));
    const QList<QCommandLineOption> options = {
        {QStringLiteral("save"), QStringLiteral("Save the memory to FILE when ending."), QStringLiteral("FILE")},
        {QStringLiteral("exit-after-end"), QStringLiteral("End after the first completed session.")},
        {QStringLiteral("silent-after"), QStringLiteral("Answer N frames, then nothing."), QStringLiteral("N")},
        {QStringLiteral("nak"), QStringLiteral("Answer 0x15 to N frames."), QStringLiteral("N")},
        {QStringLiteral("nak-from"), QStringLiteral("First frame answered 0x15 (default 4)."), QStringLiteral("K")},
        {QStringLiteral("split"), QStringLiteral("Send replies longer than N bytes in two pieces."), QStringLiteral("N")},
        {QStringLiteral("split-delay"), QStringLiteral("Gap between the pieces (default 200)."), QStringLiteral("MS")},
        {QStringLiteral("extra"), QStringLiteral("Append these hex bytes to a reply."), QStringLiteral("HEX")},
        {QStringLiteral("extra-at"), QStringLiteral("Frame whose reply gets them (default 0: all)."), QStringLiteral("K")},
        {QStringLiteral("wrong-id"), QStringLiteral("Identify with these hex bytes."), QStringLiteral("HEX")},
        {QStringLiteral("zero-run"), QStringLiteral("At frame --zero-at send N single 0x00 bytes, then fall silent."), QStringLiteral("N")},
        {QStringLiteral("zero-at"), QStringLiteral("Frame of the zero run (default 1)."), QStringLiteral("K")},
        {QStringLiteral("slow"), QStringLiteral("Delay every reply by MS."), QStringLiteral("MS")},
        {QStringLiteral("corrupt-block"), QStringLiteral("Corrupt the read reply of this block address (0x...)."), QStringLiteral("ADDR")},
        {QStringLiteral("corrupt-times"), QStringLiteral("How often (default 1)."), QStringLiteral("N")},
        {QStringLiteral("wire"), QStringLiteral("Pace bytes as a 9600 baud 8N2 wire does.")},
        {QStringLiteral("log"), QStringLiteral("Print each frame received on stderr.")},
    };
    parser.addOptions(options);
    parser.process(app);

    SimRadioOptions sim;
    // The first bad value stops the chain and exits with 2, the same code as an unreadable image.
    // --corrupt-block goes through intOption, so it accepts a 0x address.
    if (!intOption(parser, QStringLiteral("silent-after"), sim.silentAfter)
        || !intOption(parser, QStringLiteral("nak"), sim.nakCount)
        || !intOption(parser, QStringLiteral("nak-from"), sim.nakFrom)
        || !intOption(parser, QStringLiteral("split"), sim.splitAt)
        || !intOption(parser, QStringLiteral("split-delay"), sim.splitDelayMs)
        || !hexOption(parser, QStringLiteral("extra"), sim.extraBytes)
        || !intOption(parser, QStringLiteral("extra-at"), sim.extraAt)
        || !hexOption(parser, QStringLiteral("wrong-id"), sim.identification)
        || !intOption(parser, QStringLiteral("zero-run"), sim.zeroRun)
        || !intOption(parser, QStringLiteral("zero-at"), sim.zeroAt)
        || !intOption(parser, QStringLiteral("slow"), sim.slowMs)
        || !intOption(parser, QStringLiteral("corrupt-block"), sim.corruptAddress)
        || !intOption(parser, QStringLiteral("corrupt-times"), sim.corruptTimes))
        return 2;
    sim.wirePacing = parser.isSet(QStringLiteral("wire"));

    SimulatedRadio radio(sim);
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        ImageList lines;
        // Without an image argument, the memory stays as SimulatedRadio starts it.
        if (!readImageSection(positional.first(), lines)) {
            std::fprintf(stderr, "kq83-simradio: cannot read %s\n", qPrintable(positional.first()));
            return 2;
        }
        radio.loadImage(lines);
    }

    PtyEndpoint pty;
    QString error;
    // A failure to open the pseudo-terminal returns 1, which is distinct from the 2 of argument
    // errors.
    if (!pty.open(&error)) {
        std::fprintf(stderr, "kq83-simradio: %s\n", qPrintable(error));
        return 1;
    }
    plugRadioIntoCable(radio, pty);
    if (parser.isSet(QStringLiteral("log"))) {
        // The frame is printed as its enum number, together with the running frame count.
        QObject::connect(&radio, &SimulatedRadio::frameReceived, [](SimulatedRadio::Frame frame, int number) {
            std::fprintf(stderr, "frame %d: %d\n", number, int(frame));
        });
    }

    // Signals end the event loop through a socket pair, outside the signal handler.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return 1;
    // Any readiness on the read end quits the loop. The handlers are installed only after the
    // notifier exists, so an early signal is not missed.
    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);

    // stdin as a pipe: its end ends the radio. A terminal or /dev/null is left alone.
    struct stat input {};
    QSocketNotifier *stdinNotifier = nullptr;
    if (::fstat(STDIN_FILENO, &input) == 0 && (S_ISFIFO(input.st_mode) || S_ISSOCK(input.st_mode))) {
        stdinNotifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(stdinNotifier, &QSocketNotifier::activated, &app, [&app, stdinNotifier] {
            char buffer[256];
            // Input bytes are read and dropped. Only end of file, or a read error other than EINTR
            // or EAGAIN, quits; those two leave the notifier on for another try.
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
                // The notifier is disabled before quitting, because a closed pipe stays readable
                // and would keep firing until the loop ends.
                stdinNotifier->setEnabled(false);
                app.quit();
            }
        });
    }

    if (parser.isSet(QStringLiteral("exit-after-end"))) {
        // A moment for the last answer to be read before the pseudo-terminal goes away.
        QObject::connect(&radio, &SimulatedRadio::sessionEnded, &app,
                         [&app] { QTimer::singleShot(300, &app, &QCoreApplication::quit); });
    }

    // The device path is flushed at once, so a parent reading stdout line by line gets it before
    // the loop starts.
    std::printf("%s\n", qPrintable(pty.slavePath()));
    std::fflush(stdout);

    // The loop runs until a signal, the end of stdin or --exit-after-end quits it. Its code
    // becomes the exit code unless saving fails.
    const int code = app.exec();

    // The memory is saved after the loop, so it includes what the sessions wrote. A failed save
    // returns 1 in place of the loop's code.
    if (parser.isSet(QStringLiteral("save"))) {
        const FileWriteResult saved = writeImageFile(parser.value(QStringLiteral("save")), radio.imageLines());
        if (!saved.ok) {
            std::fprintf(stderr, "kq83-simradio: saving failed: %s\n", qPrintable(saved.error));
            return 1;
        }
    }
    return code;
}
