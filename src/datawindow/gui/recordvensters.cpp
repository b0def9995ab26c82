/*
 * Builds three dialogs that leave their values in public widgets for the caller; none of them
 * changes the data set itself. They share one button row from knoppenrij, wired straight to
 * accept() and reject(). The add dialog renews the record count at each show, and the memo dialog
 * limits its text while the user types.
 */
#include "datawindow/gui/recordvensters.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "datawindow/gui/drawgrid.h"

namespace pm {

namespace {
// ok and annuleer are references to the caller's own pointers, which are filled here. The dialog
// owns the buttons; the returned row has no parent until the caller adds it to a layout.
QHBoxLayout* knoppenrij(QDialog* d, QPushButton*& ok, QPushButton*& annuleer, const QString& annuleertekst)
{
    auto* rij = new QHBoxLayout;
    rij->addStretch();
    ok = new QPushButton(QStringLiteral("OK"), d);
    ok->setDefault(true);
    annuleer = new QPushButton(annuleertekst, d);
    rij->addWidget(ok);
    rij->addWidget(annuleer);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(annuleer, &QPushButton::clicked, d, &QDialog::reject);
    return rij;
}
} // namespace

Taddrecordsform::Taddrecordsform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Add records"));
    setProperty("helpcontext", 505);
    auto* lay = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral(" File size:"), this);
    lay->addWidget(Label1);
    auto* rij = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("Add how many records?"), this);
    LMDSpinEdit1 = new QSpinBox(this);
    // The range must come first: a spin box stops at 99 by default and would cut the 100 below to
    // 99.
    LMDSpinEdit1->setRange(0, 100000);
    LMDSpinEdit1->setValue(100);
    LMDSpinEdit1->setSingleStep(1);
    rij->addWidget(Label2);
    rij->addSpacing(10);
    rij->addWidget(LMDSpinEdit1);
    rij->addStretch();
    lay->addLayout(rij);
    lay->addLayout(knoppenrij(this, OKBtn, CancelBtn, QStringLiteral("Cancel")));
}

void Taddrecordsform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Taddrecordsform::FormActivate()
{
    // gegevens has to be set before the dialog is shown; without it the size reads 0.
    Label1->setText(QStringLiteral(" File size:") + QStringLiteral("  ") +
                    QString::number(gegevens ? gegevens->personen().Count() : 0));
}

TDeleterecform::TDeleterecform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Delete records"));
    auto* lay = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("From record number"), this);
    RVSpinEdit1 = new QSpinBox(this);
    Label2 = new QLabel(QStringLiteral("up to and including"), this);
    RVSpinEdit2 = new QSpinBox(this);
    // Only record 1 can be chosen until the caller widens both ranges to the number of records.
    for (QSpinBox* s : {RVSpinEdit1, RVSpinEdit2})
        s->setRange(1, 1);
    raster->addWidget(Label1, 0, 0);
    raster->addWidget(RVSpinEdit1, 0, 1);
    raster->addWidget(Label2, 1, 0);
    raster->addWidget(RVSpinEdit2, 1, 1);
    lay->addLayout(raster);
    lay->addLayout(knoppenrij(this, OKBtn, CancelBtn, QStringLiteral("Cancel")));
}

Tmaakmemoform::Tmaakmemoform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("maakmemoform"));
    auto* lay = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setFixedSize(457, 238);
    lay->addWidget(Memo1);
    lay->addLayout(knoppenrij(this, OKBtn, Annuleren, QStringLiteral("Annuleren")));
    // The value is stored in a case's text slot, which holds no more.
    // A cut shows: the memo turns red with the reason until the text is shorter again.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo1->toPlainText();
        // A text exactly at the limit is passed on as too long. The shortened text set below
        // triggers this handler again, and its real length would clear the mark at once. With a
        // limit of 10, length 9 passes 9, while 10 and 15 both pass 11.
        markeerlengte(*Memo1, t.size() < maxtekstlengte ? t.size() : maxtekstlengte + 1);
        if (t.size() <= maxtekstlengte)
            return;
        // This fires textChanged again; the nested run ends at the length check above once the
        // text fits. Replacing the text also puts the cursor at the start, hence the move to the
        // end.
        Memo1->setPlainText(casetekst(t));
        Memo1->moveCursor(QTextCursor::End);
    });
}

} // namespace pm
