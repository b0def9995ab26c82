/*
 * Saves the open survey if it has no data set yet, asks for an output folder, and packs the
 * generated web pages into a zip there. The steps depend on each other: the zip takes its name
 * from the survey's file, and the pages are generated with a hash of the key that belongs to the
 * survey's identifier. The selected tree item is kept as a path of indexes and selected again at
 * the end. Failures of the key and of the packing share one error text, shown last.
 */
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>

#include "core/bestandsdialogen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "survey/enqvars.h"
#include "survey/gui/enqboom.h"
#include "survey/gui/enqmaak.h"
#include "survey/gui/enqweb.h"
#include "survey/maakenquete.h"
#include "survey/webpaginas.h"
#include "survey/webserver.h"
#include "survey/websleutel.h"

namespace pm {

namespace {

// The item's place as child indexes from the top, so it can be found again after a reload.
QList<int> plaats(QTreeWidgetItem* i)
{
    // Walking up while prepending puts the top level first: the third child of the second
    // top-level item gives {1, 2}. The item must be in a tree, because the last step asks its tree
    // widget for the index.
    QList<int> p;
    while (i) {
        QTreeWidgetItem* ouder = i->parent();
        p.prepend(ouder ? ouder->indexOfChild(i) : i->treeWidget()->indexOfTopLevelItem(i));
        i = ouder;
    }
    return p;
}

// An empty path gives nullptr, and so does an index that no longer exists, as Qt returns null for
// a position out of range.
QTreeWidgetItem* opplaats(QTreeWidget& boom, const QList<int>& p)
{
    QTreeWidgetItem* i = nullptr;
    for (int k = 0; k < p.size(); ++k) {
        i = k == 0 ? boom.topLevelItem(p[k]) : i->child(p[k]);
        if (!i)
            return nullptr;
    }
    return i;
}

} // namespace

void Tenqmaakform::maakwebversie()
{
    if (!huidigeenquete)
        return;
    tenquete& e = *huidigeenquete;
    const QString sessie = maaksessienaam();
    bewaarvraag();
    const QList<int> gekozen = TreeView1->currentItem() ? plaats(TreeView1->currentItem()) : QList<int>{};

    bool bewaard = false;
    if (!e.gegevens || e.zondergegevens) {
        if (melding(
                QStringLiteral(
                    "Before you can create the Web version of the survey,\r\nThe survey should be saved. \r\nSave survey? "),
                QString(), mtWarning, mbYesNoCancel) != mrYes)
            return;
        // The file dialog comes up only for a survey without a name; cancelling it stops before
        // anything is written.
        if (e.bestandsnaam.isEmpty()) {
            QString naam;
            if (!bewaarbestandsdialoog(naam, QStringLiteral("poll"), QStringLiteral("*.poll|*.poll"), true))
                return;
            e.bestandsnaam = naam;
        }
        leesboom(e, *TreeView1);
        // At most 300 is stored: a panel of 420 gives 300, one of 250 gives 250.
        e.panelbreedte = qMin(Panel3->width(), 300);
        // Answers entered on screen and not yet saved stay: only a data set without cases is made anew.
        const int personen = e.gegevens ? e.gegevens->personen().Count() : 0;
        if (personen == 0)
            maakenquete(e);
        if (!e.bewaar(e.bestandsnaam))
            return;
        // Remembers that this run wrote the file, so that a new folder chosen below is written to
        // it as well.
        bewaard = true;
        zetbuttons();
        const QString naam = QFileInfo(e.bestandsnaam).fileName();
        melding(personen > 0
                    ? QStringLiteral("Survey %1 is saved.\r%2 persons has filled the survey").arg(naam).arg(personen)
                    : QStringLiteral("Survey %1 is saved").arg(naam),
                QString(), mtInformation, mbOK);
    }

    Tenqwebform f(this);
    f.filename->setText(e.webmap);
    f.filenameChange();
    auto herlaad = [&] {
        toonvraag();
        zetbuttons();
    };
    if ((toondialoog ? toondialoog(f) : f.exec()) != QDialog::Accepted) {
        herlaad();
        return;
    }
    const QString w = f.filename->text();
    // Differing only in case counts as the same folder: C:\Web and c:\web do not mark the survey
    // as changed.
    const bool anders = w.compare(e.webmap, Qt::CaseInsensitive) != 0;
    // An unchanged folder leaves the flag as it was: unsaved changes are not forgotten.
    if (anders)
        e.gewijzigd = true;
    e.webmap = w;
    e.beveiligd = false;
    if (anders && bewaard)
        e.bewaar(e.bestandsnaam);

    QString fout;
    // The same identifier keeps its key, so a site made from an earlier zip still lets the answers out.
    const QString sleutel = websleutel(e.identificatie, fout);
    // An empty key means failure; the pages are then not made and fout already holds the text for
    // the message.
    bool gelukt = !sleutel.isEmpty();
    if (gelukt) {
        const twebuitvoer uit = maakwebsite(e, sessie, websleutelhash(sleutel));
        // Only the last suffix is dropped: poll.v2.poll becomes poll.v2.zip.
        const QString zip = QDir(w).filePath(QFileInfo(e.bestandsnaam).completeBaseName() + QStringLiteral(".zip"));
        gelukt = pakwebversie(zip, uit.bestanden, fout);
    }
    herlaad();
    if (gelukt)
        melding(
            QStringLiteral("The zip file with all the web files is in %1\r\nThe key for fetching the answers is in %2")
                .arg(w, QDir::toNativeSeparators(websleutelbestand(e.identificatie))),
            QString(), mtInformation, mbOK);
    else
        melding(fout, QString(), mtError, mbOK);
    if (QTreeWidgetItem* i = opplaats(*TreeView1, gekozen))
        TreeView1->setCurrentItem(i);
}

} // namespace pm
