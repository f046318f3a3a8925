#include "Main.h"

#include "main/OpenAntennaFile.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"
#include "settings/Config.h"
#include "settings/IniFile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

QString WithoutTrailingSeparator(QString folder) {
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

// A recent file's menu caption: "&" and the entry's number, then the file
// name alone when it lies directly in the working directory, else the path.
QString RecentFileCaption(int entry, const QString& fileName) {
    const QFileInfo info(fileName);
    const bool inWorkingDirectory = WithoutTrailingSeparator(info.absolutePath()) ==
                                    WithoutTrailingSeparator(QDir::currentPath());
    return QStringLiteral("&%1 %2").arg(entry + 1).arg(inWorkingDirectory ? info.fileName()
                                                                          : fileName);
}

} // namespace

void TFrm_Main::AddRecentFile(const QString& fileName) {
    // A copy, and a whole path: the name may be one of the entries that move
    // below, and an entry must open its file from any working folder.
    const QString name = WholeFileName(fileName);
    // Names keep their letter case: on a case-sensitive file system another
    // spelling names another file, and the entry must open the file it shows.
    // A name with a line break (a Linux file name may hold one) cannot be kept
    // in the profile file: it is not added.
    if (!name.isEmpty() && IsSingleLineValue(name)) {
        int found = 0;
        for (int i = 0; i < RecentFileCount; ++i) {
            if (RecentFiles[i] == name)
                found = i + 1;
        }
        // Entries above the old place move down one; a new name pushes the
        // oldest out.
        for (int i = found > 0 ? found - 1 : RecentFileCount - 1; i >= 1; --i)
            RecentFiles[i] = RecentFiles[i - 1];
        RecentFiles[0] = name;
    }

    QAction* const entries[RecentFileCount] = {File00, File01, File02, File03};
    bool anyShown = false;
    for (int i = 0; i < RecentFileCount; ++i) {
        entries[i]->setVisible(!RecentFiles[i].isEmpty());
        if (!RecentFiles[i].isEmpty()) {
            entries[i]->setText(RecentFileCaption(i, RecentFiles[i]));
            anyShown = true;
        }
    }
    Mnu_RecentSeparator->setVisible(anyShown);
    SaveRecentFiles();
}

void TFrm_Main::SaveRecentFiles() {
    std::vector<std::pair<QString, QString>> entries;
    for (int i = 0; i < RecentFileCount; ++i)
        entries.emplace_back(QStringLiteral("File %1").arg(i), RecentFiles[i]);
    WriteIniStrings(QStringLiteral("RECENT FILE LIST"), entries);
}

void TFrm_Main::File00Click(int entry) {
    if (!SavePromptAllows())
        return;
    // A copy: opening the file reorders the list.
    const QString fileName = RecentFiles[entry];
    OpenAntennaFile(fileName, SelectedSlot);
}
