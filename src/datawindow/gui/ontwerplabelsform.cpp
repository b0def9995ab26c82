/*
 * Edits a copy of one variable's class definition through a two-column grid that works straight on
 * one of the copy's lists: the answer options of a Multiple-response variable, otherwise the
 * labels. zetindeling makes the copy, prepareform hangs the chosen list on the grid, and
 * zetlijst(nullptr) takes it off again before the copy is replaced, freed or stripped of
 * incomplete items. Grid row 0 is the heading, so row r stands for item r - 1 in all the
 * callbacks. Typed text reaches the list through ListGrid3endedit, which reports success in
 * geaccepteerd; sorting, OK and closing call bevestig first and stop while that is 0.
 */
#include "datawindow/gui/ontwerplabelsform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/gui/knoppenrij.h"
#include "core/gui/lgrid.h"
#include "core/help.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/ontwerpindeling.h"

namespace pm {

Tontwerplabelsform::Tontwerplabelsform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Setup labels"));
    setProperty("helpcontext", 1000);
    auto* lay = new QVBoxLayout(this);
    menubalk = new QMenuBar(this);
    lay->setMenuBar(menubalk);
    Ontwerplabels1 = menubalk->addMenu(QStringLiteral("Setup labels"));
    Labeltussenvoegen1 = Ontwerplabels1->addAction(QStringLiteral("Insert label"));
    Labelverwijderen1 = Ontwerplabels1->addAction(QStringLiteral("Delete Label"));
    Labelssorteren1 = Ontwerplabels1->addAction(QStringLiteral("Sort label"));
    Copy1 = Ontwerplabels1->addAction(QStringLiteral("Copy labels"));
    Paste1 = Ontwerplabels1->addAction(QStringLiteral("Paste labels"));

    auto* midden = new QHBoxLayout;
    ListGrid3 = new TListGrid(this);
    ListGrid3->setColCount(2);
    ListGrid3->setFixedCols(0);
    ListGrid3->setColWidth(0, 74);
    ListGrid3->setColWidth(1, 161);
    ListGrid3->setOptions(TListGrid::goEditing | TListGrid::goRowMoving);
    ListGrid3->setMinimumSize(74 + 161 + 24, 240);
    midden->addWidget(ListGrid3);
    auto* zij = new QVBoxLayout;
    BitBtn2 = new QPushButton(QStringLiteral("Insert"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Delete"), this);
    zij->addWidget(BitBtn2);
    zij->addWidget(BitBtn1);
    zij->addStretch();
    midden->addLayout(zij);
    lay->addLayout(midden);

    lay->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn, {false, false}));

    ListGrid3->OnDrawCell = [this](int c, int r, const QRect& rect, QPainter& p) { ListGrid3DrawCell(c, r, rect, p); };
    ListGrid3->OnGetEditText = [this](int c, int r) { return ListGrid3GetEditText(c, r); };
    ListGrid3->OnSetEditText = [this](int c, int r, const QString& t) { ListGrid3SetEditText(c, r, t); };
    ListGrid3->onendedit = [this](int c, int r, const QString& t) { ListGrid3endedit(c, r, t); };
    // The insert and delete handlers act on huidigerij, not on the grid's own position, so it has
    // to follow the selection here.
    ListGrid3->OnSelectCell = [this](int, int r) {
        huidigerij = r;
        return true;
    };
    ListGrid3->OnKeyPress = [this](QChar& k) { ListGrid3KeyPress(k); };
    ListGrid3->onrowmoved = [this](int van, int naar) {
        if (!indeling)
            return;
        // Rows count from 1 below the heading and items from 0: moving row 3 to row 1 calls
        // Exchange(2, 0).
        if (opties())
            indeling->opties.Exchange(van - 1, naar - 1);
        else
            indeling->labels.Exchange(van - 1, naar - 1);
        ListGrid3->viewport()->update();
    };

