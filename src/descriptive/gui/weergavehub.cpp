/*
 * Shows several views of one variable in two rows of frames under one menu, and passes changes of
 * the classes on to them. The histogram and frequency views work on their own copies of the hub's
 * classes. The richt methods set a view up and dock it last, in a frame that can float and return
 * to its place. Menu items copy their check mark to the view's control and refresh the view. A
 * closing view reports its code to maaknil, which drops the view before FormResize divides the
 * height again. The current task is set aside while the hub is open and handed back by done or the
 * destructor.
 */
#include "descriptive/gui/weergavehub.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/gui/naamlijstitems.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/boxplotform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/normaalform.h"
#include "descriptive/gui/reeksform.h"
#include "descriptive/gui/showfrekform.h"
#include "maths/besstat.h"
#include "output/gui/printbmpform.h"
#include "output/opdracht.h"

namespace pm {

tdokvak::tdokvak(QWidget* weergave, QSplitter* rij, int volgnummer)
    : QFrame(rij), weergave_(weergave), rij_(rij), volgnummer_(volgnummer)
{
    setObjectName(QStringLiteral("dokvak"));
    setFrameShape(QFrame::StyledPanel);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(1, 1, 1, 1);
    kolom->setSpacing(0);
    auto* strook = new QHBoxLayout;
    strook->setContentsMargins(4, 0, 0, 0);
    titel = new QLabel(this);
    titel->setObjectName(QStringLiteral("titel"));
    zweefknop = new QToolButton(this);
    zweefknop->setObjectName(QStringLiteral("zweefknop"));
    zweefknop->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    zweefknop->setToolTip(QStringLiteral("Float"));
    zweefknop->setAutoRaise(true);
    sluitknop = new QToolButton(this);
    sluitknop->setObjectName(QStringLiteral("sluitknop"));
    sluitknop->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    sluitknop->setToolTip(QStringLiteral("Close"));
    sluitknop->setAutoRaise(true);
    strook->addWidget(titel, 1);
    strook->addWidget(zweefknop);
    strook->addWidget(sluitknop);
    kolom->addLayout(strook);
    // The view becomes a child of the frame, so deleting the frame deletes the view. Qt::Widget
    // makes the dialog an embedded widget, and a maximised state left over from its life as a
    // window is cleared. setParent hides a widget, hence the show at the end.
    weergave_->setParent(this, Qt::Widget);
    weergave_->setWindowState(Qt::WindowNoState);
    kolom->addWidget(weergave_, 1);
    titel->setText(weergave_->windowTitle());
    connect(weergave_, &QWidget::windowTitleChanged, titel, &QLabel::setText);
    connect(zweefknop, &QToolButton::clicked, this, [this] { zwevend() ? dok() : zweef(); });
    // This closes the view, not the frame: the view's done must run for the hub to learn of it and
    // hide the frame.
    connect(sluitknop, &QToolButton::clicked, weergave_, &QWidget::close);
    weergave_->show();
}

void tdokvak::zweef()
{
    if (zwevend())
        return;
    const QPoint plek = mapToGlobal(QPoint(0, 0));
    const QSize maat = size();
    // The parent is the hub's window, so a floating frame is still found by findChildren in vakken
    // and done, and is destroyed with the hub.
    setParent(rij_->window(), Qt::Window);
    setWindowTitle(weergave_->windowTitle());
    resize(maat);
    move(plek);
    show();
}

void tdokvak::dok()
{
    if (!zwevend())
        return;
    // The frame returns behind the last frame with a lower number. Frame 3 returning to a row with
    // 1, 2 and 5 gets index 2; in a row without lower numbers it gets 0.
    int plaats = 0;
    for (int i = 0; i < rij_->count(); ++i)
        if (auto* ander = qobject_cast<tdokvak*>(rij_->widget(i)); ander && ander->volgnummer_ < volgnummer_)
            plaats = i + 1;
    setParent(rij_, Qt::Widget);
    rij_->insertWidget(plaats, this);
    show();
}

trijgrens::trijgrens(QWidget* parent, QWidget* boven) : QWidget(parent), boven_(boven)
{
    setFixedHeight(3);
    setCursor(Qt::SizeVerCursor);
}

void trijgrens::mousePressEvent(QMouseEvent* e)
{
    // Global coordinates, because the bar moves with the drag and positions relative to it would
    // shift under the mouse.
    start_ = e->globalPosition().toPoint().y();
    hoogte_ = boven_->height();
}

void trijgrens::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton))
        return;
    // Keeps room for the bar and 20 pixels of lower row. In a parent of 600 pixels the upper row
    // stops at 577; dragging down 50 from a height of 242 gives 292.
    const int ruimte = parentWidget()->height() - height() - 20;
    const int h = hoogte_ + e->globalPosition().toPoint().y() - start_;
    // std::clamp needs an upper bound that is not below the lower one, so in a parent too low for
    // both rows the range becomes 20 to 20.
    boven_->setFixedHeight(std::clamp(h, 20, std::max(ruimte, 20)));
}

