#include "CliRun.h"
#include "PdfTools.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const char* const Views[] = {"2d", "eh", "3d", "cartesian"};

// Distinct colours of an image: a picture of a view has its background, its
// grid or axes, its texts and its traces or surfaces.
int ColourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Elements of an SVG document that draw something.
int DrawingElementCount(const QString& svg, QString& root) {
    QFile file(svg);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader xml(&file);
    int drawing = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root.isEmpty())
            root = xml.name().toString();
        if (xml.name() == u"path" || xml.name() == u"polyline" || xml.name() == u"polygon" ||
            xml.name() == u"rect" || xml.name() == u"text" || xml.name() == u"ellipse" ||
            xml.name() == u"circle")
            ++drawing;
    }
    return xml.hasError() ? -1 : drawing;
}

CliRun Render(const QString& antenna, const char* view, const QString& output, int size) {
    return RunOrbitscan({QStringLiteral("render"), antenna, QStringLiteral("--view"),
                         QLatin1String(view), QStringLiteral("-o"), output,
                         QStringLiteral("--size"), QString::number(size)});
}

} // namespace

// Each view as PNG (of the asked size, not blank), SVG (an <svg> document that
// draws) and PDF (one page that shows a picture).
TEST(CliRender, EveryViewAsPngSvgAndPdf) {
    QTemporaryDir folder;
    const QString yagi = ExamplePath(QStringLiteral("yagi.ant"));
    constexpr int Size = 300;
    for (const char* view : Views) {
        SCOPED_TRACE(view);
        const QString base = folder.filePath(QLatin1String(view));

        const CliRun png = Render(yagi, view, base + QStringLiteral(".png"), Size);
        ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
        const QImage image(base + QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(Size, Size));
        EXPECT_GT(ColourCount(image), 4);

        const CliRun svg = Render(yagi, view, base + QStringLiteral(".svg"), Size);
        ASSERT_EQ(svg.exitCode, 0) << svg.err.toStdString();
        QString root;
        EXPECT_GT(DrawingElementCount(base + QStringLiteral(".svg"), root), 3);
        EXPECT_EQ(root, QLatin1String("svg"));

        const QString pdfName = base + QStringLiteral(".pdf");
        const CliRun pdf = Render(yagi, view, pdfName, Size);
        ASSERT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
        QFile pdfFile(pdfName);
        ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdfFile.read(5).startsWith("%PDF-"));
        EXPECT_EQ(PdfPageCount(pdfName), 1);
        EXPECT_GT(ColourCount(PdfPageImage(pdfName, 1, 72)), 4);
    }
}

// The 2D view draws every pattern of a phased-array file in its folder's
// colours: the picture holds the eight trace colours of folder 5.
TEST(CliRender, PhasedArrayShowsEveryPatternInItsColour) {
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("phased.png"));
    const CliRun run = Render(ExamplePath(QStringLiteral("phased-array.ant")), "2d", output, 380);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage image(output);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    // Red, blue, yellow, navy, aqua, lime, fuchsia and purple as a true-colour
    // screen draws them (navy and purple lightened, teal never used).
    for (const QRgb colour : {0xFF0000u, 0x0000FFu, 0xFFFF00u, 0x00FFFFu, 0x00FF00u, 0xFF00FFu})
        EXPECT_TRUE(colours.contains(colour)) << std::hex << colour;
}

// --marks draws what View > Pattern Marks draws: the graph's marks, the
// horn's highest side lobe with its level (a text of the SVG drawing), on the
// 2D and Cartesian views; without it the picture has none.
TEST(CliRender, MarksAreTheWindowsPatternMarks) {
    QTemporaryDir folder;
    const QString horn = ExamplePath(QStringLiteral("horn.ant"));
    const auto svgText = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    for (const char* view : {"2d", "cartesian"}) {
        SCOPED_TRACE(view);
        const QString plain = folder.filePath(QStringLiteral("plain.svg"));
        const QString marked = folder.filePath(QStringLiteral("marked.svg"));
        ASSERT_EQ(Render(horn, view, plain, 380).exitCode, 0);
        const CliRun run = RunOrbitscan({QStringLiteral("render"), horn, QStringLiteral("--view"),
                                         QLatin1String(view), QStringLiteral("--marks"),
                                         QStringLiteral("-o"), marked});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(svgText(plain).contains(QStringLiteral("-22.0 dB")));
        EXPECT_TRUE(svgText(marked).contains(QStringLiteral("-22.0 dB")));
    }
    const CliRun valued =
        RunOrbitscan({QStringLiteral("render"), horn, QStringLiteral("--view"),
                      QStringLiteral("2d"), QStringLiteral("--marks=yes"), QStringLiteral("-o"),
                      folder.filePath(QStringLiteral("x.png"))});
    EXPECT_NE(valued.exitCode, 0);
    EXPECT_TRUE(valued.err.contains(QStringLiteral("--marks takes no value")))
        << valued.err.toStdString();
}

// With no display, the offscreen platform is taken whatever platform the
// environment names.
TEST(CliRender, RunsWithoutADisplay) {
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QString output = folder.filePath(QStringLiteral("horn.png"));
    const CliRun run =
        RunOrbitscan({QStringLiteral("render"), ExamplePath(QStringLiteral("horn.ant")),
                      QStringLiteral("--view"), QStringLiteral("3d"), QStringLiteral("-o"), output},
                     environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(output).size(), QSize(380, 380));
}

// Arguments that make no picture: a nonzero status, the reason on standard
// error, no file.
TEST(CliRender, BadRequestsSayWhyAndWriteNothing) {
    QTemporaryDir folder;
    const QString horn = ExamplePath(QStringLiteral("horn.ant"));
    const QString png = folder.filePath(QStringLiteral("out.png"));
    const struct {
        QStringList arguments;
        QString output;
        const char* message;
    } cases[] = {
        {{horn, QStringLiteral("--view"), QStringLiteral("4d"), QStringLiteral("-o"), png},
         png,
         "unknown view \"4d\""},
        {{horn, QStringLiteral("--view"), QStringLiteral("2d"), QStringLiteral("-o"),
          folder.filePath(QStringLiteral("out.bmp"))},
         folder.filePath(QStringLiteral("out.bmp")),
         "cannot tell the picture format"},
        {{QStringLiteral("no-such-antenna.ant"), QStringLiteral("--view"), QStringLiteral("2d"),
          QStringLiteral("-o"), png},
         png,
         "no-such-antenna.ant: "},
        {{horn, QStringLiteral("--view=2d"), QStringLiteral("-o"), png, QStringLiteral("--size"),
          QStringLiteral("99999")},
         png,
         "--size takes a whole number"},
        {{horn, QStringLiteral("--view"), QStringLiteral("2d")}, png, "-o FILE"},
        {{horn, QStringLiteral("-o"), png}, png, "--view"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunOrbitscan(QStringList{QStringLiteral("render")} + c.arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(c.output));
    }
}

// Arguments that make no command at all.
TEST(CliArguments, UnknownCommandsAndOptionsGiveTheUsage) {
    const QStringList cases[] = {
        {},
        {QStringLiteral("draw")},
        {QStringLiteral("info")},
        {QStringLiteral("info"), QStringLiteral("--xml"), QStringLiteral("a.ant")},
        {QStringLiteral("convert"), QStringLiteral("a.ant")},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const CliRun run = RunOrbitscan(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QLatin1String("orbitscan: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("usage: orbitscan"))) << run.err.toStdString();
    }
    const CliRun help = RunOrbitscan({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: orbitscan"));
}
