#include "OpenAntennaFile.h"

#include "Main.h"
#include "antenna/OpenAntenna.h"
#include "main/TabControl.h"

#include <memory>

namespace {

// The hourglass on the main window for the life of the object, so the
// pointer comes back on every way out.
class Hourglass {
public:
    explicit Hourglass(QWidget& window) : window_(window) { window_.setCursor(Qt::WaitCursor); }
    ~Hourglass() { window_.unsetCursor(); }

private:
    QWidget& window_;
};

int ReadWithHourglass(TFrm_Main& main, const QString& fileName, int slot,
                      std::unique_ptr<TAntenna>& antenna) {
    Hourglass hourglass(main);
    return ReadAntennaForSlot(fileName, slot, antenna);
}

} // namespace

void OpenAntennaFile(const QString& fileName, int slot) {
    TFrm_Main& main = *Frm_Main;
    std::unique_ptr<TAntenna> antenna;
    const int result = ReadWithHourglass(main, fileName, slot, antenna);
    if (!antenna) {
        ReportReadFailure(fileName, result);
        return;
    }
    const int target = ChooseTargetSlot(*antenna, fileName, slot, main.Tab_Ant->TabIndex(),
                                        main.Slots[6]->Empty, main.Slots[7]->Empty);
    if (target == 0)
        return;
    TAntenna::Release(main.Slots[target]);
    main.Slots[target] = antenna.release();
    for (TPlan& plan : main.Slots[target]->Plans) {
        if (!plan.Empty)
            plan.Visible = true;
    }
    main.SelectAntenne(target);
}
