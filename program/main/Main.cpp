#include "Main.h"

#include "connect/Connect.h"
#include "graph/Tkwgant.h"
#include "main/OpenAntennaFile.h"
#include "main/StateImages.h"
#include "platform/ProgramFolder.h"
#include "platform/Rounding.h"
#include "platform/ScreenFacts.h"
#include "platform/Textes.h"
#include "settings/Config.h"
#include "settings/PlaneColorStore.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

TFrm_Main* Frm_Main = nullptr;

QString DefaultAntennaFileName(int slot) {
    return QDir::toNativeSeparators(QDir(Param.AntennaDir).filePath(DefaultAntennaName(slot)));
}

TFrm_Main::TFrm_Main(QWidget* parent)
    : QMainWindow(parent), Palette(PlaneColorTable().Palette),
      ColorIndex(PlaneColorTable().ColorIndex) {
    Frm_Main = this;
    setObjectName(QStringLiteral("Frm_Main"));
    FormCreate();
}

TFrm_Main::~TFrm_Main() {
    if (!closed_)
        FormClose();
    if (Frm_Main == this)
        Frm_Main = nullptr;
}

void TFrm_Main::FormCreate() {
    // The system menu with minimise and maximise: the window grows from its
    // designed size.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("ORBITSCAN"));

    const TIniWindowSettings ini = ReadIniFile();
    for (int i = 0; i < RecentFileCount; ++i)
        RecentFiles[i] = ini.RecentFiles[i];
    if (Param.AntennaDir.isEmpty())
        Param.AntennaDir = DocumentsFolder();

    // The graph's width scaled from the 96 pixels per inch of the design to
    // the screen's decides between the normal and the large layout.
    const int dpi = ScreenPixelsPerInch();
    const int scaledGraphWidth = Round(380.0 * dpi / 96.0);
    LargeFonts = (dpi == 120 || scaledGraphWidth >= 475) ? 1 : 0;

    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateWorkArea();
    ConnectViewCommands();
    ConnectFolderHandlers();
    ConnectSettingsCommands();
    ConnectAcquisitionCommands();
    ConnectGraphCommands();
    ConnectPrintCommands();
    ConnectPictureCommands();
    CreateShortcuts();
    // The graph's settings from the profile file, now that the graph exists.
    GraphAnt1->Step3D = ini.Step3D;
    GraphAnt1->DrawMode3D = ini.DrawMode3D;
    GraphAnt1->SetZeroAt(ini.ZeroAt);
    GraphAnt1->PatternMarksShown = ini.PatternMarks;
    GraphAnt1->SpreadBand = ini.SpreadBand;
    Mnu_PatternMarks->setChecked(ini.PatternMarks);
    GraphAnt1->LegendShown = ini.Legend;
    Mnu_Legend->setChecked(ini.Legend);
    StoredPlacement = ini.WindowPlacement;

    FillPalette(Palette);
    LoadPlaneColors(false);

    for (int slot = 1; slot <= SlotCount; ++slot) {
        Slots[slot] = TAntenna::Create();
        Slots[slot]->Reset(this, DefaultAntennaFileName(slot), slot);
    }

    DraggedCursor = 0;
    ViewMode = 1;
    SelectedSlot = 2;

    GraphAnt1->InitView();
    GraphAnt1->setVisible(true);
    ScrV_Graph->setValue(Round(GraphAnt1->Elevation));
    ScrH_Graph->setValue(Round(GraphAnt1->Azimuth));

    move(0, 0);
    show();

    RedrawNeeded = true;
    SamplePending = false;
    NeedlePending = false;

    // The first display tick finds the program not yet connected and stops
    // the timer; a connection starts it again.
    Timer_Affichage->start();
    // The connection question is modal but does not hold up the window's
    // creation: the answer continues from the dialog's own handlers.
    Frm_Connect->open();
}

void TFrm_Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFrm_Main::FormShow() {
    SelectAntenne(2);
    AddRecentFile(QString());
    RefreshHints();
    RefreshMenuCaptions(LanguageOffset);
    RefreshMainCaptions(LanguageOffset);
    SetHelpFile(LanguageOffset);

    if (LargeFonts == 1) {
        Ima_Korwave->setFixedSize(Ima_Korwave->width() - 27, Ima_Korwave->height() + 6);
        Ima_Connect->setFixedSize(Ima_Connect->width() - 8, Ima_Connect->height() + 6);
    }
    Ima_Korwave->setPixmap(LogoImage(Ima_Korwave->size(), palette().button().color()));
    PaintStateImages(false);

    Param.BrowseDir = !Param.AntennaDir.isEmpty() ? Param.AntennaDir : QDir::currentPath();

    // A file named on the command line opens into the selected folder; any
    // other argument is ignored.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && QFileInfo(arguments.at(1)).isFile())
        OpenAntennaFile(arguments.at(1), SelectedSlot);

    PositionnerControles();
    RestoreWindowPlacement();
    SBtn_2DClick();
}

void TFrm_Main::PaintStateImages(bool connected) {
    Ima_Connect->setPixmap(
        ConnectionImage(connected, Ima_Connect->size(), palette().button().color()));
}

void TFrm_Main::BringToFront() {
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TFrm_Main::Mnu_ExitClick() {
    close();
}

void TFrm_Main::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}