// The window's own close button of a floating view closes the view; the hub hides the frame.
void tdokvak::closeEvent(QCloseEvent* e)
{
    // Ignored, so the frame stays until the view's own close reaches maaknil and sluitvak hides
    // it.
    e->ignore();
    weergave_->close();
}

tweergavehub::tweergavehub(bool metlijnencirkel, QWidget* parent) : QDialog(parent)
{
    // Taken before any view exists, so that none of them offers the lesson pane.
    opdrachtgenomen_ = true;
    if (huidigeopdracht) {
        toontaak = huidigeopdracht->toontaak;
        bewaardeopdracht = std::move(huidigeopdracht);
    }

    MainMenu1 = new QMenuBar(this);
    auto menu = [this](const char* naam, const QString& caption) {
        QMenu* m = MainMenu1->addMenu(caption);
        m->setObjectName(QString::fromLatin1(naam));
        m->menuAction()->setObjectName(QString::fromLatin1(naam));
        return m;
    };
    auto item = [](QMenu* m, const char* naam, const QString& caption, int vink) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(naam));
        if (vink >= 0) {
            a->setCheckable(true);
            a->setChecked(vink == 1);
        }
        return a;
    };
    // The English captions and the design's check marks, which match the views' own controls.
    Algemeen1 = menu("Algemeen1", QStringLiteral("General"));
    Indeling1 = item(Algemeen1, "Indeling1", QStringLiteral("Classes"), -1);
    Uitvoer1 = item(Algemeen1, "Uitvoer1", QStringLiteral("Output"), -1);
    Hoofdmenu1 = item(Algemeen1, "Hoofdmenu1", QStringLiteral("Data table"), -1);
    Variabele1 = menu("Variabele1", QStringLiteral("Variable"));
    Staafdiagram1 = menu("Staafdiagram1", QStringLiteral("Bar chart"));
    Cumulatief1 = item(Staafdiagram1, "Cumulatief1", QStringLiteral("Cumulative"), 0);
    Normaleverdeling1 = item(Staafdiagram1, "Normaleverdeling1", QStringLiteral("Normal distribution"), 0);
    if (metlijnencirkel) {
        Lijndiagram1 = menu("Lijndiagram1", QStringLiteral("Frequency polygon"));
        Cumulatief2 = item(Lijndiagram1, "Cumulatief2", QStringLiteral("Cumulative"), 0);
        Cirkeldiagram1 = menu("Cirkeldiagram1", QStringLiteral("Pie chart"));
        N3D1 = item(Cirkeldiagram1, "N3D1", QStringLiteral("&3D"), 1);
        Rond1 = item(Cirkeldiagram1, "Rond1", QStringLiteral("&Round"), 1);
    }
    Centrummaten1 = menu("Centrummaten1", QStringLiteral("Descriptive statistics"));
    Mediaan1 = item(Centrummaten1, "Mediaan1", QStringLiteral("Median"), 1);
    Modus1 = item(Centrummaten1, "Modus1", QStringLiteral("Mode"), 1);
    Kwartielen1 = item(Centrummaten1, "Kwartielen1", QStringLiteral("Quartiles"), 0);
    Standaarddeviatie1 = item(Centrummaten1, "Standaarddeviatie1", QStringLiteral("Standard deviation"), 1);
    boxplot1 = menu("boxplot1", QStringLiteral("Boxplot"));
    Horizontaal1 = item(boxplot1, "Horizontaal1", QStringLiteral("Horizontal"), 1);
    Uitschieters1 = item(boxplot1, "Uitschieters1", QStringLiteral("Outliers"), 0);
    Frequentietabel1 = menu("Frequentietabel1", QStringLiteral("Frequency-table"));
    Percentages1 = item(Frequentietabel1, "Percentages1", QStringLiteral("Percentage"), 0);
    Cumulatief3 = item(Frequentietabel1, "Cumulatief3", QStringLiteral("Cumulative"), 0);

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    auto* kolom = new QVBoxLayout(client);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    Splitter5 = new QFrame(client);
    Splitter5->setObjectName(QStringLiteral("Splitter5"));
    Splitter5->setFixedHeight(1);
    kolom->addWidget(Splitter5);
    Panel1 = new QSplitter(Qt::Horizontal, client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setChildrenCollapsible(false);
    // A starting height only: FormResize replaces it by half the client area, or releases it when
    // the upper row is alone.
    Panel1->setFixedHeight(242);
    Splitter1 = new trijgrens(client, Panel1);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Panel2 = new QSplitter(Qt::Horizontal, client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setChildrenCollapsible(false);
    kolom->addWidget(Panel1);
    kolom->addWidget(Splitter1);
    kolom->addWidget(Panel2, 1);
    rijen_ = kolom;
    // The rows' heights follow the client area once it has its new size.
    client->installEventFilter(this);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->setMenuBar(MainMenu1);
    hoofd->addWidget(client, 1);

    connect(Indeling1, &QAction::triggered, this, &tweergavehub::Indeling1Click);
    connect(Uitvoer1, &QAction::triggered, this, &tweergavehub::Uitvoer1Click);
    connect(Hoofdmenu1, &QAction::triggered, this, &tweergavehub::Hoofdmenu1Click);
    connect(Cumulatief1, &QAction::triggered, this, &tweergavehub::Cumulatief1Click);
    connect(Normaleverdeling1, &QAction::triggered, this, &tweergavehub::Normaleverdeling1Click);
    connect(Mediaan1, &QAction::triggered, this, &tweergavehub::Mediaan1Click);
    connect(Modus1, &QAction::triggered, this, &tweergavehub::Modus1Click);
    connect(Kwartielen1, &QAction::triggered, this, &tweergavehub::Kwartielen1Click);
    connect(Standaarddeviatie1, &QAction::triggered, this, &tweergavehub::Standaarddeviatie1Click);
    connect(Horizontaal1, &QAction::triggered, this, &tweergavehub::Horizontaal1Click);
    connect(Uitschieters1, &QAction::triggered, this, &tweergavehub::Uitschieters1Click);
    connect(Percentages1, &QAction::triggered, this, &tweergavehub::Percentages1Click);
    connect(Cumulatief3, &QAction::triggered, this, &tweergavehub::Cumulatief3Click);

    resize(1000, 700);
    setWindowState(Qt::WindowMaximized);
}

tweergavehub::~tweergavehub()
{
    // The filter goes first: the client is destroyed later, by the base class, when this object's
    // own members are already gone.
    client->removeEventFilter(this);
    geefopdrachtterug();
}

void tweergavehub::geefopdrachtterug()
{
    // done and the destructor both call this; the flag makes the second call return at once. When
    // no task was open at the start there is nothing to put back.
    if (!opdrachtgenomen_)
        return;
    opdrachtgenomen_ = false;
    if (!bewaardeopdracht)
        return;
    huidigeopdracht = std::move(bewaardeopdracht);
    huidigeopdracht->toontaak = toontaak;
}

std::unique_ptr<tindeling> tweergavehub::indelingskopie() const
{
    if (!indeling)
        return nullptr;
    auto kopie = tindeling::createcopy(*indeling);
    // The copy is assigned to the hub's current variable and handed to the caller, so a view can
    // change or free its classes without touching the hub's.
    kopie->eigenaar = variabele;
    return kopie;
}

int tweergavehub::clienthoogte() const
{
    return client->height();
}

void tweergavehub::FormResize()
{
    const bool boven = bovenopen();
    const bool onder = onderopen();
    Panel1->setVisible(boven);
    Panel2->setVisible(onder);
    Splitter1->setVisible(boven && onder);
    if (boven && onder) {
        // In a client of 700 pixels the upper row gets 350 and the lower one 346, after the
        // 1-pixel line and the 3-pixel bar. Each call replaces a height that was set by dragging.
        Panel1->setFixedHeight(std::max(clienthoogte() / 2, 0));
        rijen_->setStretchFactor(Panel1, 0);
    } else if (boven) {
        // Alone, the upper row fills the window as the lower one does.
        Panel1->setMinimumHeight(0);
        // Both bounds are released, since an earlier setFixedHeight set minimum and maximum alike.
        Panel1->setMaximumHeight(QWIDGETSIZE_MAX);
        rijen_->setStretchFactor(Panel1, 1);
    }
}

QList<tdokvak*> tweergavehub::vakken(const QSplitter* rij) const
{
    QList<tdokvak*> uit;
    // Floating frames count too, since they stay children of the window. Hidden ones don't: a
    // closed frame may still be waiting for its deferred deletion. Floating and docking change the
    // order of the children, hence the sort by number.
    for (tdokvak* v : findChildren<tdokvak*>())
        if (v->rij() == rij && !v->isHidden())
            uit << v;
    std::sort(uit.begin(), uit.end(), [](tdokvak* a, tdokvak* b) { return a->volgnummer() < b->volgnummer(); });
    return uit;
}

tdokvak* tweergavehub::dok(QWidget* weergave, QSplitter* rij)
{
    // Numbers only go up, so a frame keeps its rank while others come and go.
    auto* vak = new tdokvak(weergave, rij, ++volgnummer_);
    rij->addWidget(vak);
    // From dokhouder a closing view climbs to the hub. A view of another type than these three
    // gets none here.
    if (auto* w = qobject_cast<Tweergaveform*>(weergave))
        w->dokhouder = rij;
    else if (auto* n = qobject_cast<TNormaalform*>(weergave))
        n->dokhouder = rij;
    else if (auto* r = qobject_cast<Treeksform*>(weergave))
        r->dokhouder = rij;
    vak->show();
    return vak;
}

void tweergavehub::sluitvak(QWidget* weergave, bool vrijgeven)
{
    if (!weergave)
        return;
    auto* vak = qobject_cast<tdokvak*>(weergave->parentWidget());
    if (!vak)
        return;
    // Hiding is immediate but deletion is deferred, because this can run inside the view's own
    // done, and the view, a child of the frame, must live until that returns. With vrijgeven false
    // both are kept.
    vak->hide();
    if (vrijgeven)
        vak->deleteLater();
}

void tweergavehub::vulvariabelemenu()
{
    // Each item holds a raw variable pointer, as its data and in its handler, so the menu must be
    // refilled before a listed variable is freed.
    Variabele1->clear();
    if (!huidigesetup)
        return;
    tnaamlijst lijst;
    huidigesetup->vulvariabelen(lijst, true, numeriekesoorten, 1);
    for (int i = 0; i < lijst.Count(); ++i) {
        tvariabele* v = lijst.objecten[static_cast<std::size_t>(i)];
        QAction* a = Variabele1->addAction(v->naam);
        a->setData(QVariant::fromValue<void*>(v));
        connect(a, &QAction::triggered, this, [this, v] { variabelegekozen(v); });
    }
}

void tweergavehub::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (eerstekeer)
        prepform();
}

