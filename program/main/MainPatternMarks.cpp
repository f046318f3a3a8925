#include "Main.h"

#include "graph/Tkwgant.h"
#include "settings/Config.h"

#include <QAction>

void TFrm_Main::Mnu_PatternMarksClick() {
    const bool shown = Mnu_PatternMarks->isChecked();
    GraphAnt1->PatternMarksShown = shown;
    RedrawGraph();
    // The marks stay as chosen for this run even when the profile file
    // cannot be written; the write failure is told.
    WriteIniString(QStringLiteral("PREFERENCES"), QString::fromLatin1(PatternMarksKey),
                   shown ? QString::fromLatin1(PatternMarksShownValue) : QStringLiteral("Hidden"));
}
