/*
 * Runs the File menu commands on the folder in SelectedSlot. Every file dialog goes through
 * RunBrowsingDialog, which starts in Param.BrowseDir and writes the current directory back
 * afterwards. Saving an untitled or read-only folder turns into Save As, which renames the folder
 * and then returns through Mnu_SaveClick. A failed write offers Retry, and any other answer falls
 * to Save As. Save All and Close All move SelectedSlot over slots 2 to SlotCount, because the
 * single commands act on the selected slot, and restore it afterwards.
 */
#include "Main.h"

#include "antenna/AntennaFile.h"
#include "antenna/AntennaText.h"
#include "antenna/ExchangeFormats.h"
#include "main/Inf.h"
#include "main/OpenAntennaFile.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The exchange formats' filters follow the program's own, so the indexes of
// the existing filters stay: the text or antenna filter 0, All 1, CSV 2,
// MSI Planet 3.
constexpr int CsvFilterIndex = 2;
constexpr int MsiFilterIndex = 3;

// Appends texts 412 and 413 after the given filter text, separated by '|'.
QString WithExchangeFilters(int filter) {
    return Text(filter) + u'|' + Text(412) + u'|' + Text(413);
}

// The format of an export: the extension when it names one of the three,
// else the filter chosen (text for the text filter and for All).
ExchangeFormat ExportFormat(const QString& fileName, int filterIndex) {
    // A name that yields a format wins, and so does a .txt name. Only otherwise does filterIndex
    // decide: 2 gives Csv, 3 gives Msi, and 0 or 1 give None.
    if (const ExchangeFormat byName = ExchangeFormatOfName(fileName);
        byName != ExchangeFormat::None ||
        QFileInfo(fileName).suffix().compare(u"txt", Qt::CaseInsensitive) == 0)
        return byName;
    if (filterIndex == CsvFilterIndex)
        return ExchangeFormat::Csv;
    if (filterIndex == MsiFilterIndex)
        return ExchangeFormat::Msi;
    return ExchangeFormat::None;
}

} // namespace

