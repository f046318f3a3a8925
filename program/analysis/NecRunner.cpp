/*
 * Runs the NEC2 engine on a user's deck and turns the run into a NecRun. RunNecDeck finds the
 * program, reads the deck through OpenDeck and ReadDeck, prepares it with PrepareNecDeck, writes
 * it into a fresh temporary folder, then starts the engine there under the limits that Limit sets
 * on Unix. One wall-clock deadline, started at the call, covers every step, so reading and writing
 * use up time the engine waits could have had. After the run the written sizes are checked first,
 * then the exit status, then the cuts read from the output. NecFailureMessage and NecRunNotice
 * turn the finished NecRun into texts.
 */
#include "NecRunner.h"

#include "platform/Textes.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// No deck of a bench antenna comes near this; a larger file is not a deck.
constexpr qint64 DeckLimitBytes = 4LL << 20;
// How much of the end of the output and of the messages a refusal is read from.
constexpr qint64 TailBytes = 4096;
constexpr int DetailChars = 200;

// The engine's files, named relative to its working folder: it keeps no
// more than 80 characters of a file name, less than many temporary paths.
const QString InputName = QStringLiteral("deck.nec");
const QString OutputName = QStringLiteral("deck.out");
const QString MessagesName = QStringLiteral("messages.txt");

// A name with a slash is taken as a path, kept only if it is an executable regular file, and made
// absolute; any other name is looked up on the PATH. An empty result is what RunNecDeck reports as
// Missing.
QString ResolveProgram(const QString& program) {
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

// Whether a line is said in words rather than numbers: the engine follows
// its error line with the faulty card echoed, a mnemonic and its numbers.
bool InWords(const QString& line) {
    // A token that parses as a number counts as a number; one made only of letters counts as a
    // word; a mixed token such as "ERROR:" counts as neither. For example, "GW 1 21 0 0 -5 0 0 5
    // .001" gives 1 word and 9 numbers.
    int words = 0;
    int numbers = 0;
    for (const QString& token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool number = false;
        token.toDouble(&number);
        if (number)
            ++numbers;
        else if (std::all_of(token.begin(), token.end(), [](QChar c) { return c.isLetter(); }))
            ++words;
    }
    // Ties go to the numbers, so an empty line (0 words, 0 numbers) is never chosen.
    return words > numbers;
}

// The last line in words of a file's end.
QString LastLineInWords(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the last TailBytes are read, so in a longer file the first line kept may begin
    // mid-line.
    file.seek(std::max<qint64>(0, file.size() - TailBytes));
    const QList<QByteArray> lines = file.read(TailBytes).split('\n');
    // The walk runs backwards so that the last line in words wins. The empty piece after a final
    // newline is passed over because InWords is false for it.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const QString words = QString::fromLocal8Bit(line->simplified());
        if (InWords(words))
            return words.left(DetailChars);
    }
    return {};
}

void Limit(QProcess& process, const NecRunLimits& limits) {
#ifdef Q_OS_UNIX
    // The CPU limit rounds the wall limit down to whole seconds and adds one: 60000 ms gives 61 s,
    // and 1500 ms gives 2 s. It counts CPU time only; the wall deadline is kept by the waits in
    // RunNecDeck.
    const auto output = static_cast<rlim_t>(limits.outputLimitBytes);
    const auto memory = static_cast<rlim_t>(limits.memoryLimitBytes);
    const auto seconds = static_cast<rlim_t>(limits.timeLimitMs / 1000 + 1);
    // Runs in the child between fork and exec: only system calls here.
    process.setChildProcessModifier([output, memory, seconds] {
        // The soft and hard limits are equal, so the engine cannot raise them. A write past
        // RLIMIT_FSIZE fails and raises SIGXFSZ, which is why RunNecDeck checks sizes before the
        // exit status.
        const rlimit fileSize{output, output};
        const rlimit address{memory, memory};
        const rlimit cpu{seconds, seconds};
        // A zero core size keeps a crash from leaving a core file in the temporary folder.
        const rlimit core{0, 0};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        setrlimit(RLIMIT_AS, &address);
        setrlimit(RLIMIT_CPU, &cpu);
        setrlimit(RLIMIT_CORE, &core);
    });
#else
    // Elsewhere only the wall deadline bounds the run.
    Q_UNUSED(process);
    Q_UNUSED(limits);
#endif
}

