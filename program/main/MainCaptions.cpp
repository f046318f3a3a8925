/*
 * Sets the main window's menu titles, menu items, labels and buttons, and its tooltips, from
 * numbered texts. It looks these up with TextAt and a caller-given offset, or with Text. Each
 * table pairs a control with its text number, and one loop applies the whole table. The table
 * headings and column hints depend on whether SBtn_Cursor is checked, so RefreshTableHeadings and
 * RefreshHints must run again whenever that state changes.
 */
#include "Main.h"

#include "graph/Tkwlabel.h"
#include "platform/ProgramFolder.h"
#include "platform/Textes.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

void TFrm_Main::RefreshMenuCaptions(int offset) {
    // Menu text numbers step by twenty: File 1, Edit 20, and so on to Help 100.
    const struct {
        QMenu* menu;
        int text;
    } menus[] = {{Mnu_File, 1}, {Mnu_Edit, 20},    {Mnu_View, 40},
                 {Mnu_Daq, 60}, {Mnu_Options, 80}, {Mnu_Help, 100}};
    for (const auto& m : menus)
        m.menu->setTitle(TextAt(offset, m.text));

    // Some numbers appear twice: Mnu_Store2 shares 65 with Mnu_Store, Mnu_Delete2 shares 25,
    // Mnu_SetMax2 shares 81 and Mnu_Color2 shares 26, so the paired items always read alike.
    const struct {
        QAction* item;
        int text;
    } items[] = {
        {Mnu_Open, 2},         {Mnu_CloseAll, 3},     {Mnu_Close, 10},
        {Mnu_Save, 4},         {Mnu_SaveAs, 5},       {Mnu_SaveAll, 6},
        {Mnu_Info, 9},         {Mnu_PSet, 11},        {Mnu_Print, 7},
        {Mnu_PrintSetup, 12},  {Mnu_Exit, 8},         {Mnu_Export, 13},
        {Mnu_Import, 14},      {Mnu_DelSelPlane, 25}, {Mnu_ChangeSelColor, 26},
        {Mnu_G2D, 41},         {Mnu_GEH, 42},         {Mnu_G3D, 43},
        {Mnu_Cartesian, 44},   {Mnu_Cursors, 46},     {Mnu_FullScreen, 47},
        {Mnu_MenuBar, 48},     {Mnu_ToolBar, 49},     {Mnu_StatusBar, 50},
        {Mnu_Connect, 66},     {Mnu_Disconnect, 67},  {Mnu_Start, 61},
        {Mnu_Stop, 62},        {Mnu_Offset, 63},      {Mnu_Reset, 64},
        {Mnu_Store, 65},       {Mnu_SetMax, 81},      {Mnu_Set3dB, 82},
        {Mnu_Preferences, 83}, {Mnu_CommPort, 84},    {mnu_ChooseColor, 85},
        {Mnu_Contents, 101},   {Mnu_Search, 102},     {Mnu_About, 103},
        {Mnu_Store2, 65},      {Mnu_Delete2, 25},     {Mnu_SetMax2, 81},
        {Mnu_Color2, 26},      {Mnu_PrintPdf, 15},    {Mnu_Metrics, 86},
    };
    for (const auto& i : items)
        i.item->setText(TextAt(offset, i.text));
    // Items outside the table are set one by one, with texts from 500 up.
    Mnu_PatternMarks->setText(TextAt(offset, 500));
    Mnu_References->setText(TextAt(offset, 532));
    Mnu_ReferencePattern->setText(TextAt(offset, 530));
    Mnu_Gain->setText(TextAt(offset, 600));
    Mnu_Undo->setText(TextAt(offset, 640));
    Mnu_CopyGraph->setText(TextAt(offset, 641));
    Mnu_SavePicture->setText(TextAt(offset, 642));
    Mnu_Legend->setText(TextAt(offset, 643));
}

void TFrm_Main::RefreshHints() {
    const struct {
        QWidget* control;
        int text;
    } hints[] = {
        {SBtn_Open, 200},    {Sbtn_Info, 204},      {SBtn_Save, 201},    {SBtn_Print, 202},
        {SBtn_2D, 205},      {SBtn_Cartesian, 226}, {SBtn_EH, 206},      {SBtn_3D, 207},
        {SBtn_Cursor, 208},  {SBtn_Offset, 209},    {SBtn_Start, 210},   {SBtn_Stop, 203},
        {SBtn_Att_mm, 221},  {SBtn_Att_m, 222},     {SBtn_Att_p, 223},   {Sbtn_Att_pp, 224},
        {Lab_Cur_Col1, 216}, {Lab_Cur_Col2, 217},   {Lab_Cur_Col3, 218},
    };
    for (const auto& h : hints)
        h.control->setToolTip(Text(h.text));

    const bool cursors = SBtn_Cursor->isChecked();
    // With the cursors the three column hints are 213, 214 and 211; without them they are 211, 212
    // and 215. Hint 211 therefore moves from the third column to the first.
    const int columnHints[3] = {cursors ? 213 : 211, cursors ? 214 : 212, cursors ? 211 : 215};
    // Both panels get the same three hints. Lab_Ant_Col is indexed from 1 for both panel and
    // column.
    for (int panel = 1; panel <= 2; ++panel)
        for (int c = 1; c <= 3; ++c)
            Lab_Ant_Col[panel][c]->setToolTip(Text(columnHints[c - 1]));
}

void TFrm_Main::RefreshMainCaptions(int offset) {
    setWindowTitle(TextAt(offset, 119));
    Btn_Cancel->setText(TextAt(offset, 149));
    Lab_Signal->setText(TextAt(offset, 174));
    Lab_Position->setText(TextAt(offset, 175));
    Lab_Attenu->setText(TextAt(offset, 177));
    Btn_Reset->setText(TextAt(offset, 176));
    // The headings are rebuilt here as well, even though they use Text with no offset.
    RefreshTableHeadings();
    Lab_Angle->setText(TextAt(offset, 181));
    GrpDataFiles->setTitle(TextAt(offset, 195));
}

void TFrm_Main::RefreshTableHeadings() {
    const bool cursors = SBtn_Cursor->isChecked();
    // With the cursors the headings are 150, 151 and 152; without them they are 152, 153 and 154,
    // so text 152 shifts from the third column to the first.
    const int headings[3] = {cursors ? 150 : 152, cursors ? 151 : 153, cursors ? 152 : 154};
    for (int panel = 1; panel <= 2; ++panel)
        for (int c = 1; c <= 3; ++c)
            Lab_Ant_Col[panel][c]->setText(Text(headings[c - 1]));
    // The cursor readout headings stay the same in either state.
    Lab_Cur_Col1->setText(Text(178));
    Lab_Cur_Col2->setText(Text(179));
    Lab_Cur_Col3->setText(Text(180));
}

void TFrm_Main::SetHelpFile(int offset) {
    // HelpFile becomes the path ProgramFile builds from text 123 at the given offset.
    HelpFile = ProgramFile(TextAt(offset, 123));
}
