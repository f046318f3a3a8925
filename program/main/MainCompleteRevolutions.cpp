/*
 * Asks whether to store the complete revolutions gathered in CompleteRevolutions into Slots[1],
 * then redraws and opens the store dialog. The pending list is emptied before the question is
 * asked, so answering No discards it.
 */
#include "Main.h"

#include "main/Store.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"

#include <utility>

void TFrm_Main::OfferCompleteRevolutions() {
    if (CompleteRevolutions.Count() == 0)
        return;
    const TCompleteRevolutions complete = std::exchange(CompleteRevolutions, {});
    const QString question = complete.Count() == 1
                                 ? Text(723).arg(complete.Target)
                                 : Text(722).arg(complete.Count()).arg(complete.Target);
    if (MessageBox(question, Text(250), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    StoreCompleteRevolutions(complete, *Slots[1]);
    RedrawGraph();
    RunStoreDialog(*this);
}