// Only failure and detail are set; cuts, frequencies and firstMHz keep their defaults.
NecRun Failed(NecFailure failure, const QString& detail = {}) {
    NecRun run;
    run.failure = failure;
    run.detail = detail;
    return run;
}

// Opens the deck for reading only when it is a regular file: opening a pipe
// waits for a writer, and a device may never end.
NecFailure OpenDeck(const QString& deckPath, QFile& file) {
#ifdef Q_OS_UNIX
    // Without waiting, then asked what was opened, so that nothing swapped
    // in between a look and the opening is read.
    const int fd =
        ::open(QFile::encodeName(deckPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // O_NONBLOCK makes opening a FIFO with no writer return at once instead of waiting.
    if (fd < 0)
        return NecFailure::DeckUnreadable;
    struct stat status {};
    // The type is asked of the descriptor already open, not of the path, so the file judged is the
    // file read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return NecFailure::DeckNotAFile;
    }
    // With AutoCloseHandle the QFile owns the descriptor and closes it; only when that handover
    // fails is it closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return NecFailure::DeckUnreadable;
    }
#else
    // Here the look and the opening are two separate steps on the path.
    if (!QFileInfo(deckPath).isFile())
        return NecFailure::DeckNotAFile;
    file.setFileName(deckPath);
    if (!file.open(QIODevice::ReadOnly))
        return NecFailure::DeckUnreadable;
#endif
    return NecFailure::None;
}

// The deck's bytes, no more than a deck may hold.
NecFailure ReadDeck(const QString& deckPath, QByteArray& deck) {
    QFile file;
    if (const NecFailure failure = OpenDeck(deckPath, file); failure != NecFailure::None)
        return failure;
    // The size check turns down a large file without reading it. Reading one byte past the limit
    // then catches a file that grew since: at 4 MiB, reading 4194305 bytes means DeckTooLarge.
    if (file.size() > DeckLimitBytes)
        return NecFailure::DeckTooLarge;
    deck = file.read(DeckLimitBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return NecFailure::DeckUnreadable;
    return deck.size() > DeckLimitBytes ? NecFailure::DeckTooLarge : NecFailure::None;
}

} // namespace