void tweergavehub::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && eerstekeer)
        prepform();
}

void tweergavehub::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Before the first layout the window may not be whole yet.
    if (!eerstekeer)
        FormResize();
}

bool tweergavehub::eventFilter(QObject* object, QEvent* e)
{
    if (object == client && e->type() == QEvent::Resize && !eerstekeer)
        FormResize();
    return QDialog::eventFilter(object, e);
}

void tweergavehub::done(int result)
{
    // The views go before the task returns, so that none of them meets it. Frames left over,
    // hidden or floating, are deleted at once; that also cancels a deferred deletion still
    // waiting.
    sluitweergaven();
    for (tdokvak* v : findChildren<tdokvak*>())
        delete v;
    geefopdrachtterug();
    QDialog::done(result);
}

void tweergavehub::Indeling1Click()
{
    if (!indeling || !variabele)
        return;
    if (!ontwerpklassenvoor(this, indeling, *variabele))
        return;
    klassengewijzigd();
}

void tweergavehub::Uitvoer1Click()
{
    // Only the client area is grabbed, so the menu bar and floating frames are not in the picture.
    toonuitvoerbeeld(client->grab().toImage());
}

void tweergavehub::Hoofdmenu1Click()
{
    close();
}

bool tweergavehub::schakelaar(int nr)
{
    // With no settings object each switch counts as on. richthisto asks instelling directly about
    // the normal curve, and there no object means off.
    return !instelling || instelling->aan(nr);
}

