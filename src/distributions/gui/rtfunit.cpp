/*
 * Shows a rich text in an editable window and passes it on to a file, the clipboard, a printer or
 * Word. A caller fills the editor through laad, and the buttons work on what the editor holds at
 * that moment, edits included. A successful save records the file name, which then sets the folder
 * from which links are followed.
 */
#include "distributions/gui/rtfunit.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/help.h"
#include "core/linkopener.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/drukker.h"
#include "output/woordform.h"
#include "platform/richtext/gui/richprint.h"
#include "platform/richtext/gui/richtexteditor.h"

namespace pm {

// Both are empty unless set, and are shared by all windows of this class. When set, printvraag
// answers in place of the print dialog and schrijver does the writing; true means go on.
std::function<bool(QPrinter&)> Trtfform::printvraag;
std::function<bool(QSaveFile&, const QByteArray&)> Trtfform::schrijver;

Trtfform::Trtfform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Formulation"));
    setFont(QFont(QStringLiteral("MS Sans Serif")));
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);

    ToolBar1 = new QWidget(this);
    ToolBar1->setFixedHeight(40);
    auto* bl = new QHBoxLayout(ToolBar1);
    bl->setContentsMargins(4, 2, 4, 2);
    const auto knop = [&](const QString& tekst) {
        auto* k = new QToolButton(ToolBar1);
        k->setText(tekst);
        k->setToolTip(tekst);
        bl->addWidget(k);
        return k;
    };
    SaveBtn = knop(QStringLiteral("Save"));
    ClipboardBtn = knop(QStringLiteral("Clipboard"));
    OutputBtn = knop(QStringLiteral("Output"));
    WordBtn = knop(QStringLiteral("Word"));
    auto* scheiding = new QFrame(ToolBar1);
    scheiding->setFrameShape(QFrame::VLine);
    bl->addWidget(scheiding);
    HelpBtn = knop(QStringLiteral("Help"));
    CloseBtn = knop(QStringLiteral("Close"));
    bl->addStretch(1);
    hoofd->addWidget(ToolBar1);

    auto* rand = new QWidget(this);
    auto* rl = new QVBoxLayout(rand);
    rl->setContentsMargins(5, 5, 5, 5);
    RichEdit1 = new RichTextEditor(rand);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setProperty("helpcontext", 225);
    RichEdit1->setReadOnly(false);
    rl->addWidget(RichEdit1);
    hoofd->addWidget(rand, 1);

    connect(SaveBtn, &QToolButton::clicked, this, &Trtfform::SaveClick);
    connect(ClipboardBtn, &QToolButton::clicked, this, &Trtfform::ClipboardClick);
    connect(OutputBtn, &QToolButton::clicked, this, &Trtfform::OutputClick);
    connect(WordBtn, &QToolButton::clicked, this, &Trtfform::WordClick);
    connect(HelpBtn, &QToolButton::clicked, this, &Trtfform::HelpClick);
    connect(CloseBtn, &QToolButton::clicked, this, &QDialog::accept);
    connect(RichEdit1, &RichTextEditor::linkActivated, this, &Trtfform::volglink);

    resize(420, 450);
    // The size has to be set before this, since rect() supplies the half width and height that are
    // taken off the screen's centre.
    if (const QScreen* s = QApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void Trtfform::laad(const QByteArray& rtf)
{
    RichEdit1->loadRtf(rtf);
}

void Trtfform::SaveClick()
{
    // The name goes in as the folder to start from and comes back as the chosen file; a cancelled
    // dialog leaves bestandsnaam untouched.
    QString naam = bestandenmap;
    if (!bewaarbestandsdialoog(naam, QStringLiteral("rtf"), QString(), true))
        return;
    // Written beside the target and renamed over it, so a failed write leaves the old file whole.
    QSaveFile f(naam);
    const QByteArray inhoud = RichEdit1->rtf();
    bool goed = f.open(QIODevice::WriteOnly);
    // A write that takes fewer bytes than the text has counts as failed, so a truncated file is
    // not committed.
    if (goed)
        goed = schrijver ? schrijver(f, inhoud) : f.write(inhoud) == inhoud.size();
    if (goed)
        goed = f.commit();
    else
        f.cancelWriting();
    if (!goed) {
        melding(QStringLiteral("The file %1 could not be saved: %2").arg(naam, f.errorString()));
        return;
    }
    // Recorded after the commit alone, so a failed save does not change the folder that volglink
    // uses.
    bestandsnaam = naam;
}

void Trtfform::ClipboardClick()
{
    RichEdit1->selectAll();
    RichEdit1->copy();
}

void Trtfform::OutputClick()
{
    // The profile's printing right holds here as on every other print path.
    if (!printentoegestaan())
        return;
    QPrinter& p = runprinter();
    const bool verder = printvraag ? printvraag(p) : QPrintDialog(&p, this).exec() == QDialog::Accepted;
    if (!verder)
        return;
    p.setDocName(QStringLiteral("Quorvel:  Hypothese"));
    printRichDocument(*RichEdit1->document(), p);
}

void Trtfform::WordClick()
{
    // rtfnaarword is given no text, so the copy is made first. Without a woordform the text is
    // still left on the clipboard.
    ClipboardClick();
    if (woordform)
        woordform->rtfnaarword();
}

void Trtfform::HelpClick()
{
    toonhulp(helpcontext);
}

void Trtfform::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    RichEdit1->viewport()->update();
}

void Trtfform::volglink(const QString& doel)
{
    openLink(doel, bestandsnaam.isEmpty() ? bestandenmap : QFileInfo(bestandsnaam).absolutePath());
}

} // namespace pm
