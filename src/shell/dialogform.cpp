/*
 * Shows one of four preset dialogs through the shared open or save function and writes an accepted
 * name back to its record.
 */
#include "shell/dialogform.h"

#include <QDir>

#include "core/bestandsdialogen.h"

namespace pm {

std::unique_ptr<Tdialogform> dialogform;

bool tgedeeldedialoog::Execute()
{
    QString naam = FileName;
    // Folder C:/data with name a.kws starts at C:/data/a.kws; QDir::filePath keeps an absolute
    // FileName as it is.
    if (!InitialDir.isEmpty()) naam = FileName.isEmpty() ? InitialDir : QDir(InitialDir).filePath(FileName);
    const bool gekozen = bewaren ? bewaarbestandsdialoog(naam, DefaultExt, Filter, true)
                                 : openbestandsdialoog(naam, DefaultExt, Filter);
    // A cancelled dialog leaves the earlier name in place.
    if (gekozen) FileName = naam;
    return gekozen;
}

Tdialogform::Tdialogform()
{
    const QString kws = QStringLiteral("Data files (*.kws)|*.kws");
    const QString txt = QStringLiteral("Text files (*.txt)|*.txt");
    kwsOpenDialog = {false, {}, {}, QStringLiteral("kws"), kws};
    kwsSaveDialog = {true, {}, {}, QStringLiteral("kws"), kws};
    txtOpenDialog = {false, {}, {}, QStringLiteral("txt"), txt};
    txtSaveDialog = {true, {}, {}, QStringLiteral("txt"), txt};
}

} // namespace pm
