/*
 * Builds the menu bar, its six menus and the graph's pop-up menu, and stores each action in a
 * member. It also connects the file, options and view items to their handlers. Each item carries
 * its member's name as object name. Several items start disabled or hidden, and the selection and
 * recent-file code switch them later.
 */
#include "Main.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Menu items carry their control name as object name; captions come from the
// language texts when the window is shown.
QAction* AddItem(QMenu* menu, const char* name, const QKeySequence& shortcut = {}) {
    // The caption starts empty; the object name set next is what identifies the item until a
    // caption is given.
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    // The default empty sequence leaves the action without a shortcut.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QAction* AddCheckItem(QMenu* menu, const char* name, bool checked) {
    QAction* action = AddItem(menu, name);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name) {
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    // The menu's own action is named with "_Action" appended, for example "Mnu_File_Action", so it
    // is told apart from the QMenu; SetHelpContexts gives help contexts through this action.
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("_Action"));
    return menu;
}

} // namespace

// This must run before ConnectPrintCommands, ConnectPictureCommands, ConnectSettingsCommands and
// SetHelpContexts, which dereference the members assigned here.
void TFrm_Main::CreateMenus() {
    QMenuBar* bar = menuBar();
    // The window's own pop-up of its bars would hide the tool bar behind the
    // back of View > Tool Bar.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);

    Mnu_File = AddMenu(bar, "Mnu_File");
    Mnu_Open = AddItem(Mnu_File, "Mnu_Open");
    Mnu_Close = AddItem(Mnu_File, "Mnu_Close");
    Mnu_CloseAll = AddItem(Mnu_File, "Mnu_CloseAll");
    Mnu_Save = AddItem(Mnu_File, "Mnu_Save");
    Mnu_SaveAs = AddItem(Mnu_File, "Mnu_SaveAs");
    Mnu_SaveAll = AddItem(Mnu_File, "Mnu_SaveAll");
    Mnu_Export = AddItem(Mnu_File, "Mnu_Export");
    Mnu_Import = AddItem(Mnu_File, "Mnu_Import");
    Mnu_File->addSeparator();
    Mnu_Info = AddItem(Mnu_File, "Mnu_Info");
    Mnu_File->addSeparator();
    Mnu_PSet = AddItem(Mnu_File, "Mnu_PSet");
    Mnu_Print = AddItem(Mnu_File, "Mnu_Print");
    Mnu_PrintPdf = AddItem(Mnu_File, "Mnu_PrintPdf");
    Mnu_SavePicture = AddItem(Mnu_File, "Mnu_SavePicture");
    Mnu_PrintSetup = AddItem(Mnu_File, "Mnu_PrintSetup");
    Mnu_File->addSeparator();
    Mnu_Exit = AddItem(Mnu_File, "Mnu_Exit");
    // The separator is kept in a member so that AddRecentFile can show it only while some entry
    // holds a name.
    Mnu_RecentSeparator = Mnu_File->addSeparator();
    // The four entries match RecentFiles indexes 0 to 3; ConnectSettingsCommands connects each one
    // to File00Click with its index.
    File00 = AddItem(Mnu_File, "File00");
    File01 = AddItem(Mnu_File, "File01");
    File02 = AddItem(Mnu_File, "File02");
    File03 = AddItem(Mnu_File, "File03");
    // The recent-file entries and their separator show only when they hold a name.
    for (QAction* entry : {Mnu_RecentSeparator, File00, File01, File02, File03})
        entry->setVisible(false);

    Mnu_Edit = AddMenu(bar, "Mnu_Edit");
    Mnu_Undo = AddItem(Mnu_Edit, "Mnu_Undo");
    Mnu_Undo->setEnabled(false);
    Mnu_Edit->addSeparator();
    // Delete triggers this item only while it is enabled, and that happens from Select_Trace until
    // the next ClearSelection.
    Mnu_DelSelPlane = AddItem(Mnu_Edit, "Mnu_DelSelPlane", QKeySequence(Qt::Key_Delete));
    Mnu_ChangeSelColor = AddItem(Mnu_Edit, "Mnu_ChangeSelColor");
    Mnu_DelSelPlane->setEnabled(false);
    Mnu_ChangeSelColor->setEnabled(false);
    Mnu_Edit->addSeparator();
    Mnu_CopyGraph = AddItem(Mnu_Edit, "Mnu_CopyGraph");

    Mnu_View = AddMenu(bar, "Mnu_View");
    // Of the four graph kinds, only Mnu_G2D starts checked.
    Mnu_G2D = AddCheckItem(Mnu_View, "Mnu_G2D", true);
    Mnu_GEH = AddCheckItem(Mnu_View, "Mnu_GEH", false);
    Mnu_G3D = AddCheckItem(Mnu_View, "Mnu_G3D", false);
    Mnu_Cartesian = AddCheckItem(Mnu_View, "Mnu_Cartesian", false);
    Mnu_View->addSeparator();
    Mnu_FullScreen = AddCheckItem(Mnu_View, "Mnu_FullScreen", false);
    Mnu_View->addSeparator();
    // CursorsShown reads this check, so cursors start hidden and Redraw2D shows the data table
    // instead.
    Mnu_Cursors = AddCheckItem(Mnu_View, "Mnu_Cursors", false);
    Mnu_PatternMarks = AddCheckItem(Mnu_View, "Mnu_PatternMarks", false);
    Mnu_References = AddCheckItem(Mnu_View, "Mnu_References", true);
    Mnu_Legend = AddCheckItem(Mnu_View, "Mnu_Legend", true);
    Mnu_View->addSeparator();
    Mnu_MenuBar = AddCheckItem(Mnu_View, "Mnu_MenuBar", true);
    Mnu_ToolBar = AddCheckItem(Mnu_View, "Mnu_ToolBar", true);
    Mnu_StatusBar = AddCheckItem(Mnu_View, "Mnu_StatusBar", true);

    Mnu_Daq = AddMenu(bar, "Mnu_Daq");
    Mnu_Connect = AddItem(Mnu_Daq, "Mnu_Connect");
    Mnu_Disconnect = AddItem(Mnu_Daq, "Mnu_Disconnect");
    Mnu_Daq->addSeparator();
    Mnu_Start = AddItem(Mnu_Daq, "Mnu_Start");
    Mnu_Stop = AddItem(Mnu_Daq, "Mnu_Stop");
    Mnu_Offset = AddItem(Mnu_Daq, "Mnu_Offset");
    // This item is made checkable directly rather than through AddCheckItem, so it keeps Qt's
    // default unchecked state.
    Mnu_Offset->setCheckable(true);
    Mnu_Reset = AddItem(Mnu_Daq, "Mnu_Reset");
    Mnu_Daq->addSeparator();
    Mnu_Store = AddItem(Mnu_Daq, "Mnu_Store");
    for (QAction* item : {Mnu_Disconnect, Mnu_Start, Mnu_Stop, Mnu_Offset, Mnu_Reset, Mnu_Store})
        item->setEnabled(false);

    Mnu_Options = AddMenu(bar, "Mnu_Options");
    Mnu_SetMax = AddItem(Mnu_Options, "Mnu_SetMax");
    Mnu_Set3dB = AddItem(Mnu_Options, "Mnu_Set3dB");
    Mnu_Metrics = AddItem(Mnu_Options, "Mnu_Metrics");
    Mnu_ReferencePattern = AddItem(Mnu_Options, "Mnu_ReferencePattern");
    Mnu_Gain = AddItem(Mnu_Options, "Mnu_Gain");
    Mnu_Options->addSeparator();
    Mnu_Preferences = AddItem(Mnu_Options, "Mnu_Preferences");
    Mnu_CommPort = AddItem(Mnu_Options, "Mnu_CommPort");
    mnu_ChooseColor = AddItem(Mnu_Options, "mnu_ChooseColor");

    Mnu_Help = AddMenu(bar, "Mnu_Help");
    Mnu_Contents = AddItem(Mnu_Help, "Mnu_Contents");
    Mnu_Search = AddItem(Mnu_Help, "Mnu_Search");
    Mnu_Help->addSeparator();
    Mnu_About = AddItem(Mnu_Help, "Mnu_About");

    // The pop-up belongs to the window, not to the bar; PMnu_MainPopup shows it when the graph
    // asks for a context menu. Its Delete2, SetMax2 and Color2 items show only while a trace is
    // selected.
    PMnu_Main = new QMenu(this);
    PMnu_Main->setObjectName(QStringLiteral("PMnu_Main"));
    Mnu_Store2 = AddItem(PMnu_Main, "Mnu_Store2");
    Mnu_Delete2 = AddItem(PMnu_Main, "Mnu_Delete2");
    Mnu_SetMax2 = AddItem(PMnu_Main, "Mnu_SetMax2");
    Mnu_Color2 = AddItem(PMnu_Main, "Mnu_Color2");

    connect(Mnu_Exit, &QAction::triggered, this, &TFrm_Main::Mnu_ExitClick);
    connect(Mnu_Save, &QAction::triggered, this, &TFrm_Main::Mnu_SaveClick);
    connect(Mnu_SaveAs, &QAction::triggered, this, &TFrm_Main::Mnu_SaveAsClick);
    // Open and Import share one handler, and the bool tells it which command was chosen.
    connect(Mnu_Open, &QAction::triggered, this, [this] { Mnu_OpenClick(false); });
    connect(Mnu_Import, &QAction::triggered, this, [this] { Mnu_OpenClick(true); });
    connect(Mnu_Close, &QAction::triggered, this, &TFrm_Main::Mnu_CloseClick);
    connect(Mnu_CloseAll, &QAction::triggered, this, &TFrm_Main::Mnu_CloseAllClick);
    connect(Mnu_SaveAll, &QAction::triggered, this, &TFrm_Main::Mnu_SaveAllClick);
    connect(Mnu_Export, &QAction::triggered, this, &TFrm_Main::Mnu_ExportClick);
    connect(Mnu_Info, &QAction::triggered, this, &TFrm_Main::Mnu_InfoClick);
    connect(Mnu_SetMax, &QAction::triggered, this, &TFrm_Main::Mnu_SetMaxClick);
    // The pop-up's SetMax2 runs the same handler as the Options item.
    connect(Mnu_SetMax2, &QAction::triggered, this, &TFrm_Main::Mnu_SetMaxClick);
    connect(Mnu_About, &QAction::triggered, this, &TFrm_Main::Mnu_AboutClick);
    connect(Mnu_Metrics, &QAction::triggered, this, &TFrm_Main::Mnu_MetricsClick);
    connect(Mnu_Gain, &QAction::triggered, this, &TFrm_Main::Mnu_GainClick);
    connect(Mnu_PatternMarks, &QAction::triggered, this, &TFrm_Main::Mnu_PatternMarksClick);
    connect(Mnu_ReferencePattern, &QAction::triggered, this, &TFrm_Main::Mnu_ReferencePatternClick);
    // The print, picture, recent-file, colour and help items are connected in
    // ConnectPrintCommands, ConnectPictureCommands and ConnectSettingsCommands.
    connect(Mnu_References, &QAction::triggered, this, &TFrm_Main::Mnu_ReferencesClick);
}
