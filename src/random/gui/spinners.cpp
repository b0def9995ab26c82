/*
 * Builds the spinner window and keeps its controls, the model in huidigespinner and the drawn disc
 * in step. The constructor makes the controls, prepareform then sets the user's data set aside and
 * has setform copy the model into them; from then on the edit handlers change the model or redraw
 * the disc from the controls. The flag vormgeladen keeps these handlers still while setform fills
 * the form. A change of tab, of model or of the spins per series throws the results away through
 * setupafsluiten. Drawing goes into images that the paint boxes only copy to the screen, and
 * FormClose gives everything back once.
 */
#include "random/gui/spinners.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/dialogform.h"
#include "core/frequencytables.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/gui/maakwidget.h"
#include "core/help.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "core/vars.h"
#include "games/varsbal.h"
#include "output/gui/printbmpform.h"
#include "platform/symbolfont.h"

namespace pm {

// Sixteen class colours, black until maaksetup fills the first ones. The results pictures limit
// their index to 15, so a higher class takes the last entry instead of reading past the array.
std::array<QColor, 16> klassekleuren = [] {
    std::array<QColor, 16> k;
    k.fill(QColor(Qt::black));
    return k;
}();

namespace {

// The empty column 2 and row 3 take all spare room, which keeps the labels and inputs in the first
// two columns together at the top left.
QGridLayout* rijen(QWidget* pagina)
{
    auto* g = new QGridLayout(pagina);
    g->setContentsMargins(4, 4, 4, 4);
    g->setColumnStretch(2, 1);
    g->setRowStretch(3, 1);
    return g;
}

// The .spin dialogs keep their folder and name between uses.
tgedeeldedialoog& spindialoog(bool bewaren)
{
    // Two dialogs that live as long as the program, one for opening and one for saving, so the
    // name last saved does not turn up as the name to open.
    static tgedeeldedialoog open, bewaar;
    tgedeeldedialoog& d = bewaren ? bewaar : open;
    d.bewaren = bewaren;
    d.Filter = QStringLiteral("*.spin|*.spin");
    d.DefaultExt = QStringLiteral("spin");
    // Only an empty folder is filled in, so a folder the dialog already holds is kept.
    if (d.InitialDir.isEmpty())
        d.InitialDir = bestandenmap;
    return d;
}

// The colour box draws its items itself, in the list and in the closed box.
class tkleurdelegate : public QStyledItemDelegate {
public:
    tkleurdelegate(Tspinnerform& venster, QObject* ouder) : QStyledItemDelegate(ouder), venster_(venster) {}
    // The highlight of a selected item stays visible around the swatch and the name, as
    // ComboBox1DrawItem paints white only behind the name.
    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        p->save();
        p->fillRect(optie.rect, (optie.state & QStyle::State_Selected) ? optie.palette.highlight() : Qt::white);
        venster_.ComboBox1DrawItem(*p, index.row(), optie.rect);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // At least 18 pixels high, because the swatch leaves a margin above and below and would be
        // hard to see in a row as low as the text.
        return QStyledItemDelegate::sizeHint(o, i).expandedTo(QSize(0, 18));
    }

private:
    Tspinnerform& venster_;
};

class tkleurkeuze : public QComboBox {
public:
    tkleurkeuze(Tspinnerform& venster, QWidget* ouder) : QComboBox(ouder), venster_(venster)
    {
        setItemDelegate(new tkleurdelegate(venster, this));
    }

protected:
    // The style draws just the frame and the arrow, and the current text is emptied for it. The
    // edit field is then filled with the same swatch and name as the list, or left white when no
    // item is current.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionComboBox optie;
        initStyleOption(&optie);
        optie.currentText.clear();
        style()->drawComplexControl(QStyle::CC_ComboBox, &optie, &p, this);
        const QRect vak = style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, this);
        p.fillRect(vak, Qt::white);
        if (currentIndex() >= 0)
            venster_.ComboBox1DrawItem(p, currentIndex(), vak);
    }

private:
    Tspinnerform& venster_;
};

} // namespace

tspinnervak::tspinnervak(QWidget* ouder, const QImage& beeld, std::function<void()> opnieuw)
    : QWidget(ouder), beeld_(beeld), opnieuw_(std::move(opnieuw))
{
    // Tells Qt not to erase the background first, which avoids flicker. In return paintEvent must
    // cover every pixel, hence its white fill before the image is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void tspinnervak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!beeld_.isNull())
        p.drawImage(0, 0, beeld_);
}

// A change of size asks the window for a new picture through the callback, because the old one has
// the old size. An empty callback is allowed.
void tspinnervak::resizeEvent(QResizeEvent*)
{
    if (opnieuw_)
        opnieuw_();
}

tklassenraster::tklassenraster(Tspinnerform& venster, QWidget* ouder) : QWidget(ouder), venster_(venster)
{
    // Room for a heading and four classes to start with; setform asks for more height when a model
    // has more classes.
    setMinimumSize(breedtes[0] + breedtes[1] + 2, rijhoogte * 5 + 2);
}

// Cells lie one pixel apart, so row 2 starts at 2 * (rijhoogte + 1). Painting, mouse clicks and
// the placing of the editors all use this one calculation.
QRect tklassenraster::celrect(int kolom, int rij) const
{
    const int x = kolom == 0 ? 0 : breedtes[0] + 1;
    return {x, rij * (rijhoogte + 1), breedtes[static_cast<std::size_t>(kolom)], rijhoogte};
}

void tklassenraster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The window colour under the cells stays visible in the one-pixel gaps and forms the grid
    // lines.
    p.fillRect(rect(), palette().window());
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < 2; ++k) {
            const QRect c = celrect(k, r);
            p.fillRect(c, r == 0 ? palette().button() : QBrush(Qt::white));
            p.save();
            venster_.DrawGrid1DrawCell(p, k, r, c);
            p.restore();
        }
}

// Finds the cell by trying them all; a click on a grid line or outside the cells selects nothing.
void tklassenraster::mousePressEvent(QMouseEvent* e)
{
    const QPoint punt = e->position().toPoint();
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < 2; ++k)
            if (celrect(k, r).contains(punt)) {
                venster_.DrawGrid1SelectCell(k, r);
                return;
            }
}

