/*
 * Asks where the answers of web respondents are, on a site or in a local file, and adds them to
 * the survey's data set. The OK button reaches the virtual accept, which hands the whole import to
 * FormCloseQuery; a false result there leaves the dialog open with its input intact. The source is
 * read completely before old persons are removed and new ones added. Changes go straight into the
 * survey passed by reference, and gewijzigd is set when it has something new to save.
 */
#include "survey/gui/enqwebfile.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "survey/enqvars.h"
#include "survey/webantwoorden.h"
#include "survey/webroute.h"

namespace pm {

Tenqwebfileform::Tenqwebfileform(tenquete& enquete, QWidget* parent) : QDialog(parent), enquete_(enquete)
{
    setWindowTitle(QStringLiteral("Import data"));
    // importeerwebdata creates the form on the stack, so Qt must not delete it when it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);

    Label1 = new QLabel(QStringLiteral("Importing Web completed surveys"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("File on web"), this);
    Label3 = new QLabel(QStringLiteral("Name website"), this);
    Edit1 = new QLineEdit(this);
    Label3->setBuddy(Edit1);
    RadioButton1 = new QRadioButton(QStringLiteral("Local file"), this);
    Label2 = new QLabel(QStringLiteral("Name file"), this);
    LMDFileOpenEdit1 = new QLineEdit(this);
    LMDFileOpenEdit1Knop = new QToolButton(this);
    LMDFileOpenEdit1Knop->setText(QStringLiteral("..."));
    Label2->setBuddy(LMDFileOpenEdit1);
    CheckBox1 = new QCheckBox(QStringLiteral("Delete old data"), this);
    CheckBox1->setChecked(true);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    // Set before the signals are connected, so the slot does not run yet; the constructor calls it
    // itself further down.
    RadioButton2->setChecked(true);

    auto* raster = new QGridLayout;
    raster->addWidget(RadioButton2, 0, 0, 1, 3);
    raster->addWidget(Label3, 1, 0);
    raster->addWidget(Edit1, 1, 1, 1, 2);
    raster->addWidget(RadioButton1, 2, 0, 1, 3);
    raster->addWidget(Label2, 3, 0);
    raster->addWidget(LMDFileOpenEdit1, 3, 1);
    raster->addWidget(LMDFileOpenEdit1Knop, 3, 2);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    auto* alles = new QVBoxLayout(this);
    alles->addWidget(Label1);
    alles->addLayout(raster);
    alles->addWidget(CheckBox1);
    alles->addLayout(knoppen);

    // A switch toggles both buttons and so runs the slot twice. It only derives the enabled states
    // from RadioButton1, so the second run changes nothing.
    connect(RadioButton1, &QRadioButton::toggled, this, &Tenqwebfileform::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::toggled, this, &Tenqwebfileform::RadioButton1Click);
    connect(LMDFileOpenEdit1Knop, &QToolButton::clicked, this, &Tenqwebfileform::bladeren);
    // accept is virtual, so this connection lands in the override below and not directly in
    // QDialog.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The site of the last successful download; FormCloseQuery writes it back when it differs.
    Edit1->setText(enquete_.webdata);
    RadioButton1Click();
    resize(460, sizeHint().height());
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void Tenqwebfileform::RadioButton1Click()
{
    const bool lokaal = RadioButton1->isChecked();
    Label2->setEnabled(lokaal);
    LMDFileOpenEdit1->setEnabled(lokaal);
    LMDFileOpenEdit1Knop->setEnabled(lokaal);
    Label3->setEnabled(!lokaal);
    Edit1->setEnabled(!lokaal);
}

void Tenqwebfileform::bladeren()
{
    QString naam = LMDFileOpenEdit1->text().trimmed();
    if (openbestandsdialoog(naam, QStringLiteral("txt"),
                            QStringLiteral("Text files (*.txt *.php)|*.txt;*.php|All files (*.*)|*.*")))
        LMDFileOpenEdit1->setText(naam);
}

bool Tenqwebfileform::FormCloseQuery()
{
    // Without a data set there is nothing to add answers to, so OK just closes the dialog.
    if (!enquete_.gegevens)
        return true;
    tsetup& g = *enquete_.gegevens;
    const bool lokaal = RadioButton1->isChecked();
    QByteArray inhoud;
    QString bestand;
    if (lokaal) {
        bestand = LMDFileOpenEdit1->text().trimmed();
        QFile f(bestand);
        // The tests run from left to right: an empty name, a folder or missing file, and a file
        // that cannot be opened all give the same message and keep the dialog open.
        if (bestand.isEmpty() || !QFileInfo(bestand).isFile() || !f.open(QIODevice::ReadOnly)) {
            melding(QStringLiteral("File %1 does not exist").arg(bestand));
            return false;
        }
        inhoud = f.readAll();
    } else {
        const QString site = Edit1->text().trimmed();
        twebantwoorden w = haalwebantwoorden(site, enquete_.identificatie);
        if (!w.gelukt) {
            // A failure without a text of its own stays silent, but the dialog remains open all
            // the same.
            if (!w.melding.isEmpty())
                melding(w.melding);
            return false;
        }
        inhoud = std::move(w.inhoud);
        // Reached only after a successful download, so a mistyped site is not stored. An unchanged
        // site does not mark the survey as modified.
        if (site != enquete_.webdata) {
            enquete_.webdata = site;
            enquete_.gewijzigd = true;
        }
    }
    // By now the source has been read; a missing file or failed download has already returned with
    // the old persons intact.
    if (CheckBox1->isChecked() && g.personen().Count() > 0) {
        // Counting down keeps the remaining indexes valid while persons disappear: with three
        // persons it removes 2, 1 and 0.
        for (int i = g.personen().Count() - 1; i >= 0; --i)
            g.verwijderpersoon(i);
        enquete_.gewijzigd = true;
    }
    const tantwoordimport uit = importeerantwoorden(g, inhoud, enquete_.identificatie, enquete_.datumvariabele);
    // New cases must be saved with the survey, whichever way they came.
    if (uit.toegevoegd > 0)
        enquete_.gewijzigd = true;
    const QString toegevoegd = QStringLiteral("Added %1 persons").arg(uit.toegevoegd);
    // Only a local file that yielded at least one person is renamed. An empty name leads to the
    // plain count message below.
    const QString nieuw = lokaal && uit.toegevoegd > 0 ? hernoemdnaam(bestand) : QString();
    if (!nieuw.isEmpty()) {
        // QFile::rename does not overwrite an existing file but returns false. The QFile that read
        // the contents went out of scope above, so the file is closed by now.
        if (QFile::rename(bestand, nieuw))
            melding(QStringLiteral("File %1 is renamed to %2").arg(bestand, nieuw) + QStringLiteral("\r\n") +
                    toegevoegd);
        else
            melding(QStringLiteral("File %1 could not be renamed").arg(bestand) + QStringLiteral("\r\n") + toegevoegd);
    } else {
        melding(toegevoegd);
    }
    // An import that added nobody also closes the dialog; the message has told the user so.
    return true;
}

void Tenqwebfileform::accept()
{
    if (FormCloseQuery())
        QDialog::accept();
}

bool importeerwebdata(tenquete& enquete, QWidget* parent)
{
    Tenqwebfileform f(enquete, parent);
    return f.exec() == QDialog::Accepted;
}

} // namespace pm
