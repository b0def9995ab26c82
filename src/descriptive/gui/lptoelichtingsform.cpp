/*
 * Shows a plain-text comment in a small tool window and exchanges it with its owner as a list of
 * lines through zetregels and regels. Closing only hides the window, so the text stays available,
 * and hideEvent then emits verborgen.
 */
#include "descriptive/gui/lptoelichtingsform.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "output/gui/drukker.h"
#include "platform/richtext/gui/richprint.h"

namespace pm {

namespace {

constexpr int helpcontext = 1100;

// The button belongs to its parent widget, which deletes it.
QToolButton* knop(QWidget* ouder, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setText(tekst);
    k->setToolTip(hint);
    k->setAutoRaise(true);
    return k;
}

} // namespace

Tlptoelichtingsform::Tlptoelichtingsform(QWidget* eigenaar_) : QDialog(eigenaar_), eigenaar(eigenaar_)
{
    // Set before the window is first shown, because changing a window flag hides a visible window.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(false);
    // The design takes its title from a button without a caption; the window says what it holds.
    setWindowTitle(QStringLiteral("Comments"));
    resize(460, 320);

    auto* paneel = new QWidget(this);
    wisbutton = knop(paneel, QStringLiteral("Clear"), QStringLiteral("Clear"));
    BitBtn1 = knop(paneel, QStringLiteral("Print"), QStringLiteral("Uitvoer"));
    infobutton = knop(paneel, QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = knop(paneel, QStringLiteral("Close"), QStringLiteral("Close"));
    auto* balk = new QHBoxLayout(paneel);
    balk->setContentsMargins(4, 2, 4, 2);
    for (QToolButton* k : {wisbutton, BitBtn1, infobutton, OKBtn})
        balk->addWidget(k);
    balk->addStretch();

    RichEdit1 = new QTextEdit(this);
    // Pasted text loses its markup, so regels can return everything the edit holds.
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f = RichEdit1->font();
    f.setPointSize(9);
    RichEdit1->setFont(f);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(paneel);
    l->addWidget(RichEdit1, 1);

    connect(wisbutton, &QToolButton::clicked, this, &Tlptoelichtingsform::wisbuttonClick);
    connect(BitBtn1, &QToolButton::clicked, this, &Tlptoelichtingsform::BitBtn1Click);
    connect(infobutton, &QToolButton::clicked, this, &Tlptoelichtingsform::infobuttonClick);
    connect(OKBtn, &QToolButton::clicked, this, &Tlptoelichtingsform::OKBtnClick);

    // Centring uses the size set above. On a free area of 1920 by 1040 at the origin the centre is
    // (959, 519), which puts the 460 by 320 window at (729, 359).
    if (const QScreen* s = screen()) {
        const QRect vak = s->availableGeometry();
        move(vak.center() - QPoint(width() / 2, height() / 2));
    }
}

// Splitting an empty text would give one empty line, so that case returns an empty list. A closing
// newline does count: "a" followed by a newline gives two lines, the second empty.
QStringList Tlptoelichtingsform::regels() const
{
    const QString tekst = RichEdit1->toPlainText();
    if (tekst.isEmpty())
        return {};
    return tekst.split(QLatin1Char('\n'));
}

// Replaces the whole text. A list with one empty line becomes an empty text and comes back from
// regels as an empty list.
void Tlptoelichtingsform::zetregels(const QStringList& regels)
{
    RichEdit1->setPlainText(regels.join(QLatin1Char('\n')));
}

void Tlptoelichtingsform::wisbuttonClick()
{
    // This also empties the undo history, so the user cannot bring the text back with undo.
    RichEdit1->clear();
}

void Tlptoelichtingsform::BitBtn1Click()
{
    if (!printentoegestaan())
        return;
    QPrinter& printer = runprinter();
    // The document name must be on the printer before the print job starts.
    printer.setDocName(titel);
    printRichDocument(*RichEdit1->document(), printer);
}

void Tlptoelichtingsform::infobuttonClick()
{
    toonhulp(helpcontext);
}

void Tlptoelichtingsform::OKBtnClick()
{
    hide();
}

// Signals from the hide event rather than from the Close button, so the window's close box is
// reported as well.
void Tlptoelichtingsform::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    emit verborgen();
}

} // namespace pm