tradiogroep::tradiogroep(QWidget* ouder, const char* naam) : QGroupBox(ouder)
{
    setObjectName(QString::fromLatin1(naam));
    groep = new QButtonGroup(this);
    new QVBoxLayout(this);
}

// Replaces the buttons and gives each its position as id, so ItemIndex is the index in the list
// given here. No new button is checked, so a choice has to be set afterwards, as setform does.
void tradiogroep::zetitems(const QStringList& items)
{
    for (QAbstractButton* b : groep->buttons()) {
        groep->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], this);
        groep->addButton(r, i);
        layout()->addWidget(r);
    }
}

// Gives -1 when no button is checked; getform turns that into 0.
int tradiogroep::ItemIndex() const
{
    return groep->checkedId();
}

void tradiogroep::setItemIndex(int i)
{
    if (QAbstractButton* b = groep->button(i)) {
        b->setChecked(true);
        return;
    }
    if (QAbstractButton* b = groep->checkedButton()) {
        // A checked button in an exclusive group cannot be unchecked, so the group is made
        // non-exclusive for a moment. This happens for an index without a button, such as -1,
        // which clears the choice.
        groep->setExclusive(false);
        b->setChecked(false);
        groep->setExclusive(true);
    }
}

Tspinnerform::Tspinnerform(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("spinnerform"));
    setWindowState(windowState() | Qt::WindowMaximized);
    FormCreate();
}

Tspinnerform::~Tspinnerform()
{
    // Does nothing if done has already closed the form. Otherwise it frees the model and puts the
    // data set back, but leaves out the closing step of the base class.
    FormClose(false);
}

// Needs a model: after FormClose the pointer is empty, so code that can run then tests
// huidigespinner first.
tspinner& Tspinnerform::model()
{
    return *huidigespinner;
}

