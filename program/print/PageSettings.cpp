/*
 * Holds the run's single page-settings record and picks the printed title, falling back to the
 * folder's antenna type.
 */
#include "PageSettings.h"

#include "antenna/Antenna.h"

TPageSettings PageSettings;

QString PrintedTitle(const TPageSettings& settings, const TAntenna& folder) {
    return settings.Confirmed || !settings.PrintTitle.isEmpty() ? settings.PrintTitle
                                                                : folder.AntennaType;
}
