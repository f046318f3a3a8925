#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"
#include "platform/FileDialogs.h"

#include <QString>

class QWidget;
class TGraphAnt;

// The main window's side of printing, as the print job and its dialogs see it.
class TPrintHost {
public:
    virtual ~TPrintHost() = default;
    // The main window: it shows the hourglass and is disabled while a
    // document is open, and it owns the print dialogs.
    virtual QWidget& PrintWindow() = 0;
    // The graph control whose drawing operations put the graph on paper.
    virtual TGraphAnt& PrintGraph() = 0;
    // The seven antenna slots; slot 1 is the acquisition slot.
    virtual const OneBasedArray<TAntenna*, SlotCount>& PrintSlots() const = 0;
    // The view shown: 1 2D polar, 2 E/H, 3 3D, 4 Cartesian, 5 full-screen input data.
    virtual int PrintViewMode() const = 0;
    // Slot of the selected folder, 2..7.
    virtual int PrintSelectedSlot() const = 0;
    // Runs a save dialog from the folder where the last one ended; the chosen
    // path, empty when cancelled.
    virtual QString PrintBrowseDialog(FileDialogRequest& request) = 0;
};
