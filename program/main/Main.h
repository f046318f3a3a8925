#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"
#include "antenna/PlaneColors.h"
#include "connect/ConnectionHost.h"
#include "main/Acquisition.h"
#include "main/PlaneUndo.h"
#include "main/RevolutionRun.h"
#include "platform/FileDialogs.h"
#include "print/PrintHost.h"
#include "settings/Config.h"
#include "settings/SettingsHost.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <functional>

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class Kwlabel;
class TGraphAnt;
class TTabControl;
class TFrm_CommPort;
class TFrm_Connect;
class TFrm_Wait;
class TFrm_Prefer;
class TFrm_ChooseColor;
class TFrm_PopUpChooseColor;
class THelpWindow;
class TFrm_SetMax;
class TFrm_About;
class TFrm_Metrics;
class TFrm_Reference;
class TFrm_Gain;
class TPrinting;

// Window class by which a second start finds the running program.
inline constexpr char MainWindowClass[] = "ORBITSCAN v1.1 Main Frame";

// Default file name of a slot: the folder of antenna files (AntennaDir),
// "Anten", slot - 1, ".ant".
QString DefaultAntennaFileName(int slot);

// The main window: owns the seven antenna slots and every control of the
// measurement program's main screen.
class TFrm_Main : public QMainWindow,
                  public TConnectionHost,
                  public TSettingsHost,
                  public TPrintHost {
    Q_OBJECT
public:
    explicit TFrm_Main(QWidget* parent = nullptr);
    ~TFrm_Main() override;

    // --- State ---
    float LastDragAngle = 0.0f;
    OneBasedArray<TAntenna*, SlotCount> Slots;
    int SelectedSlot = 2;
    int DraggedCursor = 0;
    bool CursorDragging = false;
    bool PlaneDragging = false;
    // The plane being dragged round has been kept for Undo at its first turn.
    bool PlaneDragRemembered = false;
    // A left drag on the E/H or 3D view turns it (ViewDrag.h): where it began.
    bool ViewDragging = false;
    QPoint ViewDragStart;
    int ViewDragElevation = 0;
    int ViewDragAzimuth = 0;
    QString RecentFiles[4];
    int LargeFonts = 0;
    int ViewMode = 1;
    bool FirstTick = false;
    bool RedrawNeeded = false;
    bool SamplePending = false;
    bool NeedlePending = false;
    int RunStartAngle = 0;
    TPalette& Palette;
    TColorIndex& ColorIndex;

    // --- Menus ---
    QMenu* Mnu_File;
    QAction *Mnu_Open, *Mnu_Close, *Mnu_CloseAll, *Mnu_Save, *Mnu_SaveAs, *Mnu_SaveAll, *Mnu_Export,
        *Mnu_Import, *Mnu_Info, *Mnu_PSet, *Mnu_Print, *Mnu_PrintPdf, *Mnu_PrintSetup, *Mnu_Exit;
    QAction *File00, *File01, *File02, *File03;
    QAction* Mnu_RecentSeparator;
    QMenu* Mnu_Edit;
    QAction *Mnu_DelSelPlane, *Mnu_ChangeSelColor;
    QMenu* Mnu_View;
    QAction *Mnu_G2D, *Mnu_GEH, *Mnu_G3D, *Mnu_Cartesian, *Mnu_FullScreen, *Mnu_Cursors,
        *Mnu_MenuBar, *Mnu_ToolBar, *Mnu_StatusBar;
    QMenu* Mnu_Daq;
    QAction *Mnu_Connect, *Mnu_Disconnect, *Mnu_Start, *Mnu_Stop, *Mnu_Offset, *Mnu_Reset,
        *Mnu_Store;
    QMenu* Mnu_Options;
    QAction *Mnu_SetMax, *Mnu_Set3dB, *Mnu_Preferences, *Mnu_CommPort, *mnu_ChooseColor;
    QAction* Mnu_Metrics;
    QAction* Mnu_Gain;
    QAction* Mnu_PatternMarks;
    QAction* Mnu_ReferencePattern;
    QAction* Mnu_References;
    // Edit > Undo and Copy Graph, File > Save Picture As, View > Legend.
    QAction *Mnu_Undo, *Mnu_CopyGraph, *Mnu_SavePicture, *Mnu_Legend;
    QMenu* Mnu_Help;
    QAction *Mnu_Contents, *Mnu_Search, *Mnu_About;
    QMenu* PMnu_Main;
    QAction *Mnu_Store2, *Mnu_Delete2, *Mnu_SetMax2, *Mnu_Color2;

    // --- Tool bar and status bar ---
    QToolBar* Pan_ToolBar;
    QToolButton *SBtn_Open, *Sbtn_Info, *SBtn_Save, *SBtn_Print;
    QToolButton *SBtn_2D, *SBtn_EH, *SBtn_3D, *SBtn_Cartesian;
    QButtonGroup* ViewButtons;
    QToolButton *SBtn_Cursor, *SBtn_Offset, *SBtn_Start, *SBtn_Stop;
    QLabel* Ima_Korwave;
    QStatusBar* Pan_Status;
    QLabel* Ima_Connect;
    // The run's progress in the status bar: revolution k of N and the time left.
    QLabel* Lab_RunStatus;

    // --- Work area ---
    QWidget* ScrollBox1;
    TGraphAnt* GraphAnt1;
    TGraphAnt *GraphAnt2, *GraphAnt3, *GraphAnt4;
    QLabel* Image1;
    QScrollBar *ScrH_Graph, *ScrV_Graph;
    QFrame* Sha_Coin;
    QPushButton* Btn_Cancel;

    // Acquisition panel.
    QFrame *Pan_Daq, *Pan_Signal, *Pan_Position;
    QLabel *Lab_Signal, *Pan_AffSignal, *Lab_AffSignal, *Lab_Attenu, *Pan_Attenu;
    QToolButton *SBtn_Att_mm, *SBtn_Att_m, *SBtn_Att_p, *Sbtn_Att_pp;
    QLabel *Lab_Position, *Pan_AffPosition, *Lab_AffPosition;
    QPushButton* Btn_Reset;

    // Cursor panel.
    QFrame* Pan_Cursor;
    QLabel *Lab_Angle, *Lab_Cur_Col1, *Lab_Cur_Col2, *Lab_Cur_Col3;
    Kwlabel *Lab_Cur_Data1, *Lab_Cur_Data2, *Lab_Cur_Data3;

    // Folder tabs and data table: panel 1 is Pan_Ant1, panel 2 Pan_Ant2; rows
    // 1..8, columns 1..3.
    QGroupBox* GrpDataFiles;
    TTabControl* Tab_Ant;
    QFrame *Pan_Ant1, *Pan_Ant2;
    QLabel *Lab_Ant1, *Lab_Ant2;
    OneBasedArray<OneBasedArray<QLabel*, 3>, 2> Lab_Ant_Col;
    OneBasedArray<OneBasedArray<QToolButton*, 8>, 2> SBtn_Ant_View;
    OneBasedArray<OneBasedArray<OneBasedArray<Kwlabel*, 3>, 8>, 2> Lab_Ant_Data;

    QTimer* Timer_Affichage;

    // --- Layout and captions ---
    void PositionnerControles();
    void RefreshMenuCaptions(int offset);
    void RefreshHints();
    void RefreshMainCaptions(int offset);
    void RefreshTableHeadings();
    void SetHelpFile(int offset);
    QString HelpFile;

    // --- Folders, tabs and table ---
    void SelectAntenne(int slot);
    void AjusterTailleTab_Ant();
    void UpdateDataTable();
    void UpdateDataColors();
    void Update_SBtn_View_Down();
    void Update_SBtn_View_Enabled();
    // Slot shown by panel 1 (upper) or 2 (lower) of the current tab; 0 when
    // that panel is hidden.
    int PanelSlot(int panel) const;
    // Rows of the current tab: 2 for the E/H folders, 8 for the phased arrays.
    int PanelRows() const;
    // Title of a folder panel: the file name without folder, in lower case,
    // with the "(Modified)" mark.
    QString FolderTitle(int slot) const;
    // Visits the rows shown by the current tab: panel, row, slot and plane.
    void ForEachTableRow(const std::function<void(int, int, int, TPlan&)>& visit);
    // Cursor mode of the table: the level of every shown plane at the angle
    // of cursor 1 or 2, relative to its MSL, and the cursor panel's values.
    void UpdateCursorData(int cursor, float angle);
    // The user picked a tab: its upper folder becomes the selected one.
    void Tab_AntChange();
    // Shows every non-empty plane of a folder and selects the folder.
    void ShowAllPlanes(int slot);
    // Click and double click on folder panel 1 (upper) or 2 (lower).
    void Pan_AntClick(int panel);
    void Pan_AntDblClick(int panel);
    // A row button of a panel: shows or hides that plane.
    void SBtn_Ant_ViewClick(int panel, int row);
    void ConnectFolderHandlers();

    // --- Graph ---
    // Positions, levels, offset and start angle of the acquisition: the 2D
    // view's needle and live trace read them.
    TAcquisitionState Acquisition;
    // The revolutions of the run under way, and its clock from Start.
    TRevolutionRun Revolutions;
    QElapsedTimer RunClock;
    // The graph cursors are shown while the View menu's Cursors item is checked.
    bool CursorsShown() const;
    // Draws the view of ViewMode on the graph's off-screen image.
    void RedrawGraph() override;
    // The 2D polar view with every shown plane, the marker, the cursors and
    // the live needle and trace.
    void Redraw2D(QPainter& canvas);
    // The E/H view of the selected folder's antenna.
    void RedrawEH(QPainter& canvas);
    // The Cartesian view of every shown plane of every slot.
    void RedrawCartesian(QPainter& canvas);
    // The 3D view of the selected folder's antenna, drawn with Btn_Cancel shown
    // and the controls that could change the antenna disabled. The drawing
    // lets window messages run; a call meanwhile is ignored.
    void Redraw3D(QPainter& canvas);
    // A 3D drawing is under way.
    bool Drawing3D = false;
    // Cancel of a 3D drawing: the graph stops and the button hides.
    void Btn_CancelClick();
    void ConnectGraphCommands();
    // Antenna angle 0..359 under a point of the graph control.
    int AntennaAngleAt(int x, int y) const;
    // Plane code (slot x 100 + plane) of the shown trace nearest to a point of
    // the graph control, within 6 pixels; -1 when there is none.
    int FindPlan(int x, int y) const;
    // Clears the plane selection and hides the commands that act on it.
    void ClearSelection() override;
    // Ends the drag mark of the cursor dragged last.
    void ReleaseCursor() override;
    // Selects the plane of a plane code and offers the commands that act on it.
    void Select_Trace(int code);

    // --- Commands ---
    void Mnu_ExitClick();
    // Save and Save As of the selected folder; true when the file was written.
    bool Mnu_SaveClick();
    bool Mnu_SaveAsClick();
    // Open (import = false) and Import: the save prompt, the open dialog and
    // the file read into the selected folder.
    void Mnu_OpenClick(bool import);
    // Before the selected folder's antenna is replaced or closed: asks to save
    // its changes, naming the file with or without its folder; false when the
    // command has to stop.
    bool SavePromptAllows(bool withFolder = true);

    // --- File commands ---
    // Close and Close All: the save prompt, then the folder back to its
    // untitled default antenna.
    void Mnu_CloseClick();
    void Mnu_CloseAllClick();
    // Saves every modified folder in turn.
    void Mnu_SaveAllClick();
    // Writes the selected folder as text; the folder keeps its file name.
    void Mnu_ExportClick();
    // Summary Info on the six folders' descriptive texts.
    void Mnu_InfoClick();
    // Runs a save dialog proposing the folder's name with the extension.
    QString RunSaveDialog(int title, int filter, const QString& extension,
                          const QString& defaultSuffix);
    // Runs an open or save dialog starting in BrowseDir and moves BrowseDir
    // to where it ended; the chosen path, empty when cancelled.
    QString RunBrowsingDialog(FileDialogRequest& request);
    // Filter the Open and Import dialog shows first: the one last used.
    int OpenFilterIndex = 0;

    // --- Recent files, settings, colours and help ---
    // Puts fileName (when not empty) at the top of the recent-file list,
    // rebuilds the four File menu entries and writes the list.
    void AddRecentFile(const QString& fileName);
    void SaveRecentFiles();
    // Opens recent-file entry 0..3 into the selected folder.
    void File00Click(int entry);
    void Mnu_PreferencesClick();
    void mnu_ChooseColorClick();
    void Mnu_ChangeSelColorClick();
    void Mnu_ContentsClick();
    void Mnu_SearchClick();
    // Opens the help file of the current language at a help context.
    void ShowHelp(int context);
    // Connects the commands above and sets the help contexts of the window.
    void ConnectSettingsCommands();
    void SetHelpContexts();
    // Dialogs of these commands, created on first use and kept for the run.
    TFrm_Prefer* Frm_Prefer = nullptr;
    TFrm_ChooseColor* Frm_ChooseColor = nullptr;
    TFrm_PopUpChooseColor* Frm_PopUpChooseColor = nullptr;
    THelpWindow* HelpWindow = nullptr;

    // --- Acquisition ---
    // The connection dialogs, created with the window and kept for the run.
    TFrm_Wait* Frm_Wait = nullptr;
    TFrm_Connect* Frm_Connect = nullptr;
    TFrm_CommPort* Frm_CommPort = nullptr;
    // The settings dialogs' side of the window.
    TAntenna* SlotAntenna(int slot) const override;
    int CurrentSlot() const override;
    TGraphAnt& Graph() const override;
    void ApplyLanguage(int offset) override;

    void SetConnected() override;
    void SetDisconnected() override;
    void CommunicationFailure() override;
    int ShownAttenuation() const override;
    void SetBusyPointer(bool busy) override;
    void EnableAcquisitionControls(bool on);
    void EnableIdleControls();
    void Mnu_ConnectClick();
    void Mnu_DisconnectClick();
    void Mnu_CommPortClick();
    // The Acquisition menu opens: offers what the connection allows.
    void Mnu_DaqClick();
    void Timer_AffichageTimer();
    void AcquisitionTick();
    // What a tick does with a reading the module gave: the acquisition's
    // state and plane, the run's revolutions, and the redraw.
    void ApplyModuleReading(float level, int position);
    // One reading of the module; false (after the communication failure) when
    // the module did not answer.
    bool ReadModule(float& level, int& position);
    void Mnu_StartClick();
    void Mnu_StopClick();
    void StopAcquisition();
    // What ends a run without the module: recording stops where it is (the
    // acquisition slot keeps what it holds), the graph takes clicks again and
    // the commands the run disabled come back. The timer is the caller's.
    // The complete revolutions of a run of several wait in
    // CompleteRevolutions to be offered.
    void LeaveRun();
    TCompleteRevolutions CompleteRevolutions;
    // A run of several revolutions that ended early (Stop, a lost module):
    // asks whether to store the average of the revolutions it completed; Yes
    // puts it into the acquisition slot and shows the Store dialog, No
    // discards them. Nothing to ask when no revolution was complete.
    void OfferCompleteRevolutions();
    void StopMotor();
    void EndAcquisition();
    // Shows the revolution under way and the time left in the status bar
    // during a run of several revolutions; empties it otherwise.
    void ShowRunStatus();
    // Set Plotting Start: arms the next left click on the graph to set the offset.
    void Mnu_OffsetClick();
    // The armed click at a point of the graph control sets the offset there.
    void SetOffsetAt(int x, int y);
    void Btn_ResetClick();
    void AttenuationClick(TAttenuationStep step);
    void ConnectAcquisitionCommands();
    // 0 stops the display timer; any other interval (re)starts it.
    void SetTimerInterval(int ms);

    // --- View commands, bars, cursors and the mouse on the graph ---
    // The view buttons' commands (their menu items press the button first).
    // 2D, E/H and 3D run only while their button is down; every one leaves
    // full screen first. A 3D start while the 3D view draws is ignored.
    void SBtn_2DClick();
    void SBtn_EHClick();
    void SBtn_3DClick();
    void SBtn_CartesianClick();
    // Full-screen input data: the level and position displays fill the
    // window; the View menu stays for the way back.
    void Mnu_FullScreenClick();
    void LeaveFullScreen();
    // Puts one view button down (none for nullptr) and the others up.
    void PressViewButton(QToolButton* down);
    // What a view command leaves for ViewMode: menu checks, view buttons,
    // scroll bars, selection, cursors and enabled states (ViewRules.h).
    void ApplyViewRules(QAction* checkedItem, QToolButton* downButton);
    // The enabled states alone, again after something else enabled commands.
    void ApplyViewEnabling();
    // The file buttons and the menus File, Edit, Options and Help.
    void EnableFileCommands(bool on);
    void Mnu_MenuBarClick();
    void Mnu_ToolBarClick();
    void Mnu_StatusBarClick();
    // Shows or hides the six menus of the menu bar.
    void ShowMenus(bool on);
    // Escape anywhere in the window brings a hidden menu bar back.
    void WatchEscapeKey();
    // The cursors command with the state of SBtn_Cursor, and its part that
    // shows or hides them, without the selection and the redraw.
    void SBtn_CursorClick();
    void ShowCursors(bool on);
    // Cursors 1 and 2 to the half-power angles of the selected plane.
    void Mnu_Set3dBClick();
    // The Options menu opens: Set MSL Position and Set Cursors at -3dB are
    // offered while a plane is selected.
    void Mnu_OptionsClick();
    // Empties the selected plane and marks its antenna modified.
    void Mnu_DelSelPlaneClick();
    // A scroll bar moved, or (scrollEnded) its scroll is over: its viewing
    // angle, the E/H view redrawn at once, the 3D view at the end.
    void ScrGraphChange(QScrollBar* bar, bool scrollEnded);
    // The mouse on the graph control: a press, a move with a button held, a
    // release (coordinates in the control). A view command ends a drag.
    void GraphAnt1MouseDown(Qt::MouseButton button, int x, int y);
    void GraphAnt1MouseMove(int x, int y);
    void GraphAnt1MouseUp();
    // The view drag's part of the mouse on the E/H and 3D views.
    void BeginViewDrag(int x, int y);
    void MoveViewDrag(int x, int y);
    void EndViewDrag();
    // Opens the graph's pop-up menu at a point of the control.
    void PMnu_MainPopup(const QPoint& at);
    void ConnectViewCommands();
    void ConnectGraphMouse();

    // --- Set MSL Position and About ---
    // Turns the first selected plane by n degrees (-359..359, positive towards
    // larger angles), marks its antenna modified and refreshes the folder
    // titles and the table; the caller redraws the graph.
    void RotateSelectedPlane(int n);
    void Mnu_SetMaxClick();
    void Mnu_AboutClick();
    // Their dialogs, created on first use and kept for the run.
    TFrm_SetMax* Frm_SetMax = nullptr;
    TFrm_About* Frm_About = nullptr;
    // Pattern Metrics: the figures of the selected folder's planes, in a
    // window that stays open beside the main one.
    void Mnu_MetricsClick();
    TFrm_Metrics* Frm_Metrics = nullptr;
    // Gain by Comparison: a reference folder's plane of known gain against a
    // plane under test, with the uncertainty; a modal dialog made on first use.
    void Mnu_GainClick();
    TFrm_Gain* Frm_Gain = nullptr;
    // View > Pattern Marks: the graph marks the figures of the planes over the
    // 2D and Cartesian views; the choice is kept in the profile file.
    void Mnu_PatternMarksClick();
    // Options > Reference Pattern: the folder's reference, in its dialog made
    // on first use; View > Reference Patterns shows or hides every reference.
    void Mnu_ReferencePatternClick();
    TFrm_Reference* Frm_Reference = nullptr;
    void Mnu_ReferencesClick();

    // --- Printing ---
    // Page setup, print setup, the print job and its PDF file; made with the window.
    TPrinting* Printing = nullptr;
    void Mnu_PSetClick();
    void Mnu_PrintClick();
    void Mnu_PrintSetupClick();
    void Mnu_PrintPdfClick();
    void ConnectPrintCommands();
    QWidget& PrintWindow() override;
    TGraphAnt& PrintGraph() override;
    const OneBasedArray<TAntenna*, SlotCount>& PrintSlots() const override;
    int PrintViewMode() const override;
    int PrintSelectedSlot() const override;
    QString PrintBrowseDialog(FileDialogRequest& request) override;

    // --- A window larger than designed ---
    // The graph and panel places of the designed layout, set by PositionnerControles.
    int DesignedGraphSize = 0;
    int DesignedPanelLeft = 0;
    // Gives the graph and the right-hand panels the window's room beyond the
    // designed size (GrownLayout.h); the graph is redrawn when it changed size.
    void GrowWorkArea();
    // The graph control of a side, with its scroll bars and their corner.
    void PlaceGraphControls(int side);
    // The window's place and size, read from and written to the profile file.
    void RestoreWindowPlacement();
    void SaveWindowPlacement();
    QString StoredPlacement;

    // --- Shortcuts, Undo, pictures of the graph and the legend ---
    // Ctrl+O, Ctrl+S, Ctrl+P, Ctrl+Z and Ctrl+C run their menu item only
    // while the item and its menu are enabled: a run or a 3D drawing, which
    // disable the menus, cannot be reached by a key.
    void CreateShortcuts();
    // The changes Edit > Undo brings back.
    TPlaneUndo Undo;
    // Keeps a plane of a folder as it is now, before a change to it.
    void RememberPlane(int slot, int plane);
    // The change to a plane just remembered is done (or a drag has turned it
    // further): what Undo finds there is the change's own work.
    void PlaneChangeDone(int slot, int plane);
    // The same for a store over a plane, which took this revolution from the
    // acquisition slot.
    void StoreDone(int slot, int plane, const TPlan& revolution);
    // The folder's antenna is replaced or emptied: its changes are forgotten.
    void ForgetFolderChanges(int slot);
    // Undo brings the newest change back, unless that would lose something
    // newer (it then says why): a plane changed since in a way Undo does not
    // keep, or a last acquisition not stored that a store's revolution would
    // replace.
    void Mnu_UndoClick();
    bool UndoAllowed(const TPlaneUndo::Entry& entry);
    // The view as shown, on the clipboard as an image and as SVG.
    void Mnu_CopyGraphClick();
    // The view as shown, written as PNG, SVG or PDF.
    void Mnu_SavePictureClick();
    // View > Legend: the 2D and Cartesian views name their traces; the
    // choice is kept in the profile file.
    void Mnu_LegendClick();
    void ConnectPictureCommands();

    // A later start of the program knocked: restore or raise the window.
    void BringToFront();

    // True once the close query has allowed closing and the close sequence ran.
    bool Closed() const { return closed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();

    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateWorkArea();
    void CreateAcquisitionPanel();
    void CreateCursorPanel();
    void CreateFolderTabs();
    QFrame* CreateFolderPanel(int panel, QLabel*& title);
    void PaintStateImages(bool connected);
    void PlaceAcquisitionControls();
    // A design rectangle at 96 pixels per inch, scaled for large fonts.
    QRect Design(int left, int top, int width, int height) const;

    bool shown_ = false;
    bool laidOut_ = false;
    bool closed_ = false;
};

// The one main window of the run; null before it exists and after it is gone.
extern TFrm_Main* Frm_Main;
