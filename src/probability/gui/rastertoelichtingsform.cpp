/*
 * Edits the comments of a grid as plain text and can print them. The text lives only in the memo:
 * zetregels joins a list of lines into it and regels splits it again, so the caller must read the
 * lines back before the dialog is destroyed.
 */
#include "probability/gui/rastertoelichtingsform.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/help.h"
#include "output/gui/printselform.h"

namespace pm {

namespace {

constexpr int helpcontext = 515;

QToolButton* knop(QWidget* ouder, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setText(hint);
    k->setToolTip(hint);
    return k;
}

} // namespace

Trastertoelichtingsform::Trastertoelichtingsform(QWidget* eigenaar) : QDialog(eigenaar)
{
    setWindowTitle(QStringLiteral("Frequency-grid"));
    resize(553, 430);
    Label1 = new QLabel(QStringLiteral("Info on frequency grid"), this);
    QFont f = Label1->font();
    f.setBold(true);
    f.setPixelSize(16);
    Label1->setFont(f);
    wisknop = knop(this, QStringLiteral("Clear"));
    printknop = knop(this, QStringLiteral("Print"));
    hulpknop = knop(this, QStringLiteral("Help"));
    sluitknop = knop(this, QStringLiteral("Close"));
    Memo1 = new QPlainTextEdit(this);

    auto* balk = new QHBoxLayout;
    balk->addWidget(Label1);
    balk->addStretch();
    for (QToolButton* k : {wisknop, printknop, hulpknop, sluitknop})
        balk->addWidget(k);
    auto* l = new QVBoxLayout(this);
    l->addLayout(balk);
    l->addWidget(Memo1, 1);

    connect(wisknop, &QToolButton::clicked, this, &Trastertoelichtingsform::wisklik);
    connect(printknop, &QToolButton::clicked, this, &Trastertoelichtingsform::printklik);
    connect(hulpknop, &QToolButton::clicked, this, &Trastertoelichtingsform::hulpklik);
    connect(sluitknop, &QToolButton::clicked, this, &QDialog::close);
}

// An empty memo gives an empty list, where split alone would give one empty line. A closing line
// break does count: "a" followed by a break gives two lines, the second empty.
QStringList Trastertoelichtingsform::regels() const
{
    const QString tekst = Memo1->toPlainText();
    if (tekst.isEmpty())
        return {};
    return tekst.split(QLatin1Char('\n'));
}

// Replaces the whole text. An element that itself contains a line break comes back from regels as
// two lines.
void Trastertoelichtingsform::zetregels(const QStringList& regels)
{
    Memo1->setPlainText(regels.join(QLatin1Char('\n')));
}

void Trastertoelichtingsform::wisklik()
{
    Memo1->clear();
}

// Prints the memo as it stands now, including changes made since the dialog opened.
void Trastertoelichtingsform::printklik()
{
    // The shared chooser holds the lines that doit writes; a run without one uses its own.
    std::unique_ptr<Tprintselform> eigen;
    if (!printselform)
        eigen = std::make_unique<Tprintselform>(this);
    // A chooser made here stays alive until the method ends, so the reference holds through exec
    // and doit.
    Tprintselform& kiezer = printselform ? *printselform : *eigen;
    // This overwrites the lines the shared chooser held, and they stay there when the user
    // cancels.
    kiezer.Memo1.Lines = regels();
    if (kiezer.exec() == QDialog::Accepted)
        kiezer.doit(true);
}

void Trastertoelichtingsform::hulpklik()
{
    toonhulp(helpcontext);
}

} // namespace pm