// Makes every control and the layout, but fills in no values: these come from setform. Most texts
// given here are replaced by zetteksten. The run's connections come last, because they use the
// controls and Timer1.
void Tspinnerform::maakbesturing()
{
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(4, 4, 4, 4);
    hoofd->setSpacing(4);

    // Upper band: the model and the run on the left, the disc, the tools and questions right.
    auto* boven = new QHBoxLayout;
    hoofd->addLayout(boven, 3);
    auto* links = new QVBoxLayout;
    boven->addLayout(links);

    PageControl1 = maak<QTabWidget>(this, "PageControl1");
    PageControl1->setFixedWidth(300);
    // The pages are made without a parent, and addTab gives them one.
    TabSheet1 = maak<QWidget>(nullptr, "TabSheet1");
    TabSheet3 = maak<QWidget>(nullptr, "TabSheet3");
    TabSheet2 = maak<QWidget>(nullptr, "TabSheet2");
    PageControl1->addTab(TabSheet1, QStringLiteral("Kleuren"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Getallen"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Verdelingen"));
    {
        auto* v = new QVBoxLayout(TabSheet1);
        v->setContentsMargins(4, 4, 4, 4);
        // A file may hold many more classes than fit; the grid then scrolls.
        auto* rol = new QScrollArea(TabSheet1);
        rol->setFrameShape(QFrame::NoFrame);
        rol->setWidgetResizable(true);
        DrawGrid1 = new tklassenraster(*this, rol);
        DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
        rol->setWidget(DrawGrid1);
        v->addWidget(rol, 1);
        // The colour box and the count editor are children of the grid itself. So they scroll
        // along with it, and the coordinates of celrect can be used to place them.
        auto* keuze = new tkleurkeuze(*this, DrawGrid1);
        keuze->setObjectName(QStringLiteral("ComboBox1"));
        ComboBox1 = keuze;
        ComboBox1->hide();
        LMDSpinEdit3 = spin(DrawGrid1, "LMDSpinEdit3", 0, 10000, 0);
        LMDSpinEdit3->hide();
    }
    {
        auto* v = new QVBoxLayout(TabSheet3);
        v->setContentsMargins(4, 4, 4, 4);
        Memo1 = maak<QPlainTextEdit>(TabSheet3, "Memo1");
        v->addWidget(Memo1);
    }
    {
        auto* v = new QVBoxLayout(TabSheet2);
        v->setContentsMargins(4, 4, 4, 4);
        ComboBox2 = maak<QComboBox>(TabSheet2, "ComboBox2");
        v->addWidget(ComboBox2);
        Notebook2 = maak<QStackedWidget>(TabSheet2, "Notebook2");
        v->addWidget(Notebook2, 1);
        // Adds the next page to Notebook2. The order of the four blocks below must match the items
        // of ComboBox2, since ComboBox2Change uses the index of the item as the page: 0 uniform, 1
        // discrete, 2 Bernoulli, 3 normal.
        const auto pagina = [this] {
            auto* p = new QWidget;
            Notebook2->addWidget(p);
            return p;
        };
        const auto reeel = [](QWidget* p, const char* naam, long double waarde) {
            auto* e = maak<tkansedit>(p, naam);
            e->setRange(-1e11L, 1e11L);
            e->setStep(1);
            e->setDecimals(3);
            e->setValue(waarde);
            return e;
        };
        {
            auto* p = pagina();
            auto* g = rijen(p);
            Label5 = label(p, "Label5", QStringLiteral("Van"));
            Label6 = label(p, "Label6", QStringLiteral("Tot"));
            RVSpinEditvan = reeel(p, "RVSpinEditvan", 0);
            RVSpinEdittot = reeel(p, "RVSpinEdittot", 1);
            g->addWidget(Label5, 0, 0);
            g->addWidget(RVSpinEditvan, 0, 1);
            g->addWidget(Label6, 1, 0);
            g->addWidget(RVSpinEdittot, 1, 1);
        }
        {
            auto* p = pagina();
            auto* g = rijen(p);
            Label3 = label(p, "Label3", QStringLiteral("Van"));
            Label4 = label(p, "Label4", QStringLiteral("Tot"));
            vangeheel = spin(p, "vangeheel", -100000, 1000000, 1);
            totgeheel = spin(p, "totgeheel", -100000, 1000000, 6);
            g->addWidget(Label3, 0, 0);
            g->addWidget(vangeheel, 0, 1);
            g->addWidget(Label4, 1, 0);
            g->addWidget(totgeheel, 1, 1);
        }
        {
            auto* p = pagina();
            auto* g = rijen(p);
            Label7 = label(p, "Label7", QStringLiteral("Kans"));
            Edit1 = maak<QLineEdit>(p, "Edit1");
            g->addWidget(Label7, 0, 0);
            g->addWidget(Edit1, 0, 1);
        }
        {
            auto* p = pagina();
            auto* g = rijen(p);
            // The design's labels: a micro sign, and an s in the Symbol font, which shows a sigma.
            Label13 = label(p, "Label13", QStringLiteral("µ"));
            Label14 = label(p, "Label14", symbolToUnicode(QStringLiteral("s")));
            Edit4 = maak<QLineEdit>(p, "Edit4");
            Edit6 = maak<QLineEdit>(p, "Edit6");
            g->addWidget(Label13, 0, 0);
            g->addWidget(Edit4, 0, 1);
            g->addWidget(Label14, 1, 0);
            g->addWidget(Edit6, 1, 1);
        }
    }
    links->addWidget(PageControl1, 1);

    LMDGroupBox1 = maak<QGroupBox>(this, "LMDGroupBox1");
    LMDGroupBox1->setFixedWidth(300);
    {
        auto* g = new QGridLayout(LMDGroupBox1);
        Label1 = maak<QLabel>(LMDGroupBox1, "Label1");
        Label2 = maak<QLabel>(LMDGroupBox1, "Label2");
        LMDSpinEdit1 = spin(LMDGroupBox1, "LMDSpinEdit1", 0, 100000, 1);
        LMDSpinEdit2 = spin(LMDGroupBox1, "LMDSpinEdit2", 0, 100000000, 10);
        // The limit is set on the line edit inside the spin box: no more than six characters can
        // be typed, so 999999 is the largest number by hand although the second range goes
        // further.
        for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2})
            s->findChild<QLineEdit*>()->setMaxLength(6);
        g->addWidget(Label1, 0, 0);
        g->addWidget(LMDSpinEdit1, 0, 1);
        g->addWidget(Label2, 1, 0);
        g->addWidget(LMDSpinEdit2, 1, 1);
    }
    links->addWidget(LMDGroupBox1);

    LMDGroupBox2 = maak<QGroupBox>(this, "LMDGroupBox2");
    LMDGroupBox2->setFixedWidth(300);
    {
        auto* g = new QGridLayout(LMDGroupBox2);
        Startbutton = knop(LMDGroupBox2, "Startbutton");
        stopbutton = knop(LMDGroupBox2, "stopbutton");
        onderbrbutton = knop(LMDGroupBox2, "onderbrbutton");
        doorgaanbutton = knop(LMDGroupBox2, "doorgaanbutton");
        SpeedButton0 = knop(LMDGroupBox2, "SpeedButton0");
        SpeedButton2 = knop(LMDGroupBox2, "SpeedButton2");
        SpeedButton6 = knop(LMDGroupBox2, "SpeedButton6");
        auto* snelheden = new QButtonGroup(this);
        int tag = 0;
        for (QToolButton* k : {SpeedButton0, SpeedButton2, SpeedButton6}) {
            k->setCheckable(true);
            // The ids 0, 1 and 2 are the values of snelheid: step, normal and fast. A new button
            // must keep this order, because the click passes its id straight to SpeedButton0Click.
            snelheden->addButton(k, tag++);
        }
        SpeedButton0->setChecked(true);
        connect(snelheden, &QButtonGroup::idClicked, this, [this](int id) { SpeedButton0Click(id); });
        int kolom = 0;
        for (QToolButton* k : {Startbutton, stopbutton, onderbrbutton, doorgaanbutton})
            g->addWidget(k, 0, kolom++);
        kolom = 0;
        for (QToolButton* k : {SpeedButton0, SpeedButton2, SpeedButton6})
            g->addWidget(k, 1, kolom++);
    }
    links->addWidget(LMDGroupBox2);

    PaintBox1 = new tspinnervak(this, werkbeeld, [this] { PaintBox1Paint(); });
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumSize(300, 300);
    boven->addWidget(PaintBox1, 1);

    auto* rechts = new QVBoxLayout;
    boven->addLayout(rechts);
    ToolBar1 = maak<QWidget>(this, "ToolBar1");
    {
        auto* balk = new QHBoxLayout(ToolBar1);
        balk->setContentsMargins(0, 0, 0, 0);
        SpeedButton4 = knop(ToolBar1, "SpeedButton4");
        SpeedButton5 = knop(ToolBar1, "SpeedButton5");
        SpeedButton1 = knop(ToolBar1, "SpeedButton1");
        BitBtn1 = knop(ToolBar1, "BitBtn1");
        inforbutton = knop(ToolBar1, "inforbutton");
        editorbutton = knop(ToolBar1, "editorbutton");
        editorbutton->setText(QStringLiteral("Lesson"));
        infobutton = knop(ToolBar1, "infobutton");
        OKBtn = knop(ToolBar1, "OKBtn");
        for (QToolButton* k :
             {SpeedButton4, SpeedButton5, SpeedButton1, BitBtn1, inforbutton, editorbutton, infobutton, OKBtn})
            balk->addWidget(k);
    }
    rechts->addWidget(ToolBar1);
    LMDGroupBox3 = maak<QGroupBox>(this, "LMDGroupBox3");
    {
        auto* v = new QVBoxLayout(LMDGroupBox3);
        Notebook1 = maak<QStackedWidget>(LMDGroupBox3, "Notebook1");
        LMDRadioGroup1 = new tradiogroep(nullptr, "LMDRadioGroup1");
        LMDRadioGroup2 = new tradiogroep(nullptr, "LMDRadioGroup2");
        // The stacked widget becomes the parent. Page 0 holds the questions for colours, page 1
        // those for numbers, which the tab with distributions uses too.
        Notebook1->addWidget(LMDRadioGroup1);
        Notebook1->addWidget(LMDRadioGroup2);
        v->addWidget(Notebook1);
    }
    rechts->addWidget(LMDGroupBox3);
    LMDGroupBox4 = maak<QGroupBox>(this, "LMDGroupBox4");
    {
        auto* g = new QGridLayout(LMDGroupBox4);
        SpeedButton7 = knop(LMDGroupBox4, "SpeedButton7");
        BitBtn15 = knop(LMDGroupBox4, "BitBtn15");
        BitBtn7 = knop(LMDGroupBox4, "BitBtn7");
        BitBtn5 = maak<QPushButton>(LMDGroupBox4, "BitBtn5");
        g->addWidget(SpeedButton7, 0, 0);
        g->addWidget(BitBtn15, 0, 1);
        g->addWidget(BitBtn7, 0, 2);
        g->addWidget(BitBtn5, 1, 0, 1, 3);
    }
    rechts->addWidget(LMDGroupBox4);
    rechts->addStretch();

    // Lower band: the results grid and the results picture.
    auto* onder = new QHBoxLayout;
    hoofd->addLayout(onder, 2);
    DrawGrid4 = new tresultatenraster(*this, this);
    DrawGrid4->setObjectName(QStringLiteral("DrawGrid4"));
    onder->addWidget(DrawGrid4, 1);
    PaintBox2 = new tspinnervak(this, resultaatbeeld, [this] { PaintBox2Paint(); });
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    onder->addWidget(PaintBox2, 1);
    // The stepper and the check box stand on the picture, placed by tekensample.
    UpDown1 = spin(PaintBox2, "UpDown1", 0, 100, 0);
    UpDown1->setFixedWidth(60);
    CheckBox1 = maak<QCheckBox>(PaintBox2, "CheckBox1");
    CheckBox1->setAutoFillBackground(true);

    // Made before maakrunbesturing, which connects its timeout. It is not started here: that
    // happens during a run.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    maakrunbesturing();
}

