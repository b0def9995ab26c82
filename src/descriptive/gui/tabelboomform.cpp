/*
 * Shows one contingency table as an editable grid, a tree and an optional diagram. The table lives
 * in the global huidigevulmat and the tree derived from it in huidigeboomtabel; the window's model
 * and delegate hold no data and ask the window for each cell. A keystroke runs from the delegate's
 * editor through celbewerkt into the table, where the totals are checked, the tree is refilled and
 * the views are repainted. Grid positions are as shown on screen, so code that reaches into the
 * table must first undo a transposition. prepareform has to run before the window is shown and
 * again after the table is replaced.
 */
#include "descriptive/gui/tabelboomform.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/algprocs.h"
#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "core/tekstmaat.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "descriptive/boomtabel.h"
#include "descriptive/gui/lptoelichtingsform.h"
#include "descriptive/vulmat.h"
#include "output/gui/printbmpform.h"
#include "output/tabel.h"
#include "output/woordform.h"
#include "platform/tcolor.h"
#include "core/gui/modaal.h"

namespace pm {

// Made by prepareform and dropped by the window's destructor, so it is null outside the window's
// life. Handlers that can run before prepareform test it first.
std::unique_ptr<tboomtabel> huidigeboomtabel;

namespace {

constexpr int helpcontext = 1660;
// The side of a mark in pixels; the delegate also keeps this width free to the right of the
// numbers.
constexpr int merkmaat = 16;

// The check mark and the cross beside a total, drawn here in place of picture resources.
QImage maakmerk(bool goed)
{
    QImage beeld(merkmaat, merkmaat, QImage::Format_ARGB32);
    // A transparent ground lets the cell's band colour show around the mark.
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    if (goed) {
        p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    } else {
        p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return beeld;
}

// A label whose text reads upward.
class tgedraaidlabel : public QLabel {
public:
    explicit tgedraaidlabel(QWidget* ouder = nullptr) : QLabel(ouder)
    {
        // Tells whoever measures the text that it runs along the height.
        setProperty("gedraaid", true);
    }
    QSize sizeHint() const override
    {
        // The text is laid out horizontally by QLabel and turned afterwards, so its width becomes
        // the widget's height: 100 by 20 is reported as 20 by 100.
        const QSize s = QLabel::sizeHint();
        return {s.height(), s.width()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        // Moves the origin to the bottom left corner and turns a quarter to the left, so that x
        // runs upward. The rectangle below therefore has its sides swapped: in a widget 20 wide
        // and 100 high the text gets 100 by 20.
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

// A widget that leaves its painting to a function. It is marked opaque, so Qt does not clear it
// first, and the function has to cover the area itself.
class tverfvlak : public QWidget {
public:
    tverfvlak(QWidget* ouder, std::function<void(QPainter&)> verf) : QWidget(ouder), verf_(std::move(verf))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        verf_(p);
    }

private:
    std::function<void(QPainter&)> verf_;
};

QToolButton* werkknop(QWidget* ouder, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setText(tekst);
    k->setToolTip(hint);
    k->setAutoRaise(true);
    return k;
}

} // namespace

// The grid's rows and columns as the window shows them; texts come from the table.
class ttabelboommodel : public QAbstractTableModel {
public:
    // Answers from the window's current state and stores nothing. Views learn of a new shape
    // through herladen, as the model cannot notice that the table behind it has changed.
    explicit ttabelboommodel(Ttabelboomform* vorm) : QAbstractTableModel(vorm), vorm_(vorm) {}
    int rowCount(const QModelIndex& ouder = {}) const override { return ouder.isValid() ? 0 : vorm_->gridrijen(); }
    int columnCount(const QModelIndex& ouder = {}) const override
    {
        return ouder.isValid() ? 0 : vorm_->gridkolommen();
    }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (rol == Qt::DisplayRole || rol == Qt::EditRole)
            return vorm_->celtekst(i.row(), i.column());
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // The flag follows bewerkbaar at the moment the view asks, so a change of mode opens or
        // closes cells for editing without the model being told.
        if (vorm_->bewerkbaar(i.row(), i.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    // Every keystroke is taken already; the final text is the last one.
    bool setData(const QModelIndex&, const QVariant&, int) override { return true; }
    // A reset makes the view forget its current cell and close an open editor; nieuwgrid puts the
    // current cell back.
    void herladen()
    {
        beginResetModel();
        endResetModel();
    }

private:
    Ttabelboomform* vorm_;
};

namespace {

// Draws the cells itself, including the bands, the marks and the bold totals, and supplies an
// editor that reports while the user types.
class tceltekenaar : public QStyledItemDelegate {
public:
    explicit tceltekenaar(Ttabelboomform* vorm) : QStyledItemDelegate(vorm), vorm_(vorm) {}

    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& i) const override
    {
        const int r = i.row(), c = i.column();
        const QRect vak = optie.rect;
        const int laatsterij = vorm_->gridrijen() - 1, laatstekolom = vorm_->gridkolommen() - 1;
        p->save();
        // The corner belongs to neither headers nor counts: it gets a diagonal line and no text.
        if (r == 0 && c == 0) {
            p->fillRect(vak, knopvlak());
            p->setPen(Qt::black);
            p->drawLine(vak.topLeft(), vak.bottomRight());
            p->restore();
            return;
        }
        const int m = vorm_->modus();
        QColor achter = Qt::white;
        static const TColor banden[3] = {0xF8FDD9, 0xE2FCC9, 0xC8FDFB};
        // In the counts mode the grey cells are the two captions of the totals, which cannot be
        // edited. Row percentages are banded by row and column percentages by column, so a band
        // follows the direction the figures share. The bands repeat by three: row 1 takes entry 1
        // and row 3 entry 0.
        switch (m) {
        case 0:
            if ((r == 0 && c == laatstekolom) || (c == 0 && r == laatsterij))
                achter = knopvlak();
            break;
        case 1: achter = knopvlak(); break;
        case 2: achter = r == 0 ? knopvlak() : tcolorToQColor(banden[r % 3]); break;
        default: achter = c == 0 ? knopvlak() : tcolorToQColor(banden[c % 3]); break;
        }
        p->fillRect(vak, achter);
        if (optie.state & QStyle::State_Selected) {
            p->setPen(QPen(optie.palette.highlight().color(), 2));
            p->drawRect(vak.adjusted(1, 1, -2, -2));
        }
        const tcontrolemerk merk = vorm_->controlemerk(r, c);
        if (merk != tcontrolemerk::geen)
            p->drawImage(vak.right() - merkmaat, vak.top() + (vak.height() - merkmaat) / 2,
                         merk == tcontrolemerk::goed ? vorm_->goedbitmap : vorm_->foutbitmap);
        const QString tekst = vorm_->celtekst(r, c);
        QFont f = optie.font;
        // Bold are the totals row, including its caption, and the totals column, with the
        // exception of the first column's ordinary row names.
        f.setBold((c == 0 && r == laatsterij) || (c != 0 && (r == laatsterij || c == laatstekolom)));
        p->setFont(f);
        p->setPen(Qt::black);
        const QFontMetrics fm(f);
        int x = vak.left() + 10;
        if (c != 0) {
            // Numbers stand at the right, with the mark's width kept free whether or not a mark is
            // shown, so they do not move when the control is switched on. In a cell from 130 to
            // 259, text 40 wide starts at 259 - 16 - 40 = 203. Text 130 wide would start at 113,
            // so it falls back to 135.
            x = vak.right() - merkmaat - fm.horizontalAdvance(tekst);
            if (x <= vak.left() + 5)
                x = vak.left() + 5;
        }
        p->drawText(QRect(x, vak.top() + 4, vak.right() - x, vak.height() - 4), Qt::AlignLeft | Qt::AlignTop, tekst);
        p->restore();
    }

    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem&, const QModelIndex& i) const override
    {
        auto* e = new QLineEdit(ouder);
        e->setFrame(false);
        // The text is put in here because setEditorData does nothing. setText does not emit
        // textEdited, so opening an editor does not count as an edit.
        e->setText(vorm_->celtekst(i.row(), i.column()));
        const int r = i.row(), c = i.column();
        Ttabelboomform* vorm = vorm_;
        // The cell's position is captured by value and holds for as long as this editor lives.
        // Making the window the receiver breaks the connection when the window goes.
        QObject::connect(e, &QLineEdit::textEdited, vorm,
                         [vorm, r, c](const QString& t) { vorm->celbewerkt(r, c, t); });
        return e;
    }
    // The editor keeps what is typed; the grid repaints around it on every keystroke.
    void setEditorData(QWidget*, const QModelIndex&) const override {}

private:
    Ttabelboomform* vorm_;
};

} // namespace

// Hands out a reference to the one stored function, so a caller can put another in its place. That
// is why the handlers write beep()(): the first call fetches it and the second sounds it.
std::function<void()>& Ttabelboomform::beep()
{
    static std::function<void()> b = [] { QApplication::beep(); };
    return b;
}

// Creates and connects the widgets and leaves the shown texts to FormCreate at the end. No table
// is read here; that is prepareform's work.
Ttabelboomform::Ttabelboomform(QWidget* parent) : TshoweditForm(parent)
{
    resize(1000, 720);
    setWindowState(Qt::WindowMaximized);

    // Top bar.
    Panel1 = new QWidget(this);
    titellabel = new QLabel(Panel1);
    QFont tf = titellabel->font();
    tf.setBold(true);
    tf.setPixelSize(20);
    titellabel->setFont(tf);
    SpeedButton2 = werkknop(Panel1, QStringLiteral("Toelichting"), QString());
    SpeedButton2->setCheckable(true);
    SpeedButton4 = werkknop(Panel1, QStringLiteral("New"), QStringLiteral("Nieuw"));
    SpeedButton5 = werkknop(Panel1, QStringLiteral("Open"), QStringLiteral("Openen"));
    SpeedButton3 = werkknop(Panel1, QStringLiteral("Save"), QStringLiteral("Bewaren"));
    BitBtn3 = werkknop(Panel1, QStringLiteral("Info"), QStringLiteral("Info"));
    BitBtn2 = werkknop(Panel1, QStringLiteral("Word"), QStringLiteral("Word"));
    BitBtn4 = werkknop(Panel1, QStringLiteral("Output"), QStringLiteral("Uitvoer"));
    editorbutton = werkknop(Panel1, QStringLiteral("Lesson"), QString());
    helpbtn = werkknop(Panel1, QStringLiteral("Help"), QStringLiteral("Help"));
    okbtn = werkknop(Panel1, QStringLiteral("Close"), QStringLiteral("Sluiten"));
    auto* boven = new QHBoxLayout(Panel1);
    boven->setContentsMargins(8, 2, 4, 2);
    boven->addWidget(titellabel);
    boven->addStretch();
    for (QToolButton* k : {SpeedButton2, SpeedButton4, SpeedButton5, SpeedButton3, BitBtn3, BitBtn2, BitBtn4,
                           editorbutton, helpbtn, okbtn})
        boven->addWidget(k);

    // Option bar.
    Panel12 = new QWidget(this);
    LMDGroupBox1 = new QGroupBox(QStringLiteral("Tabel"), Panel12);
    RadioGroup1 = new QWidget(LMDGroupBox1);
    modusknoppen = new QButtonGroup(this);
    auto* modi = new QGridLayout(RadioGroup1);
    modi->setContentsMargins(0, 0, 0, 0);
    for (int m = 0; m < 4; ++m) {
        auto* knop = new QRadioButton(RadioGroup1);
        // The button's id is the mode number that modus() returns and geeftekst receives, so the
        // ids must keep the order of the mode texts.
        modusknoppen->addButton(knop, m);
        // Fills the grid by column: modes 0 and 1 stand on the left, 2 and 3 on the right.
        modi->addWidget(knop, m % 2, m / 2);
    }
    modusknoppen->button(0)->setChecked(true);
    BitBtn5 = new QPushButton(LMDGroupBox1);
    CheckBox4 = new QCheckBox(LMDGroupBox1);
    Button9 = new QPushButton(LMDGroupBox1);
    auto* g1 = new QHBoxLayout(LMDGroupBox1);
    g1->addWidget(RadioGroup1);
    g1->addWidget(BitBtn5);
    auto* g1b = new QVBoxLayout;
    g1b->addWidget(CheckBox4);
    g1b->addWidget(Button9);
    g1->addLayout(g1b);

    LMDGroupBox2 = new QGroupBox(QStringLiteral("Boom"), Panel12);
    CheckBox1 = new QCheckBox(LMDGroupBox2);
    CheckBox2 = new QCheckBox(LMDGroupBox2);
    BitBtn6 = new QPushButton(LMDGroupBox2);
    auto* g2 = new QHBoxLayout(LMDGroupBox2);
    auto* g2a = new QVBoxLayout;
    g2a->addWidget(CheckBox1);
    g2a->addWidget(CheckBox2);
    g2->addLayout(g2a);
    g2->addWidget(BitBtn6);

    LMDGroupBox3 = new QGroupBox(QStringLiteral("Diagram"), Panel12);
    CheckBox3 = new QCheckBox(LMDGroupBox3);
    LMDRadioButton1 = new QRadioButton(LMDGroupBox3);
    LMDRadioButton2 = new QRadioButton(LMDGroupBox3);
    LMDRadioButton1->setChecked(true);
    auto* g3 = new QHBoxLayout(LMDGroupBox3);
    g3->addWidget(CheckBox3);
    auto* g3b = new QVBoxLayout;
    g3b->addWidget(LMDRadioButton1);
    g3b->addWidget(LMDRadioButton2);
    g3->addLayout(g3b);

    auto* opties = new QHBoxLayout(Panel12);
    opties->setContentsMargins(6, 0, 6, 2);
    opties->addWidget(LMDGroupBox1);
    opties->addWidget(LMDGroupBox2);
    opties->addWidget(LMDGroupBox3);
    opties->addStretch();

    // Table area.
    Panel3 = new QWidget(this);
    Label1 = new QLabel(Panel3);
    QFont vet = Label1->font();
    vet.setBold(true);
    Label1->setFont(vet);
    Button6 = new QPushButton(QStringLiteral("..."), Panel3);
    Button6->setFixedSize(24, 20);
    LMDLabel2 = new tgedraaidlabel(Panel3);
    LMDLabel2->setFont(vet);
    Button5 = new QPushButton(QStringLiteral("..."), Panel3);
    Button5->setFixedSize(24, 20);
    DrawGrid1 = new QTableView(Panel3);
    model_ = new ttabelboommodel(this);
    DrawGrid1->setModel(model_);
    DrawGrid1->setItemDelegate(new tceltekenaar(this));
    DrawGrid1->horizontalHeader()->hide();
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->horizontalHeader()->setDefaultSectionSize(130);
    DrawGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    DrawGrid1->verticalHeader()->setDefaultSectionSize(26);
    DrawGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    DrawGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    DrawGrid1->setMinimumHeight(140);
    Panel2 = new QWidget(Panel3);
    Button1 = new QPushButton(Panel2);
    Button2 = new QPushButton(Panel2);
    Button3 = new QPushButton(Panel2);
    Button4 = new QPushButton(Panel2);
    auto* rechts = new QVBoxLayout(Panel2);
    rechts->setContentsMargins(4, 0, 4, 0);
    for (QPushButton* k : {Button1, Button2, Button3, Button4})
        rechts->addWidget(k);
    rechts->addStretch();

    auto* t = new QGridLayout(Panel3);
    t->setContentsMargins(6, 2, 6, 2);
    auto* kop = new QHBoxLayout;
    kop->setSpacing(10);
    kop->addWidget(Label1);
    kop->addWidget(Button6);
    kop->addStretch();
    t->addLayout(kop, 0, 1);
    auto* zij = new QVBoxLayout;
    zij->setSpacing(10);
    zij->addWidget(LMDLabel2, 0, Qt::AlignHCenter);
    zij->addWidget(Button5, 0, Qt::AlignHCenter);
    zij->addStretch();
    t->addLayout(zij, 1, 0);
    t->addWidget(DrawGrid1, 1, 1);
    t->addWidget(Panel2, 1, 2);
    t->setColumnStretch(1, 1);

    // Tree and diagram.
    LMDSplitterPanel1 = new QSplitter(Qt::Horizontal, this);
    ScrollBox1 = new QScrollArea(LMDSplitterPanel1);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ScrollBox1->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    // The paint box keeps the size hertekenen gives it, that of the tree's bitmap, so the scroll
    // bars follow the tree and not the window.
    ScrollBox1->setWidgetResizable(false);
    PaintBox1 = new tverfvlak(ScrollBox1, [this](QPainter& p) {
        p.fillRect(PaintBox1->rect(), Qt::white);
        p.drawImage(0, 0, boombitmap);
    });
    ScrollBox1->setWidget(PaintBox1);
    // Sends the box's resize events through eventFilter, which redraws the tree for the new width.
    ScrollBox1->installEventFilter(this);
    LMDSplitterPane2 = new QWidget(LMDSplitterPanel1);
    // The diagram is drawn anew at the box's current size for each paint, so an update() is enough
    // to bring in changed data.
    PaintBox2 = new tverfvlak(LMDSplitterPane2, [this](QPainter& p) { p.drawImage(0, 0, diagram(PaintBox2->size())); });
    auto* pl = new QVBoxLayout(LMDSplitterPane2);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(PaintBox2);
    LMDSplitterPanel1->addWidget(ScrollBox1);
    LMDSplitterPanel1->addWidget(LMDSplitterPane2);
    // The same 69 to 31 division that CheckBox3Click sets when the diagram opens.
    LMDSplitterPanel1->setStretchFactor(0, 69);
    LMDSplitterPanel1->setStretchFactor(1, 31);
    LMDSplitterPane2->hide();

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addWidget(Panel1);
    hoofd->addWidget(Panel12);
    hoofd->addWidget(Panel3);
    hoofd->addWidget(LMDSplitterPanel1, 1);

    shinttabel = new tballonhint(this);
    shintboom = new tballonhint(this);
    shintalgemeen = new tballonhint(this);
    QFont hf(QStringLiteral("Arial"));
    hf.setBold(true);
    hf.setPixelSize(15);
    shintalgemeen->setFont(hf);
    // The three balloons are shown together by BitBtn3Click; closing the one at the tree takes the
    // other two along.
    connect(shintboom, &tballonhint::gesloten, this, [this] {
        shinttabel->hide();
        shintalgemeen->hide();
    });

    connect(Button1, &QPushButton::clicked, this, &Ttabelboomform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Ttabelboomform::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Ttabelboomform::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Ttabelboomform::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Ttabelboomform::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &Ttabelboomform::Button6Click);
    connect(Button9, &QPushButton::clicked, this, &Ttabelboomform::Button9Click);
    connect(BitBtn5, &QPushButton::clicked, this, &Ttabelboomform::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &Ttabelboomform::BitBtn6Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &Ttabelboomform::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &Ttabelboomform::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &Ttabelboomform::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::clicked, this, &Ttabelboomform::CheckBox4Click);
    // idClicked comes from the user's click and not from setChecked, so zetmodus does not trigger
    // a grid reset by itself.
    connect(modusknoppen, &QButtonGroup::idClicked, this, &Ttabelboomform::RadioGroup1Click);
    // Counts or percentages matter to the diagram alone, so its box is repainted and the tree and
    // grid are left as they are.
    connect(LMDRadioButton1, &QRadioButton::clicked, PaintBox2, qOverload<>(&QWidget::update));
    connect(LMDRadioButton2, &QRadioButton::clicked, PaintBox2, qOverload<>(&QWidget::update));
    connect(SpeedButton2, &QToolButton::clicked, this, &Ttabelboomform::SpeedButton2Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Ttabelboomform::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Ttabelboomform::SpeedButton5Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Ttabelboomform::SpeedButton3Click);
    connect(BitBtn3, &QToolButton::clicked, this, &Ttabelboomform::BitBtn3Click);
    connect(BitBtn2, &QToolButton::clicked, this, &Ttabelboomform::BitBtn2Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Ttabelboomform::BitBtn4Click);
    connect(helpbtn, &QToolButton::clicked, this, &Ttabelboomform::helpbtnClick);
    connect(okbtn, &QToolButton::clicked, this, &Ttabelboomform::okbtnClick);

    FormCreate();
}

// Replaces the texts the constructor gave and fills in those it left out, then makes the pictures
// the paint code counts on: both marks for the delegate and a one-pixel tree bitmap for the time
// before the first hertekenen.
void Ttabelboomform::FormCreate()
{
    setWindowTitle(QStringLiteral("Table and tree"));
    titellabel->setText(QStringLiteral("Table and tree"));
    SpeedButton2->setText(QStringLiteral("Comments"));
    SpeedButton4->setToolTip(QStringLiteral("New"));
    SpeedButton5->setToolTip(QStringLiteral("Open"));
    SpeedButton3->setToolTip(QStringLiteral("Save"));
    BitBtn3->setToolTip(QStringLiteral("Info"));
    BitBtn2->setToolTip(QStringLiteral("Word"));
    BitBtn4->setToolTip(QStringLiteral("Output"));
    helpbtn->setToolTip(QStringLiteral("Help"));
    okbtn->setToolTip(QStringLiteral("Close"));
    LMDGroupBox1->setTitle(QStringLiteral("Table"));
    const QString modi[4] = {QStringLiteral("Counts"), QStringLiteral("Total percentages"),
                             QStringLiteral("Row percentages"), QStringLiteral("Column percentages")};
    for (int m = 0; m < 4; ++m)
        modusknoppen->button(m)->setText(modi[m]);
    BitBtn5->setText(QStringLiteral("Change\nRow - Column"));
    CheckBox4->setText(QStringLiteral("Control totals"));
    Button9->setText(QStringLiteral("Calculate totals"));
    LMDGroupBox2->setTitle(QStringLiteral("Tree"));
    CheckBox1->setText(QStringLiteral("Transit percentages"));
    CheckBox2->setText(QStringLiteral("Percentages result"));
    BitBtn6->setText(QStringLiteral("Change order"));
    LMDGroupBox3->setTitle(QStringLiteral("Diagram"));
    CheckBox3->setText(QStringLiteral("Diagram"));
    LMDRadioButton1->setText(QStringLiteral("Counts"));
    LMDRadioButton2->setText(QStringLiteral("Percentages"));
    Button1->setText(QStringLiteral("Add column"));
    Button2->setText(QStringLiteral("Delete column"));
    Button3->setText(QStringLiteral("Add row"));
    Button4->setText(QStringLiteral("Delete row"));
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, knopvlak());
    Panel1->setPalette(pal);
    goedbitmap = maakmerk(true);
    foutbitmap = maakmerk(false);
    boombitmap = maakbitmap(1, 1);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

// Takes an open comment's text into the table before the comment window goes. The tree is dropped,
// but huidigevulmat is left in place, so the table outlives the window.
Ttabelboomform::~Ttabelboomform()
{
    sluittoelichting(true);
    huidigeboomtabel.reset();
}

// A dialog's closing passes through here. The comment is saved now, and the destructor's second
// call then finds no comment window and returns at once.
void Ttabelboomform::done(int result)
{
    sluittoelichting(true);
    shinttabel->hide();
    shintboom->hide();
    shintalgemeen->hide();
    TshoweditForm::done(result);
}

bool Ttabelboomform::eventFilter(QObject* object, QEvent* event)
{
    // The tree is laid out for the width of its box: drawn again when the box changes size.
    if (object == ScrollBox1 && event->type() == QEvent::Resize && huidigeboomtabel)
        hertekenen();
    return TshoweditForm::eventFilter(object, event);
}

// checkedId() is -1 when no button is checked; that counts as mode 0, the counts.
int Ttabelboomform::modus() const
{
    const int m = modusknoppen->checkedId();
    return m < 0 ? 0 : m;
}

// m has to be one of the ids 0 to 3, as the group gives a null button for another id.
void Ttabelboomform::zetmodus(int m)
{
    modusknoppen->button(m)->setChecked(true);
}

// One header row and one totals row come on top of the table's own. A table of 2 rows and 3
// columns gives a grid of 4 by 5, or 5 by 4 while transposed. Without a table both sizes are 0 and
// the grid is empty.
int Ttabelboomform::gridrijen() const
{
    if (!huidigevulmat)
        return 0;
    const tvulmat& t = *huidigevulmat;
    return (t.omgedraaid ? t.aantalkolommen : t.aantalrijen) + 2;
}

int Ttabelboomform::gridkolommen() const
{
    if (!huidigevulmat)
        return 0;
    const tvulmat& t = *huidigevulmat;
    return (t.omgedraaid ? t.aantalrijen : t.aantalkolommen) + 2;
}

// Percentages are derived from the counts, so typing is accepted in mode 0 alone. The corner and
// the two captions of the totals are closed, but the totals themselves are open: the user may type
// them, and controleer then tests them against the cells.
bool Ttabelboomform::bewerkbaar(int r, int c) const
{
    if (!huidigevulmat || modus() != 0)
        return false;
    const int laatsterij = gridrijen() - 1, laatstekolom = gridkolommen() - 1;
    if (r == 0 && c == 0)
        return false;
    if ((r == 0 && c == laatstekolom) || (c == 0 && r == laatsterij))
        return false;
    return r >= 0 && c >= 0 && r <= laatsterij && c <= laatstekolom;
}

QString Ttabelboomform::celtekst(int r, int c) const
{
    QString tekst;
    // Row and column go to geeftekst as shown on screen, together with the transposed flag, so no
    // index is swapped here.
    if (huidigevulmat && !(r == 0 && c == 0))
        huidigevulmat->geeftekst(r, c, tekst, huidigevulmat->omgedraaid != 0, modus());
    return tekst;
}

// Gives a mark only in the last row and column, and only while the control is switched on in the
// counts mode. It reads the outcome controleertotalen stored in the table and adds nothing up
// itself.
tcontrolemerk Ttabelboomform::controlemerk(int r, int c) const
{
    if (!huidigevulmat || !CheckBox4->isChecked() || modus() != 0)
        return tcontrolemerk::geen;
    const tvulmat& t = *huidigevulmat;
    const int laatsterij = gridrijen() - 1, laatstekolom = gridkolommen() - 1;
    // An index outside the vector counts as not correct, so a check list shorter than the grid
    // gives a cross and no read past its end.
    const auto klopt = [](const std::vector<std::uint8_t>& v, int i) {
        return i >= 0 && i < std::ssize(v) && v[static_cast<std::size_t>(i)] != 0;
    };
    // The last grid column carries the checks of the shown rows: table rows, or table columns
    // while transposed; the last grid row the other way round.
    const auto& kolomcontrole = t.omgedraaid ? t.kolomklopt : t.rijklopt;
    const auto& rijcontrole = t.omgedraaid ? t.rijklopt : t.kolomklopt;
    bool goed;
    // The grand total must be right both ways. For a table of 2 rows and 3 columns that is entry 3
    // of rijklopt and entry 4 of kolomklopt. The order of the two does not matter, so transposing
    // needs no separate case.
    if (r == laatsterij && c == laatstekolom)
        goed = klopt(t.rijklopt, t.aantalrijen + 1) && klopt(t.kolomklopt, t.aantalkolommen + 1);
    else if (c == laatstekolom && r >= 1 && r < laatsterij)
        goed = klopt(kolomcontrole, r);
    else if (r == laatsterij && c >= 1 && c < laatstekolom)
        goed = klopt(rijcontrole, c);
    else
        return tcontrolemerk::geen;
    return goed ? tcontrolemerk::goed : tcontrolemerk::fout;
}

// Runs on each change of the editor's text, so half-typed input passes through here. Names are
// taken as they are; a number is stored only once it can be read.
void Ttabelboomform::celbewerkt(int r, int c, const QString& tekst)
{
    if (!huidigevulmat || !bewerkbaar(r, c))
        return;
    tvulmat& t = *huidigevulmat;
    const bool om = t.omgedraaid != 0;
    // The index is tested against the list, so an edit beyond the labels present is ignored.
    const auto zetnaam = [](QStringList& l, int i, const QString& s) {
        if (i >= 0 && i < l.size())
            l[i] = s;
    };
    // The first grid column holds row names, or column names while transposed; the first grid row
    // is the reverse.
    if (c == 0) {
        zetnaam(om ? t.kolomlabels : t.rijlabels, r, tekst);
    } else if (r == 0) {
        zetnaam(om ? t.rijlabels : t.kolomlabels, c, tekst);
    } else {
        long double waarde = 0;
        QString fout;
        // Empty, unreadable or negative input leaves the stored value as it was. Writing the test
        // as !(waarde >= 0) also turns away NaN, which waarde < 0 would let through.
        if (tekst.trimmed().isEmpty() || !leesreeel(tekst, waarde, fout) || !(waarde >= 0))
            return;
        // Undoes the transposition: grid cell (1, 3) is table cell (3, 1) while the table is shown
        // transposed.
        const int i = om ? c : r, j = om ? r : c;
        t.cellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = waarde;
        controleer();
    }
    // The shape has not changed, so the existing tree is refilled instead of built again.
    if (huidigeboomtabel)
        huidigeboomtabel->vulboom(t);
    // Repaints without resetting the model; a reset here would close the editor after the first
    // keystroke.
    hertekenen();
}

// Brings the window in line with huidigevulmat, whichever way that was filled. It can be repeated:
// the mode returns to counts and the tree is made new, so an order chosen with BitBtn6Click falls
// back to the standard one.
void Ttabelboomform::prepareform()
{
    koppeleditorknoppen(editorbutton);
    if (!startbestandtabelboom.isEmpty()) {
        // The name is cleared before reading, so a start file is tried once and a failed read is
        // not repeated at the next call.
        const QString naam = startbestandtabelboom;
        startbestandtabelboom.clear();
        // The table is replaced only by one that reads; the reader has told what failed.
        if (auto gelezen = tvulmat::leesbestand(naam))
            huidigevulmat = std::move(gelezen);
    }
    // The window does not run without a table; a 2 by 2 example fills the gap.
    if (!huidigevulmat) {
        huidigevulmat = std::make_unique<tvulmat>(2, 2);
        huidigevulmat->maakvoorbeeld();
    }
    teksthoogte = tapparaatmaat(PaintBox2).hoogte(kleinfont); // the diagram's own font
    zetmodus(0);
    huidigeboomtabel = std::make_unique<tboomtabel>();
    toonvars();
    huidigeboomtabel->bouwboom(*huidigevulmat);
    // The new tree does not know the state of the check boxes. Copying it here is what lets
    // CheckBox1Click and CheckBox2Click simply flip the flags.
    huidigeboomtabel->overgangspercentages = CheckBox1->isChecked();
    huidigeboomtabel->resultaatpercentages = CheckBox2->isChecked();
    const tvulmat& t = *huidigevulmat;
    if (t.bestandsnaam.isEmpty()) {
        setWindowTitle(QStringLiteral("Table and tree"));
    } else {
        const bool lang = instelling && instelling->aan(sw::selbol_longnaam);
        setWindowTitle(QStringLiteral("Table and tree File ") + (lang ? t.bestandsnaam : laatstedeel(t.bestandsnaam)));
    }
    // The table may have another shape than the one the grid last showed, so the model is reset
    // before drawing.
    nieuwgrid();
    hertekenen();
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    controleer();
    DrawGrid1->viewport()->update();
}

// The reset loses the current cell, so it is noted beforehand and restored if it still lies in the
// grid. After the reset only the row and column numbers of the old index are used, since the index
// itself is no longer valid.
void Ttabelboomform::nieuwgrid()
{
    const QModelIndex oud = DrawGrid1->currentIndex();
    model_->herladen();
    if (oud.isValid() && oud.row() < gridrijen() && oud.column() < gridkolommen())
        DrawGrid1->setCurrentIndex(model_->index(oud.row(), oud.column()));
}

// Builds the tree from the table again. This is needed after a change in the number or order of
// branches; a changed value or name needs only vulboom.
void Ttabelboomform::herbouwboom()
{
    if (!huidigevulmat || !huidigeboomtabel)
        return;
    huidigeboomtabel->bouwboom(*huidigevulmat);
}

void Ttabelboomform::hertekenen()
{
    if (!huidigevulmat)
        return;
    if (model_->rowCount() != gridrijen() || model_->columnCount() != gridkolommen())
        nieuwgrid();
    if (huidigeboomtabel) {
        // The tree is laid out for the scroll box's width plus 50, and the paint box then takes
        // the bitmap's size, so a tree larger than the box can be scrolled.
        huidigeboomtabel->maakplaatje(boombitmap, ScrollBox1->width() + 50, font());
        PaintBox1->resize(boombitmap.size());
    }
    PaintBox1->update();
    PaintBox2->update();
    DrawGrid1->viewport()->update();
}

// While transposed the two variable names change places along with the rows and columns. The
// turned label reports its text width as height, so the layout is asked to look at its size again.
void Ttabelboomform::toonvars()
{
    if (!huidigevulmat)
        return;
    const tvulmat& t = *huidigevulmat;
    Label1->setText(t.omgedraaid ? t.rijvariabele : t.kolomvariabele);
    LMDLabel2->setText(t.omgedraaid ? t.kolomvariabele : t.rijvariabele);
    LMDLabel2->updateGeometry();
}

// The tree, the diagram and the percentages have a meaning only if the totals agree with the
// cells. Until then the tree and diagram are hidden and the mode buttons disabled; as editing is
// possible in the counts mode alone, the grid stays open for correction.
void Ttabelboomform::controleer(bool)
{
    if (!huidigevulmat)
        return;
    const bool klopt = huidigevulmat->controleertotalen();
    LMDSplitterPanel1->setVisible(klopt);
    RadioGroup1->setEnabled(klopt);
}

// The comment's text lives in its window while that is open and reaches the table through this
// copy. Saving and closing therefore call it first.
void Ttabelboomform::haalinhoud()
{
    if (huidigevulmat && toelichtingvenster)
        huidigevulmat->toelichting = toelichtingvenster->regels();
}

// Gives the diagram for a box of this size. An empty size, or the absence of a table, returns the
// previous picture.
const QImage& Ttabelboomform::diagram(QSize vak)
{
    if (!huidigevulmat || vak.isEmpty())
        return diagrambeeld_;
    try {
        // Drawn on a local image that replaces diagrambeeld_ only when finished, so an exception
        // halfway does not leave half a picture.
        QImage beeld = maakbitmap(vak);
        QPainter p(&beeld);
        p.setFont(kleinfont);
        tekenboomdiagram(p, *huidigevulmat, huidigeboomtabel && huidigeboomtabel->omgedraaid,
                         LMDRadioButton2->isChecked(), vak, teksthoogte);
        // Painting must have ended before the image is assigned, as the copy would otherwise be
        // taken from an image still being painted on.
        p.end();
        diagrambeeld_ = beeld;
    } catch (const std::exception&) {
        // The paint box keeps its last good picture.
    }
    return diagrambeeld_;
}

// Without a current cell this gives (0, 0). The add buttons raise that to 1 and the delete buttons
// refuse it.
std::pair<int, int> Ttabelboomform::huidigecel() const
{
    const QModelIndex i = DrawGrid1->currentIndex();
    return i.isValid() ? std::pair{i.row(), i.column()} : std::pair{0, 0};
}

void Ttabelboomform::RadioGroup1Click()
{
    // Editing follows the mode: a reset closes an open editor, and flags decide anew.
    nieuwgrid();
    hertekenen();
}

void Ttabelboomform::BitBtn5Click()
{
    if (!huidigevulmat)
        return;
    // Changes the way the table is shown: the cells stay where they are and the flag makes each
    // lookup swap its indexes. The tree has an omgedraaid of its own, so it is not rebuilt.
    huidigevulmat->omgedraaid = huidigevulmat->omgedraaid ? 0 : 1;
    nieuwgrid();
    toonvars();
    hertekenen();
}

void Ttabelboomform::CheckBox4Click()
{
    DrawGrid1->viewport()->update();
}

// Writes the computed totals over the typed ones. prepareform then checks them again, which makes
// the tree and the percentages available if they agree.
void Ttabelboomform::Button9Click()
{
    if (!huidigevulmat)
        return;
    huidigevulmat->berekentotalen();
    prepareform();
}

void Ttabelboomform::Button1Click()
{
    if (!huidigevulmat)
        return;
    const auto [r, c] = huidigecel();
    // The position is kept between 1 and one past the last data column. With 3 columns, the name
    // column gives 1 and the totals column gives 4. While transposed, a grid column is a table
    // row, hence the other call and the other limit.
    const int k = std::max(c, 1);
    if (huidigevulmat->omgedraaid)
        huidigevulmat->voegrijtoe(std::min(k, huidigevulmat->aantalrijen + 1));
    else
        huidigevulmat->voegkolomtoe(std::min(k, huidigevulmat->aantalkolommen + 1));
    herbouwboom();
    hertekenen();
}

void Ttabelboomform::Button3Click()
{
    if (!huidigevulmat)
        return;
    const auto [r, c] = huidigecel();
    // The counterpart of Button1Click for grid rows: the same limits, with the current row and the
    // two table calls exchanged.
    const int k = std::max(r, 1);
    if (huidigevulmat->omgedraaid)
        huidigevulmat->voegkolomtoe(std::min(k, huidigevulmat->aantalkolommen + 1));
    else
        huidigevulmat->voegrijtoe(std::min(k, huidigevulmat->aantalrijen + 1));
    herbouwboom();
    hertekenen();
}

void Ttabelboomform::Button2Click()
{
    if (!huidigevulmat)
        return;
    const int c = huidigecel().second;
    // A grid of 4 columns holds a name column, a totals column and 2 data columns, and fewer than
    // 2 is not allowed. The first and last grid columns are not data and cannot be deleted either.
    if (gridkolommen() <= 4 || c <= 0 || c >= gridkolommen() - 1) {
        beep()();
        return;
    }
    if (huidigevulmat->omgedraaid)
        huidigevulmat->verwijderrij(c);
    else
        huidigevulmat->verwijderkolom(c);
    herbouwboom();
    hertekenen();
}

void Ttabelboomform::Button4Click()
{
    if (!huidigevulmat)
        return;
    const int r = huidigecel().first;
    // The same limits for rows: 4 grid rows mean 2 data rows, and the header and totals rows are
    // refused.
    if (gridrijen() <= 4 || r <= 0 || r >= gridrijen() - 1) {
        beep()();
        return;
    }
    if (huidigevulmat->omgedraaid)
        huidigevulmat->verwijderkolom(r);
    else
        huidigevulmat->verwijderrij(r);
    herbouwboom();
    hertekenen();
}

void Ttabelboomform::Button5Click()
{
    if (!huidigevulmat)
        return;
    tvulmat& t = *huidigevulmat;
    // The label beside the grid shows the row variable, or the column variable while transposed;
    // the reference makes the answer land in the name that is on screen. Editing goes through a
    // copy, so cancelling changes nothing.
    QString& naam = t.omgedraaid ? t.kolomvariabele : t.rijvariabele;
    QString waarde = naam;
    if (invoervraag(QStringLiteral("Vertical variable"), QStringLiteral("Give name name"), waarde)) {
        naam = waarde;
        toonvars();
    }
}

void Ttabelboomform::Button6Click()
{
    if (!huidigevulmat)
        return;
    tvulmat& t = *huidigevulmat;
    // The name above the grid is the opposite one of Button5Click: the column variable, or the row
    // variable while transposed.
    QString& naam = t.omgedraaid ? t.rijvariabele : t.kolomvariabele;
    QString waarde = naam;
    if (invoervraag(QStringLiteral("Horizontal variable"), QStringLiteral("Give name name"), waarde)) {
        naam = waarde;
        toonvars();
    }
}

void Ttabelboomform::BitBtn6Click()
{
    if (!huidigeboomtabel)
        return;
    // Exchanges the order in which the tree branches. That changes its structure, so it is
    // rebuilt; the diagram receives the same flag at its next paint.
    huidigeboomtabel->omgedraaid = huidigeboomtabel->omgedraaid ? 0 : 1;
    herbouwboom();
    hertekenen();
}

void Ttabelboomform::CheckBox1Click()
{
    if (!huidigeboomtabel)
        return;
    // The box has toggled itself by the click and the flag follows by flipping. They stay in step
    // because prepareform sets them equal. This touches the drawing alone, so no rebuild is
    // needed.
    huidigeboomtabel->overgangspercentages = huidigeboomtabel->overgangspercentages ? 0 : 1;
    hertekenen();
}

void Ttabelboomform::CheckBox2Click()
{
    if (!huidigeboomtabel)
        return;
    huidigeboomtabel->resultaatpercentages = huidigeboomtabel->resultaatpercentages ? 0 : 1;
    hertekenen();
}

void Ttabelboomform::CheckBox3Click()
{
    LMDSplitterPane2->setVisible(CheckBox3->isChecked());
    if (CheckBox3->isChecked()) {
        const int geheel = LMDSplitterPanel1->width();
        // The second size is what the first leaves over, so rounding loses no pixel: a width of
        // 1001 gives 690 and 311.
        LMDSplitterPanel1->setSizes({geheel * 69 / 100, geheel - geheel * 69 / 100});
    }
    // Opening or closing the diagram changes the width of the tree's box, for which the tree is
    // laid out.
    hertekenen();
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

// With kopieren the text is first saved in the table; New and Open pass false because that table
// is about to go. Without an open comment nothing happens.
void Ttabelboomform::sluittoelichting(bool kopieren)
{
    if (!toelichtingvenster)
        return;
    Tlptoelichtingsform* venster = toelichtingvenster;
    if (kopieren)
        haalinhoud();
    // Cleared and disconnected before hide(), because hiding is what the window reports through
    // verborgen, and that signal would lead back into this method.
    toelichtingvenster = nullptr;
    venster->disconnect(this);
    venster->hide();
    // The call may come from a signal of this very window, so it is deleted later, once its own
    // code has returned.
    venster->deleteLater();
    SpeedButton2->setChecked(false);
}

void Ttabelboomform::SpeedButton2Click()
{
    if (!huidigevulmat)
        return;
    // The button has already toggled when this runs: up means the user wants the comment closed,
    // down means open.
    if (!SpeedButton2->isChecked()) {
        sluittoelichting(true);
        return;
    }
    if (!toelichtingvenster) {
        auto* venster = new Tlptoelichtingsform(this);
        venster->zetregels(huidigevulmat->toelichting);
        venster->titel = huidigevulmat->bestandsnaam;
        connect(venster, &Tlptoelichtingsform::verborgen, this, &Ttabelboomform::toelichtingverborgen);
        toelichtingvenster = venster;
    }
    toelichtingvenster->show();
}

void Ttabelboomform::toelichtingverborgen()
{
    // Hidden by its own Close or close box: the button comes up, which ends the window.
    sluittoelichting(true);
}

void Ttabelboomform::SpeedButton4Click()
{
    // The new table takes over the present size, read before the old one is replaced, or 2 by 2 if
    // there is none.
    const std::int32_t R = huidigevulmat ? huidigevulmat->aantalrijen : 2;
    const std::int32_t C = huidigevulmat ? huidigevulmat->aantalkolommen : 2;
    // As with Open: the window's text belongs to the table that goes, not to the new one.
    sluittoelichting(false);
    huidigevulmat = std::make_unique<tvulmat>(R, C);
    prepareform();
}

void Ttabelboomform::SpeedButton5Click()
{
    QString naam = huidigevulmat ? huidigevulmat->bestandsnaam : QString();
    if (!openbestandsdialoog(naam, extensie, filter))
        return;
    // Read first: a file that does not read leaves the table, and its open comment, as they were.
    auto gelezen = tvulmat::leesbestand(naam);
    if (!gelezen)
        return;
    sluittoelichting(false);
    huidigevulmat = std::move(gelezen);
    prepareform();
}

void Ttabelboomform::SpeedButton3Click()
{
    if (!huidigevulmat)
        return;
    // Proposes the last part of the table's file name in the working folder. A table without a
    // name gets the folder alone.
    QString naam = QDir(bestandenmap).filePath(laatstedeel(huidigevulmat->bestandsnaam));
    if (huidigevulmat->bestandsnaam.isEmpty())
        naam = bestandenmap;
    if (!bewaarbestandsdialoog(naam, extensie, filter, true))
        return;
    // An open comment may hold text the table does not have yet, so it is fetched before writing,
    // and after the dialog so that cancelling changes nothing.
    haalinhoud();
    huidigevulmat->bewaar(naam);
}

void Ttabelboomform::uitvoertabel()
{
    if (!huidigevulmat)
        return;
    const tvulmat& t = *huidigevulmat;
    ttabel tabel(gridrijen(), gridkolommen());
    for (int r = 0; r < gridrijen(); ++r)
        for (int c = 0; c < gridkolommen(); ++c)
            tabel.cel(r, c).tekst = celtekst(r, c);
    if (!t.rijvariabele.isEmpty() || !t.kolomvariabele.isEmpty())
        tabel.titel = t.rijvariabele + QStringLiteral(" and ") + t.kolomvariabele;
    tabel.naarword();
}

void Ttabelboomform::uitvoerplaatje()
{
    if (!woordform)
        woordform = std::make_unique<TwoordForm>();
    // Sends the tree as hertekenen last drew it, in full size, including parts scrolled out of
    // view.
    woordform->plaatjenaarword(boombitmap);
}

void Ttabelboomform::BitBtn2Click()
{
    uitvoertabel();
    uitvoerplaatje();
}

void Ttabelboomform::BitBtn4Click()
{
    // The two bars at the top are left out of the picture: it starts at their joint height and
    // runs to the bottom of the window.
    const int boven = Panel1->height() + Panel12->height();
    toonuitvoerbeeld(grab(QRect(0, boven, width(), height() - boven)).toImage());
}

void Ttabelboomform::BitBtn3Click()
{
    shintalgemeen->toon(QStringLiteral("The information contained in the numbers in the table can be interpreted in "
                                       "different ways. A tree diagram is a suitable form in which to present that "
                                       "information."),
                        QPoint(350, 350));
    shinttabel->toonbij(QStringLiteral("Contingency table with absolute values or percentages."), DrawGrid1);
    shintboom->toonbij(QStringLiteral("Data of the table in cells. Transition percentages close to the branches."),
                       ScrollBox1);
}

void Ttabelboomform::helpbtnClick()
{
    toonhulp(helpcontext);
}

void Ttabelboomform::okbtnClick()
{
    close();
}

// The window lives on the stack and is gone on return, while its table remains in huidigevulmat;
// the next opening without a start file continues with it.
void starttabelboom(std::int32_t)
{
    Ttabelboomform venster;
    venster.prepareform();
    toonmodaal(venster);
}

// Lends the window a table of its own and gives the previous one back afterwards. verberg runs
// before prepareform, so it can adapt the window before that is filled.
void toontabelboom(std::unique_ptr<tvulmat> tabel, const std::function<void(Ttabelboomform&)>& verberg)
{
    std::unique_ptr<tvulmat> vorige = std::move(huidigevulmat);
    huidigevulmat = std::move(tabel);
    {
        // The inner block matters: the window's destructor still copies the comment into
        // huidigevulmat, so it must be finished before the previous table returns to that slot.
        Ttabelboomform venster;
        if (verberg)
            verberg(venster);
        venster.prepareform();
        toonmodaal(venster);
    }
    // Whatever the slot holds now is the tool's to drop: the opener's table, or one that New
    // or Open put in its place.
    huidigevulmat = std::move(vorige);
}

} // namespace pm
