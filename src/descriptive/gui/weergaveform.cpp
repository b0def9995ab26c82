/*
 * Builds the window that the descriptive views share and runs the dialogs they have in common. The
 * constructor lays out the side panel and an untitled menu; a deriving view adds its result area,
 * buttons and menu items, and sluitmenu ends the menu. The helpers for variables, title and
 * classes change the view only after an accepted dialog and return true then, so that the caller
 * knows it has to recompute. On closing, done tells the docking host before the base class
 * finishes.
 */
#include "descriptive/gui/weergaveform.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/summaries.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/splitsenform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"

namespace pm {

namespace {
QToolButton* knop(QWidget* ouder, QStyle::StandardPixmap plaatje, const QString& naam)
{
    auto* b = new QToolButton(ouder);
    b->setObjectName(naam);
    b->setIcon(ouder->style()->standardIcon(plaatje));
    b->setAutoRaise(false);
    b->setFixedSize(30, 28);
    return b;
}
} // namespace

Tweergaveform::Tweergaveform(QWidget* parent) : TshoweditForm(parent)
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Three 30-pixel buttons, two gaps of 2 and margins of 4 on both sides take 102 pixels, so the
    // grid fits in 106. eerstestappen may widen the panel later.
    Panel1->setFixedWidth(106);
    auto* kolom = new QVBoxLayout(Panel1);
    kolom->setContentsMargins(4, 4, 4, 4);
    auto* rijen = new QGridLayout;
    rijen->setSpacing(2);
    editorbutton = knop(Panel1, QStyle::SP_FileDialogInfoView, QStringLiteral("editorbutton"));
    helpbtn = knop(Panel1, QStyle::SP_DialogHelpButton, QStringLiteral("helpbtn"));
    okbtn = knop(Panel1, QStyle::SP_DialogCloseButton, QStringLiteral("okbtn"));
    BitBtn4 = knop(Panel1, QStyle::SP_FileDialogContentsView, QStringLiteral("BitBtn4"));
    BitBtn2 = knop(Panel1, QStyle::SP_FileIcon, QStringLiteral("BitBtn2"));
    helpbtn->setToolTip(QStringLiteral("Help"));
    okbtn->setToolTip(QStringLiteral("Close"));
    BitBtn4->setToolTip(QStringLiteral("Output"));
    BitBtn2->setToolTip(QStringLiteral("Word"));
    rijen->addWidget(editorbutton, 0, 0);
    rijen->addWidget(helpbtn, 0, 1);
    rijen->addWidget(okbtn, 0, 2);
    rijen->addWidget(BitBtn4, 1, 0);
    rijen->addWidget(BitBtn2, 1, 1);
    kolom->addLayout(rijen);
    knoppen = new QVBoxLayout;
    knoppen->setSpacing(4);
    kolom->addLayout(knoppen);
    kolom->addStretch();

    MainMenu1 = new QMenuBar(this);
    weergavemenu = MainMenu1->addMenu(QString());

    hoofd_ = new QHBoxLayout(this);
    hoofd_->setContentsMargins(0, 0, 0, 0);
    hoofd_->setSpacing(0);
    hoofd_->setMenuBar(MainMenu1);
    hoofd_->addWidget(Panel1);

    connect(helpbtn, &QToolButton::clicked, this, &Tweergaveform::helpbtnClick);
    connect(okbtn, &QToolButton::clicked, this, &Tweergaveform::okbtnClick);
}

Tweergaveform::~Tweergaveform() = default;

void Tweergaveform::maakmenu(const QString& caption)
{
    weergavemenu->setTitle(caption);
}

// addAction appends, so a view calls this after adding its own items. Until then Buttonszichtbaar1
// is null, which eerstestappen takes as checked.
void Tweergaveform::sluitmenu()
{
    Buttonszichtbaar1 = weergavemenu->addAction(QStringLiteral("Buttons"));
    Buttonszichtbaar1->setObjectName(QStringLiteral("Buttonszichtbaar1"));
    Buttonszichtbaar1->setCheckable(true);
    Buttonszichtbaar1->setChecked(true);
    weergavemenu->addSeparator();
    Sluiten1 = weergavemenu->addAction(QStringLiteral("Close"));
    Sluiten1->setObjectName(QStringLiteral("Sluiten1"));
    connect(Buttonszichtbaar1, &QAction::triggered, this, &Tweergaveform::Buttonszichtbaar1Click);
    connect(Sluiten1, &QAction::triggered, this, &Tweergaveform::okbtnClick);
}