bool tweergavehub::probeer(const std::function<void()>& stap)
{
    try {
        stap();
        return true;
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()));
        return false;
    }
}

void tweergavehub::tekenhist(Tshowhistform& h)
{
    // uitvoerbitmap is shared between views, so this one keeps a deep copy. When the drawing fails
    // beeld stays as it was, and the update shows that older picture.
    if (h.tekenhist(Qt::white))
        h.beeld = uitvoerbitmap.copy();
    h.PaintBox1->update();
}

void tweergavehub::herindel(Tshowhistform* h)
{
    if (!h)
        return;
    h->indeling = indelingskopie();
    probeer([h] { h->maakuitvoer(); });
    tekenhist(*h);
}

void tweergavehub::herindelfrek()
{
    if (!frekform)
        return;
    frekform->indeling = indelingskopie();
    probeer([this] { frekform->maakuitvoer(); });
    frekform->prepareform();
    frekform->PaintBox1->update();
}

void tweergavehub::vernieuwbessta()
{
    if (!besstaform)
        return;
    geefvariabele(*besstaform, variabele);
    probeer([this] { besstaform->maakuitvoer(); });
    besstaform->prepareform();
}

// huidigesetup must be set. An exception from maakuitvoer passes to the caller before the view is
// docked.
void tweergavehub::richthisto(Tshowhistform& v, bool staven)
{
    tsetup& set = *huidigesetup;
    v.setWindowState(Qt::WindowNoState);
    if (staven) {
        v.Button1->hide();
        v.Variabele1->setVisible(false);
    }
    v.staven = staven;
    const bool gesplitst = gesplitstactief(set);
    if (gesplitst) {
        // The groups are made before maakuitvoer runs. A split rules out the normal curve, so its
        // check box is cleared as well as hidden.
        set.maakgroepen();
        v.Checknormaal->setChecked(false);
        v.Checknormaal->hide();
    } else {
        v.Checknormaal->setVisible(instelling && instelling->aan(sw::selbol_hist_normaal));
    }
    // Setting the check mark in code doesn't emit triggered, so Panel1 disappears only when
    // prepareform below reads the mark.
    v.Buttonszichtbaar1->setChecked(false);
    v.helpcontext = staven ? 1550 : 1015;
    v.indeling = indelingskopie();
    v.groepmodus = gesplitst ? 2 : 0;
    v.titel.clear();
    v.maakuitvoer();
    v.prepareform();
    if (v.tekenhist(Qt::white))
        v.beeld = uitvoerbitmap.copy();
    // isHidden rather than isVisible: the view is docked only after this, and inside a window not
    // yet shown isVisible is false whatever was chosen above.
    if (staven)
        Normaleverdeling1->setVisible(!v.Checknormaal->isHidden());
    dok(&v, Panel1);
}

