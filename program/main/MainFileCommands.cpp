#include "Main.h"

#include "antenna/AntennaFile.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "settings/Textes.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The name up to and including its first "." followed by the extension; a
// name without a "." gives the extension alone.
QString WithExtension(const QString& name, const QString& extension) {
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return (dot < 0 ? QString() : name.left(dot + 1)) + extension;
}

} // namespace

bool TFrm_Main::Mnu_SaveClick() {
    TAntenna* antenna = Slots[SelectedSlot];
    if (antenna->Untitled || antenna->ReadOnly)
        return Mnu_SaveAsClick();
    while (SaveAntennaFile(antenna, antenna->FileName) != 0) {
        const int answer =
            MessageBox(antenna->FileName + Text(261), Text(250), MB_RETRYCANCEL | MB_ICONWARNING);
        if (answer != IDRETRY)
            return Mnu_SaveAsClick();
    }
    antenna->Modified = false;
    antenna->Untitled = false;
    AddRecentFile(antenna->FileName);
    AjusterTailleTab_Ant();
    return true;
}

bool TFrm_Main::Mnu_SaveAsClick() {
    TAntenna* antenna = Slots[SelectedSlot];
    FileDialogRequest request;
    request.save = true;
    request.title = Text(122);
    request.filter = Text(121);
    request.folder = Param.BrowseDir;
    request.fileName =
        WithExtension(QFileInfo(antenna->FileName).fileName(), QStringLiteral("ant"));
    request.defaultSuffix = QStringLiteral("Ant");
    const QString chosen = RunFileDialog(request);
    Param.BrowseDir = QDir::toNativeSeparators(QDir::currentPath());
    if (chosen.isEmpty())
        return false;
    const QFileInfo info(chosen);
    antenna->Untitled = false;
    antenna->FileName = chosen;
    antenna->ReadOnly = info.exists() && !info.isWritable();
    return Mnu_SaveClick();
}
