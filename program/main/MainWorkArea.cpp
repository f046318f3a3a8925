/*
 * Builds the main window's work area in code. ScrollBox1 is the central widget and holds the
 * graph, its two angle scroll bars, a corner frame and the Cancel button. The acquisition panel,
 * the folder tabs with two folder panels and the cursor panel follow. Helpers in the anonymous
 * namespace give the repeated styles: raised panels, black displays with a bold coloured value
 * inside, and disabled glyph buttons. Geometry goes through Design, and the controls are stored in
 * TFrm_Main's members and in the Lab_Ant_Col, SBtn_Ant_View and Lab_Ant_Data arrays, indexed from
 * 1. Many controls start hidden or disabled.
 */
#include "Main.h"

#include "graph/Tkwgant.h"
#include "graph/Tkwlabel.h"
#include "main/StateImages.h"
#include "main/TabControl.h"
#include "platform/NamedControl.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Filling the background makes the panel paint its palette's window colour instead of showing its
// parent through.
QFrame* PanelFrame(QWidget* parent, const char* name) {
    auto* panel = NamedControl<QFrame>(parent, name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    return panel;
}

// A sunken black display with white caption text, right-aligned; the caption is the unit, and
// DisplayValue puts the number on top of it as a child label.
QLabel* BlackDisplay(QWidget* parent, const char* name, const QString& caption) {
    auto* display = NamedControl<QLabel>(parent, name);
    display->setText(caption);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display->setAutoFillBackground(true);
    QPalette pal = display->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    display->setPalette(pal);
    return display;
}

// The value is a child of the display. Only its text colour is set, bold and right-aligned, so the
// display's black shows around it.
QLabel* DisplayValue(QLabel* display, const char* name, const QColor& colour) {
    auto* value = NamedControl<QLabel>(display, name);
    QFont font = value->font();
    font.setBold(true);
    value->setFont(font);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette pal = value->palette();
    pal.setColor(QPalette::WindowText, colour);
    value->setPalette(pal);
    return value;
}

// The icon is chosen from the button's object name, so the name given here also picks its glyph.
// Every such button starts disabled.
QToolButton* SmallButton(QWidget* parent, const char* name) {
    auto* button = NamedControl<QToolButton>(parent, name);
    button->setIcon(ToolGlyph(button->objectName()));
    button->setEnabled(false);
    return button;
}

} // namespace

// ScrollBox1 must exist first, because every control below is its child or grandchild.
void TFrm_Main::CreateWorkArea() {
    ScrollBox1 = NamedControl<QWidget>(this, "ScrollBox1");
    setCentralWidget(ScrollBox1);

    GraphAnt1 = NamedControl<TGraphAnt>(ScrollBox1, "GraphAnt1");
    // The designed size; the graph keeps the geometry it computes from it.
    GraphAnt1->setGeometry(Design(0, 0, 380, 380));
    // With a custom policy, a right click emits customContextMenuRequested instead of showing a
    // default menu.
    GraphAnt1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Left on the form from its design; they take no part in the program.
    GraphAnt2 = NamedControl<TGraphAnt>(ScrollBox1, "GraphAnt2");
    GraphAnt3 = NamedControl<TGraphAnt>(ScrollBox1, "GraphAnt3");
    GraphAnt4 = NamedControl<TGraphAnt>(ScrollBox1, "GraphAnt4");
    // A zero geometry keeps these named children out of sight while they still exist.
    for (TGraphAnt* unused : {GraphAnt2, GraphAnt3, GraphAnt4})
        unused->setGeometry(0, 0, 0, 0);
    Image1 = NamedControl<QLabel>(ScrollBox1, "Image1");
    Image1->hide();

    ScrH_Graph = NamedControl<QScrollBar>(ScrollBox1, "ScrH_Graph");
    ScrV_Graph = NamedControl<QScrollBar>(ScrollBox1, "ScrV_Graph");
    ScrH_Graph->setOrientation(Qt::Horizontal);
    ScrV_Graph->setOrientation(Qt::Vertical);
    for (QScrollBar* bar : {ScrH_Graph, ScrV_Graph}) {
        // Each bar runs from 0 to 180 degrees, in pages of 10. The vertical bar holds the
        // elevation and the horizontal one the azimuth, and both stay hidden until a view's rules
        // ask for scroll bars.
        bar->setRange(0, 180);
        bar->setPageStep(10);
        bar->hide();
    }
    // Sha_Coin is shown and hidden together with the two bars by ApplyViewRules.
    Sha_Coin = NamedControl<QFrame>(ScrollBox1, "Sha_Coin");
    Sha_Coin->setFrameStyle(QFrame::Box | QFrame::Plain);
    Sha_Coin->hide();
    // Hidden until Redraw3D shows it for a drawing that can be cancelled.
    Btn_Cancel = NamedControl<QPushButton>(ScrollBox1, "Btn_Cancel");
    Btn_Cancel->setText(QStringLiteral("Cancel"));
    Btn_Cancel->hide();

    // These three parent their panels on ScrollBox1, so they must follow its creation.
    CreateAcquisitionPanel();
    CreateFolderTabs();
    CreateCursorPanel();

    // The one-second timer is only created and named here; it is neither started nor connected.
    Timer_Affichage = new QTimer(this);
    Timer_Affichage->setObjectName(QStringLiteral("Timer_Affichage"));
    Timer_Affichage->setInterval(1000);
}

