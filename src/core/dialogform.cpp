/*
 * Holds the settings of the shared file dialogs and runs them through one common file question.
 * Each dialog is a plain record; Execute copies it into the question, and writes the chosen name
 * and filter index back only after OK, so a cancelled dialog keeps its earlier state. The holder
 * is made at the first request if it does not exist yet.
 */
#include "core/dialogform.h"

#include <QDir>

#include "core/bestandsdialogen.h"

namespace pm {

std::unique_ptr<Tdialogform> dialogform;

Tdialogform& gedeeldedialogen()
{
    if (!dialogform)
        dialogform = std::make_unique<Tdialogform>();
    return *dialogform;
}

bool tgedeeldedialoog::Execute()
{
    QString naam = FileName;
    // With a folder but no file name the question starts from the folder alone. A FileName that
    // already holds an absolute path wins over InitialDir, since filePath returns it unchanged.
    if (!InitialDir.isEmpty())
        naam = FileName.isEmpty() ? InitialDir : QDir(InitialDir).filePath(FileName);
    tbestandsvraag v;
    v.soort = bewaren ? tbestandsdialoog::bewaren : tbestandsdialoog::openen;
    v.standaardextensie = DefaultExt;
    v.filter = Filter;
    v.overschrijfvraag = Options & ofOverwritePrompt;
    v.bestandmoetbestaan = Options & ofFileMustExist;
    // Requiring an existing file implies requiring its folder.
    v.mapmoetbestaan = Options & (ofPathMustExist | ofFileMustExist);
    v.geenalleenlezen = Options & ofNoReadOnlyReturn;
    v.filterindex = FilterIndex;
    v.titel = Title;
    const bool gekozen = bestandsdialoog(v, naam);
    if (gekozen) {
        FileName = naam;
        FilterIndex = v.filterindex;
    }
    return gekozen;
}

bool tprinterinstellingdialoog::Execute()
{
    return printerinstellingdialoog();
}

Tdialogform::Tdialogform()
{
    // The values follow the order of the fields in tgedeeldedialoog, so a field added or moved
    // there shifts these lists. The empty filters of the kws and txt dialogs are filled by
    // FormCreate.
    kwsOpenDialog = {false, {}, {}, QStringLiteral("kws"), {}, ofOverwritePrompt | ofPathMustExist | ofFileMustExist,
                     1,     {}};
    kwsSaveDialog = {true, {}, {}, QStringLiteral("kws"), {}, ofOverwritePrompt | ofNoReadOnlyReturn, 1, {}};
    txtOpenDialog = {false, {}, {}, QStringLiteral("txt"), {}, ofPathMustExist | ofFileMustExist, 1, {}};
    txtSaveDialog = {true, {}, {}, QStringLiteral("txt"), {}, ofOverwritePrompt, 1, {}};
    SaveDialog1 = {true,
                   {},
                   {},
                   QStringLiteral("jpg"),
                   QStringLiteral("BMP-bestanden(*.bmp)|*.bmp|JPEG-bestanden(*.jpg)|*.jpg"),
                   ofOverwritePrompt,
                   1,
                   {}};
    FormCreate();
}

void Tdialogform::FormCreate()
{
    const QString kws = QStringLiteral("Files Quorvel (*.kws)|*.kws");
    const QString txt = QStringLiteral("Text file (*.TXT)|*.TXT|All files (*.*)|*.*");
    kwsOpenDialog.Filter = kws;
    kwsSaveDialog.Filter = kws;
    txtOpenDialog.Filter = txt;
    txtSaveDialog.Filter = txt;
}

} // namespace pm
