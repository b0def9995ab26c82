// Starting the items of the viewer tree: programs with their argument lists, documents and
// pictures through the desktop, sub-books, the end item and the web exercises; and the
// pointer and hint over the tree.
//
// Nothing here runs a text through a shell. A local document opens only when the link opener
// would open it (no program, script or desktop entry); a program from a book read from the web
// starts only after the user agrees.
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTabBar>
#include <QToolTip>
#include <QTreeWidget>

#include "core/linkopener.h"
#include "core/mynet.h"
#include "core/taal.h"
#include "lessonbook/catalogi.h"
#include "lessonbook/gui/boomweergave.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/gui/startervlakken.h"
#include "lessonbook/padenini.h"
#include "lessonbook/startregels.h"
#include "lessonbook/updates.h"
#include "platform/richtext/gui/richtextviewer.h"

namespace pm::lessonbook {

namespace {
// Enter and the pointer of the viewer tree.
class Tboomfilter : public QObject {
public:
    // The window is the filter's parent, so the filter is freed with it and the reference stays
    // valid.
    explicit Tboomfilter(TstarterForm& venster) : QObject(&venster), venster_(venster) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Key events arrive at the tree itself, mouse moves at its viewport. Only a handled Enter
        // is swallowed; moves are passed on so that the tree still sees them.
        if (e->type() == QEvent::KeyPress && o == venster_.TreeView2)
            return venster_.TreeView2KeyPress(static_cast<QKeyEvent*>(e)->key());
        if (e->type() == QEvent::MouseMove && o == venster_.TreeView2->viewport())
            venster_.TreeView2MouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
        return false;
    }

private:
    TstarterForm& venster_;
};

// Makes text for the confirmation question only; the start itself uses the separate arguments, not
// this string.
QString gequoteerd(const QStringList& delen)
{
    QStringList q;
    for (const QString& d : delen)
        q << QChar('"') + d + QChar('"');
    return q.join(QChar(' '));
}

// A program of a kind-5 item: a file with execute permission, or a bare name found on PATH.
bool magstarten(const topdracht& o)
{
    // A name without a slash is looked up on PATH; anything else must be an existing executable
    // file.
    if (!o.programma.contains(QChar('/')))
        return !QStandardPaths::findExecutable(o.programma).isEmpty();
    const QFileInfo f(o.programma);
    return f.isFile() && f.isExecutable();
}
} // namespace

TstarterForm::tstarterdienst TstarterForm::zetstarter(tstarterdienst dienst)
{
    // Returns the previous service, so a caller can put it back later. A member left empty makes
    // the start code use the real open or launch function.
    std::swap(starter_, dienst);
    return dienst;
}

void TstarterForm::verbindviewerboom()
{
    auto* filter = new Tboomfilter(*this);
    TreeView2->installEventFilter(filter);
    TreeView2->viewport()->installEventFilter(filter);
    // Without tracking, moves arrive only while a button is pressed, and the pointer shape and
    // hint would not follow.
    TreeView2->viewport()->setMouseTracking(true);
    connect(TreeView2, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView2DblClick(); });
    connect(TreeView2, &QTreeWidget::itemClicked, this, [this] { TreeView2Click(); });
}

bool TstarterForm::vraagtvoorsoort5() const
{
    return planning_->vanweb != 0 || uitupdate(planning_->bestandsnaam);
}

void TstarterForm::TreeView2DblClick()
{
    if (!TreeView2->currentItem())
        return;
    tstarter* item = gekozenleerlingitem();
    if (!item)
        return;
    // These two steps come before the start, because a sub-book item puts another book and tree in
    // the window. The expanded state must be stored while TreeView2 still shows this book.
    afsluitenstarter2();
    bewaaruitklap(*planning_, *TreeView2);
    startitem(*item);
}

bool TstarterForm::TreeView2KeyPress(int toets)
{
    if (toets != Qt::Key_Return && toets != Qt::Key_Enter)
        return false;
    TreeView2DblClick();
    return true;
}