// Pan_Signal and Pan_Position are nested inside Pan_Daq, so moving Pan_Daq moves both.
void TFrm_Main::CreateAcquisitionPanel() {
    Pan_Daq = PanelFrame(ScrollBox1, "Pan_Daq");
    Pan_Signal = PanelFrame(Pan_Daq, "Pan_Signal");
    Pan_Position = PanelFrame(Pan_Daq, "Pan_Position");

    Lab_Signal = NamedControl<QLabel>(Pan_Signal, "Lab_Signal");
    Pan_AffSignal = BlackDisplay(Pan_Signal, "Pan_AffSignal", QStringLiteral("dB  "));
    // The signal value shows in red over the "dB" display, and the position value in yellow below.
    Lab_AffSignal = DisplayValue(Pan_AffSignal, "Lab_AffSignal", Qt::red);
    Lab_Attenu = NamedControl<QLabel>(Pan_Signal, "Lab_Attenu");
    Lab_Attenu->setAlignment(Qt::AlignCenter);
    // The four attenuation buttons start disabled; EnableDuring3D enables them only while
    // Connected.
    SBtn_Att_mm = SmallButton(Pan_Signal, "SBtn_Att_mm");
    SBtn_Att_m = SmallButton(Pan_Signal, "SBtn_Att_m");
    Pan_Attenu = NamedControl<QLabel>(Pan_Signal, "Pan_Attenu");
    // Pan_Attenu is a label, not a frame, and starts at 0.
    Pan_Attenu->setText(QStringLiteral("0"));
    Pan_Attenu->setAlignment(Qt::AlignCenter);
    Pan_Attenu->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SBtn_Att_p = SmallButton(Pan_Signal, "SBtn_Att_p");
    Sbtn_Att_pp = SmallButton(Pan_Signal, "Sbtn_Att_pp");

    Lab_Position = NamedControl<QLabel>(Pan_Position, "Lab_Position");
    Pan_AffPosition = BlackDisplay(Pan_Position, "Pan_AffPosition", QStringLiteral("°   "));
    Lab_AffPosition = DisplayValue(Pan_AffPosition, "Lab_AffPosition", Qt::yellow);
    // Btn_Reset starts disabled; the PositionReset rule in ApplyViewEnabling enables it together
    // with Mnu_Reset.
    Btn_Reset = NamedControl<QPushButton>(Pan_Position, "Btn_Reset");
    Btn_Reset->setEnabled(false);
}

void TFrm_Main::CreateCursorPanel() {
    Pan_Cursor = PanelFrame(ScrollBox1, "Pan_Cursor");
    Lab_Angle = NamedControl<QLabel>(Pan_Cursor, "Lab_Angle");
    Lab_Cur_Col1 = NamedControl<QLabel>(Pan_Cursor, "Lab_Cur_Col1");
    Lab_Cur_Col2 = NamedControl<QLabel>(Pan_Cursor, "Lab_Cur_Col2");
    Lab_Cur_Col3 = NamedControl<QLabel>(Pan_Cursor, "Lab_Cur_Col3");
    Lab_Cur_Data1 = NamedControl<Kwlabel>(Pan_Cursor, "Lab_Cur_Data1");
    Lab_Cur_Data2 = NamedControl<Kwlabel>(Pan_Cursor, "Lab_Cur_Data2");
    Lab_Cur_Data3 = NamedControl<Kwlabel>(Pan_Cursor, "Lab_Cur_Data3");
    // Column captions are purple, green and black, in the order of the three columns.
    const QColor captionColours[3] = {QColor(0x80, 0, 0x80), QColor(0, 0x80, 0), Qt::black};
    QLabel* captions[3] = {Lab_Cur_Col1, Lab_Cur_Col2, Lab_Cur_Col3};
    Kwlabel* values[3] = {Lab_Cur_Data1, Lab_Cur_Data2, Lab_Cur_Data3};
    Lab_Angle->setGeometry(Design(4, 22, 42, 13));
    // Each caption is 8 pixels left of its value and 16 wider, so both share a centre. For i = 0,
    // the caption spans 40 to 99 and the value 48 to 91, both centred at 69.5; for i = 2, left is
    // 168.
    for (int i = 0; i < 3; ++i) {
        const int left = 48 + 60 * i;
        captions[i]->setGeometry(Design(left - 8, 4, 59, 13));
        captions[i]->setAlignment(Qt::AlignCenter);
        QPalette pal = captions[i]->palette();
        pal.setColor(QPalette::WindowText, captionColours[i]);
        captions[i]->setPalette(pal);
        values[i]->setGeometry(Design(left, 20, 43, 17));
        QFont font = values[i]->font();
        font.setBold(true);
        values[i]->setFont(font);
    }
    // The cursor panel starts hidden.
    Pan_Cursor->hide();
}