void Tweergaveform::maakschilderij()
{
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    PaintBox1 = new tverfvak(ScrollBox1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    ScrollBox1->setWidget(PaintBox1);
    zetresultaat(ScrollBox1);
}

void Tweergaveform::zetresultaat(QWidget* resultaat)
{
    hoofd_->insertWidget(0, resultaat, 1);
}

void Tweergaveform::verbergonderdelen(const QStringList& namen)
{
    // The steps are collected first and run only when each name has been found: with a good name
    // followed by an unknown one, the throw comes before the good one is hidden.
    std::vector<std::function<void()>> stappen;
    for (const QString& naam : namen) {
        // QMenu is tried before QWidget because a menu is a widget too, and hiding only the menu
        // itself would leave its entry in the bar.
        if (auto* m = findChild<QMenu*>(naam)) {
            stappen.emplace_back([m] { m->menuAction()->setVisible(false); });
        } else if (auto* w = findChild<QWidget*>(naam)) {
            stappen.emplace_back([w] { w->setVisible(false); });
        } else if (auto* a = findChild<QAction*>(naam)) {
            stappen.emplace_back([a] { a->setVisible(false); });
        } else {
            throw std::invalid_argument("the view has no " + naam.toStdString());
        }
    }
    for (const auto& stap : stappen)
        stap();
}

void Tweergaveform::eerstestappen()
{
    koppeleditorknoppen(editorbutton);
    // Never narrower than designed, but wide enough for the longest option text in its font.
    const int nodig = Panel1->sizeHint().width();
    // The maximum is the current fixed width, so the panel only grows: a hint of 130 widens it
    // from 106 to 130, and a later hint of 120 leaves it at 130.
    if (nodig > Panel1->maximumWidth())
        Panel1->setFixedWidth(nodig);
    Panel1->setVisible(!Buttonszichtbaar1 || Buttonszichtbaar1->isChecked());
}

void Tweergaveform::refreshcalculations()
{
    maakuitvoer();
    prepareform();
    // PaintBox1 is null in a view that made its result area with zetresultaat alone, so only chart
    // views are repainted here.
    if (PaintBox1)
        PaintBox1->update();
}

void Tweergaveform::helpbtnClick()
{
    toonhulp(helpcontext);
}

void Tweergaveform::okbtnClick()
{
    close();
}

// The action has toggled its check mark already.
void Tweergaveform::Buttonszichtbaar1Click()
{
    prepareform();
}

bool Tweergaveform::splitsen(bool paneel)
{
    if (paneel)
        verdwijneditor();
    int r = mrCancel;
    {
        Tsplitsenform f(this);
        f.prepareform();
        r = f.exec();
    }
    if (paneel)
        showeditor();
    return r == mrOk;
}

bool Tweergaveform::splitsenopvariabele(bool paneel)
{
    if (!splitsen(paneel))
        return false;
    // With no split left, a view of several variables falls back to its current one: from A, B, C
    // with B current to B alone. While a split stands the list stays as it was.
    if (huidigesetup && !huidigesetup->gesplitst && huidigevariabele)
        variabelen = {huidigevariabele};
    return true;
}

bool Tweergaveform::kiesvariabelen(const tkiezerregel& regel)
{
    if (!huidigesetup)
        return false;
    tsetup& set = *huidigesetup;
    tnaamlijst lijst;
    set.vulvariabelen(lijst, regel.minimum > 0, regel.masker, regel.minimum);
    std::vector<tvariabele*> gekozen;
    if (regel.paneel)
        verdwijneditor();
    if (regel.meervoudig && !set.gesplitst) {
        if (veelvarform) {
            tnaamlijst bron;
            tnaamlijst selectie;
            // The current choice keeps its own order and loses variables that no longer qualify;
            // the source gets the rest in list order. With A, B, C, D listed and C, A chosen, the
            // selection becomes C, A and the source B, D.
            for (tvariabele* v : variabelen)
                if (std::find(lijst.objecten.begin(), lijst.objecten.end(), v) != lijst.objecten.end())
                    selectie.AddObject(v->naam, v);
            for (int i = 0; i < lijst.Count(); ++i) {
                tvariabele* v = lijst.objecten[static_cast<std::size_t>(i)];
                if (std::find(variabelen.begin(), variabelen.end(), v) == variabelen.end())
                    bron.AddObject(lijst.namen[i], v);
            }
            veelvarform->setWindowTitle(regel.caption);
            veelvarform->helpcontext = helpcontext;
            veelvarform->leegselectie();
            veelvarform->vulbron(bron);
            veelvarform->vulselectie(selectie);
            veelvarform->minimumaantal = 1;
            if (veelvarform->exec() == mrOk)
                gekozen = veelvarform->selectie();
        }
    } else if (eenvarform) {
        eenvarform->setWindowTitle(regel.caption);
        eenvarform->helpcontext = helpcontext;
        // A single candidate is taken without showing the dialog; an empty list does open it.
        if (lijst.Count() == 1) {
            eenvarform->neem(lijst.objecten.front());
            gekozen = {eenvarform->keuze()};
        } else {
            vullijst(*eenvarform->ListBox1, lijst);
            if (eenvarform->exec() == mrOk)
                gekozen = {eenvarform->keuze()};
        }
    }
    if (regel.paneel)
        showeditor();
    // A null choice is dropped, so huidigevariabele can't become null here. Nothing left counts as
    // a cancel: variabelen and huidigevariabele keep their old values.
    std::erase(gekozen, nullptr);
    if (gekozen.empty())
        return false;
    variabelen = gekozen;
    huidigevariabele = gekozen.front();
    return true;
}

bool Tweergaveform::vraagtitel(const QString& caption, const QString& vraag, bool paneel)
{
    if (paneel)
        verdwijneditor();
    // The input box works on a copy, so a cancel leaves titel alone.
    QString t = titel;
    const bool ok = invoervraag(caption, vraag, t);
    if (paneel)
        showeditor();
    if (ok)
        titel = t;
    return ok;
}

bool ontwerpklassenvoor(QWidget* eigenaar, std::unique_ptr<tindeling>& indeling, tvariabele& v)
{
    if (!indeling)
        return false;
    auto f = std::make_unique<Tontwerpindelingsform>(eigenaar);
    f->toonmeenemen = 1;
    // The form designs equal classes from the values of the variable its copy links to.
    const tvariabele* oud = v.origineel;
    // The link points at v itself only while the form is open; it is put back before the result is
    // looked at, so it is restored after Cancel as well as after OK.
    v.origineel = &v;
    f->zetindeling(*indeling, &v);
    f->prepareform();
    const int r = f->exec();
    v.origineel = oud;
    if (r != mrOk || !f->indeling)
        return false;
    indeling = f->neemindeling();
    indeling->eigenaar = &v;
    if (f->CheckBox1->isChecked()) {
        // The view and the variable each own their definition, so v gets a second copy; one shared
        // object would have two owners freeing it.
        auto eigen = tindeling::createcopy(*indeling);
        eigen->eigenaar = &v;
        v.zetindeling(std::move(eigen));
    }
    return true;
}

bool Tweergaveform::ontwerpklassen(std::unique_ptr<tindeling>& indeling, tvariabele& v)
{
    return ontwerpklassenvoor(this, indeling, v);
}

void Tweergaveform::done(int result)
{
    // Set before anything else, so that a prepareform called during the close returns at once in
    // views that test the flag.
    sluiten = 1;
    if (dokhouder) {
        // The walk starts at the docking row, not at the view, and stops at the first host it
        // meets. dokhouder reads null once its panel is gone, and then there is no host to tell.
        for (QWidget* w = dokhouder; w; w = w->parentWidget()) {
            if (auto* houder = dynamic_cast<tweergavehouder*>(w)) {
                houder->maaknil(dokcode());
                break;
            }
        }
    }
    TshoweditForm::done(result);
}

} // namespace pm