    connect(Labeltussenvoegen1, &QAction::triggered, this, [this] { Labeltussenvoegen1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Labeltussenvoegen1Click(); });
    connect(Labelverwijderen1, &QAction::triggered, this, [this] { Labelverwijderen1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Labelverwijderen1Click(); });
    connect(Labelssorteren1, &QAction::triggered, this, [this] { Labelssorteren1Click(); });
    connect(Copy1, &QAction::triggered, this, [this] { Copy1Click(); });
    connect(Paste1, &QAction::triggered, this, [this] { Paste1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

Tontwerplabelsform::~Tontwerplabelsform()
{
    // The indeling member is destroyed before the base class deletes the child widgets, so the
    // grid outlives the list it shows and must let go of it first.
    ListGrid3->zetlijst(nullptr);
}

void Tontwerplabelsform::zetindeling(const tindeling& bron)
{
    // The assignment below frees an earlier copy, whose list the grid may still hold.
    ListGrid3->zetlijst(nullptr);
    indeling = tindeling::createcopy(bron);
}

bool Tontwerplabelsform::opties() const
{
    // Without a variable the answer is false and the labels are used, so variabele must be set
    // before prepareform chooses the list.
    return variabele && variabele->soort == soortMultiple;
}

tsetup* Tontwerplabelsform::dataset() const
{
    // May still be null when there is no current data set either; the callers test for that.
    return gegevens ? gegevens : huidigesetup.get();
}

void Tontwerplabelsform::prepareform()
{
    if (!indeling)
        return;
    if (opties())
        ListGrid3->zetlijst(&indeling->opties);
    else
        ListGrid3->zetlijst(&indeling->labels);
    const tsetup* set = dataset();
    // Options and labels have separate clipboards, so copied labels do not enable Paste for a
    // Multiple-response variable.
    Paste1->setEnabled(set && (opties() ? set->gekopieerdeopties != nullptr : set->gekopieerdelabels != nullptr));
    setWindowTitle(QStringLiteral("Labels for variable  ") + (variabele ? variabele->naam : QString()));
    huidigerij = 1;
    ListGrid3->viewport()->update();
}

void Tontwerplabelsform::ListGrid3DrawCell(int col, int row, const QRect& rect, QPainter& p)
{
    if (!indeling)
        return;
    QString t;
    if (row == 0) {
        t = col == 0 ? (opties() ? QStringLiteral("Character") : QStringLiteral("Integer")) : QStringLiteral("Value");
        p.drawText(rect.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, t);
        return;
    }
    const int i = row - 1;
    if (opties()) {
        // The grid may ask for a row below the last item: with 2 options, row 3 gives i = 2 and
        // nothing is drawn.
        if (i >= indeling->opties.Count())
            return;
        const tmultipunt& o = indeling->opties[i];
        t = col == 0 ? QStringLiteral("  ") + o.code : o.tekst;
    } else {
        if (i >= indeling->labels.Count())
            return;
        const tlabelrec& l = indeling->labels[i];
        // A label without a value holds ongedefinieerdint, which is shown as an empty cell and not
        // as a number.
        t = col == 0 ? (l.waarde == ongedefinieerdint ? QString() : getalbreed(l.waarde, 4)) : l.tekst;
    }
    p.drawText(rect.adjusted(10, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
}

QString Tontwerplabelsform::ListGrid3GetEditText(int col, int row) const
{
    if (!indeling || row < 1)
        return QString();
    const int i = row - 1;
    if (opties()) {
        if (i >= indeling->opties.Count())
            return QString();
        const tmultipunt& o = indeling->opties[i];
        // A space means that the option has no code yet, so the editor opens empty;
        // ListGrid3endedit turns empty text back into the space.
        return col == 0 ? (o.code == QChar(' ') ? QString() : QString(o.code)) : o.tekst;
    }
    if (i >= indeling->labels.Count())
        return QString();
    const tlabelrec& l = indeling->labels[i];
    if (col == 0)
        return l.waarde == ongedefinieerdint ? QString() : QString::number(l.waarde);
    return l.tekst;
}

void Tontwerplabelsform::ListGrid3SetEditText(int col, int row, const QString& tekst)
{
    // Only the text column is stored from here. The value or code waits for onendedit, so a
    // half-typed number is not parsed by this handler.
    if (col == 1)
        ListGrid3endedit(col, row, tekst);
}

// Stores the text of one cell and sets geaccepteerd to 1 once that is done. The early returns
// leave the flag as it was, which is how a caller of bevestig learns that the text was not taken.
void Tontwerplabelsform::ListGrid3endedit(int col, int row, const QString& tekst)
{
    if (!indeling || row < 1)
        return;
    const int i = row - 1;
    if (opties()) {
        if (i >= indeling->opties.Count())
            return;
        tmultipunt& o = indeling->opties[i];
        // Only the first character counts: "ab" stores a, and empty text stores the space that
        // verwijderonvolledig takes for a missing code.
        if (col == 0)
            o.code = tekst.isEmpty() ? QChar(' ') : tekst[0];
        else
            o.tekst = tekst.trimmed();
        ListGrid3->geaccepteerd = 1;
        return;
    }
    if (i >= indeling->labels.Count())
        return;
    tlabelrec& l = indeling->labels[i];
    if (col == 0) {
        // Empty text skips leesinteger and so stores the undefined value, which clears the cell.
        // Text such as "12" gives 12, and text that cannot be read leaves the label untouched.
        std::int32_t w = ongedefinieerdint;
        QString fout;
        if (!tekst.trimmed().isEmpty() && !leesinteger(tekst, w, fout))
            return; // the editor stays
        l.waarde = w;
    } else if (tekst.trimmed() != l.tekst) {
        l.tekst = tekst.trimmed();
    }
    ListGrid3->geaccepteerd = 1;
}

// Lets only letters A to Z in either case, space, backspace, Enter and Escape into the code
// column; the text column and the labels are not filtered. A refused key such as 7 is replaced by
// a null character.
void Tontwerplabelsform::ListGrid3KeyPress(QChar& key)
{
    if (!opties() || ListGrid3->Col() != 0 || key.isNull())
        return;
    const char16_t c = key.unicode();
    const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    if (letter || c == u' ' || c == u'\b' || c == u'\r' || c == 27)
        return;
    if (ListGrid3->beep)
        ListGrid3->beep();
    key = QChar();
}

void Tontwerplabelsform::Labeltussenvoegen1Click()
{
    // The place comes from huidigerij: the row last selected, or 1 straight after prepareform.
    ListGrid3->voegregelin(huidigerij);
}

void Tontwerplabelsform::Labelverwijderen1Click()
{
    ListGrid3->verwijderregel(huidigerij);
}

void Tontwerplabelsform::Labelssorteren1Click()
{
    if (!indeling)
        return;
    // The open edit belongs to a row number, and after sorting that row may hold another item, so
    // it is finished first. A refused edit cancels the sorting.
    ListGrid3->bevestig();
    if (ListGrid3->geaccepteerd == 0)
        return;
    if (opties()) {
        if (indeling->opties.Count() > 1)
            indeling->opties.sorteer();
    } else {
        indeling->labels.sorteer();
    }
    ListGrid3->viewport()->update();
}

// Runs from the last item to the first, so that a deletion does not shift items still to be
// checked. An option is judged by its code alone and may have an empty text, while a label needs
// both value and text. The grid must be detached before the call.
void Tontwerplabelsform::verwijderonvolledig()
{
    if (!indeling)
        return;
    if (opties()) {
        tmultipuntlist& l = indeling->opties;
        for (int i = l.Count() - 1; i >= 0; --i)
            if (l[i].code == QChar(' '))
                l.Delete(i);
    } else {
        tlabellist& l = indeling->labels;
        for (int i = l.Count() - 1; i >= 0; --i)
            if (l[i].waarde == ongedefinieerdint || l[i].tekst.trimmed().isEmpty())
                l.Delete(i);
    }
}

void Tontwerplabelsform::Copy1Click()
{
    tsetup* set = dataset();
    if (!indeling || !set)
        return;
    // Brings an accepted edit into the list before it is copied.
    ListGrid3->bevestig();
    // The empty row the grid always shows is no list to copy.
    if (opties()) {
        const tmultipuntlist& l = indeling->opties;
        bool iets = false;
        for (int i = 0; i < l.Count(); ++i)
            iets = iets || !l.isleeg(i);
        if (!iets)
            return;
        set->gekopieerdeopties = tmultipuntlist::createcopy(l);
    } else {
        const tlabellist& l = indeling->labels;
        bool iets = false;
        // A text without a value is enough to make the list worth copying. Incomplete labels go
        // along and are dropped later, by verwijderonvolledig.
        for (int i = 0; i < l.Count(); ++i)
            iets = iets || !l.isleeg(i) || !l[i].tekst.isEmpty();
        if (!iets)
            return;
        set->gekopieerdelabels = tlabellist::createcopy(l);
    }
    Paste1->setEnabled(true);
}

void Tontwerplabelsform::Paste1Click()
{
    tsetup* set = dataset();
    if (!indeling || !set)
        return;
    // The list changes outside the grid from here on; prepareform hangs it back. Stripping comes
    // first, so pasted items follow the complete ones directly: 3 complete labels, 1 blank and 2
    // pasted give 5.
    ListGrid3->zetlijst(nullptr);
    verwijderonvolledig();
    if (opties()) {
        // Copies are added, not the clipboard's own items, so the same clipboard can be pasted
        // again.
        if (set->gekopieerdeopties)
            for (const tmultipunt& o : *set->gekopieerdeopties)
                indeling->opties.Add(tmultipunt::createcopy(o));
    } else {
        if (set->gekopieerdelabels)
            for (const tlabelrec& l : *set->gekopieerdelabels)
                indeling->labels.Add(tlabelrec::createcopy(l));
    }
    prepareform();
}

void Tontwerplabelsform::OKBtnClick()
{
    // With no copy there is nothing for the opener to take over, so OK ends as Cancel does.
    if (!indeling) {
        reject();
        return;
    }
    ListGrid3->bevestig();
    if (ListGrid3->geaccepteerd == 0)
        return;
    ListGrid3->zetlijst(nullptr);
    verwijderonvolledig();
    // Counted after the incomplete options are gone, so blank rows do not use up the limit. The
    // grid was detached above, and prepareform must attach it again because the dialog stays open.
    if (opties() && indeling->opties.Count() > maxvrijegrenzen) {
        prepareform();
        melding(format(QStringLiteral("At most %d answer options can be kept; this list has %d."),
                       {maxvrijegrenzen, indeling->opties.Count()}),
                QString(), mtWarning, mbOK);
        return;
    }
    accept();
}

// Both accept and reject end here. After OK the grid is already detached and the check is skipped;
// on Cancel an edit that is not accepted keeps the dialog open.
void Tontwerplabelsform::done(int r)
{
    if (ListGrid3->lijst()) {
        ListGrid3->bevestig();
        if (ListGrid3->geaccepteerd == 0)
            return;
    }
    // The grid must not paint a list that goes with the copy.
    ListGrid3->zetlijst(nullptr);
    QDialog::done(r);
}

void Tontwerplabelsform::HelpBtnClick()
{
    toonhulp(1000);
}

} // namespace pm
