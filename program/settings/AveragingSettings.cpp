/*
 * Holds the current revolution count and converts it and the spread band to and from their profile
 * texts.
 */
#include "AveragingSettings.h"

int RevolutionsPerAcquisition = 1;

int RevolutionsFromText(const QString& text) {
    bool ok = false;
    const int revolutions = text.trimmed().toInt(&ok);
    // " 5 " gives 5 after trimming; "0", "21" or "x" fall back to 1.
    return ok && revolutions >= 1 && revolutions <= MaxRevolutionsPerAcquisition ? revolutions : 1;
}

TSpreadBand SpreadBandFromText(const QString& text) {
    return text == QLatin1String("Mean-Sd") ? TSpreadBand::MeanSd : TSpreadBand::MinMax;
}

QString SpreadBandText(TSpreadBand band) {
    return band == TSpreadBand::MeanSd ? QStringLiteral("Mean-Sd") : QStringLiteral("Min-Max");
}
