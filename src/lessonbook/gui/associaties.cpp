// Program paths, the file types of the programs, the menu switch and the desktop shortcut. The
// file types go to the current user's desktop files only.
#include <QCheckBox>
#include <QFileInfo>

#include "core/gui/modaal.h"
#include "core/taal.h"
#include "lessonbook/gui/form3.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/padenini.h"
#include "lessonbook/programmamap.h"
#include "platform/desktop/desktop.h"

namespace pm::lessonbook {

namespace {
// The same text as the type in the first row of createassociaties. Removal looks the type up by
// this name, so the two must stay equal.
const QString kQuorvel = QStringLiteral("Quorvel");
} // namespace

// Cancelling leaves the paths, the menu switch and the file types as they were, though
// afsluitenstarter has run by then.
void TstarterForm::Inifile1Click()
{
    afsluitenstarter();
    TForm3 f(this);
    f.vul(paden);
    // The title is the menu item's caption without the "&" that marks its shortcut key.
    f.setWindowTitle(Positiebasis2->text().remove(QChar('&')));
    if (toonmodaal(f) != QDialog::Accepted)
        return;
    const std::array<QString, aantalprogrammas> voor = paden.volledig;
    // Registering comes before the new paths are stored and works with voor; removing comes last.
    // With both boxes ticked, the types are registered first and the Quorvel type is then offered
    // for removal.
    if (f.CheckBox2->isChecked())
        createassociaties(voor);
    // Both fields must be set before bewaarpadenini, which is called without arguments.
    paden.opgeslagen = f.paden();
    paden.menu = f.CheckBox1->isChecked() ? 1 : 0;
    bewaarpadenini();
    if (f.CheckBox3->isChecked())
        verwijderassociaties();
}

void TstarterForm::createassociaties(const std::array<QString, 8>& volledig)
{
    // The statistics program the items start: Pellimor unless the old one is installed.
    const QString statistiek = isuitvoerbaar(volledig[pQUORVEL]) ? volledig[pQUORVEL] : volledig[pPOLL];
    // One row for each file type: the program that opens it, the name it is registered under and
    // its extensions. The first program comes from the choice above, the last is the running
    // program itself.
    const struct {
        QString programma;
        const char* type;
        QStringList extensies;
    } rijen[] = {
        {statistiek, "Quorvel", {".kws", ".tre", ".kwf", ".dst", ".sim", ".tree", ".mrk"}},
        {volledig[pCC], "CC.EXE", {".crv", ".dvg", ".src", ".sde", ".2de", ".lp", ".xy", ".cmp", ".disc"}},
        {volledig[pRVF], "Textloom.exe", {".rvf"}},
        {volledig[pKAART], "Atlaslook", {".map"}},
        {volledig[pTHOUGHTWEB], "Thoughtweb", {".brm"}},
        {volledig[pMAKECOURSEFOLIO], "Quizforge", {".les"}},
        {programmabestand(), "PBDfile", {".pbd"}},
    };
    QStringList mislukt;
    for (const auto& r : rijen) {
        // A program that cannot be run is passed over without a message, so its extensions are not
        // tied to it.
        if (!isuitvoerbaar(r.programma))
            continue;
        // Caught per row: one failure does not keep the later types from being registered, and all
        // failures appear in a single message after the loop.
        try {
            registerFileType({QString::fromLatin1(r.type), QString(), r.extensies, r.programma, QString()});
        } catch (const std::exception& e) {
            mislukt << QString::fromLatin1(r.type) + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    if (!mislukt.isEmpty())
        melding(QStringLiteral("These file types could not be registered:\r") + mislukt.join(QChar('\r')), QString(),
                mtError, mbOK);
}

void TstarterForm::verwijderassociaties()
{
    const std::optional<FileTypeRegistration> r = registeredFileType(kQuorvel);
    if (!r) {
        melding(QStringLiteral("Error opening key   ") + kQuorvel, QString(), mtInformation, mbOK);
        return;
    }
    // Shows one message per extension, with the program it opens, before the question whether to
    // delete them.
    for (const QString& extensie : r->extensions)
        melding(kQuorvel + QStringLiteral("\rhas an Entry Called") + extensie + QStringLiteral("\rWith a Value of") +
                    r->program,
                QString(), mtInformation, mbOK);
    // Only Yes removes the type; any other answer keeps it.
    if (melding(QStringLiteral("Ok to delete the key and lose all these values?"), QString(), mtInformation, mbYesNo) ==
        mrYes)
        unregisterFileType(kQuorvel);
}

void TstarterForm::Menutonen1Click()
{
    const int r = melding(QStringLiteral("Show menu Coursefolio"), QString(), mtInformation, mbYesNoCancel);
    // Cancel, or closing the question, keeps the present setting and writes nothing.
    if (r != mrYes && r != mrNo)
        return;
    paden.menu = r == mrYes ? 1 : 0;
    bewaarpadenini();
}

void TstarterForm::Snelkoppelingmaken1Click()
{
    // The shortcut points at the book's file, so a book without a file name or one from the web is
    // turned away first.
    if (planning_->bestandsnaam.isEmpty() || planning_->vanweb) {
        melding(QStringLiteral("Save the file first to the disk"), QString(), mtWarning, mbOK);
        return;
    }
    const QString eigen = programmabestand();
    // The running program is used when its file name contains "coursefolio" in any case, such as
    // "Coursefolio-test". Otherwise the name is put straight behind programmamap(), which
    // therefore has to end in a separator.
    const QString programma = QFileInfo(eigen).fileName().contains(QLatin1String("coursefolio"), Qt::CaseInsensitive)
                                  ? eigen
                                  : programmamap() + QStringLiteral("coursefolio");
    bool geregistreerd = false;
    try {
        registerFileType(
            {QStringLiteral("PBDfile"), QStringLiteral("Coursefolio"), {QStringLiteral(".pbd")}, programma, QString()});
        // Reached only when the registration did not throw; the closing message mentions the file
        // type on this ground.
        geregistreerd = true;
    } catch (const std::exception&) {
        // The shortcut is still worth making; the message says only what was done.
    }
    // The shortcut is named after the file without its last extension: "les.een.pbd" gives
    // "les.een". An empty result means it was not written.
    const QString snelkoppeling =
        writeDesktopShortcut(QFileInfo(planning_->bestandsnaam).completeBaseName(), planning_->bestandsnaam, programma);
    if (snelkoppeling.isEmpty()) {
        melding(QStringLiteral("could not save the shortcut"), QString(), mtInformation, mbOK);
        return;
    }
    melding(QStringLiteral("The shortcut is placed on the desktop") +
                (geregistreerd ? QStringLiteral("\rThe file type PBD is associated at your PC") : QString()),
            QString(), mtInformation, mbOK);
}

} // namespace pm::lessonbook
