#pragma once
// The tile menu's pictures by name: 32 × 32 animation frames and 22 × 22 button icons, drawn
// from the compiled-in motifs. A name without a picture gives a null image.
#include <QImage>
#include <QString>
#include <QStringList>

namespace pm {

QImage menuplaatje(const QString& naam);
QImage knopicoon(const QString& naam);

// Every frame name that has a picture, for checks that each motif draws.
QStringList menuplaatjenamen();

} // namespace pm
