/*
 * Turns the companion's argument list into a TCommandLine. ParseCommandLine takes the command from
 * the first word and answers help and version at once. It hands the remaining words to Split,
 * which separates positional words from options and pairs each value-taking option with its value.
 * A per-command parser then checks the options it knows and the count of positional words. It
 * either fills that command's request or writes a problem into line.error, stopping at the first
 * bad option.
 */
#include "CommandLine.h"

#include "analysis/ReferenceModel.h"

#include <optional>

namespace {

// The options and the other words after the command.
struct Words {
    // Words that are not options, in the order given, including a lone "-" and every word after
    // "--".
    QStringList positional;
    // Each option with its value, unset for one that stands alone; a repeated option appears once
    // per occurrence, and the command parsers let the later one win.
    QList<std::pair<QString, std::optional<QString>>> options;
};

// Options that take a value; any other option stands alone.
bool TakesValue(const QString& name) {
    // Gain's options are decided by GainOptionTakesValue; a new value-taking option for another
    // command must be listed here, or Split rejects "--name=value" and leaves the next word
    // positional.
    return name == QLatin1String("--view") || name == QLatin1String("-o") ||
           name == QLatin1String("--output") || name == QLatin1String("--size") ||
           name == QLatin1String("--model") || name == QLatin1String("--nec") ||
           GainOptionTakesValue(name);
}

std::optional<Words> Split(const QStringList& arguments, QString& error) {
    Words words;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        // A lone "-" and any word after "--" are positional, whatever they start with.
        if (optionsEnded || !word.startsWith(u'-') || word == QLatin1String("-")) {
            words.positional << word;
            continue;
        }
        if (word == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Only the first '=' splits: "--output=a=b.png" gives the name "--output" and the value
        // "a=b.png".
        const qsizetype equals = word.indexOf(u'=');
        const QString name = equals < 0 ? word : word.left(equals);
        // An option not known here is kept as standing alone; the command's own parser reports it
        // as unknown.
        if (!TakesValue(name)) {
            if (equals >= 0) {
                error = QStringLiteral("%1 takes no value").arg(name);
                return std::nullopt;
            }
            words.options.append({name, std::nullopt});
        } else if (equals >= 0) {
            words.options.append({name, word.mid(equals + 1)});
        } else if (i + 1 < arguments.size()) {
            // The next word is taken as the value even when it starts with "-": "--view -o" makes
            // "-o" the view.
            words.options.append({name, arguments[++i]});
        } else {
            // A value-taking option as the last word has nothing to take.
            error = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
    }
    return words;
}

std::optional<TRenderView> ViewNamed(const QString& name) {
    // Names match whatever their case, so "3D" and "Cartesian" are accepted.
    const QString lower = name.toLower();
    if (lower == QLatin1String("2d"))
        return TRenderView::Polar;
    if (lower == QLatin1String("eh"))
        return TRenderView::EH;
    if (lower == QLatin1String("3d"))
        return TRenderView::ThreeD;
    if (lower == QLatin1String("cartesian"))
        return TRenderView::Cartesian;
    return std::nullopt;
}

void ParseInfo(const Words& words, TCommandLine& line) {
    // --json is the only option info knows; the first other option ends the parse with its name in
    // the error.
    for (const auto& [name, value] : words.options) {
        if (name != QLatin1String("--json")) {
            line.error = QStringLiteral("info: unknown option %1").arg(name);
            return;
        }
        line.json = true;
    }
    if (words.positional.isEmpty())
        line.error = QStringLiteral("info: name at least one file");
    line.files = words.positional;
}

void ParseConvert(const Words& words, TCommandLine& line) {
    // Only the first option is named in the error, and the files are copied even when there is an
    // error.
    if (!words.options.isEmpty())
        line.error = QStringLiteral("convert: unknown option %1").arg(words.options.first().first);
    else if (words.positional.size() != 2)
        line.error = QStringLiteral("convert: name one input and one output file");
    line.files = words.positional;
}

void ParseRender(const Words& words, TCommandLine& line) {
    TRenderRequest& render = line.render;
    bool viewGiven = false;
    // Each value is dereferenced without a check, since Split gives a value to every option
    // TakesValue names; --marks is the only option here that stands alone.
    for (const auto& [name, value] : words.options) {
        if (name == QLatin1String("--view")) {
            const std::optional<TRenderView> view = ViewNamed(*value);
            if (!view) {
                line.error = QStringLiteral("render: unknown view \"%1\": use 2d, eh, 3d or "
                                            "cartesian")
                                 .arg(*value);
                return;
            }
            render.view = *view;
            viewGiven = true;
        } else if (name == QLatin1String("-o") || name == QLatin1String("--output")) {
            render.output = *value;
        } else if (name == QLatin1String("--size")) {
            bool number = false;
            // toInt fails on text such as "400px" or "4e2", leaving number false.
            const int size = value->toInt(&number);
            if (!number || size < MinRenderSize || size > MaxRenderSize) {
                line.error = QStringLiteral("render: --size takes a whole number of pixels "
                                            "from %1 to %2, not \"%3\"")
                                 .arg(MinRenderSize)
                                 .arg(MaxRenderSize)
                                 .arg(*value);
                return;
            }
            render.size = size;
        } else if (name == QLatin1String("--marks")) {
            render.marks = true;
        } else {
            line.error = QStringLiteral("render: unknown option %1").arg(name);
            return;
        }
    }
    // Only one problem is reported, checked in this order: the file count, then --view, then -o;
    // input is set only when all three pass.
    if (words.positional.size() != 1)
        line.error = QStringLiteral("render: name one antenna file");
    else if (!viewGiven)
        line.error = QStringLiteral("render: name the view with --view 2d|eh|3d|cartesian");
    else if (render.output.isEmpty())
        line.error = QStringLiteral("render: name the picture with -o FILE.png|.svg|.pdf");
    else
        render.input = words.positional.first();
}

void ParseCompare(const Words& words, TCommandLine& line) {
    TCompareRequest& compare = line.compare;
    for (const auto& [name, value] : words.options) {
        if (name == QLatin1String("--model")) {
            QString why;
            // The model text is validated here, so that RunCompare can use the parsed model
            // without checking again.
            if (!ParseReferenceModel(*value, &why)) {
                line.error = QStringLiteral("compare: --model: ") + why;
                return;
            }
            compare.model = *value;
        } else if (name == QLatin1String("--nec")) {
            compare.deck = *value;
        } else if (name == QLatin1String("--json")) {
            compare.json = true;
        } else {
            line.error = QStringLiteral("compare: unknown option %1").arg(name);
            return;
        }
    }
    if (words.positional.size() != 1)
        line.error = QStringLiteral("compare: name one antenna file");
    else if (compare.model.isEmpty() == compare.deck.isEmpty())
        line.error = QStringLiteral("compare: name the reference with --model MODEL or --nec DECK");
    else
        compare.file = words.positional.first();
}

} // namespace

// The command stays Usage whenever the arguments fail before a command is chosen (no words,
// Split's error, an unknown command); once a command is chosen, error may still be set beside it.
TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine line;
    if (arguments.isEmpty()) {
        line.error = QStringLiteral("name a command");
        return line;
    }
    // Help and version are recognised only as the first word; "info --help" reports an unknown
    // option.
    const QString& command = arguments.first();
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        line.command = TCommandLine::Command::Help;
        return line;
    }
    if (command == QLatin1String("--version")) {
        line.command = TCommandLine::Command::Version;
        return line;
    }
    // Split runs before the command is checked, so "frobnicate --size" reports "--size needs a
    // value" rather than the unknown command.
    const std::optional<Words> words = Split(arguments.mid(1), line.error);
    if (!words)
        return line;
    if (command == QLatin1String("info")) {
        line.command = TCommandLine::Command::Info;
        ParseInfo(*words, line);
    } else if (command == QLatin1String("convert")) {
        line.command = TCommandLine::Command::Convert;
        ParseConvert(*words, line);
    } else if (command == QLatin1String("render")) {
        line.command = TCommandLine::Command::Render;
        ParseRender(*words, line);
    } else if (command == QLatin1String("compare")) {
        line.command = TCommandLine::Command::Compare;
        ParseCompare(*words, line);
    } else if (command == QLatin1String("gain")) {
        line.command = TCommandLine::Command::Gain;
        // Gain gets the split words and options as they are; its own parser writes any problem
        // into line.error.
        line.gain = ParseGainRequest(words->positional, words->options, line.error);
    } else {
        line.error = QStringLiteral("unknown command \"%1\"").arg(command);
    }
    return line;
}

