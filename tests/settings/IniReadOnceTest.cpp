#include "IniFixture.h"

#include "platform/Textes.h"
#include "settings/PopupHints.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Counts, through the kernel's file events, how often a file is opened while
// the object lives: no seam in the code under test, and no tracing tool.
class OpenCounter {
public:
    explicit OpenCounter(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0)
            watching_ = inotify_add_watch(fd_, path.toLocal8Bit().constData(),
                                          IN_OPEN | IN_CLOSE_NOWRITE) >= 0;
    }
    ~OpenCounter() {
        if (fd_ >= 0)
            close(fd_);
    }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    bool Watching() const { return watching_; }

    // The opens so far: the kernel queues each event while the open call runs.
    // It folds an event into the same one just before it, so the closes are
    // watched too, to stand between the opens.
    int Opens() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                opens_ += (event->mask & IN_OPEN) != 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opens_;
    }

private:
    int fd_;
    bool watching_ = false;
    int opens_ = 0;
};

} // namespace

// The start reads the profile file in one pass and finds every setting as the
// reading of one value does: sections and keys in any case, the first of a
// repeated section or key, nothing from lines before the first section.
TEST_F(IniFixture, TheStartReadsTheProfileFileOnceWithReadStringsRules) {
    Param = TParam{};
    WriteIni("Port=LPT1\r\n"
             "[general]\r\n"
             " port = LPT2 \r\n"
             "[PREFERENCES]\r\n"
             "language=Italiano\r\n"
             "LANGUAGE=Fran\xE7"
             "ais\r\n"
             "[GENERAL]\r\n"
             "Port=USB\r\n"
             "Port Address=3bc\r\n"
             "Antenna Files=" +
             iniFolder.path().toLocal8Bit() +
             "\r\n"
             "[Recent File List]\r\n"
             "file 0=/D/A.ANT\r\n"
             "[RECENT FILE LIST]\r\n"
             "File 0=/D/B.ANT\r\n"
             "File 1=/D/C.ANT\r\n"
             "[preferences]\r\n"
             "3D Resolution=Low\r\n"
             "3d drawmode=Lines\r\n"
             "2D Zero Position=Bottom\r\n"
             "Popup Help=Inactive\r\n");
    OpenCounter counter(IniPath());
    ASSERT_TRUE(counter.Watching());

    const TIniWindowSettings settings = ReadIniFile();

    EXPECT_EQ(counter.Opens(), 1);
    EXPECT_EQ(PortType, 2);
    EXPECT_EQ(PortAddress, 0x3BC);
    EXPECT_EQ(LanguageOffset, 3000);
    EXPECT_FALSE(ApplicationShowsHints());
    EXPECT_EQ(settings.Step3D, 20);
    EXPECT_EQ(settings.DrawMode3D, 1);
    EXPECT_EQ(settings.ZeroAt, cBottom);
    EXPECT_EQ(settings.RecentFiles[0], "/D/A.ANT");
    EXPECT_EQ(settings.RecentFiles[1], "/D/C.ANT");
    EXPECT_EQ(settings.RecentFiles[2], "");
    EXPECT_EQ(Param.AntennaDir, iniFolder.path());

    // Each of them as the reading of one value finds it.
    const TIniFile ini(QString::fromLatin1(IniFileName));
    EXPECT_EQ(ini.ReadString("GENERAL", "Port", {}), "LPT2");
    EXPECT_EQ(ini.ReadString("Preferences", "Language", {}), "Italiano");
    EXPECT_EQ(ini.ReadString("RECENT FILE LIST", "File 0", {}), "/D/A.ANT");
    SetApplicationShowHints(true);
    LanguageOffset = 0;
    SetPort(3, 0);
}