void TstarterForm::TreeView2Click()
{
    ruimteonderboom();
}

void TstarterForm::TreeView2MouseMove(const QPoint& p)
{
    QTreeWidgetItem* node = TreeView2->itemAt(p);
    tstarter* item = itemvan(node);
    // A node may point to an item that the book does not own; such an item is treated as absent
    // before its fields are read.
    if (item && !planning_->bezit(item))
        item = nullptr;
    const QRect r = node ? TreeView2->visualItemRect(node) : QRect();
    // The hand appears only over items that start something (soort not 0). While PaintBox5 is
    // hidden, a strip at the right is left out: with a width of 300 and a schuifbalkbreedte of 20,
    // x must be below 265.
    const bool hand = item && item->soort != 0 && p.x() > r.left() &&
                      (PaintBox5->isVisible() || p.x() < TreeView2->width() - schuifbalkbreedte - 15);
    TreeView2->viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // While the pointer stays on the node whose hint is set, nothing is reset, so the hint does
    // not flicker.
    if (node == hintnode_)
        return;
    QToolTip::hideText();
    hintnode_ = nullptr;
    TreeView2->setToolTip(QString());
    // The hint belongs to the text, not the whole row. With the row starting at 40 and text 100
    // wide, it shows up to x = 148.
    const int tekstbreedte = TreeView2->fontMetrics().horizontalAdvance(node ? node->text(0) : QString()) + 8;
    if (node && r.contains(p) && p.x() <= r.left() + tekstbreedte) {
        hintnode_ = node;
        TreeView2->setToolTip(hand ? QStringLiteral("Double-click to start item")
                                   : QStringLiteral("This item gives information"));
    }
}