void Tspinnerform::zetteksten()
{
    setWindowTitle(QStringLiteral("Spinner"));
    LMDGroupBox1->setTitle(QStringLiteral("Experiment "));
    Label1->setText(QStringLiteral("Number of spins at a time"));
    Label2->setText(QStringLiteral("Number of series"));
    LMDGroupBox2->setTitle(QStringLiteral("Simulate"));
    PageControl1->setTabText(0, QStringLiteral("Colour balls"));
    PageControl1->setTabText(1, QStringLiteral("Number balls"));
    PageControl1->setTabText(2, QStringLiteral("Distributions"));
    {
        // Clearing and filling change the current item. The blocker keeps that from counting as a
        // choice by the user, and FormCreate sets the index to 0 again afterwards.
        const QSignalBlocker stil(ComboBox2);
        ComboBox2->clear();
        ComboBox2->addItems({QStringLiteral("Uniform"), QStringLiteral("Uniform discrete"), QStringLiteral("Bernoulli"),
                             QStringLiteral("Normal")});
    }
    Label5->setText(QStringLiteral("From"));
    Label3->setText(QStringLiteral("From"));
    Label6->setText(QStringLiteral("To"));
    Label4->setText(QStringLiteral("To"));
    Label7->setText(QStringLiteral("Prob."));
    LMDGroupBox3->setTitle(QStringLiteral("What do you want to know?"));
    LMDRadioGroup1->zetitems({QStringLiteral("Colours"), QStringLiteral("How often each colour appears"),
                              QStringLiteral("Number of unique colours")});
    LMDRadioGroup2->zetitems({QStringLiteral("Numbers"), QStringLiteral("Minimum"), QStringLiteral("Maximum"),
                              QStringLiteral("Sum"), QStringLiteral("Mean"),
                              QStringLiteral("Number of unique numbers")});
    LMDGroupBox4->setTitle(QStringLiteral("Analysis"));
    BitBtn5->setText(QStringLiteral("Data analysis"));
    CheckBox1->setText(QStringLiteral("Percentage"));
    const std::pair<QToolButton*, const char*> hints[] = {
        {SpeedButton7, "Frequency-table"},
        {BitBtn15, "Descriptive statistics"},
        {BitBtn7, "Dotplot"},
        {SpeedButton4, "New"},
        {SpeedButton5, "Open"},
        {SpeedButton1, "Save"},
        {BitBtn1, "Output"},
        {inforbutton, "Info"},
        {infobutton, "Help"},
        {OKBtn, "Close"},
        {Startbutton, "Begin"},
        {stopbutton, "Stop"},
        {onderbrbutton, "Interrupt"},
        {doorgaanbutton, "Continue"},
        {SpeedButton0, "Step"},
        {SpeedButton2, "Normal"},
        {SpeedButton6, "Fast"},
    };
    // One table gives each button both its tool tip and its text.
    for (const auto& [k, t] : hints) {
        k->setToolTip(QString::fromLatin1(t));
        k->setText(QString::fromLatin1(t));
    }
}

