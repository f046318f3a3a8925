#pragma once

#include "../antenna_files/TestFiles.h"
#include "../main/MainWindowFixture.h"
#include "FaultyFolder.h"

#include "antenna/AntennaFile.h"
#include "platform/Textes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <deque>
#include <functional>

// The main window with its message boxes and file dialogs answered by the
// test. An answer is a function, so that it can act before it returns, as the
// user or the world may while a dialog is up: free some space, remove the
// folder just chosen.
class WindowFaultFixture : public MainWindowFixture {
protected:
    struct Message {
        QString text;
        unsigned flags;
    };

    void SetUp() override {
        MainWindowFixture::SetUp();
        // A profile file of this test alone: the recent files one test saves
        // are not those the next one starts with.
        ASSERT_TRUE(iniFolder.isValid());
        previousIniFolder = qgetenv("ORBITSCAN_INI_DIR");
        SetIniFolder(iniFolder.path());
        SetMessageBoxHook([this](const QString& text, const QString&, unsigned flags) {
            messages.push_back({text, flags});
            return Next(replies, int(IDCANCEL));
        });
        SetFileDialogHook([this](FileDialogRequest& request) {
            dialogs.push_back(request);
            return Next(chosen, QString());
        });
    }

    void TearDown() override {
        SetFileDialogHook({});
        MainWindowFixture::TearDown();
        qputenv("ORBITSCAN_INI_DIR", previousIniFolder);
    }

    // Each case of a table of faults starts from a new window, with no message
    // and no dialog on record.
    void StartCase() {
        messages.clear();
        dialogs.clear();
        window.reset();
    }

    static void SetIniFolder(const QString& folder) {
        qputenv("ORBITSCAN_INI_DIR", QFile::encodeName(folder));
    }

    static std::function<int()> Reply(int button) {
        return [button] { return button; };
    }

    // A folder whose record was saved to fileName and changed since.
    TAntenna& SavedThenChanged(int slot, const QString& fileName) {
        TAntenna& a = *Window().Slots[slot];
        a.AntennaType = QStringLiteral("Horn");
        a.Plans[1].Empty = false;
        a.Plans[1].Data[10] = -3.0f;
        a.Empty = false;
        a.FileName = fileName;
        a.Untitled = false;
        EXPECT_EQ(SaveAntennaFile(&a, fileName), FileOk);
        a.Plans[1].Data[10] = -6.0f;
        a.Modified = true;
        Window().AjusterTailleTab_Ant();
        return a;
    }

    // The folder title of slot 2 or 3 on the tab "1 - 2".
    QString Title(int slot) { return (slot == 2 ? Window().Lab_Ant1 : Window().Lab_Ant2)->text(); }

    // The record is still shown and kept as changed, and its name did not go
    // to the recent files as a saved one.
    void ExpectNotSaved(int slot) {
        EXPECT_TRUE(Window().Slots[slot]->Modified);
        EXPECT_TRUE(Title(slot).endsWith(Text(370))) << Title(slot).toStdString();
        EXPECT_TRUE(Window().RecentFiles[0].isEmpty());
    }

    // The file the folder held before is still there, unchanged and alone.
    static void ExpectPreviousFileAlone(const FaultyFolder& folder, const QString& name,
                                        const QByteArray& previous) {
        if (folder.Holder().isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(folder.Path())) << "a removed folder is not made again";
            return;
        }
        EXPECT_EQ(folder.HolderEntries(), QStringList{name}) << "nothing half-written beside it";
        EXPECT_EQ(ReadBytes(QDir(folder.Holder()).filePath(name)), previous);
    }

    std::vector<Message> messages;
    std::deque<std::function<int()>> replies;
    std::vector<FileDialogRequest> dialogs;
    std::deque<std::function<QString()>> chosen;

private:
    QTemporaryDir iniFolder;
    QByteArray previousIniFolder;

    template <typename T> static T Next(std::deque<std::function<T()>>& queue, T otherwise) {
        if (queue.empty())
            return otherwise;
        const std::function<T()> answer = queue.front();
        queue.pop_front();
        return answer();
    }
};
