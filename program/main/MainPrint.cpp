/*
 * Creates the printing helper and routes the print menu items and the print tool button to it. The
 * Print* accessors give that helper the window, the graph, the slots, the view mode, the selected
 * slot and the browse dialog.
 */
#include "Main.h"

#include "print/Printing.h"

#include <QAction>
#include <QToolButton>

void TFrm_Main::ConnectPrintCommands() {
    // Printing must exist before any handler below fires, since they call it with no null check.
    Printing = new TPrinting(*this);
    connect(Mnu_PSet, &QAction::triggered, this, &TFrm_Main::Mnu_PSetClick);
    connect(Mnu_Print, &QAction::triggered, this, &TFrm_Main::Mnu_PrintClick);
    // The tool button and the Print item share one handler.
    connect(SBtn_Print, &QToolButton::clicked, this, &TFrm_Main::Mnu_PrintClick);
    connect(Mnu_PrintPdf, &QAction::triggered, this, &TFrm_Main::Mnu_PrintPdfClick);
    connect(Mnu_PrintSetup, &QAction::triggered, this, &TFrm_Main::Mnu_PrintSetupClick);
}

void TFrm_Main::Mnu_PSetClick() {
    Printing->PageSetup();
}

void TFrm_Main::Mnu_PrintClick() {
    Printing->Print();
}

void TFrm_Main::Mnu_PrintSetupClick() {
    Printing->PrintSetup();
}

void TFrm_Main::Mnu_PrintPdfClick() {
    Printing->PrintToPdf();
}

QWidget& TFrm_Main::PrintWindow() {
    return *this;
}

TGraphAnt& TFrm_Main::PrintGraph() {
    return *GraphAnt1;
}

const OneBasedArray<TAntenna*, SlotCount>& TFrm_Main::PrintSlots() const {
    return Slots;
}

int TFrm_Main::PrintViewMode() const {
    return ViewMode;
}

int TFrm_Main::PrintSelectedSlot() const {
    return SelectedSlot;
}

QString TFrm_Main::PrintBrowseDialog(FileDialogRequest& request) {
    return RunBrowsingDialog(request);
}
