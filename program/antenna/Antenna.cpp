/*
 * Creates, frees and resets antenna records and empties their planes. UsedPlaneCount maps a slot
 * to its plane count, so AssignColors colours only those planes.
 */
#include "Antenna.h"

#include <algorithm>

TAntenna* TAntenna::Create() {
    return new TAntenna();
}

void TAntenna::Release(TAntenna* antenna) {
    delete antenna;
}

void TAntenna::Reset(const void* /*owner*/, const QString& fileName, int slot) {
    Modified = false;
    Untitled = true;
    FileName = fileName;
    ReadOnly = false;
    AntennaType.clear();
    Description.clear();
    Empty = true;
    Author.clear();
    Comments.clear();
    Extras = {};
    UnreadExtras = {};
    // Every reset sets the flag again from the slot alone: true only for the E/H folders 2..5.
    EHPlanes = slot >= 2 && slot <= 5;
    for (TPlan& plan : Plans)
        ClearPlan(plan);
    // Only the acquisition slot starts with its single plane visible, after every plane was hidden
    // above.
    if (slot == 1)
        Plans[1].Visible = true;
    // Starts at 2 for every slot; ReadAntennaBody later sets it to the number of filled planes.
    PlanCount = 2;
    AssignColors(slot);
}

void TAntenna::AssignColors(int slot) {
    const int used = UsedPlaneCount(slot);
    for (int plane = 1; plane <= used; ++plane)
        Plans[plane].Color = PlaneColor(slot, plane);
}

void ClearPlan(TPlan& plan) {
    std::fill(std::begin(plan.Data), std::end(plan.Data), 0.0f);
    plan.Attenuation = 0.0f;
    plan.Empty = true;
    plan.Visible = false;
    plan.MSL = -30.0f;
    plan.Reserved1 = 0;
    plan.Reserved2 = 0;
    plan.MSP = 0;
    plan.HalfPower2 = 0.0f;
    plan.HalfPower1 = 0.0f;
    plan.DateTime.clear();
    plan.Extras = {};
    plan.Selected = false;
}

int UsedPlaneCount(int slot) {
    if (slot == 1)
        return 1;
    if (slot >= 2 && slot <= 5)
        return 2;
    if (slot == 6 || slot == 7)
        return PlaneCount;
    // Any other slot uses no planes, so AssignColors colours none.
    return 0;
}