QString UsageText() {
    // The only placeholders in the text are %1 and %2, the render size limits; the arg calls at
    // the end fill them in.
    static const char usage[] =
        "usage: orbitscan info FILE... [--json]\n"
        "       orbitscan convert IN OUT\n"
        "       orbitscan render FILE --view 2d|eh|3d|cartesian -o OUT.png|OUT.svg|OUT.pdf\n"
        "                        [--size PIXELS] [--marks]\n"
        "       orbitscan compare FILE --model MODEL | --nec DECK [--json]\n"
        "       orbitscan gain --ref REF[:E|H] --ref-gain G[dBi|dBd] AUT[:E|H] [--json]\n"
        "                      [--u-ref-gain DB] [--u-linearity DB] [--u-repeatability DB]\n"
        "                      [--u-alignment DB] [--u-mismatch DB]\n"
        "       orbitscan --help | --version\n"
        "\n"
        "  info     the texts, the stored measurements and the pattern metrics of\n"
        "           antenna files, as text or as JSON\n"
        "  convert  an antenna file to another format, told by OUT's extension:\n"
        "           .ant (antenna file), .txt (text export), .csv (CSV),\n"
        "           .msi or .pln (MSI Planet, the two planes of an E/H antenna)\n"
        "  render   a picture of one view as the program's window shows it; --size is\n"
        "           the side of the square picture, %1 to %2 pixels (default 380);\n"
        "           --marks draws the pattern marks of View > Pattern Marks (2d and\n"
        "           cartesian)\n"
        "  compare  each pattern beside a reference, turned onto its MSP: a built-in\n"
        "           MODEL (isotropic, dipole:length=L, monopole:height=H, cos:n=N,\n"
        "           array:elements=N,spacing=D,phase=B,element=isotropic|dipole,\n"
        "           horn:a=A,b=B; lengths in wavelengths, phase in degrees) or the\n"
        "           cuts nec2c computes from a NEC2 DECK; its figures, and the\n"
        "           difference in dB over the main lobe and the whole circle\n"
        "  gain     the gain of a plane by comparison with a reference plane of known\n"
        "           gain measured in the same set-up, with its uncertainty at k = 2;\n"
        "           a plane is E (the default), H or a pattern number 1..8; the\n"
        "           --u- options set the budget's terms (standard uncertainties in dB,\n"
        "           linearity per 10 dB of level difference)\n"
        "\n"
        "Files are read as the program opens them: antenna files of every version, text\n"
        "exports, CSV and MSI Planet files. Messages go to standard error; the exit\n"
        "status is 0 only on success.\n";
    // The text is read as Latin-1, so it must keep to that character set.
    return QString::fromLatin1(usage).arg(MinRenderSize).arg(MaxRenderSize);
}