void TFrm_Main::CreateFolderTabs() {
    GrpDataFiles = NamedControl<QGroupBox>(ScrollBox1, "GrpDataFiles");
    Tab_Ant = NamedControl<TTabControl>(GrpDataFiles, "Tab_Ant");
    // Four tabs are added, but only two panels are built below; the panels sit on the tab control
    // itself.
    for (const char* caption : {"1 - 2", "3 - 4", "5", "6"})
        Tab_Ant->AddTab(QString::fromLatin1(caption));
    // The title label is passed by reference, so Lab_Ant1 and Lab_Ant2 are set inside
    // CreateFolderPanel.
    Pan_Ant1 = CreateFolderPanel(1, Lab_Ant1);
    Pan_Ant2 = CreateFolderPanel(2, Lab_Ant2);
}

// One folder panel: title, three column headers and eight rows of a view
// button and three value labels. Rows are 20 pixels apart from 32; the value
// columns start at 48, 108 and 168.
QFrame* TFrm_Main::CreateFolderPanel(int panel, QLabel*& title) {
    // The prefix names every child, for example Lab_Ant2_Data3_1 for panel 2, row 3, column 1.
    const QString prefix = QStringLiteral("Ant%1").arg(panel);
    auto* frame = NamedControl<QFrame>(Tab_Ant, QStringLiteral("Pan_") + prefix);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(Design(4, 20, 220, 74));

    title = NamedControl<QLabel>(frame, QStringLiteral("Lab_") + prefix);
    title->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    title->setAutoFillBackground(true);
    title->setGeometry(Design(2, 2, 216, 14));

    const int columns[3] = {48, 108, 168};
    // Columns, rows and panels index the arrays from 1, matching the loops, so index 0 is never
    // filled here.
    for (int c = 1; c <= 3; ++c) {
        QLabel* header =
            NamedControl<QLabel>(frame, QStringLiteral("Lab_%1_Col%2").arg(prefix).arg(c));
        header->setGeometry(Design(columns[c - 1] - 8, 17, 59, 13));
        header->setAlignment(Qt::AlignCenter);
        Lab_Ant_Col[panel][c] = header;
    }
    for (int r = 1; r <= 8; ++r) {
        // Row 1 starts at 32 and row 8 at 172.
        const int top = 32 + 20 * (r - 1);
        auto* button =
            NamedControl<QToolButton>(frame, QStringLiteral("SBtn_%1_View%2").arg(prefix).arg(r));
        button->setGeometry(Design(24, top, 17, 17));
        button->setText(QString::number(r));
        button->setCheckable(true);
        // The row buttons start disabled; ApplyViewEnabling's rule or Update_SBtn_View_Enabled
        // enables them.
        button->setEnabled(false);
        SBtn_Ant_View[panel][r] = button;
        // Odd rows are red and even rows dark blue.
        const QColor design = (r % 2 == 1) ? QColor(Qt::red) : QColor(0, 0, 0x80);
        for (int c = 1; c <= 3; ++c) {
            auto* value = NamedControl<Kwlabel>(
                frame, QStringLiteral("Lab_%1_Data%2_%3").arg(prefix).arg(r).arg(c));
            value->setGeometry(Design(columns[c - 1], top, 43, 17));
            QFont font = value->font();
            font.setBold(true);
            value->setFont(font);
            QPalette pal = value->palette();
            pal.setColor(QPalette::WindowText, design);
            value->setPalette(pal);
            Lab_Ant_Data[panel][r][c] = value;
        }
    }
    // The caller stores the frame in Pan_Ant1 or Pan_Ant2.
    return frame;
}
