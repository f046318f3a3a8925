#pragma once

// How a view command sets a group of commands.
enum class TEnabling {
    Keep,                // as it was
    Enable,              // enabled
    Disable,             // disabled
    EnableWhenConnected, // enabled while the module is connected, else as it was
    FollowPlanes,        // the folder table's row buttons: enabled for non-empty planes
};

// What each view command leaves in the main window. View modes: 1 2D polar,
// 2 E/H, 3 3D, 4 Cartesian, 5 full-screen input data.
struct TViewRules {
    int ViewMode;
    // ScrH_Graph, ScrV_Graph and the corner Sha_Coin are shown.
    bool ScrollBars;
    // The plane selection is cleared.
    bool ClearsSelection;
    // Cursors shown are turned off (button up, panel hidden, table back to MSL).
    bool TurnsCursorsOff;
    // The view-button group lets every button be up.
    bool AllowAllUp;
    // SBtn_Cursor and "&Cursors".
    TEnabling CursorCommand;
    // The "&Acquisition" menu.
    TEnabling AcquisitionMenu;
    // SBtn_Start with "&Start", SBtn_Offset with "Set &Plotting Start".
    TEnabling RunCommands;
    // Btn_Reset with "&Reset Antenna Position Display".
    TEnabling PositionReset;
    // The row buttons of the shown folder panels.
    TEnabling RowButtons;
    // The file buttons (open, info, save, print) and the menus "&File",
    // "E&dit", "&Options" and "&Help".
    TEnabling FileCommands;
};

// The rules of a view mode 1..5; any other value gets those of the 2D view.
const TViewRules& ViewRules(int viewMode);
