/*
 * Builds a three-page time-series window and keeps it in step with the model it inherits.
 * preparevariabelen is the hub: it hands the period text and the boxes to bereidvoor, then applies
 * the returned record to the widgets and sizes the grids. The grids hold no data; their cells are
 * worked out from the model's fields when Qt asks for them. The plot is drawn during painting,
 * into a separate picture that becomes beeld only once it is complete. Showing the window from the
 * program starts the first preparation, so the opener puts both variables in place before exec.
 */
#include "descriptive/gui/tijdform.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <limits>
#include <memory>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "descriptive/gui/weergaveform.h"
#include "output/gui/printbmpform.h"
#include "output/gui/printselform.h"

namespace pm {

// A grid whose cells are drawn from the view's fields, as the design's draw grids are: row 0 is
// the fixed header row.
class ttijdrooster : public QAbstractTableModel {
public:
    using tcel = std::function<QString(int rij, int kolom)>;
    // The callback runs for every display request, so whatever it captures must live as long as
    // the model. The alignment holds for the rows below the header only.
    ttijdrooster(QObject* ouder, tcel cel, Qt::Alignment uitlijning)
        : QAbstractTableModel(ouder), cel_(std::move(cel)), uitlijning_(uitlijning)
    {
    }
    // Sets the size and makes the view ask for its cells again. Call it after a change of contents
    // too, even when the size stays the same: the model has no other signal that tells the view
    // its cells changed.
    void zet(int rijen, int kolommen)
    {
        beginResetModel();
        // Negative counts become 0, so zet(-1, 2) gives a grid without rows.
        rijen_ = std::max(rijen, 0);
        kolommen_ = std::max(kolommen, 0);
        endResetModel();
    }
    // The table is flat: a valid parent is a cell, and a cell has no children, hence 0.
    int rowCount(const QModelIndex& ouder = {}) const override { return ouder.isValid() ? 0 : rijen_; }
    int columnCount(const QModelIndex& ouder = {}) const override { return ouder.isValid() ? 0 : kolommen_; }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (!i.isValid())
            return {};
        switch (rol) {
        // No text is cached. Row 0 goes through the callback as well, so the callback must supply
        // the headings.
        case Qt::DisplayRole: return cel_(i.row(), i.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(i.row() == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) : uitlijning_);
        case Qt::BackgroundRole: return i.row() == 0 ? QVariant(knopvlak()) : QVariant();
        default: return {};
        }
    }
    // Enabled without selectable or editable: cells show in normal colours but can be neither
    // picked nor changed.
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

private:
    tcel cel_;
    Qt::Alignment uitlijning_;
    // The header row counts too, so 12 rows of data need 13 here.
    int rijen_ = 0;
    int kolommen_ = 0;
};