bool tweergavehub::onderopen() const
{
    // Closed views must be null here, which sluitgedeeld sees to; a pointer left behind would keep
    // an empty lower row open.
    return frekform || boxplotform || besstaform;
}

bool tweergavehub::sluitgedeeld(int code)
{
    // weergave is a reference to the hub's own pointer, so the null lands in the member, and only
    // after sluitvak has used it.
    const auto sluit = [this](auto& weergave, QMenu* menu) {
        sluitvak(weergave, true);
        weergave = nullptr;
        menu->menuAction()->setVisible(false);
        return true;
    };
    switch (code) {
    case 1: return sluit(histoform, Staafdiagram1);
    case 4: return sluit(boxplotform, boxplot1);
    case 5: return sluit(besstaform, Centrummaten1);
    case 6: return sluit(frekform, Frequentietabel1);
    default: return false;
    }
}

void tweergavehub::maaknil(int code)
{
    // Code 4 is dealt with by sluitgedeeld; code 2 gets false there and goes on to sluiteigen.
    // FormResize comes last because it looks at which views are still open.
    if (!sluitgedeeld(code))
        sluiteigen(code);
    FormResize();
}

void tweergavehub::startonder()
{
    // Frames stand in the order in which they are docked, so the order of these calls sets the row
    // from left to right.
    if (schakelaar(sw::showall_freq))
        startfrek();
    if (schakelaar(sw::showall_boxplot))
        startboxplot();
    if (schakelaar(sw::showall_bessta))
        startbessta();
}

