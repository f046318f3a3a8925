#include "NecRunner.h"

#include "platform/Textes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// No deck of a bench antenna comes near this; a larger file is not a deck.
constexpr qint64 DeckLimitBytes = 4LL << 20;
// How much of the end of the output and of the messages a refusal is read from.
constexpr qint64 TailBytes = 4096;
constexpr int DetailChars = 200;

QString ResolveProgram(const QString& program) {
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

// The last line with words in it of a file's end.
QString LastLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(std::max<qint64>(0, file.size() - TailBytes));
    const QList<QByteArray> lines = file.read(TailBytes).split('\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const QByteArray words = line->simplified();
        if (!words.isEmpty())
            return QString::fromLocal8Bit(words).left(DetailChars);
    }
    return {};
}

void Limit(QProcess& process, const NecRunLimits& limits) {
#ifdef Q_OS_UNIX
    const auto output = static_cast<rlim_t>(limits.outputLimitBytes);
    const auto memory = static_cast<rlim_t>(limits.memoryLimitBytes);
    const auto seconds = static_cast<rlim_t>(limits.timeLimitMs / 1000 + 1);
    // Runs in the child between fork and exec: only system calls here.
    process.setChildProcessModifier([output, memory, seconds] {
        const rlimit fileSize{output, output};
        const rlimit address{memory, memory};
        const rlimit cpu{seconds, seconds};
        const rlimit core{0, 0};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        setrlimit(RLIMIT_AS, &address);
        setrlimit(RLIMIT_CPU, &cpu);
        setrlimit(RLIMIT_CORE, &core);
    });
#else
    Q_UNUSED(process);
    Q_UNUSED(limits);
#endif
}

NecRun Failed(NecFailure failure, const QString& detail = {}) {
    NecRun run;
    run.failure = failure;
    run.detail = detail;
    return run;
}

} // namespace

NecRun RunNecDeck(const QString& deckPath, const QString& program, const NecRunLimits& limits) {
    const QString engine = ResolveProgram(program);
    if (engine.isEmpty())
        return Failed(NecFailure::Missing);
    QFile deckFile(deckPath);
    if (!deckFile.open(QIODevice::ReadOnly) || deckFile.size() > DeckLimitBytes)
        return Failed(NecFailure::DeckUnreadable);
    const QByteArray deck = deckFile.read(DeckLimitBytes);
    QTemporaryDir folder;
    if (!folder.isValid())
        return Failed(NecFailure::Refused, folder.errorString());
    const QString input = folder.filePath(QStringLiteral("deck.nec"));
    const QString output = folder.filePath(QStringLiteral("deck.out"));
    const QString messages = folder.filePath(QStringLiteral("messages.txt"));
    QFile inputFile(input);
    if (!inputFile.open(QIODevice::WriteOnly) || inputFile.write(NecPatternDeck(deck)) < 0 ||
        !inputFile.flush())
        return Failed(NecFailure::Refused, inputFile.errorString());
    inputFile.close();

    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(messages);
    process.setProcessChannelMode(QProcess::MergedChannels);
    Limit(process, limits);
    process.start(engine, {QStringLiteral("-i"), input, QStringLiteral("-o"), output});
    if (!process.waitForStarted())
        return Failed(NecFailure::Missing);
    if (!process.waitForFinished(limits.timeLimitMs)) {
        process.kill();
        process.waitForFinished();
        return Failed(NecFailure::TimedOut);
    }
    const qint64 written = std::max(QFileInfo(output).size(), QFileInfo(messages).size());
    if (written >= limits.outputLimitBytes)
        return Failed(NecFailure::OutputTooLarge);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QString detail = LastLine(messages);
        if (detail.isEmpty())
            detail = LastLine(output);
        return Failed(NecFailure::Refused, detail);
    }
    QFile outputFile(output);
    if (!outputFile.open(QIODevice::ReadOnly))
        return Failed(NecFailure::NoPatterns);
    const std::optional<NecCuts> cuts = ReadNecCuts(outputFile.readAll());
    if (!cuts)
        return Failed(NecFailure::NoPatterns);
    NecRun run;
    run.cuts = *cuts;
    return run;
}

QString NecFailureMessage(const QString& deckPath, const NecRun& run) {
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
    }
    QString message = deckPath + QLatin1Char('\r') + Text(text);
    if (!run.detail.isEmpty())
        message += QLatin1Char('\r') + run.detail;
    return message;
}