namespace {

// Qt's own headers are hidden because row 0 of the model serves as heading. The hidden vertical
// header still sets the row heights: a font 15 pixels high gives rows of 15 + 6 = 21.
QTableView* maakrooster(QWidget* ouder, const QString& naam, ttijdrooster* model)
{
    auto* g = new QTableView(ouder);
    g->setObjectName(naam);
    g->setModel(model);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// Makes a label for a warning in red; the text is set later, and the caller hides the label until
// a preparation asks for it.
QLabel* rood(QWidget* ouder, const QString& naam)
{
    auto* l = new QLabel(ouder);
    l->setObjectName(naam);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    return l;
}

} // namespace

Ttijdform::Ttijdform(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("tijdform"));

    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));

    // Page 0: Variables.
    auto* pagina0 = new QWidget(Notebook1);
    auto* p0 = new QGridLayout(pagina0);
    GroupBox1 = new QGroupBox(pagina0);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QGridLayout(GroupBox1);
    Label7 = new QLabel(GroupBox1);
    Label5 = new QLabel(GroupBox1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label11 = new QLabel(GroupBox1);
    Button1 = new QPushButton(QStringLiteral("..."), GroupBox1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Label6 = new QLabel(GroupBox1);
    Label23 = new QLabel(GroupBox1);
    Label23->setObjectName(QStringLiteral("Label23"));
    Label13 = new QLabel(GroupBox1);
    Button4 = new QPushButton(QStringLiteral("..."), GroupBox1);
    Button4->setObjectName(QStringLiteral("Button4"));
    for (QLabel* l : {Label5, Label23}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    g1->addWidget(Label7, 0, 0);
    g1->addWidget(Label5, 0, 1);
    g1->addWidget(Button1, 0, 2);
    g1->addWidget(Label11, 1, 1);
    g1->addWidget(Label6, 2, 0);
    g1->addWidget(Label23, 2, 1);
    g1->addWidget(Button4, 2, 2);
    g1->addWidget(Label13, 3, 1);
    g1->setColumnStretch(1, 1);
    for (QPushButton* b : {Button1, Button4})
        b->setFixedWidth(40);

    GroupBox6 = new QGroupBox(pagina0);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    auto* g6 = new QGridLayout(GroupBox6);
    Label1 = new QLabel(GroupBox6);
    SpinEdit1 = new QSpinBox(GroupBox6);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // No bounds: the preparation judges the value.
    SpinEdit1->setRange(std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max());
    // Set before textChanged is connected, so this starting value sets off no preparation.
    SpinEdit1->setValue(4);
    SpinEdit1->setMaximumWidth(120);
    CheckBox1 = new QCheckBox(GroupBox6);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(GroupBox6);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(GroupBox6);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    Panel3 = new QLabel(GroupBox6);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setAutoFillBackground(true);
    Panel3->setFrameShape(QFrame::Panel);
    {
        QPalette p = Panel3->palette();
        p.setColor(QPalette::Window, Qt::yellow);
        p.setColor(QPalette::WindowText, Qt::black);
        Panel3->setPalette(p);
    }
    Panel3->setMinimumHeight(28);
    // Stays hidden until a preparation turns it on through uit.panel3, so no warning shows before
    // the data has been judged.
    Panel3->hide();
    Label8 = rood(GroupBox6, QStringLiteral("Label8"));
    Label8->hide();
    g6->addWidget(Label1, 0, 0);
    g6->addWidget(SpinEdit1, 0, 1);
    g6->addWidget(CheckBox1, 1, 0, 1, 2);
    g6->addWidget(CheckBox2, 2, 0, 1, 2);
    g6->addWidget(CheckBox3, 3, 0, 1, 2);
    g6->addWidget(Panel3, 4, 0, 1, 2);
    g6->addWidget(Label8, 5, 0, 1, 2);
    g6->setColumnStretch(2, 1);

    // One cell function serves both season grids; its flag picks the pattern, false for the
    // additive and true for the multiplicative one.
    additiefrooster_ = new ttijdrooster(
        this, [this](int r, int k) { return seizoencel(*this, false, r, k); }, Qt::AlignLeft | Qt::AlignTop);
    multirooster_ = new ttijdrooster(
        this, [this](int r, int k) { return seizoencel(*this, true, r, k); }, Qt::AlignLeft | Qt::AlignTop);
    Label2 = new QLabel(pagina0);
    Label4 = new QLabel(pagina0);
    DrawGrid2 = maakrooster(pagina0, QStringLiteral("DrawGrid2"), additiefrooster_);
    DrawGrid3 = maakrooster(pagina0, QStringLiteral("DrawGrid3"), multirooster_);
    Label3 = rood(pagina0, QStringLiteral("Label3"));
    Label3->hide();
    p0->addWidget(GroupBox1, 0, 0, 1, 2);
    p0->addWidget(GroupBox6, 1, 0, 1, 2);
    p0->addWidget(Label2, 2, 0);
    p0->addWidget(Label4, 2, 1);
    p0->addWidget(DrawGrid2, 3, 0);
    p0->addWidget(DrawGrid3, 3, 1);
    p0->addWidget(Label3, 4, 0, 1, 2);
    p0->setRowStretch(3, 1);
    Notebook1->addWidget(pagina0);

    // Page 1: the plot.
    PaintBox1 = new tverfvak(Notebook1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // The layout, the drawing and tekenhoogte all take their font from this widget, so a change
    // here carries through to all three.
    PaintBox1->setFont(kleinfont);
    PaintBox1->opverf = [this](QPainter& p) { PaintBox1Paint(p); };
    Notebook1->addWidget(PaintBox1);

    // Page 2: the table.
    tabel_ = new ttijdrooster(
        this,
        [this](int r, int k) {
        // The columns depend on the boxes and are worked out anew for each cell. Should the grid
        // still have more columns than the boxes now give, the bounds check yields an empty text
        // instead of an index past the end.
        const std::vector<ttijdkolom> kolommen = tijdkolommen(opties());
        if (k < 0 || static_cast<std::size_t>(k) >= kolommen.size())
            return QString();
        if (r == 0)
            return tijdkoptekst(*this, kolommen[static_cast<std::size_t>(k)]);
        // Row 0 is the heading, so grid row r shows data index r - 1: row 5 reads index 4.
        return tijdcel(*this, kolommen[static_cast<std::size_t>(k)], static_cast<std::size_t>(r - 1));
        },
        Qt::AlignRight | Qt::AlignTop);
    DrawGrid1 = maakrooster(Notebook1, QStringLiteral("DrawGrid1"), tabel_);
    Notebook1->addWidget(DrawGrid1);

    // The buttons.
    auto* paneel = new QWidget(this);
    paneel->setObjectName(QStringLiteral("Panel1"));
    auto* kolom = new QVBoxLayout(paneel);
    editorbutton = new QToolButton(paneel);
    editorbutton->setObjectName(QStringLiteral("editorbutton"));
    editorbutton->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    HelpBtn = new QPushButton(paneel);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    BitBtn1 = new QPushButton(paneel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn4 = new QPushButton(paneel);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    kolom->addWidget(editorbutton);
    kolom->addWidget(HelpBtn);
    kolom->addWidget(BitBtn1);
    kolom->addWidget(BitBtn4);
    kolom->addStretch();

    auto* links = new QVBoxLayout;
    links->setSpacing(0);
    links->addWidget(TabSet1);
    links->addWidget(Notebook1, 1);
    auto* hoofd = new QHBoxLayout(this);
    hoofd->addLayout(links, 1);
    hoofd->addWidget(paneel);

    // FormCreate: the English texts.
    for (const char* t : {"Variables", "Plot", "Table"})
        TabSet1->addTab(QString::fromLatin1(t));
    HelpBtn->setText(QStringLiteral("Help"));
    BitBtn1->setText(QStringLiteral("Close"));
    BitBtn4->setText(QStringLiteral("Output"));
    GroupBox1->setTitle(QStringLiteral("Variables"));
    GroupBox6->setTitle(QStringLiteral("Settings"));
    Label7->setText(QStringLiteral("Time-variable"));
    Label6->setText(QStringLiteral("Vertical variable"));
    Label5->setText(QStringLiteral("<unknown>"));
    Label23->setText(QStringLiteral("<unknown>"));
    Label1->setText(QStringLiteral("Period"));
    CheckBox1->setText(QStringLiteral("additive model"));
    CheckBox2->setText(QStringLiteral("multiplicative model"));
    CheckBox3->setText(QStringLiteral("Moving average"));
    Label2->setText(QStringLiteral(" The seasonal pattern"));
    Label4->setText(QStringLiteral(" The seasonal pattern"));
    Panel3->setText(QStringLiteral("Not enough data"));
    Label3->setText(QStringLiteral("The time-variable fails.\nThere are equal observations."));
    Label8->setText(QStringLiteral(
        "The time-variable fails for modelling.\nThe distances between the observations must be equal."));
    // With Qt's automatic text format a name holding angle brackets, or <unknown> itself, could be
    // taken for markup and vanish from the label.
    for (QLabel* l : {Label5, Label23})
        l->setTextFormat(Qt::PlainText);
    Label2->hide();
    Label11->hide();
    Label13->hide();
    DrawGrid2->hide();
    DrawGrid3->hide();
    Label4->hide();
    // The tabs stay disabled until a preparation switches them on through uit.tabs.
    TabSet1->setEnabled(false);

    // Connected after the tabs were added: adding the first tab changes the current index, which
    // would otherwise call TabSet1Click during construction.
    connect(TabSet1, &QTabBar::currentChanged, this, &Ttijdform::TabSet1Click);
    connect(Button1, &QPushButton::clicked, this, &Ttijdform::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &Ttijdform::Button4Click);
    // The signal is clicked and not toggled because preparevariabelen sets these boxes itself;
    // setChecked emits toggled on a change, which would start the preparation again from within.
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        connect(c, &QCheckBox::clicked, this, &Ttijdform::CheckBox1Click);
    // This also fires during typing, so an empty or half-typed period reaches preparevariabelen.
    connect(SpinEdit1, &QSpinBox::textChanged, this, &Ttijdform::SpinEdit1Change);
    connect(HelpBtn, &QPushButton::clicked, this, &Ttijdform::HelpBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Ttijdform::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Ttijdform::BitBtn4Click);
    resize(760, 560);
}

Ttijdform::~Ttijdform() = default;

// The values go in by position and are all bool, so a changed order here would swap the models
// without a compile error.
ttijdopties Ttijdform::opties() const
{
    return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
}

// Computes nothing; the first preparation waits until the window is shown.
void Ttijdform::prepform()
{
    koppeleditorknoppen(editorbutton);
}

// Reads the controls, has bereidvoor judge them and writes the whole verdict back, so no warning,
// tick or grid size is left over from an earlier variable or period. One or both variables may be
// null.
void Ttijdform::preparevariabelen()
{
    // A null variable shows as <unknown>. An empty description hides its label instead of leaving
    // a blank one.
    auto toon = [](QLabel* naam, QLabel* omschrijving, const tvariabele* v) {
        naam->setText(v ? v->naam : QStringLiteral("<unknown>"));
        omschrijving->setText(v ? v->omschrijving : QString());
        omschrijving->setVisible(v && !v->omschrijving.isEmpty());
    };
    toon(Label5, Label11, tijdvariabele);
    toon(Label23, Label13, vertvariabele);

    // An empty field or a lone minus sign gives geldig false and p 0. Both are passed on, so an
    // unreadable period can be told from a typed 0.
    bool geldig = false;
    const std::int32_t p = SpinEdit1->cleanText().trimmed().toInt(&geldig);
    // The current enabled states go in beside the ticks, so the outcome can depend on what the
    // previous preparation left behind.
    const ttijdstaatuit uit = bereidvoor(huidigesetup.get(), geldig, p, opties(),
                                         {CheckBox1->isEnabled(), CheckBox2->isEnabled(), CheckBox3->isEnabled()});
    staat_ = uit.staat;
    TabSet1->setEnabled(uit.tabs);
    Panel3->setVisible(uit.panel3);
    Label3->setVisible(uit.label3);
    Label8->setVisible(uit.label8);
    // The ticks are applied before the table is sized: opties() is read again there and must see
    // the settled boxes, not the ones that went in.
    CheckBox1->setChecked(uit.gevinkt.additief);
    CheckBox2->setChecked(uit.gevinkt.multiplicatief);
    CheckBox3->setChecked(uit.gevinkt.bewegend);
    CheckBox1->setEnabled(uit.aan.additief);
    CheckBox2->setEnabled(uit.aan.multiplicatief);
    CheckBox3->setEnabled(uit.aan.bewegend);
    additiefrooster_->zet(uit.seizoenrijen, 2);
    multirooster_->zet(uit.seizoenrijen, 2);
    DrawGrid2->setVisible(uit.grid2);
    Label2->setVisible(uit.grid2);
    DrawGrid3->setVisible(uit.grid3);
    Label4->setVisible(uit.grid3);
    tabel_->zet(uit.tabelrijen, static_cast<int>(tijdkolommen(opties()).size()));
    // The heading row gets double height, for instance 42 pixels against 21 for the others.
    // Without rows there is no row 0 to size.
    if (uit.tabelrijen > 0)
        DrawGrid1->setRowHeight(0, 2 * DrawGrid1->verticalHeader()->defaultSectionSize());
    // This only requests a repaint. The plot is made in PaintBox1Paint, so nothing is drawn while
    // another page is in front.
    PaintBox1->update();
}

void Ttijdform::maakuitvoer()
{
    tijdassen(*this);
}

// Text is measured on the bitmap and not on the screen, so the layout suits the device that
// tekentijd paints on. The result fits a picture of this size only; another size needs a new call.
void Ttijdform::prepareform(QImage& bitmap)
{
    tijdindeling(*this, bitmap.width(), bitmap.height(), PaintBox1->font(), tapparaatmaat(&bitmap));
}

// Expects the axes to be laid out already for the size of the painter's device. The axes and the
// plot area come first, so that the lines and the legend end up on top.
void Ttijdform::tekentijd(QPainter& c)
{
    const QFont font = PaintBox1->font();
    yas.teken(c, 0, 1, vertvariabele ? vertvariabele->naam : QString());
    xas.teken(c, 0, 1, tijdvariabele ? tijdvariabele->naam : QString());
    // Set after the axes are drawn, so the legend does not depend on the font they leave in the
    // painter.
    c.setFont(font);
    c.setBrush(Qt::white);
    tekenblok(xas.links, yas.boven, xas.rechts, yas.onder, c);
    const ttijdopties o = opties();
    QPen pen(Qt::black);
    pen.setWidth(2);
    for (const ttijdlijn& l : tijdlijnen(*this, o)) {
        pen.setColor(l.kleur);
        c.setPen(pen);
        c.drawLine(l.lijn);
    }
    pen.setColor(Qt::black);
    c.setPen(pen);
    const tapparaatmaat maat(c.device());
    for (const ttijdlegendapost& post : tijdlegenda(*this, o, font, maat)) {
        pen.setColor(post.kleur);
        c.setPen(pen);
        c.drawLine(post.lijn);
        pen.setColor(Qt::black);
        c.setPen(pen);
        // drawText wants the baseline, while tekstplek gives the top of the text, so the ascent is
        // added: top 20 with ascent 11 puts the baseline at 31.
        c.drawText(post.tekstplek.x(), post.tekstplek.y() + maat.ascent(font), post.tekst);
    }
    // Leaves the painter with a thin black pen instead of the two-pixel one of the lines.
    pen.setWidth(1);
    c.setPen(pen);
}

// Works on a local picture and replaces beeld in the last step, so a drawing that breaks off
// halfway never shows.
bool Ttijdform::drawtijd(const QColor& achtergrond)
{
    if (PaintBox1->width() <= 0 || PaintBox1->height() <= 0)
        return false;
    QImage b = maakbitmap(PaintBox1->size());
    try {
        // The painter lives inside the try block and is gone before b is copied to beeld; a
        // picture still being painted on should not be shared.
        QPainter c(&b);
        c.setFont(PaintBox1->font());
        c.fillRect(b.rect(), achtergrond);
        c.setPen(Qt::black);
        // The order is fixed: ranges first, then the layout that places them on the picture, then
        // the drawing that reads both.
        maakuitvoer();
        prepareform(b);
        tekentijd(c);
    } catch (const std::exception&) {
        return false;
    }
    beeld = b;
    return true;
}

// Settles ranges and layout for the present size without drawing; the repaint does that. An
// exception goes on to the caller here, where drawtijd turns it into false.
void Ttijdform::refreshcalculations()
{
    if (beeld.size() != PaintBox1->size())
        beeld = maakbitmap(PaintBox1->size());
    maakuitvoer();
    prepareform(beeld);
    PaintBox1->update();
}

void Ttijdform::PaintBox1Paint(QPainter& p)
{
    // A failed drawing leaves the previous picture.
    if (modelmogelijk)
        drawtijd(Qt::white);
    // Runs in any case: when modelmogelijk is false, the picture of an earlier drawing is what
    // appears.
    p.drawImage(0, 0, beeld);
}

void Ttijdform::maakoutputlist0()
{
    // The pm:: is needed, since inside the class the bare name finds the member without parameters
    // and hides the free function.
    uitvoerregels = pm::maakoutputlist0(*this, opties());
}
void Ttijdform::maakoutputlist2()
{
    uitvoerregels = pm::maakoutputlist2(*this, opties());
}

void Ttijdform::showEvent(QShowEvent* e)
{
    TshoweditForm::showEvent(e);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window. Skipping it keeps the user on the current page.
    if (!e->spontaneous())
        FormActivate();
}

void Ttijdform::FormActivate()
{
    // Set directly and not left to the tab change, because TabSet1Click ignores changes while the
    // tabs are disabled.
    Notebook1->setCurrentIndex(0);
    TabSet1->setCurrentIndex(0);
    preparevariabelen();
    tekenhoogte = tapparaatmaat(PaintBox1).hoogte(PaintBox1->font());
}

void Ttijdform::TabSet1Click(int index)
{
    // Qt reports index -1 when no tab is current. Tab and page numbers are the same from 0 to 2.
    if (index < 0 || index > 2 || !TabSet1->isEnabled())
        return;
    Notebook1->setCurrentIndex(index);
}

// Returns null when there is no dialog or data set or when the user cancels; the callers then keep
// their variable and skip the preparation.
tvariabele* Ttijdform::kiesvariabele()
{
    if (!eenvarform || !huidigesetup)
        return nullptr;
    tnaamlijst lijst;
    huidigesetup->vulvariabelen(lijst, true, numeriekesoorten, 3);
    // The dialog is shared, so title, help number and list are set again on every use.
    eenvarform->setWindowTitle(QStringLiteral("Time series"));
    eenvarform->helpcontext = helpcontext;
    vullijst(*eenvarform->ListBox1, lijst);
    if (eenvarform->exec() != mrOk)
        return nullptr;
    return eenvarform->keuze();
}

void Ttijdform::Button1Click()
{
    if (tvariabele* v = kiesvariabele()) {
        tijdvariabele = v;
        preparevariabelen();
    }
}

void Ttijdform::Button4Click()
{
    if (tvariabele* v = kiesvariabele()) {
        vertvariabele = v;
        preparevariabelen();
    }
}

void Ttijdform::CheckBox1Click()
{
    preparevariabelen();
}
void Ttijdform::SpinEdit1Change()
{
    preparevariabelen();
}
void Ttijdform::HelpBtnClick()
{
    toonhulp(helpcontext);
}
void Ttijdform::BitBtn1Click()
{
    close();
}

// Page 1 goes out as a picture, the other two as lines of text through the print dialog.
void Ttijdform::BitBtn4Click()
{
    if (Notebook1->currentIndex() == 1) {
        // Drawn afresh for the output. When that fails, beeld still holds the previous picture and
        // that one is passed on.
        drawtijd(Qt::white);
        toonuitvoerbeeld(beeld);
        return;
    }
    // Owns a dialog of its own only when the shared one does not exist. It is declared outside the
    // if so that kiezer stays valid until the function returns.
    std::unique_ptr<Tprintselform> eigen;
    if (!printselform)
        eigen = std::make_unique<Tprintselform>(this);
    Tprintselform& kiezer = printselform ? *printselform : *eigen;
    if (kiezer.exec() != mrOk)
        return;
    // Page 1 has returned above, so the else branch is page 2.
    if (Notebook1->currentIndex() == 0)
        maakoutputlist0();
    else
        maakoutputlist2();
    kiezer.Memo1.Lines = uitvoerregels;
    kiezer.doit(true);
}

// Variable 0 becomes the time variable and variable 1 the vertical one; with fewer than two no
// window is made and mrNone comes back.
int starttijdreeks(toverdracht& o)
{
    if (o.variabelen.size() < 2)
        return mrNone;
    auto f = std::make_unique<Ttijdform>();
    f->setWindowTitle(o.venstercaption);
    f->tijdvariabele = o.variabelen[0];
    f->vertvariabele = o.variabelen[1];
    f->prepform();
    // exec shows the window, which starts the first preparation, and returns after closing; only
    // then does f free it.
    return f->exec();
}

} // namespace pm