// Returns true when the folder is unmodified, when the answer is No, or when the answer is Yes and
// the save leaves it unmodified. Cancel or a failed save returns false. withFolder chooses between
// the full path and the bare file name in the question.
bool TFrm_Main::SavePromptAllows(bool withFolder) {
    TAntenna* antenna = Slots[SelectedSlot];
    if (!antenna->Modified)
        return true;
    const QString name = withFolder ? antenna->FileName : QFileInfo(antenna->FileName).fileName();
    const int answer = MessageBox(name + QLatin1Char('\r') + Text(257), Text(250),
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
    request.filter = WithExchangeFilters(import ? 409 : 121);
    // Open and Import share one dialog, which keeps the filter last used.
    request.filterIndex = OpenFilterIndex;
    const QString chosen = RunBrowsingDialog(request);
    // The filter index the dialog ended on is kept for the next Open or Import.
    OpenFilterIndex = request.filterIndex;
    if (!chosen.isEmpty())
        OpenAntennaFile(chosen, SelectedSlot);
}

QString TFrm_Main::RunBrowsingDialog(FileDialogRequest& request) {
    request.folder = Param.BrowseDir;
    const QString chosen = RunFileDialog(request);
    // BrowseDir is taken from the current directory after every dialog, whether cancelled or not,
    // with native separators.
    Param.BrowseDir = QDir::toNativeSeparators(QDir::currentPath());
    return chosen;
}

bool TFrm_Main::Mnu_SaveClick() {
    TAntenna* antenna = Slots[SelectedSlot];
    if (antenna->Untitled || antenna->ReadOnly)
        return Mnu_SaveAsClick();
    // A nonzero result from SaveAntennaFile is a failure. Retry writes again; any other answer
    // returns whatever Save As returns.
    while (SaveAntennaFile(antenna, antenna->FileName) != 0) {
        const int answer =
            MessageBox(antenna->FileName + Text(261), Text(250), MB_RETRYCANCEL | MB_ICONWARNING);
        if (answer != IDRETRY)
            return Mnu_SaveAsClick();
    }
    antenna->Modified = false;
    antenna->Untitled = false;
    // AjusterTailleTab_Ant rebuilds the titles, so the modified mark from FolderTitle disappears.
    Undo.FolderSaved(SelectedSlot);
    AddRecentFile(antenna->FileName);
    AjusterTailleTab_Ant();
    return true;
}

bool TFrm_Main::Mnu_SaveAsClick() {
    TAntenna* antenna = Slots[SelectedSlot];
    const QString chosen = RunSaveDialog(122, 121, QStringLiteral("ant"), QStringLiteral("Ant"));
    if (chosen.isEmpty())
        return false;
    const QFileInfo info(chosen);
    antenna->Untitled = false;
    antenna->FileName = chosen;
    // A file that exists but cannot be written marks the folder read-only, so Mnu_SaveClick sends
    // it back to Save As.
    antenna->ReadOnly = info.exists() && !info.isWritable();
    // The folder is named after its new file even when the write then fails.
    AjusterTailleTab_Ant();
    return Mnu_SaveClick();
}

QString TFrm_Main::RunSaveDialog(int title, int filter, const QString& extension,
                                 const QString& defaultSuffix) {
    FileDialogRequest request;
    request.save = true;
    request.title = Text(title);
    request.filter = Text(filter);
    // The suggested name is the folder's file name, without its directory, with the given
    // extension.
    request.fileName =
        ChangeExtension(QFileInfo(Slots[SelectedSlot]->FileName).fileName(), extension);
    request.defaultSuffix = defaultSuffix;
    return RunBrowsingDialog(request);
}

void TFrm_Main::Mnu_SaveAllClick() {
    const int selected = SelectedSlot;
    // Slot 1 is never saved here; the close loop skips it too.
    for (int slot = 2; slot <= SlotCount; ++slot) {
        if (Slots[slot]->Modified) {
            SelectedSlot = slot;
            Mnu_SaveClick();
        }
    }
    SelectedSlot = selected;
}

void TFrm_Main::Mnu_CloseClick() {
    if (!SavePromptAllows(false))
        return;
    ClearSelection();
    TAntenna* antenna = Slots[SelectedSlot];
    // Marking the folder untitled makes a later Save ask for a name.
    antenna->Reset(this, DefaultAntennaFileName(SelectedSlot), SelectedSlot);
    antenna->Untitled = true;
    ForgetFolderChanges(SelectedSlot);
    AjusterTailleTab_Ant();
    Update_SBtn_View_Enabled();
    RedrawGraph();
}

void TFrm_Main::Mnu_CloseAllClick() {
    const int selected = SelectedSlot;
    for (int slot = 2; slot <= SlotCount; ++slot) {
        SelectedSlot = slot;
        // Each close asks about its own folder; Cancel skips only that slot, and the loop goes on.
        Mnu_CloseClick();
    }
    SelectedSlot = selected;
}

void TFrm_Main::Mnu_ExportClick() {
    const TAntenna* antenna = Slots[SelectedSlot];
    FileDialogRequest request;
    request.save = true;
    request.title = Text(403);
    request.filter = WithExchangeFilters(409);
    request.fileName =
        ChangeExtension(QFileInfo(antenna->FileName).fileName(), QStringLiteral("txt"));
    request.defaultSuffix = QStringLiteral("txt");
    const QString chosen = RunBrowsingDialog(request);
    if (chosen.isEmpty())
        return;
    // The format comes from the name or, failing that, from the filter the dialog ended on.
    const ExchangeFormat format = ExportFormat(chosen, request.filterIndex);
    // MSI output is refused with message 414 when MsiHoldsAntenna rejects the antenna.
    if (format == ExchangeFormat::Msi && !MsiHoldsAntenna(*antenna)) {
        MessageBox(chosen + u'\r' + Text(414), Text(250), MB_OK | MB_ICONWARNING);
        return;
    }
    // A failed export is told, so that the user does not take a missing or
    // stale file for the antenna's.
    if (ExportAntenna(antenna, chosen, format) != 0)
        MessageBox(chosen + Text(261), Text(250), MB_OK | MB_ICONWARNING);
}

void TFrm_Main::Mnu_InfoClick() {
    RunInfDialog(*this, 0);
    // The table and titles are rebuilt after the dialog returns.
    AjusterTailleTab_Ant();
}
