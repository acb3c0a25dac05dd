/*
 * Lists the colour sets' colours as numbered custom-colour lines for a colour dialog.
 */
#include "controls/SignalStrengthColorSets.h"

void AddCustomColors(QStringList &strings)
{
    for (int k = 0; k < int(SignalStrengthColorSets.size()); ++k) {
        const TSignalStrengthColorSet &set = SignalStrengthColorSets[std::size_t(k)];
        // For k = 1 this adds "ColorC=1E3019", then "ColorD=91FF96".
        strings.append(QString::asprintf("Color%c=%06X", 'A' + 2 * k, unsigned(set.OffColor)));
        strings.append(QString::asprintf("Color%c=%06X", 'B' + 2 * k, unsigned(set.OnColor)));
    }
}