// Order matters here: the images and the model exist before the controls that draw them, and the
// edit handlers are connected only after the boxes are filled, so filling sets off no handler.
void Tspinnerform::FormCreate()
{
    // 1. The pictures get their size from the paint boxes once these are laid out.
    schijfbeeld = QImage(1, 1, QImage::Format_RGB32);
    // A small white image instead of a null one, because tekenspinner and tekenspin return at once
    // on a null image and would then never make the real one.
    schijfbeeld.fill(Qt::white);
    werkbeeld = schijfbeeld;
    resultaatbeeld = schijfbeeld;
    // 2. A start file may also be an address (a lesson book's); the pending name stays.
    if (!huidigespinner)
        huidigespinner = startbestandspinner.isEmpty() ? std::make_unique<tspinner>()
                                                       : tspinner::leesurl(startbestandspinner);
    maakbesturing();
    // 3.
    {
        const QSignalBlocker a(ComboBox2), b(PageControl1);
        ComboBox2->setCurrentIndex(0);
        Notebook2->setCurrentIndex(0);
        PageControl1->setCurrentIndex(0);
        Notebook1->setCurrentIndex(0);
    }
    // 5.
    {
        const QSignalBlocker stil(ComboBox1);
        ComboBox1->clear();
        const auto& kleuren = spinnerkleuren();
        // Items stand in palette order, so the index of an item is the colour number stored in a
        // class. The colour itself goes along as item data for ComboBox1DrawItem.
        for (std::size_t i = 0; i < kleuren.size(); ++i)
            ComboBox1->addItem(kleurnamen()[i], kleuren[i]);
    }
    // 6.
    zetteksten();
    {
        const QSignalBlocker stil(ComboBox2);
        ComboBox2->setCurrentIndex(0);
    }

    connect(OKBtn, &QToolButton::clicked, this, [this] { OKBtnClick(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    // Handlers do nothing while setform copies the model into the controls.
    const auto tijdensvorm = [this](auto handler) {
        return [this, handler] {
            if (vormgeladen == 1)
                (this->*handler)();
        };
    };
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, tijdensvorm(&Tspinnerform::ComboBox1Change));
    connect(LMDSpinEdit3, &QSpinBox::valueChanged, this, tijdensvorm(&Tspinnerform::LMDSpinEdit3Change));
    connect(Memo1, &QPlainTextEdit::textChanged, this, tijdensvorm(&Tspinnerform::Memo1Change));
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, tijdensvorm(&Tspinnerform::ComboBox2Change));
    for (tkansedit* e : {RVSpinEditvan, RVSpinEdittot})
        connect(e, &tkansedit::valueChanged, this, tijdensvorm(&Tspinnerform::RVSpinEdittotChange));
    for (QSpinBox* s : {vangeheel, totgeheel})
        connect(s, &QSpinBox::valueChanged, this, tijdensvorm(&Tspinnerform::RVSpinEdittotChange));
    for (QLineEdit* e : {Edit1, Edit4, Edit6})
        connect(e, &QLineEdit::textChanged, this, tijdensvorm(&Tspinnerform::RVSpinEdittotChange));
    // Qt reports the change when the new tab is already current. The two steps therefore run one
    // after the other: first the old run and its results are cleared, then the page with questions
    // and the disc follow the new tab.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (vormgeladen != 1)
            return;
        PageControl1Changing();
        PageControl1Change();
    });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, tijdensvorm(&Tspinnerform::LMDSpinEdit1Change));
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, tijdensvorm(&Tspinnerform::LMDSpinEdit2Change));
}

// To be called once after construction and before the window is shown. It takes the data set over
// from the user, loads the model into the controls and puts the buttons in the state of a window
// without results.
void Tspinnerform::prepareform()
{
    // 1.
    snelheid = 0;
    gekozenklasse = -1;
    // 2.
    const QRect kop0 = DrawGrid1->celrect(0, 0), kop1 = DrawGrid1->celrect(1, 0);
    ComboBox1->resize(kop0.width() - 3, kop0.height());
    LMDSpinEdit3->resize(kop1.width(), kop1.height() - 3);
    // 3.
    koppeleditorknoppen(editorbutton);
    // 4.
    voorbereid_ = true;
    bewaardesetup = std::move(huidigesetup);
    resultaatsetup = nullptr;
    // 5.
    setform();
    resultaatgeldig = 1;
    // The state of the design: no run, no results.
    for (QWidget* k : std::initializer_list<QWidget*>{stopbutton, onderbrbutton, doorgaanbutton, SpeedButton7, BitBtn15,
                                                      BitBtn7, BitBtn5})
        k->setEnabled(false);
    UpDown1->hide();
    CheckBox1->hide();
}

void Tspinnerform::setform()
{
    tspinner& m = model();
    // 3. (first, so that no handler writes a half-filled form back into the model)
    vormgeladen = 0;
    // 1.
    DrawGrid1->rijen = static_cast<int>(m.klassen.size()) + 1;
    DrawGrid1->setMinimumHeight(DrawGrid1->rijen * (tklassenraster::rijhoogte + 1));
    // 2.
    LMDRadioGroup1->setItemIndex(m.vraagkleur);
    LMDRadioGroup2->setItemIndex(m.vraaggetal);
    Memo1->clear();
    // The numbers are put back line by line, and getform splits them at the line ends again.
    for (const QString& r : m.getallentekst)
        Memo1->appendPlainText(r);
    // 4.
    LMDSpinEdit1->setValue(m.pertrekking);
    LMDSpinEdit2->setValue(m.aantalreeksen);
    RVSpinEditvan->setValue(m.van);
    RVSpinEdittot->setValue(m.tot);
    vangeheel->setValue(m.vangeheel);
    totgeheel->setValue(m.totgeheel);
    // 5.
    Edit1->setText(getaldecimalen2(-1, m.kans));
    Edit4->setText(getaldecimalen2(-1, m.mu));
    Edit6->setText(getaldecimalen2(-1, m.sigma));
    // 6.
    DrawGrid1->update();
    DrawGrid4->herteken();
    // 7.
    PageControl1->setCurrentIndex(std::clamp(m.pagina, 0, 2));
    Notebook1->setCurrentIndex(PageControl1->currentIndex() == 0 ? 0 : 1);
    ComboBox2->setCurrentIndex(std::clamp(m.verdelingsoort, 0, 3));
    Notebook2->setCurrentIndex(ComboBox2->currentIndex());
    // 8.
    vormgeladen = 1;
    // Drawn last, because tekenspinner reads the range and parameters from the controls, and these
    // must all hold the new model first.
    tekenspinner(true);
    tekenspin(false, QString(), 0);
}