void TstarterForm::startitem(tstarter& item)
{
    // A case that ends in break goes on to paintagain. Kinds 6 and 100 return directly, because
    // they show another book or end the window themselves.
    switch (item.soort) {
    case 1:
    case 2:
    case 5:
    case 7:
    case 8:
    case 9: {
        // The same command is checked, shown in the question and started, so the user agrees to
        // exactly what runs.
        const topdracht o = opdrachtregel(*planning_, item);
        if (o.leeg())
            break;
        if (item.soort == 5) {
            if (!magstarten(o)) {
                melding(QStringLiteral("The program ") + o.programma +
                            QStringLiteral(" is not an executable file and is not started"),
                        QString(), mtError, mbOK);
                break;
            }
            // The question is asked only for books that vraagtvoorsoort5 marks, and any answer
            // except Yes stops the start.
            if (vraagtvoorsoort5() &&
                melding(QStringLiteral("This Coursefolio comes from the internet. Start the program \"") + o.programma +
                            QStringLiteral("\" with the arguments ") +
                            (o.argumenten.isEmpty() ? QStringLiteral("(none)") : gequoteerd(o.argumenten)) +
                            QStringLiteral("?"),
                        QString(), mtConfirmation, mbYesNo) != mrYes)
                break;
        }
        testopdracht(o);
        break;
    }
    case 3:
    case 4: {
        QString naam = (item.soort == 3 ? item.associatiebestand : item.plaatjebestand).trimmed();
        if (naam.isEmpty())
            break;
        // The file test takes "www." names for web addresses; so does the start.
        if (naam.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
            naam.prepend(QStringLiteral("http://"));
        const QString pad = volledigpad(*planning_, naam);
        if (iswebadres(pad)) {
            openwebadres(pad);
            break;
        }
        // The document test comes first, so a refused path reaches neither the replaceable service
        // nor openDocument.
        const OpenResult r = !isOpenableDocument(pad) ? OpenResult::Refused
                             : starter_.document      ? starter_.document(pad)
                                                      : openDocument(pad);
        if (r != OpenResult::Opened)
            melding(QStringLiteral("The file ") + pad + QStringLiteral(" cannot be opened") +
                        (r == OpenResult::Refused ? QStringLiteral(": it is missing, or it is a program or a script")
                                                  : QString()),
                    QString(), mtError, mbOK);
        break;
    }
    case 6: opensubboek(item); return;
    case 100: einde(); return;
    case 10:
        // A negative index means that no exercise is chosen, and nothing opens.
        if (item.sommenhuisindex < 0)
            break;
        // The address is passed as a function, so the catalogue is consulted only after webopgave
        // has found the setting filled in.
        webopgave(paden.sommenhuisadres, QStringLiteral("Sommenhuis"), [&] {
            return sommenhuisadres(paden.sommenhuisadres, catalogus(tcatalogus::sommenhuis), item.sommenhuisindex);
        });
        break;
    case 11:
        webopgave(paden.algebrawerkadres, QStringLiteral("Algebrawerk"), [&] {
            return algebrawerkadres(paden.algebrawerkadres, catalogus(tcatalogus::algebrawerk), item.algebrawerkindex);
        });
        break;
    case 12:
        webopgave(paden.wiskundepleinadres, QStringLiteral("Wiskundeplein"), [&] {
            return wiskundepleinadres(paden.wiskundepleinadres, catalogus(tcatalogus::wiskundeplein),
                                      item.wiskundepleinindex);
        });
        break;
    default: return;
    }
    paintagain();
}

void TstarterForm::webopgave(const QString& instelling, const QString& dienst, const std::function<QString()>& adres)
{
    // The message derives the key from the service name: "Sommenhuis" gives SOMMENHUIS.
    if (instelling.isEmpty()) {
        melding(QStringLiteral("The address of the ") + dienst + QStringLiteral(" exercises is not set (key ") +
                    dienst.toUpper() + QStringLiteral(" in guide.INI)"),
                QString(), mtWarning, mbOK);
        return;
    }
    openwebadres(adres());
}

void TstarterForm::openwebadres(const QString& adres)
{
    // Text that is not a web address is refused here, before either opener is called.
    const OpenResult r = !iswebadres(adres) ? OpenResult::Refused
                         : starter_.adres   ? starter_.adres(adres)
                                            : openAddress(adres);
    if (r != OpenResult::Opened)
        melding(QStringLiteral("The address ") + adres + QStringLiteral(" cannot be opened"), QString(), mtError, mbOK);
}

void TstarterForm::opensubboek(tstarter& item)
{
    // Recorded in the current book before another one is opened over it.
    planning_->onthouden = &item;
    const QString naam = volledigpad(*planning_, item.subboek);
    QString adres = naam;
    std::unique_ptr<tstartplanning> b;
    // An existing net address is read from the net, otherwise an existing local file is read. If
    // neither is found, the user hears a beep and gets a message, and the current book stays.
    if (isnetadres(adres) && bestaatnetbestand(adres)) {
        b = leesboek(adres, true);
    } else if (QFileInfo(naam).isFile()) {
        b = leesboek(naam, false);
    } else {
        QApplication::beep();
        melding(QStringLiteral("The Coursefolio ") + naam + QStringLiteral(": file does not exist"), QString(), mtError,
                mbOK);
        return;
    }
    // A sub-book that cannot be read leaves the current book as it was, parent and all.
    if (!b)
        return;
    openalssubboek(std::move(b));
    if (TreeView2->topLevelItemCount()) {
        // The selection is made silently; toonstarter2 shows the first item explicitly afterwards.
        const QSignalBlocker stil(TreeView2);
        TreeView2->setCurrentItem(TreeView2->topLevelItem(0));
    }
    toonstarter2();
}

void TstarterForm::einde()
{
    // Inside a sub-book the end item only goes back to the parent book. At the outermost book it
    // closes the window, except in author mode, where a message takes the place of closing so that
    // the author can go on working.
    if (terugnaarouder()) {
        toonstarter2();
        ruimteonderboom();
        return;
    }
    if (!auteursmodus_)
        close();
    else
        melding(QStringLiteral("Now the program should stop"), QString(), mtWarning, mbOK);
}

} // namespace pm::lessonbook
