#include "OpenAntennaFile.h"

#include "Main.h"
#include "antenna/OpenAntenna.h"
#include "main/TabControl.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// The hourglass over the program's windows for the life of the object, so
// the pointer comes back on every way out; the window's own cursor is left
// as it is.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

int ReadWithHourglass(const QString& fileName, int slot, std::unique_ptr<TAntenna>& antenna,
                      TReadFailure& why) {
    Hourglass hourglass;
    return ReadAntennaForSlot(fileName, slot, antenna, &why);
}

// Reads the file and puts it in its slot; whatever fails leaves the slots.
void PlaceFile(TFrm_Main& main, const QString& fileName, int slot) {
    std::unique_ptr<TAntenna> antenna;
    TReadFailure why;
    const int result = ReadWithHourglass(fileName, slot, antenna, why);
    if (!antenna) {
        ReportReadFailure(fileName, result, why);
        return;
    }
    const int target = ChooseTargetSlot(*antenna, fileName, slot, main.Tab_Ant->TabIndex(),
                                        main.Slots[6]->Empty, main.Slots[7]->Empty);
    if (target == 0)
        return;
    TAntenna::Release(main.Slots[target]);
    main.Slots[target] = antenna.release();
    main.ForgetFolderChanges(target);
    main.AddRecentFile(fileName);
    main.ClearSelection();
    main.ShowAllPlanes(target);
}

} // namespace

QString WholeFileName(const QString& fileName) {
    if (fileName.isEmpty())
        return fileName;
    return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
}

void OpenAntennaFile(const QString& fileName, int slot) {
    TFrm_Main& main = *Frm_Main;
    // A name relative to the working folder (as on the command line) is made
    // whole at once: the folder's file name, its messages and its recent-file
    // entry must still name the file once the working folder is another.
    PlaceFile(main, WholeFileName(fileName), slot);
    main.RedrawGraph();
}