void tweergavehub::richtfrek(Tshowfrekform& v)
{
    v.setWindowState(Qt::WindowNoState);
    v.onzichtbaar = 0;
    v.indeling = indelingskopie();
    v.maakuitvoer();
    v.titel.clear();
    v.Buttonszichtbaar1->setChecked(false);
    v.prepareform();
    dok(&v, Panel2);
}

void tweergavehub::richtboxplot(Tboxplotform& v)
{
    v.setWindowTitle(QStringLiteral("Boxplot"));
    geefvariabele(v, variabele);
    v.Buttonszichtbaar1->setChecked(false);
    v.setWindowState(Qt::WindowNoState);
    v.prepareform();
    v.maakuitvoer();
    dok(&v, Panel2);
}

void tweergavehub::richtbessta(Tbesstaform& v)
{
    v.setWindowState(Qt::WindowNoState);
    geefvariabele(v, variabele);
    v.maakuitvoer();
    v.Buttonszichtbaar1->setChecked(false);
    v.prepareform();
    dok(&v, Panel2);
}

void tweergavehub::Cumulatief1Click()
{
    if (!histoform)
        return;
    histoform->Checkcumul->setChecked(Cumulatief1->isChecked());
    tekenhist(*histoform);
}

void tweergavehub::Normaleverdeling1Click()
{
    if (!histoform)
        return;
    histoform->Checknormaal->setChecked(Normaleverdeling1->isChecked());
    tekenhist(*histoform);
}

void tweergavehub::Mediaan1Click()
{
    if (!besstaform)
        return;
    // The check boxes are not numbered in menu order: median is 3, mode 4, quartiles 2 and
    // standard deviation 1.
    besstaform->CheckBox3->setChecked(Mediaan1->isChecked());
    besstaform->prepareform();
}

void tweergavehub::Modus1Click()
{
    if (!besstaform)
        return;
    besstaform->CheckBox4->setChecked(Modus1->isChecked());
    besstaform->prepareform();
}

void tweergavehub::Kwartielen1Click()
{
    if (!besstaform)
        return;
    besstaform->CheckBox2->setChecked(Kwartielen1->isChecked());
    besstaform->prepareform();
}

void tweergavehub::Standaarddeviatie1Click()
{
    if (!besstaform)
        return;
    besstaform->CheckBox1->setChecked(Standaarddeviatie1->isChecked());
    besstaform->prepareform();
}

void tweergavehub::Horizontaal1Click()
{
    if (!boxplotform)
        return;
    // The checked button of an exclusive pair can't be cleared with setChecked(false), so the
    // other one is checked instead.
    if (Horizontaal1->isChecked())
        boxplotform->RadioButton1->setChecked(true);
    else
        boxplotform->RadioButton2->setChecked(true);
    boxplotform->prepareform();
    boxplotform->PaintBox1->update();
}

void tweergavehub::Uitschieters1Click()
{
    if (!boxplotform)
        return;
    boxplotform->CheckBox1->setChecked(Uitschieters1->isChecked());
    boxplotform->prepareform();
    boxplotform->PaintBox1->update();
}

void tweergavehub::Percentages1Click()
{
    if (!frekform)
        return;
    frekform->CheckBox1->setChecked(Percentages1->isChecked());
    frekform->prepareform();
    frekform->PaintBox1->update();
}

void tweergavehub::Cumulatief3Click()
{
    if (!frekform)
        return;
    frekform->CheckBox2->setChecked(Cumulatief3->isChecked());
    frekform->prepareform();
    frekform->PaintBox1->update();
}

// A null v would give a list with one null entry, not an empty list, so v must be a real variable.
void geefvariabele(Tweergaveform& weergave, tvariabele* v)
{
    // Divided, the view shows v's groups; otherwise v is its one variable.
    weergave.huidigevariabele = v;
    weergave.variabelen = {v};
}

} // namespace pm
