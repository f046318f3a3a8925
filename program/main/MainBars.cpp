/*
 * Builds the main window's fixed tool bar and status bar and stores each widget in a window member
 * that other code uses. A local helper makes every tool button at one size and takes its icon from
 * its object name. The four view buttons form an exclusive group with 2D checked, and Offset,
 * Start and Stop start disabled until a connection enables them. The status bar holds a connection
 * indicator and a run-status label that takes up the remaining width.
 */
#include "Main.h"

#include "main/StateImages.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Pixel sizes of the bar, its square buttons and the status bar.
constexpr int ToolBarHeight = 32;
constexpr int ToolButtonSize = 25;
constexpr int StatusBarHeight = 24;

// The object name is also the key passed to ToolGlyph, so the name must match an available glyph.
// Auto-raise draws the button flat until the pointer is over it.
QToolButton* AddToolButton(QToolBar* bar, const char* name, bool checkable = false) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(ToolButtonSize, ToolButtonSize);
    button->setIcon(ToolGlyph(button->objectName()));
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

// A sunken panel frame that groups one status-bar item.
QFrame* Bevel(QWidget* parent, const char* name) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return bevel;
}

} // namespace

// The bar cannot be moved, floated or given a context menu, so the only way to hide it is the
// window's own toggle.
void TFrm_Main::CreateToolBar() {
    Pan_ToolBar = new QToolBar(this);
    Pan_ToolBar->setObjectName(QStringLiteral("Pan_ToolBar"));
    Pan_ToolBar->setMovable(false);
    Pan_ToolBar->setFloatable(false);
    Pan_ToolBar->setFixedHeight(ToolBarHeight);
    Pan_ToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, Pan_ToolBar);

    SBtn_Open = AddToolButton(Pan_ToolBar, "SBtn_Open");
    Sbtn_Info = AddToolButton(Pan_ToolBar, "Sbtn_Info");
    SBtn_Save = AddToolButton(Pan_ToolBar, "SBtn_Save");
    SBtn_Print = AddToolButton(Pan_ToolBar, "SBtn_Print");
    Pan_ToolBar->addSeparator();

    // One view button down at a time.
    SBtn_2D = AddToolButton(Pan_ToolBar, "SBtn_2D", true);
    SBtn_EH = AddToolButton(Pan_ToolBar, "SBtn_EH", true);
    SBtn_3D = AddToolButton(Pan_ToolBar, "SBtn_3D", true);
    SBtn_Cartesian = AddToolButton(Pan_ToolBar, "SBtn_Cartesian", true);
    // Exclusive: checking one view button unchecks the one checked before.
    ViewButtons = new QButtonGroup(this);
    ViewButtons->setObjectName(QStringLiteral("ViewButtons"));
    ViewButtons->setExclusive(true);
    for (QToolButton* button : {SBtn_2D, SBtn_EH, SBtn_3D, SBtn_Cartesian})
        ViewButtons->addButton(button);
    // The 2D view is the one checked at start.
    SBtn_2D->setChecked(true);
    Pan_ToolBar->addSeparator();

    SBtn_Cursor = AddToolButton(Pan_ToolBar, "SBtn_Cursor", true);
    SBtn_Offset = AddToolButton(Pan_ToolBar, "SBtn_Offset", true);
    // Offset, Start and Stop stay disabled until a connection enables them.
    SBtn_Offset->setEnabled(false);
    Pan_ToolBar->addSeparator();
    SBtn_Start = AddToolButton(Pan_ToolBar, "SBtn_Start");
    SBtn_Stop = AddToolButton(Pan_ToolBar, "SBtn_Stop");
    SBtn_Start->setEnabled(false);
    SBtn_Stop->setEnabled(false);

    // An expanding spacer pushes the label added below to the right end of the bar.
    auto* spacer = new QWidget(Pan_ToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Pan_ToolBar->addWidget(spacer);
    // Open passes false to the shared open handler.
    connect(SBtn_Open, &QToolButton::clicked, this, [this] { Mnu_OpenClick(false); });
    connect(SBtn_Save, &QToolButton::clicked, this, &TFrm_Main::Mnu_SaveClick);
    connect(Sbtn_Info, &QToolButton::clicked, this, &TFrm_Main::Mnu_InfoClick);

    Ima_Korwave = new QLabel(Pan_ToolBar);
    Ima_Korwave->setObjectName(QStringLiteral("Ima_Korwave"));
    Ima_Korwave->setFixedSize(120, 22);
    Pan_ToolBar->addWidget(Ima_Korwave);
}

// The status bar has a fixed height and no size grip.
void TFrm_Main::CreateStatusBar() {
    Pan_Status = new QStatusBar(this);
    Pan_Status->setObjectName(QStringLiteral("Pan_Status"));
    Pan_Status->setFixedHeight(StatusBarHeight);
    Pan_Status->setSizeGripEnabled(false);
    setStatusBar(Pan_Status);

    QFrame* indicatorBevel = Bevel(Pan_Status, "Pan_ConnectBevel");
    auto* layout = new QHBoxLayout(indicatorBevel);
    layout->setContentsMargins(3, 2, 3, 2);
    Ima_Connect = new QLabel(indicatorBevel);
    Ima_Connect->setObjectName(QStringLiteral("Ima_Connect"));
    Ima_Connect->setFixedSize(31, 13);
    layout->addWidget(Ima_Connect);
    Pan_Status->addWidget(indicatorBevel);
    QFrame* textBevel = Bevel(Pan_Status, "Pan_StatusText");
    auto* textLayout = new QHBoxLayout(textBevel);
    textLayout->setContentsMargins(4, 0, 4, 0);
    Lab_RunStatus = new QLabel(textBevel);
    Lab_RunStatus->setObjectName(QStringLiteral("Lab_RunStatus"));
    textLayout->addWidget(Lab_RunStatus);
    // Stretch factor 1 lets the text bevel take all the width the indicator leaves.
    Pan_Status->addWidget(textBevel, 1);
}
