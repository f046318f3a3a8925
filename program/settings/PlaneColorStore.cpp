#include "PlaneColorStore.h"

#include "antenna/Antenna.h"
#include "antenna/PlaneColors.h"

#include <QSettings>

namespace {

QString GroupOf(int slot) {
    return QStringLiteral("Antenna %1").arg(slot - 1);
}

QString ValueNameOf(int plane) {
    return QStringLiteral("Color for Pattern %1").arg(plane);
}

// Reads one folder's row into the table; false at the first value that is
// missing or not an integer (the values before it stay), or when a plane the
// folder shows holds no palette colour.
bool ReadRow(QSettings& store, TColorIndex& colorIndex, int slot) {
    if (!store.childGroups().contains(GroupOf(slot)))
        return false;
    store.beginGroup(GroupOf(slot));
    bool complete = true;
    for (int plane = 1; plane <= PlaneCount && complete; ++plane) {
        bool isInteger = false;
        const int index = store.value(ValueNameOf(plane)).toInt(&isInteger);
        if (isInteger)
            colorIndex[slot][plane] = index;
        complete = isInteger;
    }
    store.endGroup();
    for (int plane = 1; plane <= UsedPlaneCount(slot) && complete; ++plane)
        complete = colorIndex[slot][plane] >= 1 && colorIndex[slot][plane] <= PlaneCount;
    return complete;
}

} // namespace

void LoadPlaneColors(bool useDefaults) {
    TColorIndex& colorIndex = PlaneColorTable().ColorIndex;
    colorIndex[1][1] = AcquisitionColorIndex;
    QSettings store(QStringLiteral("Kor-Wave"), QStringLiteral("ORBITSCAN"));
    for (int slot = 2; slot <= SlotCount; ++slot) {
        if (useDefaults || !ReadRow(store, colorIndex, slot))
            DefaultPlaneColors(colorIndex, slot);
    }
}

void SavePlaneColors() {
    const TColorIndex& colorIndex = PlaneColorTable().ColorIndex;
    QSettings store(QStringLiteral("Kor-Wave"), QStringLiteral("ORBITSCAN"));
    for (int slot = 2; slot <= SlotCount; ++slot) {
        store.beginGroup(GroupOf(slot));
        for (int plane = 1; plane <= PlaneCount; ++plane)
            store.setValue(ValueNameOf(plane), colorIndex[slot][plane]);
        store.endGroup();
    }
}