// The reverse of setform, used before saving and on closing with OK. The edit handlers keep only
// part of the model up to date, so the distribution fields reach it here.
void Tspinnerform::getform()
{
    tspinner& m = model();
    // 1.
    m.kleurmodel = PageControl1->currentIndex() == 0 ? 1 : 0;
    m.vraagkleur = std::max(0, LMDRadioGroup1->ItemIndex());
    m.vraaggetal = std::max(0, LMDRadioGroup2->ItemIndex());
    // An empty text needs its own case: split would give a list with one empty line instead of an
    // empty list.
    m.getallentekst = Memo1->toPlainText().isEmpty() ? QStringList() : Memo1->toPlainText().split(QLatin1Char('\n'));
    // 2.
    m.pertrekking = LMDSpinEdit1->value();
    m.aantalreeksen = LMDSpinEdit2->value();
    m.van = RVSpinEditvan->value();
    m.tot = RVSpinEdittot->value();
    m.vangeheel = vangeheel->value();
    m.totgeheel = totgeheel->value();
    m.pagina = PageControl1->currentIndex();
    m.verdelingsoort = ComboBox2->currentIndex();
    // 3.
    const auto lees = [](QLineEdit* e, long double& doel, long double terugval) {
        QString melding;
        long double w = 0;
        if (leesreeel(e->text(), w, melding)) {
            doel = w;
            return;
        }
        // A text that is no number gives the fallback passed in: 0.5 for the probability, 0 for
        // the mean and 1 for the deviation. The reason is left in foutmelding, without a message
        // on screen.
        doel = terugval;
        foutmelding = melding;
    };
    lees(Edit1, m.kans, 0.5L);
    lees(Edit4, m.mu, 0);
    lees(Edit6, m.sigma, 1);
}

// Tests the three typed parameters, whichever tab is open, and shows a message for the first one
// that cannot be read. SpeedButton1Click calls it before saving, so that the fallbacks of getform
// do not end up in a file.
bool Tspinnerform::parametersleesbaar()
{
    const std::pair<QLineEdit*, const char*> velden[] = {
        {Edit1, "Prob."}, {Edit4, "Mean"}, {Edit6, "Standard deviation"}};
    for (const auto& [e, naam] : velden) {
        QString reden;
        long double w = 0;
        if (leesreeel(e->text(), w, reden))
            continue;
        if (reden.isEmpty())
            reden = QStringLiteral("No number is given");
        foutmelding = reden;
        melding(QString::fromLatin1(naam) + QStringLiteral(": ") + reden, QString(), mtWarning, mbOK);
        return false;
    }
    return true;
}

// Takes the input from the controls and not from the model, so the disc follows what is being
// typed. The probability, mean and deviation go along as text, because they may be unreadable
// halfway through typing.
tschijfinvoer Tspinnerform::schijfinvoer() const
{
    tschijfinvoer i;
    i.tab = PageControl1->currentIndex();
    i.verdeling = Notebook2->currentIndex();
    i.van = RVSpinEditvan->value();
    i.tot = RVSpinEdittot->value();
    i.vangeheel = vangeheel->value();
    i.totgeheel = totgeheel->value();
    i.kans = Edit1->text();
    i.mu = Edit4->text();
    i.sigma = Edit6->text();
    return i;
}

// Builds the disc anew from the model and the controls and draws it without a needle. It leaves
// behind the radius and centre that tekenspin needs, and the range and count of values that a run
// scales its outcomes by.
void Tspinnerform::tekenspinner(bool)
{
    if (schijfbeeld.isNull() || !huidigespinner)
        return;
    const QSize maat = PaintBox1->size();
    // A new image is made only when the size of the paint box has changed; a box not yet laid out
    // keeps the small one.
    if (maat.width() > 0 && maat.height() > 0 && schijfbeeld.size() != maat)
        schijfbeeld = QImage(maat, QImage::Format_RGB32);
    const tschijfmaat m = schijfmaat(schijfbeeld.width(), schijfbeeld.height());
    straal = m.straal;
    middenx = m.middenx;
    middeny = m.middeny;
    tschijfwaarden waarden{waardebereik, aantalwaarden};
    // The outcome texts of a run keep the decimals its start gave them.
    const std::int32_t decimalen = model().decimalen;
    schijf = bouwschijf(model(), schijfinvoer(), waarden);
    // bouwschijf gets the whole model and may set its decimals. During a run, for instance after a
    // change of window size, the old number is put back so that all outcomes are written alike.
    if (bezig)
        model().decimalen = decimalen;
    waardebereik = waarden.waardebereik;
    aantalwaarden = waarden.aantalwaarden;
    tekenschijf(schijfbeeld, schijf, font());
}

void Tspinnerform::tekenspin(bool toontekst, const QString& tekst, long double theta)
{
    if (schijfbeeld.isNull())
        return;
    // 1. One copy of the disc; the sectors are never drawn again here.
    werkbeeld = schijfbeeld.copy();
    // 2.-5.
    const tschijfmaat m{straal, middenx, middeny};
    naaldpunten = pm::naaldpunten(m, theta);
    tekennaald(werkbeeld, m, naaldpunten, toontekst, tekst, font());
    // 6.
    PaintBox1->update();
}

// Draws the disc and puts the needle at angle 0 without text. It runs on a change of size and
// after edits, so an outcome that was on the disc disappears then.
void Tspinnerform::PaintBox1Paint()
{
    if (werkbeeld.isNull())
        return;
    tekenspinner(true);
    tekenspin(false, QString(), 0);
}

void Tspinnerform::RVSpinEdittotChange()
{
    PaintBox1Paint();
}

