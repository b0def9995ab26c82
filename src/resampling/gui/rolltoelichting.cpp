/*
 * Builds a dialog around one editable text box, with a row of buttons that clear it, print it,
 * open help or close. Callers hand the text over as a list of lines and can read it back, edits
 * included. Printing uses that same read-back, so it passes on what the box holds at that moment,
 * not what was first put in.
 */
#include "resampling/gui/rolltoelichting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/help.h"
#include "core/taal.h"
#include "output/gui/printselform.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

QToolButton* knop(QWidget* ouder, QHBoxLayout* rij, const char* naam, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setText(hint);
    k->setToolTip(hint);
    rij->addWidget(k);
    return k;
}

} // namespace

Trolltoelichtingsform::Trolltoelichtingsform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rolltoelichtingsform"));
    setWindowTitle(QStringLiteral("Randomisation test"));
    setProperty("helpcontext", helpcontext);
    resize(480, 360);
    auto* kolom = new QVBoxLayout(this);
    auto* balk = new QHBoxLayout;
    titel = new QLabel(QStringLiteral("Info on data"), this);
    titel->setObjectName(QStringLiteral("titel"));
    QFont f = titel->font();
    f.setBold(true);
    titel->setFont(f);
    balk->addWidget(titel);
    balk->addStretch();
    wisbutton = knop(this, balk, "wisbutton", QStringLiteral("Clear"));
    BitBtn1 = knop(this, balk, "BitBtn1", QStringLiteral("Print"));
    infobutton = knop(this, balk, "infobutton", QStringLiteral("Help"));
    OKBtn = knop(this, balk, "OKBtn", QStringLiteral("Close"));
    kolom->addLayout(balk);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    kolom->addWidget(Memo1, 1);

    connect(wisbutton, &QToolButton::clicked, this, [this] { wisbuttonClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { done(mrOk); });
}

void Trolltoelichtingsform::zetregels(const QStringList& regels)
{
    Memo1->setPlainText(regels.join(QChar('\n')));
}

// Reverses zetregels except for a final empty line: "a", "" is stored as "a\n" and comes back as
// "a" alone.
QStringList Trolltoelichtingsform::regels() const
{
    const QString tekst = Memo1->toPlainText();
    // Splitting an empty string gives one empty string, so without this test a cleared memo would
    // count as one blank line.
    if (tekst.isEmpty())
        return {};
    QStringList r = tekst.split(QChar('\n'));
    // A memo's last line break starts no line of its own.
    if (r.size() > 1 && r.back().isEmpty())
        r.removeLast();
    return r;
}

void Trolltoelichtingsform::wisbuttonClick()
{
    Memo1->clear();
}

void Trolltoelichtingsform::BitBtn1Click()
{
    // The shared text-output window holds the lines doit writes; without one, one of our own.
    std::unique_ptr<Tprintselform> eigen;
    // eigen is declared outside the if because kiezer may refer to it until the function ends.
    if (!printselform)
        eigen = std::make_unique<Tprintselform>(this);
    Tprintselform& kiezer = printselform ? *printselform : *eigen;
    // The lines go in before the window is shown, so a shared window loses its earlier ones even
    // when the user cancels.
    kiezer.Memo1.Lines = regels();
    if (toonmodaal(kiezer) == mrOk)
        kiezer.doit(true);
}

void Trolltoelichtingsform::infobuttonClick()
{
    toonhulp(helpcontext);
}

} // namespace pm
