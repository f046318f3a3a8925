#include "Main.h"

#include "antenna/AntennaFile.h"
#include "antenna/AntennaText.h"
#include "main/OpenAntennaFile.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "settings/Textes.h"

#include <QDir>
#include <QFileInfo>

bool TFrm_Main::SavePromptAllows() {
    TAntenna* antenna = Slots[SelectedSlot];
    if (!antenna->Modified)
        return true;
    const int answer = MessageBox(antenna->FileName + QLatin1Char('\r') + Text(257), Text(250),
                                  MB_YESNOCANCEL | MB_ICONWARNING);
    if (answer == IDYES) {
        Mnu_SaveClick();
        return !Slots[SelectedSlot]->Modified;
    }
    return answer == IDNO;
}

void TFrm_Main::Mnu_OpenClick(bool import) {
    if (!SavePromptAllows())
        return;
    FileDialogRequest request;
    request.title = Text(import ? 408 : 120);
    request.filter = Text(import ? 409 : 121);
    request.folder = Param.BrowseDir;
    const QString chosen = RunFileDialog(request);
    if (!chosen.isEmpty())
        OpenAntennaFile(chosen, SelectedSlot);
    Param.BrowseDir = QDir::toNativeSeparators(QDir::currentPath());
}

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
        ChangeExtension(QFileInfo(antenna->FileName).fileName(), QStringLiteral("ant"));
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
