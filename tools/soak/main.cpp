// kq83-soak: the fault soak. Runs N radio transfers (reads and writes, alternating) against
// the simulated radio with faults drawn from a printed seed, each in a child process of its
// own so a crash is counted, not fatal, and prints a table of how they ended.
//   kq83-soak N [--seed S] [--jobs J] [--template FILE] [--keep] [--list]
//   kq83-soak --one I --seed S --dir DIR [--template FILE] [--trace]   (one transfer, used by the above)
// Exit code 0 when nothing was lost, nothing crashed and nothing hung; 1 otherwise; 2 on usage.

#include "formats/imagefile.h"
#include "soakplan.h"
#include "soakreport.h"
#include "soaktransfer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// The child prints its result after this tag; the parent searches for it with indexOf(), so other
// text on the child's stdout before it does no harm.
const QString ResultTag = QStringLiteral("SOAK-RESULT ");
// A child that has not ended by then is stuck (its own watchdog gives up after 6 minutes).
constexpr int ChildLimitMs = 7 * 60 * 1000;

// Flushing after each write makes every progress line appear as soon as its transfer ends, even
// when stdout is a pipe or a file and would otherwise be fully buffered.
void out(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// A setup problem or a stuck transfer outranks the engine's outcome. The "failed" prefix is what
// SoakReport::table() uses to sort these categories as failures.
QString categoryOf(const SoakOutcome &outcome)
{
    if (outcome.setupFailed)
        return QStringLiteral("setup problem");
    if (outcome.stuck)
        return QStringLiteral("stuck");
    switch (outcome.outcome) {
    case TransferOutcome::Success: return QStringLiteral("success");
    case TransferOutcome::TimeOut: return QStringLiteral("failed: time-out");
    case TransferOutcome::ProtocolError: return QStringLiteral("failed: protocol error");
    case TransferOutcome::DataError: return QStringLiteral("failed: data error");
    case TransferOutcome::Cancelled: return QStringLiteral("failed: cancelled");
    case TransferOutcome::IoError: return QStringLiteral("failed: I/O error");
    case TransferOutcome::NoPort: return QStringLiteral("failed: no port");
    case TransferOutcome::NoData: return QStringLiteral("failed: no data");
    }
    return QStringLiteral("failed: unknown");
}

// Child: one transfer, its result as one line on stdout.
int runOne(int index, quint64 seed, const QString &dir, const ImageList &templ, bool trace, bool fast)
{
    // The child builds its plan from the seed and index alone, just as the parent does in
    // finished(), so the two agree without the plan being passed. fast is set afterwards because
    // it is not drawn from the seed.
    SoakPlan plan = planTransfer(seed, index, readFrameCount(), writeFrameCount(templ));
    plan.fast = fast;
    // runSoakTransfer requires the folder to exist.
    QDir().mkpath(dir);
    if (trace)
        std::fprintf(stderr, "transfer %d: %s\n", index, qPrintable(plan.describe()));
    const SoakOutcome outcome = runSoakTransfer(plan, templ, dir, trace);
    // One line: tag, category, lost flag (1 or 0) and detail, separated by '|'. Newlines in the
    // detail become spaces because the parent reads only up to the first newline after the tag.
    out(ResultTag + QStringLiteral("%1|%2|%3\n").arg(categoryOf(outcome)).arg(outcome.lost ? 1 : 0)
        .arg(QString(outcome.detail).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    // Exit code 0 whatever the outcome; the parent counts a crash only from a nonzero code, a
    // crash exit or a missing tag.
    return 0;
}

// Parent: runs the children, at most `jobs` at a time, and tallies them.
class SoakRunner : public QObject
{
public:
    // childArgs holds the options every child gets (the template and maybe --fast); root is the
    // folder in which each child gets its own "transfer-I" subfolder.
    SoakRunner(int count, quint64 seed, int jobs, const QStringList &childArgs, const ImageList &templ,
               const QString &root)
        : m_count(count), m_seed(seed), m_jobs(jobs), m_childArgs(childArgs), m_templ(templ), m_root(root)
    {
    }

    // Starts the first children; the application quits after the last.
    void start()
    {
        m_clock.start();
        // Calls launchNext() `jobs` times. If jobs exceeds count, the extra calls return early
        // without quitting because m_running is above 0. With count 1 and jobs 2, the first call
        // launches #0 and the second returns.
        for (int i = 0; i < m_jobs; ++i)
            launchNext();
    }

    const SoakReport &report() const { return m_report; }

private:
    void launchNext()
    {
        // The application quits only when nothing is left to start and nothing is running. Each
        // finished child calls launchNext() again, so the last child to end triggers the quit.
        if (m_next >= m_count) {
            if (m_running == 0)
                QCoreApplication::quit();
            return;
        }
        const int index = m_next++;
        ++m_running;
        // Parented to the runner, and released with deleteLater() once its result is read.
        auto *child = new QProcess(this);
        // A child of the process, so the timer is destroyed with it.
        auto *limit = new QTimer(child);
        limit->setSingleShot(true);
        // Killing a stuck child makes QProcess emit finished, so every transfer still goes through
        // the handler below.
        connect(limit, &QTimer::timeout, child, [child] { child->kill(); });
        // Kept on the heap because the lambda keeps only its pointer; it is deleted in the
        // finished handler.
        auto *clock = new QElapsedTimer;
        clock->start();
        connect(child, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                [this, child, index, clock, limit](int code, QProcess::ExitStatus status) {
                    // A single-shot timer that has already fired is no longer active, so this
                    // marks a child the timer killed. It must be read before stop().
                    const bool timedOut = !limit->isActive();
                    limit->stop();
                    finished(index, child, code, status, timedOut, clock->elapsed() / 1000.0);
                    delete clock;
                    child->deleteLater();
                    // Decremented before launchNext() so that its quit check sees the true number
                    // still running.
                    --m_running;
                    launchNext();
                });
        QStringList args = m_childArgs;
        // The seed is passed explicitly because a child without --seed would draw a random one and
        // build a different plan.
        args << QStringLiteral("--one") << QString::number(index) << QStringLiteral("--seed")
             << QString::number(m_seed) << QStringLiteral("--dir")
             << QDir(m_root).filePath(QStringLiteral("transfer-%1").arg(index));
        // The child is this same program, started in --one mode.
        child->start(QCoreApplication::applicationFilePath(), args);
        limit->start(ChildLimitMs);
    }

    // Turns a child's exit into a SoakEntry in this order: killed by the limit means stuck; an
    // abnormal exit or no result line means crashed; otherwise the child's own result line is
    // used. It also prints one progress line.
    void finished(int index, QProcess *child, int code, QProcess::ExitStatus status, bool timedOut, double seconds)
    {
        // The plan is rebuilt here for its write flag and description, not read from the child.
        const SoakPlan plan = planTransfer(m_seed, index, readFrameCount(), writeFrameCount(m_templ));
        const QString output = QString::fromLocal8Bit(child->readAllStandardOutput());
        SoakEntry entry;
        entry.write = plan.write;
        QString detail;
        const int at = output.indexOf(ResultTag);
        if (timedOut) {
            entry.category = QStringLiteral("stuck");
            detail = QStringLiteral("killed after %1 s").arg(ChildLimitMs / 1000);
        } else if (status != QProcess::NormalExit || code != 0 || at < 0) {
            entry.category = QStringLiteral("crashed");
            detail = QStringLiteral("exit %1%2").arg(code).arg(status == QProcess::CrashExit ? QStringLiteral(" (crash)") : QString());
            // Only the last 30 lines of the child's stderr are printed.
            const QStringList errors = QString::fromLocal8Bit(child->readAllStandardError()).split(QLatin1Char('\n'));
            for (const QString &line : errors.mid(qMax(0, errors.size() - 30)))
                std::fprintf(stderr, "  transfer %d: %s\n", index, qPrintable(line));
        } else {
            // Takes the text after the tag up to the first newline and splits it on '|'. For
            // "failed: data error|0|a|b", the category is "failed: data error", the lost flag is
            // 0, and the detail "a|b" is joined back together. value() gives empty strings for
            // missing parts.
            const QStringList parts = output.mid(at + ResultTag.size()).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('|'));
            entry.category = parts.value(0);
            entry.lost = parts.value(1) == QLatin1String("1");
            detail = parts.mid(2).join(QLatin1Char('|'));
        }
        m_report.add(entry);
        // For example "#  4 write: no fault -> success (12.3 s)"; the index is right-aligned in 3
        // columns.
        QString line = QStringLiteral("#%1 %2 -> %3 (%4 s)").arg(index, 3).arg(plan.describe(), entry.category)
                           .arg(seconds, 0, 'f', 1);
        // A lost transfer always shows its detail; otherwise the detail is shown only for
        // transfers that did not succeed.
        if (entry.lost)
            line += QStringLiteral("  LOST: ") + detail;
        else if (!detail.isEmpty() && entry.category != QLatin1String("success"))
            line += QStringLiteral(": ") + detail;
        out(line + QLatin1Char('\n'));
    }

    int m_count;
    quint64 m_seed;
    int m_jobs;
    QStringList m_childArgs;
    ImageList m_templ;
    QString m_root;
    int m_next = 0;
    int m_running = 0;
    SoakReport m_report;
    QElapsedTimer m_clock;
};

} // namespace

// Parses the options and reads the template in every mode. Then it runs one transfer (--one),
// lists the plans (--list), or runs the whole soak in a temporary folder and prints the table.
// Usage errors return 2.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fault soak of radio transfers against the simulated radio."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("N"), QStringLiteral("Number of transfers."));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the faults (default: random)."), QStringLiteral("S"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"), QStringLiteral("Transfers at a time (default 2)."), QStringLiteral("J"), QStringLiteral("2"));
    const QCommandLineOption templateOption(QStringLiteral("template"), QStringLiteral("Default image (template)."), QStringLiteral("FILE"),
                                            QStringLiteral(KQ83_SOAK_DEFAULT_IMAGE));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("Print the transfers' faults only."));
    const QCommandLineOption keepOption(QStringLiteral("keep"), QStringLiteral("Keep the transfers' files."));
    const QCommandLineOption oneOption(QStringLiteral("one"), QStringLiteral("Run transfer I alone."), QStringLiteral("I"));
    const QCommandLineOption traceOption(QStringLiteral("trace"), QStringLiteral("With --one: print the protocol trace."));
    const QCommandLineOption dirOption(QStringLiteral("dir"), QStringLiteral("Folder of the transfer's files (with --one)."), QStringLiteral("DIR"));
    const QCommandLineOption fastOption(QStringLiteral("fast"), QStringLiteral("Every transfer walks fast (same faults as without)."));
    parser.addOptions({seedOption, jobsOption, templateOption, listOption, keepOption, oneOption, dirOption, traceOption,
                       fastOption});
    parser.process(app);

    ImageList templ;
    const QString templateFile = parser.value(templateOption);
    // Both parent and child read the template; an unreadable or empty one is a usage error.
    if (!readImageSection(templateFile, templ) || templ.isEmpty()) {
        std::fprintf(stderr, "kq83-soak: cannot read the template %s\n", qPrintable(templateFile));
        return 2;
    }
    bool seedOk = true;
    // Without --seed a random seed below 10^9 is drawn and printed, so the run can be repeated.
    const quint64 seed = parser.isSet(seedOption) ? parser.value(seedOption).toULongLong(&seedOk)
                                                  : QRandomGenerator::system()->bounded(1000000000u);
    if (!seedOk) {
        std::fprintf(stderr, "kq83-soak: --seed needs a number\n");
        return 2;
    }

    // One transfer in this process.
    if (parser.isSet(oneOption)) {
        bool ok = false;
        const int index = parser.value(oneOption).toInt(&ok);
        // A child must get --seed explicitly; with a random seed its plan would not match the
        // parent's.
        if (!ok || index < 0 || !parser.isSet(dirOption) || !parser.isSet(seedOption)) {
            std::fprintf(stderr, "kq83-soak: --one needs a transfer number, --seed and --dir\n");
            return 2;
        }
        return runOne(index, seed, parser.value(dirOption), templ, parser.isSet(traceOption), parser.isSet(fastOption));
    }

    bool ok = false;
    // A missing N becomes an empty string, whose toInt() fails, so the usage message is printed.
    const int count = parser.positionalArguments().value(0).toInt(&ok);
    // The default "2" applies when --jobs is absent; text that is not a number gives 0 and is
    // rejected below.
    const int jobs = parser.value(jobsOption).toInt();
    if (!ok || count < 1 || jobs < 1) {
        std::fprintf(stderr, "kq83-soak: give the number of transfers (and --jobs of at least 1)\n");
        return 2;
    }
    // Prints the same plans a run with this seed would use, without running anything.
    if (parser.isSet(listOption)) {
        for (int i = 0; i < count; ++i)
            out(QStringLiteral("#%1 %2\n").arg(i, 3).arg(planTransfer(seed, i, readFrameCount(), writeFrameCount(templ)).describe()));
        return 0;
    }
    // Removed on destruction unless setAutoRemove(false) is called below.
    QTemporaryDir root(QDir::temp().filePath(QStringLiteral("kq83-soak-XXXXXX")));
    if (!root.isValid()) {
        std::fprintf(stderr, "kq83-soak: cannot create a work folder\n");
        return 2;
    }
    const QString fastText = parser.isSet(fastOption) ? QStringLiteral(" --fast") : QString();
    out(QStringLiteral("soak: %1 transfers, seed %2, %3 at a time; repeat with: kq83-soak %1 --seed %2%4\n")
            .arg(count).arg(seed).arg(jobs).arg(fastText));

    QElapsedTimer clock;
    clock.start();
    // Children get the template's path, not its contents, and read it themselves.
    QStringList childArgs{QStringLiteral("--template"), templateFile};
    if (parser.isSet(fastOption))
        childArgs << QStringLiteral("--fast");
    SoakRunner runner(count, seed, jobs, childArgs, templ, root.path());
    // Queued so that start(), and with it any quit(), runs inside the running event loop.
    QTimer::singleShot(0, &runner, &SoakRunner::start);
    app.exec();

    const SoakReport &report = runner.report();
    out(QStringLiteral("\n") + report.table());
    out(QStringLiteral("time: %1 s; seed %2\n").arg(clock.elapsed() / 1000.0, 0, 'f', 1).arg(seed));
    // The files are kept when anything went wrong or with --keep, and their folder is printed.
    if (!report.clean() || parser.isSet(keepOption)) {
        root.setAutoRemove(false);
        out(QStringLiteral("files kept in %1\n").arg(root.path()));
    }
    return report.clean() ? 0 : 1;
}