NecRun RunNecDeck(const QString& deckPath, const QString& program, const NecRunLimits& limits) {
    // Once the deadline has passed, remainingTime gives 0, so the waits below give up at once.
    const QDeadlineTimer deadline(limits.timeLimitMs);
    const QString engine = ResolveProgram(program);
    if (engine.isEmpty())
        return Failed(NecFailure::Missing);
    QByteArray deck;
    if (const NecFailure failure = ReadDeck(deckPath, deck); failure != NecFailure::None)
        return Failed(failure);
    const NecPreparedDeck prepared = PrepareNecDeck(deck);
    // Without an EX card the engine is not started at all.
    if (!prepared.excited)
        return Failed(NecFailure::NoExcitation);
    // The folder and its files are removed when it goes out of scope, on every return. The
    // QProcess, declared later, is destroyed before it.
    QTemporaryDir folder;
    if (!folder.isValid())
        return Failed(NecFailure::Refused, folder.errorString());
    QFile inputFile(folder.filePath(InputName));
    if (!inputFile.open(QIODevice::WriteOnly) || inputFile.write(prepared.text) < 0 ||
        !inputFile.flush())
        return Failed(NecFailure::Refused, inputFile.errorString());
    // The file is closed before the engine starts, so the engine reads the whole deck.
    inputFile.close();

    const QString output = folder.filePath(OutputName);
    const QString messages = folder.filePath(MessagesName);
    QProcess process;
    process.setWorkingDirectory(folder.path());
    // Standard input is the null device, so an engine that reads it gets end of file instead of
    // waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(messages);
    // With merged channels, both standard output and error go to the messages file.
    process.setProcessChannelMode(QProcess::MergedChannels);
    Limit(process, limits);
    // The arguments are passed as a list with no shell, and the files are named relative to the
    // working folder.
    process.start(engine, {QStringLiteral("-i"), InputName, QStringLiteral("-o"), OutputName});
    if (!process.waitForStarted(static_cast<int>(deadline.remainingTime())))
        return Failed(NecFailure::NotStarted, process.errorString());
    if (!process.waitForFinished(static_cast<int>(deadline.remainingTime()))) {
        process.kill();
        // This wait has no bound; it only collects the killed process.
        process.waitForFinished();
        return Failed(NecFailure::TimedOut);
    }
    // The larger of the two files is compared with >= because a file stopped by RLIMIT_FSIZE ends
    // exactly at the limit. This check comes before the exit status, so a run stopped by SIGXFSZ
    // reads as OutputTooLarge and not as Crashed.
    const qint64 written = std::max(QFileInfo(output).size(), QFileInfo(messages).size());
    if (written >= limits.outputLimitBytes)
        return Failed(NecFailure::OutputTooLarge);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // The messages are tried first; the output file is the fallback when they hold no line in
        // words.
        QString detail = LastLineInWords(messages);
        if (detail.isEmpty())
            detail = LastLineInWords(output);
        const bool crashed = process.exitStatus() != QProcess::NormalExit;
        return Failed(crashed ? NecFailure::Crashed : NecFailure::Refused, detail);
    }
    QFile outputFile(output);
    // An output file that cannot be opened is reported the same way as one without two complete
    // cuts.
    if (!outputFile.open(QIODevice::ReadOnly))
        return Failed(NecFailure::NoPatterns);
    const std::optional<NecCuts> cuts = ReadNecCuts(outputFile.readAll());
    if (!cuts)
        return Failed(NecFailure::NoPatterns);
    NecRun run;
    run.cuts = *cuts;
    // The frequency count and the first frequency come from the prepared deck, not from the
    // output.
    run.frequencies = prepared.frequencies;
    run.firstMHz = prepared.firstMHz;
    return run;
}

QString NecFailureMessage(const QString& deckPath, const NecRun& run) {
    // Each failure maps to a language text number; None returns before any text is built.
    int text = 0;
    switch (run.failure) {
    case NecFailure::None:
        return {};
    case NecFailure::Missing:
        text = 557;
        break;
    case NecFailure::Refused:
        text = 558;
        break;
    case NecFailure::TimedOut:
        text = 559;
        break;
    case NecFailure::NoPatterns:
        text = 560;
        break;
    case NecFailure::OutputTooLarge:
        text = 561;
        break;
    case NecFailure::DeckUnreadable:
        text = 562;
        break;
    case NecFailure::DeckNotAFile:
        text = 760;
        break;
    case NecFailure::DeckTooLarge:
        text = 761;
        break;
    case NecFailure::NoExcitation:
        text = 762;
        break;
    case NecFailure::Crashed:
        text = 763;
        break;
    case NecFailure::NotStarted:
        text = 764;
        break;
    }
    // The path, the cause and any detail are each separated by a carriage return.
    QString message = deckPath + QLatin1Char('\r') + Text(text);
    if (!run.detail.isEmpty())
        message += QLatin1Char('\r') + run.detail;
    return message;
}

QString NecRunNotice(const QString& deckPath, const NecRun& run) {
    QString notice;
    if (run.failure != NecFailure::None)
        return notice;
    // The frequency is written with up to nine significant digits in the user's locale, without
    // group separators.
    if (run.frequencies > 1) {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        notice += QLatin1Char('\r') +
                  Text(765).arg(run.frequencies).arg(locale.toString(run.firstMHz, 'g', 9));
    }
    if (run.cuts.lowerHalfMissing)
        notice += QLatin1Char('\r') + Text(766);
    // The path is put in front only when at least one line follows it.
    return notice.isEmpty() ? notice : deckPath + notice;
}