void Tspinnerform::DrawGrid1DrawCell(QPainter& p, int kolom, int rij, const QRect& rect)
{
    if (!huidigespinner)
        return;
    const QFontMetrics fm(p.font());
    p.setPen(Qt::black);
    if (rij == 0) {
        const QString kop = kolom == 0 ? QStringLiteral("Colour") : QStringLiteral("Count");
        p.drawText(QRect(rect.x(), rect.y() + 2, rect.width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop, kop);
        return;
    }
    // Row 1 is class 0. A row without a class is left white, as the grid has painted it.
    const auto klasse = static_cast<std::size_t>(rij - 1);
    if (klasse >= model().klassen.size())
        return;
    const tbal& b = model().klassen[klasse];
    if (kolom == 0) {
        p.fillRect(rect, spinnerkleuren()[static_cast<std::size_t>(std::clamp(b.kleur, 0, 6))]);
        return;
    }
    const QString tekst = QString::number(b.aantal);
    // The count ends 10 pixels before the right edge of the cell.
    const int x = rect.x() + rect.width() - 10 - fm.horizontalAdvance(tekst);
    p.drawText(QRect(x, rect.y() + 2, fm.horizontalAdvance(tekst), fm.height()), Qt::AlignLeft | Qt::AlignTop, tekst);
}

// Puts both editors on the clicked row, whichever column was hit. Nothing can be edited during a
// run, because the results and klassekleuren rely on the classes as they were at the start.
void Tspinnerform::DrawGrid1SelectCell(int, int rij)
{
    if (bezig)
        return;
    ComboBox1->show();
    LMDSpinEdit3->show();
    const auto klasse = rij - 1;
    if (rij < 1 || klasse >= static_cast<int>(model().klassen.size()))
        return;
    gekozenklasse = klasse;
    const tbal& b = model().klassen[static_cast<std::size_t>(klasse)];
    const QRect kleurcel = DrawGrid1->celrect(0, rij), telcel = DrawGrid1->celrect(1, rij);
    {
        // Filling the editors is not an edit: without the blockers the change handlers would write
        // the values back and redraw the disc for a mere click.
        const QSignalBlocker a(ComboBox1), c(LMDSpinEdit3);
        ComboBox1->move(kleurcel.x() + 3, kleurcel.y() + 2);
        ComboBox1->setCurrentIndex(b.kleur);
        LMDSpinEdit3->move(telcel.x() + 3, telcel.y() + 2);
        LMDSpinEdit3->setValue(b.aantal);
    }
    ComboBox1->raise();
    LMDSpinEdit3->raise();
    LMDSpinEdit3->setFocus();
}

void Tspinnerform::ComboBox1DrawItem(QPainter& p, int index, const QRect& rect)
{
    if (index < 0 || index >= ComboBox1->count())
        return;
    const int links = rect.x(), boven = rect.y();
    const int rechts = rect.x() + rect.width(), onder = rect.y() + rect.height();
    // The swatch takes the left quarter. In a box from 0 to 100 staal is 25, so the swatch runs
    // from 5 to 24 and the name starts at 30.
    const int staal = (3 * links + rechts) / 4;
    p.setPen(Qt::black);
    p.setBrush(ComboBox1->itemData(index).value<QColor>());
    p.drawRect(QRect(QPoint(links + 5, boven + 2), QPoint(staal - 1, onder - 3)));
    const QString naam = ComboBox1->itemText(index);
    const QFontMetrics fm(p.font());
    const QRect tekst(staal + 5, boven + 2, fm.horizontalAdvance(naam), fm.height());
    p.fillRect(tekst, Qt::white);
    p.drawText(tekst, Qt::AlignLeft | Qt::AlignTop, naam);
}

void Tspinnerform::ComboBox1Change()
{
    // Without a chosen class there is nothing to write to. The upper test covers a model with
    // fewer classes than the one the choice was made in.
    if (gekozenklasse < 0 || gekozenklasse >= static_cast<int>(model().klassen.size()))
        return;
    model().klassen[static_cast<std::size_t>(gekozenklasse)].kleur = std::max(0, ComboBox1->currentIndex());
    DrawGrid1->update();
    PaintBox1Paint();
}

void Tspinnerform::LMDSpinEdit3Change()
{
    if (!huidigespinner || gekozenklasse < 0 || gekozenklasse >= static_cast<int>(model().klassen.size()))
        return;
    model().klassen[static_cast<std::size_t>(gekozenklasse)].aantal = LMDSpinEdit3->value();
    DrawGrid1->update();
    PaintBox1Paint();
}

void Tspinnerform::Memo1Change()
{
    if (vormgeladen != 1)
        return;
    const QString tekst = Memo1->toPlainText();
    // The text goes into the model first, because bouwschijf gets the numbers from there and not
    // from the memo.
    model().getallentekst = tekst.isEmpty() ? QStringList() : tekst.split(QLatin1Char('\n'));
    tekenspinner(true);
    tekenspin(false, QString(), 0);
}

void Tspinnerform::ComboBox2Change()
{
    // The page is switched before the disc is redrawn, as schijfinvoer reads the distribution from
    // the index of Notebook2.
    Notebook2->setCurrentIndex(std::max(0, ComboBox2->currentIndex()));
    RVSpinEdittotChange();
}

void Tspinnerform::PageControl1Changing()
{
    // Stopping comes first: it enables the analysis buttons if there are results, and
    // setupafsluiten then disables them together with dropping those results.
    stopsimuleren();
    setupafsluiten();
    model().leesgetallen();
}

void Tspinnerform::PageControl1Change()
{
    Notebook1->setCurrentIndex(PageControl1->currentIndex() == 0 ? 0 : 1);
    // Brings the grid back from the 200 or more rows of a run to its starting size.
    DrawGrid4->zetrijen(5);
    PaintBox2->update();
    PaintBox1Paint();
}

// Every case has one variable for each spin, so results with another number of spins no longer fit
// and are dropped. The empty grid already shows the new width: 5 spins give 6 columns.
void Tspinnerform::LMDSpinEdit1Change()
{
    stopsimuleren();
    setupafsluiten();
    if (!huidigespinner)
        return;
    model().pertrekking = LMDSpinEdit1->value();
    DrawGrid4->setColumnCount(LMDSpinEdit1->value() + 1);
    DrawGrid4->herteken();
}

// Leaves the results alone, unlike the number of spins: it only decides after how many cases the
// run stops, and eindeserie reads it again each time.
void Tspinnerform::LMDSpinEdit2Change()
{
    if (huidigespinner)
        model().aantalreeksen = LMDSpinEdit2->value();
}

// Throws the results away and returns the window to its state before a run. It redraws the disc
// with the current model, so a caller that replaces the model must call it first, while the old
// one still exists.
void Tspinnerform::setupafsluiten()
{
    // New and Open end a run as the tab change does.
    if (bezig)
        stopsimuleren();
    // 1.
    resultaatgeldig = 0;
    // The list, the setup record and the separate variable pointers all point into the data set,
    // so they are emptied before the set is freed.
    toonlijst.clear();
    aantalkentallen = 0;
    resultaat = tspinnersetup{};
    variabeleuniek = variabeleminimum = variabelemaximum = variabelesom = variabelegemiddelde = nullptr;
    resultaatsetup = nullptr;
    // Before set-up the current data set is still the user's own.
    if (voorbereid_)
        huidigesetup.reset();
    if (!resultaatbeeld.isNull())
        resultaatbeeld.fill(Qt::white);
    // 2.
    for (QWidget* k : std::initializer_list<QWidget*>{SpeedButton7, BitBtn15, BitBtn7, BitBtn5})
        k->setEnabled(false);
    UpDown1->hide();
    CheckBox1->hide();
    // 3.
    DrawGrid4->herteken();
    tekenspinner(true);
    tekenspin(false, QString(), 0);
    PaintBox2->update();
}

void Tspinnerform::SpeedButton4Click()
{
    // 1.
    setupafsluiten();
    // The old model is freed here. The open tab is kept, and only the counts of the new model's
    // classes are set to 0, so its colours stay as a new model has them.
    huidigespinner = std::make_unique<tspinner>();
    // The editors belonged to a class of the old model.
    ComboBox1->hide();
    LMDSpinEdit3->hide();
    gekozenklasse = -1;
    // 2.
    tspinner& m = model();
    m.kleurmodel = PageControl1->currentIndex() == 0 ? 1 : 0;
    m.getallentekst.clear();
    for (tbal& b : m.klassen)
        b.aantal = 0;
    // 3. setform shows the open tab, so the new model takes it.
    m.pagina = PageControl1->currentIndex();
    setform();
    DrawGrid1->update();
    tekenspinner(true);
    tekenspin(false, QString(), 0);
}

void Tspinnerform::SpeedButton5Click()
{
    tgedeeldedialoog& d = spindialoog(false);
    // Cancelling changes nothing: the run, the results and the editors are touched only after a
    // file has been chosen.
    if (!d.Execute())
        return;
    ComboBox1->hide();
    LMDSpinEdit3->hide();
    gekozenklasse = -1;
    setupafsluiten();
    // Read into a new model first: a file that cannot be read keeps the spinner on screen, and
    // its one message has been shown by the reader.
    std::unique_ptr<tspinner> gelezen = tspinner::probeerlees(d.FileName);
    if (!gelezen)
        return;
    huidigespinner = std::move(gelezen);
    setform();
}

void Tspinnerform::SpeedButton1Click()
{
    // A text that is no number would be saved as a value the user never typed.
    if (!parametersleesbaar())
        return;
    tgedeeldedialoog& d = spindialoog(true);
    if (!model().bestandsnaam.isEmpty())
        d.FileName = model().bestandsnaam;
    // The model is filled from the controls only after the dialog is accepted, so cancelling
    // leaves it as it was. The new name is remembered only when the file has been written.
    if (!d.Execute())
        return;
    getform();
    if (model().bewaar(d.FileName))
        model().bestandsnaam = d.FileName;
}

void Tspinnerform::BitBtn1Click()
{
    // Takes a picture of the whole window with all its controls, not only the disc.
    const QImage beeld = grab(rect()).toImage();
    toonuitvoerbeeld(beeld);
}

void Tspinnerform::inforbuttonClick()
{
    // The hints are made at the first click and used again later; the window is their parent and
    // deletes them.
    if (!shintalgemeen) {
        shintalgemeen = new tballonhint(this);
        QFont f(QStringLiteral("Arial"), 15);
        f.setBold(true);
        shintalgemeen->setFont(f);
        // The hint's style sheet keeps its text from taking the frame's font.
        for (QLabel* l : shintalgemeen->findChildren<QLabel*>())
            l->setFont(f);
    }
    if (!shinttabel)
        shinttabel = new tballonhint(this);
    if (!shintanalyse) {
        shintanalyse = new tballonhint(this);
        // Closing the analysis hint also closes the other two that are still visible. It is made
        // last, so both pointers exist by the time the signal can arrive.
        connect(shintanalyse, &tballonhint::gesloten, this, [this] {
            for (tballonhint* h : {shintalgemeen, shinttabel})
                if (h->isVisible())
                    h->close();
        });
    }
    shintalgemeen->toon(QStringLiteral("The spinner is a random generator.\r\nYou create the spinner "
                                       "yourself and turns the spinner a number "
                                       "of times.\r\nThere are three models: a spinner with colored, a "
                                       "spinner with numbers and a spinner with "
                                       "distributions.\r\nBoth discrete and continuous distributions are "
                                       "possible.\r\nOn the screen you see "
                                       "the results of the simulation in a table and in a graph."),
                        QPoint(550, 200));
    shinttabel->toonbij(
        QStringLiteral("Here you enter the number of turns that should be taken each time.\r\nAnd how often "
                       "this has to be done."),
        LMDSpinEdit1);
    shintanalyse->toonbij(QStringLiteral("You can analyze the results of the simulation in different ways."),
                          LMDRadioGroup1);
}

void Tspinnerform::infobuttonClick()
{
    toonhulp(hulpcontext);
}

void Tspinnerform::OKBtnClick()
{
    Timer1->stop();
    // Has to come before accept, which ends in done and frees the model there.
    getform();
    accept();
}

// Accepting, cancelling and closing the window all pass through here in a QDialog, so the clean-up
// does not depend on which button was used.
void Tspinnerform::done(int result)
{
    FormClose(true);
    TshoweditForm::done(result);
}

// Cleans up exactly once: done calls it with basis true, and the destructor calls it again for a
// window that was never closed that way. The flag gesloten_ is set at once, so a second call
// during the clean-up returns.
void Tspinnerform::FormClose(bool basis)
{
    if (gesloten_)
        return;
    gesloten_ = true;
    // 1.
    if (basis)
        TshoweditForm::FormClose();
    // 2. The frame timer first: nothing may draw into what is freed next.
    Timer2->stop();
    show_.stop();
    Timer1->stop();
    bezig = 0;
    // The pointers into the run's data set go first, because putting the user's set back in
    // huidigesetup frees the run's set.
    toonlijst.clear();
    resultaat = tspinnersetup{};
    variabeleuniek = variabeleminimum = variabelemaximum = variabelesom = variabelegemiddelde = nullptr;
    resultaatsetup = nullptr;
    // 3.
    if (voorbereid_)
        huidigesetup = std::move(bewaardesetup);
    // 4.
    schijfbeeld = QImage();
    werkbeeld = QImage();
    resultaatbeeld = QImage();
    // 5.
    huidigespinner.reset();
}

} // namespace pm
