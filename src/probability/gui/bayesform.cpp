/*
 * Builds and drives the Bayes dialog, whose tabs cover proportions, a category table, discrete and
 * normal distributions and decisions with costs. The constructor makes the widgets, then
 * FormCreate sets defaults and texts, and after that the input and drawing handlers are connected;
 * PREPAREFORM readies the form for each opening. The category table has no data of its own: its
 * model, its delegate and the form's edit methods all work on the program-wide list
 * bayescategorieen. A typed key goes from the cell editor to DrawGrid1SetEditText, which stores
 * the text, recalculates the list if a number changed, and refreshes the view.
 */
#include "probability/gui/bayesform.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/help.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "platform/random.h"
#include "probability/bayescat.h"
#include "probability/gui/bayesvlak.h"

namespace pm {

namespace {

constexpr int helpcontext = 112;
// Open and Save share this extension, so a saved file can be found again by the Open dialog.
const QString bayesextensie = QStringLiteral("bayes");

const QString infotekst = QStringLiteral(
    "Bayesian statistics uses a different paradigm than the usual statistics. The core of the Bayesian approach "
    "is that the population parameter is not an (unknown) constant, but a distribution.\r\n"
    "The a priori distribution is the distribution that the population parameter has before the experiment. The "
    "outcome of the experiment gives a likelihood for each value of the parameter. \r\n"
    "The a priori distribution together with the likelihood function gives the a posteriori distribution. The "
    "law of Bayes is used here.");

// The table reads the program-wide list each time, so an Open that replaces it shows at once.
class tbayesmodel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The count is the one last given to zetrijen, not the list's own. The view must not see the
    // row count change outside a model reset, so after every insertion, deletion or load setform
    // has to be called.
    int rowCount(const QModelIndex& = {}) const override { return rijen_; }
    int columnCount(const QModelIndex& = {}) const override { return 6; }
    // One function supplies the text of every cell, the heading row and the sums row included.
    // Without a list the cells are simply empty.
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (!bayescategorieen || !i.isValid())
            return {};
        if (rol == Qt::DisplayRole)
            return bayescel(*bayescategorieen, i.row(), i.column());
        // The tooltip quotes the refused text itself. A valid cell falls through to the empty
        // result, so it shows no tooltip.
        if (rol == Qt::ToolTipRole && bayesongeldig(*bayescategorieen, i.row(), i.column()))
            return bayescel(*bayescategorieen, i.row(), i.column()) + QStringLiteral(" is not a valid number");
        return {};
    }
    // Whether a cell may be edited depends on the number of categories, because the sums row moves
    // down as the list grows. Without a list the count is 0.
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        const int n = bayescategorieen ? bayescategorieen->aantal() : 0;
        if (bayesbewerkbaar(n, i.row(), i.column()))
            return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
        return Qt::ItemIsEnabled;
    }
    // A changed count resets the model, which clears the view's current cell and selection and
    // closes an open editor. An equal count sends dataChanged instead, so the editor stays open
    // while the user types and the table recalculates under it.
    void zetrijen(int n)
    {
        if (n != rijen_) {
            beginResetModel();
            rijen_ = n;
            endResetModel();
        } else if (n > 0) {
            // The corners are row 0 and row n - 1, columns 0 to 5, so the whole table is
            // refreshed: one changed number can alter the results and sums elsewhere. The test on
            // n keeps out an invalid corner index for an empty table.
            emit dataChanged(index(0, 0), index(n - 1, 5));
        }
    }

private:
    int rijen_ = 0;
};

// Draws the cells and links their editors to the form. Text passes through Tbayesform instead of
// through the model's setData; vorm_ is a plain pointer that this class does not own.
class tbayesteken : public QStyledItemDelegate {
public:
    tbayesteken(Tbayesform* vorm, QObject* ouder) : QStyledItemDelegate(ouder), vorm_(vorm) {}

    // The row decides the layout: row 0 holds centred headings, rows 1 to n the categories, and
    // row n + 1 the sums. With 3 categories the sums stand in row 4. The count comes from the list
    // itself, so model and list must agree on the number of rows.
    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& i) const override
    {
        if (!bayescategorieen)
            return;
        const int n = bayescategorieen->aantal();
        const QRect vak = optie.rect;
        const QString tekst = i.data().toString();
        const QFontMetrics fm(optie.font);
        const int y = vak.top() + 2;
        // The view uses the same painter for the next cells, so the font and pen set here have to
        // be undone by the restore at the end.
        p->save();
        p->setFont(optie.font);
        const bool geselecteerd = optie.state & QStyle::State_Selected;
        if (i.row() == 0) {
            p->fillRect(vak, knopvlak());
            p->setPen(Qt::black);
            // drawText with a point expects the baseline, hence the added ascent. Centring
            // example: in a cell from 0 to 88, a text 40 wide starts at (0 + 88 - 40) / 2 = 24.
            p->drawText(QPoint((vak.left() + vak.right() - fm.horizontalAdvance(tekst)) / 2, y + fm.ascent()), tekst);
        } else if (i.row() == n + 1) {
            p->fillRect(vak, knopvlak());
            p->setPen(Qt::black);
            p->drawText(QPoint(vak.right() - 5 - fm.horizontalAdvance(tekst), y + fm.ascent()), tekst);
        } else {
            const int k = i.column();
            // These columns keep the panel colour even when selected. The other three hold the
            // name, the prior and the likelihood, which the user types, and they are the ones that
            // show a highlight.
            if (k == 0 || k == 4 || k == 5)
                p->fillRect(vak, knopvlak());
            else if (geselecteerd)
                p->fillRect(vak, optie.palette.highlight());
            else
                p->fillRect(vak, Qt::white);
            QColor kleur = geselecteerd && k >= 1 && k <= 3 ? optie.palette.highlightedText().color()
                                                            : QColor(Qt::black);
            // This test comes after the choice of the selection colour, so an invalid number stays
            // red in a highlighted cell too.
            if (bayesongeldig(*bayescategorieen, i.row(), k))
                kleur = Qt::red;
            p->setPen(kleur);
            p->drawText(QPoint(vak.right() - 10 - fm.horizontalAdvance(tekst), y + fm.ascent()), tekst);
        }
        p->restore();
    }

    // The editor stores each change as it is typed, instead of at the end of the edit. Row and
    // column are copied into the lambda as plain numbers, since a QModelIndex is not meant to be
    // kept. They stay right while the editor lives, because a change in the number of rows resets
    // the model and closes it.
    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem&, const QModelIndex& i) const override
    {
        auto* e = new QLineEdit(ouder);
        e->setFrame(false);
        e->setAlignment(Qt::AlignRight);
        const int rij = i.row(), kolom = i.column();
        // Every key counts: the table recomputes while the user types.
        connect(e, &QLineEdit::textEdited, vorm_,
                [v = vorm_, rij, kolom](const QString& t) { v->DrawGrid1SetEditText(rij, kolom, t); });
        return e;
    }
    // Each key leads to dataChanged, and the view then asks for the editor to be filled again. The
    // test on isModified stops that: a new setText would replace what the user is typing and move
    // the caret to the end. The first fill passes, because a fresh QLineEdit is unmodified, and
    // setText does not emit textEdited, so nothing is written back.
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        auto* e = static_cast<QLineEdit*>(editor);
        if (e->isModified())
            return;
        e->setText(vorm_->DrawGrid1GetEditText(i.row(), i.column()));
    }
    // Deliberately empty: the text is already in the list by the time the editor closes, and
    // tbayesmodel has no setData to receive it.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    Tbayesform* vorm_;
};

// The categories table: only the cells a user may edit can be selected, by mouse or by keys.
class tbayesgrid : public QTableView {
public:
    tbayesgrid(Tbayesform* vorm, QWidget* ouder) : QTableView(ouder), vorm_(vorm)
    {
        // Model and delegate are children of the view and are deleted with it. setform casts the
        // view's model to tbayesmodel, so another model here would break that cast.
        model_ = new tbayesmodel(this);
        setModel(model_);
        setItemDelegate(new tbayesteken(vorm, this));
        horizontalHeader()->hide();
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(24);
        setSelectionMode(QAbstractItemView::ContiguousSelection);
        // With AnyKeyPressed, typing on the current cell opens the editor at once, without a
        // double click or the edit key.
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
        setShowGrid(true);
        setWordWrap(false);
        const int breedtes[] = {89, 128, 128, 128, 128, 128};
        for (int k = 0; k < 6; ++k)
            setColumnWidth(k, breedtes[k]);
    }

protected:
    // A press outside the permitted cells is swallowed before the base class sees it, so the
    // current cell, the selection and an open editor are left as they were.
    void mousePressEvent(QMouseEvent* e) override
    {
        const QModelIndex i = indexAt(e->position().toPoint());
        if (!i.isValid() || !vorm_->DrawGrid1SelectCell(i.row(), i.column())) {
            e->accept();
            return;
        }
        QTableView::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        const QModelIndex i = indexAt(e->position().toPoint());
        if (!i.isValid() || !vorm_->DrawGrid1SelectCell(i.row(), i.column())) {
            e->accept();
            return;
        }
        QTableView::mouseDoubleClickEvent(e);
    }
    // During a drag the base class stretches the selection to the cell under the mouse. Leaving
    // out moves over forbidden cells makes the selection stop at the last permitted one.
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QModelIndex i = indexAt(e->position().toPoint());
        if (!i.isValid() || !vorm_->DrawGrid1SelectCell(i.row(), i.column())) {
            e->accept();
            return;
        }
        QTableView::mouseMoveEvent(e);
    }
    // The base class works out the target, and a forbidden target is answered with the current
    // cell. The cursor therefore stays where it is instead of jumping on to the next permitted
    // cell.
    QModelIndex moveCursor(CursorAction actie, Qt::KeyboardModifiers m) override
    {
        const QModelIndex naar = QTableView::moveCursor(actie, m);
        if (naar.isValid() && vorm_->DrawGrid1SelectCell(naar.row(), naar.column()))
            return naar;
        return currentIndex();
    }

private:
    Tbayesform* vorm_;
    tbayesmodel* model_;
};

// An empty hint leaves the tooltip unset. The toolbar buttons are made that way, and FormCreate
// sets hints on them later.
QToolButton* knop(QWidget* ouder, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setText(tekst);
    if (!hint.isEmpty())
        k->setToolTip(hint);
    k->setAutoRaise(true);
    return k;
}

} // namespace

// A null layout is allowed: the group then has a parent but no place yet, and the caller must
// position it.
QGroupBox* groep(QWidget* ouder, const QString& tekst, QLayout* in)
{
    auto* g = new QGroupBox(tekst, ouder);
    if (in)
        in->addWidget(g);
    return g;
}

QHBoxLayout* paginarij(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

// Returns the layout of the new side panel, not the panel. Callers that need the panel as parent
// for their groups get it with parentWidget() on the result.
QVBoxLayout* zijpaneel(QWidget* pagina, QHBoxLayout* rij, int breedte)
{
    auto* paneel = new QWidget(pagina);
    paneel->setFixedWidth(breedte);
    rij->addWidget(paneel);
    return new QVBoxLayout(paneel);
}

// The value is set last, after the range, step, decimals and rounding it has to fit. Pass a null
// layout when the field goes into a QFormLayout row, since addRow does the placing there; a field
// added twice would be moved between layouts.
tkansedit* spin(QWidget* ouder, QLayout* in, long double min, long double max, long double stap, int decimalen,
                long double waarde)
{
    auto* s = new tkansedit(ouder);
    s->setRange(min, max);
    s->setStep(stap);
    s->setDecimals(decimalen);
    s->setRounding(true);
    s->setValue(waarde);
    if (in)
        in->addWidget(s);
    return s;
}

// The order counts here. All widgets must exist before FormCreate, which writes to them without
// checking pointers, and the value handlers are connected after it.
Tbayesform::Tbayesform(QWidget* eigenaar) : TshoweditForm(eigenaar)
{
    setWindowTitle(QStringLiteral("Bayes"));
    resize(1000, 700);
    setWindowState(Qt::WindowMaximized);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(41);
    Label1 = new QLabel(QStringLiteral("Bayes"), Panel1);
    QFont titel = Label1->font();
    titel.setBold(true);
    titel.setPixelSize(19);
    Label1->setFont(titel);
    openButton11 = knop(Panel1, QStringLiteral("Open"), QString());
    SpeedButton4 = knop(Panel1, QStringLiteral("Save"), QString());
    inforbutton = knop(Panel1, QStringLiteral("Info"), QString());
    editorbutton = knop(Panel1, QStringLiteral("Lesson"), QString());
    infobutton = knop(Panel1, QStringLiteral("Help"), QString());
    okbtn = knop(Panel1, QStringLiteral("Close"), QString());
    // Both buttons act on the category list, so they start disabled; PageControl1Change enables
    // them on the Categories page.
    openButton11->setEnabled(false);
    SpeedButton4->setEnabled(false);
    auto* boven = new QHBoxLayout(Panel1);
    boven->setContentsMargins(8, 2, 4, 2);
    boven->addWidget(Label1);
    boven->addStretch();
    for (QToolButton* k : {openButton11, SpeedButton4, inforbutton, editorbutton, infobutton, okbtn})
        boven->addWidget(k);

    PageControl1 = new QTabWidget(this);
    // The page pointer is passed by reference, so the member itself is filled in. The tab widget
    // takes ownership of the page, and the tab text stays empty until FormCreate sets it by index.
    auto pagina = [&](QWidget*& p) {
        p = new QWidget;
        PageControl1->addTab(p, QString());
    };
    // The order of these calls fixes the tab numbers: TabSheet2 is 0, TabSheet6 is 1, TabSheet5 is
    // 5. The texts in FormCreate and the comparisons in PageControl1Change rely on these numbers,
    // so a page moved here must be moved there as well.
    pagina(TabSheet2);
    pagina(TabSheet6);
    pagina(TabSheet3);
    pagina(TabSheet1);
    pagina(TabSheet4);
    pagina(TabSheet5);

    // Proportion
    {
        auto* l = paginarij(TabSheet2);
        // The drawing areas of Proportion, Discrete, Decide under uncertainty and the upper part
        // of Two sided are all given this one image. They can share it because only one tab page
        // shows at a time.
        PaintBox2 = new tbayesvlak(tekenblad, TabSheet2);
        l->addWidget(PaintBox2, 1);
        auto* v = zijpaneel(TabSheet2, l, 185);
        QWidget* paneel = v->parentWidget();
        GroupBox3 = groep(paneel, QString(), v);
        auto* pb = new QFormLayout(GroupBox3);
        RVSpinEdit1 = spin(GroupBox3, nullptr, 0, 1000, 1, 2, 3);
        RVSpinEdit2 = spin(GroupBox3, nullptr, 0, 1000, 1, 2, 5);
        pb->addRow(QStringLiteral("a"), RVSpinEdit1);
        pb->addRow(QStringLiteral("b"), RVSpinEdit2);
        GroupBox4 = groep(paneel, QString(), v);
        auto* pd = new QFormLayout(GroupBox4);
        // The field numbers run against the screen order: RVSpinEdit6 is X and RVSpinEdit5 is n -
        // X. X may be 0 but n - X starts at 1, so n is at least 1. The start values 4 and 2 make n
        // = 6.
        RVSpinEdit6 = spin(GroupBox4, nullptr, 0, 1000, 1, 0, 4);
        RVSpinEdit5 = spin(GroupBox4, nullptr, 1, 1000, 1, 0, 2);
        Label34 = new QLabel(GroupBox4);
        pd->addRow(QStringLiteral("X"), RVSpinEdit6);
        pd->addRow(QStringLiteral("n - X"), RVSpinEdit5);
        pd->addRow(QStringLiteral("n"), Label34);
        CheckBox1 = new QCheckBox(paneel);
        v->addWidget(CheckBox1);
        GroupBox5 = groep(paneel, QStringLiteral("Posterior beta"), v);
        auto* pq = new QFormLayout(GroupBox5);
        Label29 = new QLabel(GroupBox5);
        Label30 = new QLabel(GroupBox5);
        pq->addRow(QStringLiteral("a"), Label29);
        pq->addRow(QStringLiteral("b"), Label30);
        CheckBox6 = new QCheckBox(paneel);
        v->addWidget(CheckBox6);
        v->addStretch();
    }
    // Categories
    {
        auto* l = new QVBoxLayout(TabSheet6);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        Panel3 = new QWidget(TabSheet6);
        Panel3->setFixedHeight(41);
        BitBtn2 = new QPushButton(Panel3);
        // The buttons are placed by hand, with a gap of 12 between them: 15 + 122 = 137 against
        // 149, and 149 + 122 = 271 against 283. A wider button means shifting the ones to its
        // right.
        BitBtn2->setGeometry(15, 8, 122, 25);
        BitBtn1 = new QPushButton(Panel3);
        BitBtn1->setGeometry(149, 8, 122, 25);
        BitBtn1->setToolTip(QStringLiteral("Invoegen variabele       Ins"));
        BitBtn3 = new QPushButton(Panel3);
        BitBtn3->setGeometry(283, 8, 90, 25);
        l->addWidget(Panel3);
        DrawGrid1 = new tbayesgrid(this, TabSheet6);
        l->addWidget(DrawGrid1, 1);
    }
    // Discrete
    {
        auto* l = paginarij(TabSheet3);
        PaintBox3 = new tbayesvlak(tekenblad, TabSheet3);
        l->addWidget(PaintBox3, 1);
        auto* v = zijpaneel(TabSheet3, l, 185);
        QWidget* paneel = v->parentWidget();
        // Fills a pair of arrow buttons. Index 0 gets the first arrow (left or down) and index 1
        // the second (right or up); the click handlers further down depend on this, as they turn
        // index 1 into true.
        const auto pijlen =
            [](QWidget* ouder, QBoxLayout* rij, QToolButton*(&p)[2], Qt::ArrowType a0, Qt::ArrowType a1) {
            for (int i = 0; i < 2; ++i) {
                p[i] = new QToolButton(ouder);
                p[i]->setArrowType(i == 0 ? a0 : a1);
                rij->addWidget(p[i]);
            }
        };
        // Builds one panel with a shape list and two arrow pairs below it. Everything is passed by
        // reference, so the form's own members are set. The h pair is horizontal and the w pair
        // vertical.
        const auto vormgroep = [&](QGroupBox*& g, QComboBox*& c, QToolButton*(&h)[2], QToolButton*(&w)[2]) {
            g = groep(paneel, QString(), v);
            auto* gl = new QVBoxLayout(g);
            c = new QComboBox(g);
            c->setMaxVisibleItems(10);
            gl->addWidget(c);
            auto* rij = new QHBoxLayout;
            gl->addLayout(rij);
            pijlen(g, rij, h, Qt::LeftArrow, Qt::RightArrow);
            rij->addSpacing(12);
            pijlen(g, rij, w, Qt::DownArrow, Qt::UpArrow);
            rij->addStretch();
        };
        // The numbering is crossed: UpDown1 and UpDown3 belong to the prior, UpDown2 and UpDown4
        // to the likelihood.
        vormgroep(GroupBox1, ComboBox1, UpDown1, UpDown3);
        vormgroep(GroupBox2, ComboBox2, UpDown2, UpDown4);
        RadioGroup1 = groep(paneel, QString(), v);
        auto* r = new QVBoxLayout(RadioGroup1);
        // Radio buttons with the same parent exclude each other, so no button group is needed. The
        // first one, labelled "Not" in FormCreate, starts checked.
        for (auto*& item : RadioGroup1items) {
            item = new QRadioButton(RadioGroup1);
            r->addWidget(item);
        }
        RadioGroup1items[0]->setChecked(true);
        CheckBox4 = new QCheckBox(paneel);
        v->addWidget(CheckBox4);
        v->addStretch();
    }
    // Decide under uncertainty
    {
        auto* l = paginarij(TabSheet1);
        PaintBox1 = new tbayesvlak(tekenblad, TabSheet1);
        l->addWidget(PaintBox1, 1);
        auto* v = zijpaneel(TabSheet1, l, 185);
        QWidget* paneel = v->parentWidget();
        Button1 = new QPushButton(paneel);
        v->addWidget(Button1);
        GroupBox8 = groep(paneel, QString(), v);
        // These limits and this value are provisional: PREPAREFORM sets 0.1 with a range of 0.01
        // to 10 before the form is used.
        RVSpinEditprior = spin(GroupBox8, nullptr, 0, 1000, 0.01L, 2, 2.0L);
        (new QFormLayout(GroupBox8))->addRow(QString(QChar(0x03BC)), RVSpinEditprior);
        GroupBox6 = groep(paneel, QString(), v);
        auto* d = new QFormLayout(GroupBox6);
        RVSpinEditnumberdata = spin(GroupBox6, nullptr, 1, 1000, 1, 0, 6);
        RVSpinEditgem = spin(GroupBox6, nullptr, 0, 1000, 0.01L, 5, 0);
        RVSpinEditsigma = spin(GroupBox6, nullptr, 0.001L, 1000, 0.025L, 3, 1);
        PaintBox4 = new txstreep(GroupBox6);
        d->addRow(QStringLiteral("n"), RVSpinEditnumberdata);
        // The small drawing widget takes the place of a text caption, so it is passed as the label
        // of the row.
        d->addRow(PaintBox4, RVSpinEditgem);
        d->addRow(QString(QChar(0x03C3)), RVSpinEditsigma);
        LMDGroupBox1 = groep(paneel, QString(), v);
        auto* c = new QVBoxLayout(LMDGroupBox1);
        CheckBox2 = new QCheckBox(LMDGroupBox1);
        c->addWidget(CheckBox2);
        Label25 = new QLabel(LMDGroupBox1);
        c->addWidget(Label25);
        GroupBox9 = groep(LMDGroupBox1, QString(), c);
        RVSpinEdit10 = spin(GroupBox9, nullptr, 0, 10000, 1, 0, 0);
        (new QFormLayout(GroupBox9))->addRow(QStringLiteral("a"), RVSpinEdit10);
        GroupBox7 = groep(LMDGroupBox1, QString(), c);
        v->addStretch();
        // Hidden to match CheckBox2, which starts unchecked.
        for (QWidget* w : std::initializer_list<QWidget*>{Label25, GroupBox9, GroupBox7})
            w->setVisible(false);
    }
    // Two sided
    {
        auto* l = paginarij(TabSheet4);
        // The left column can hold two drawings, one above the other. While GroupBox13 is hidden
        // it takes no room and PaintBox6 fills the column; once shown it claims its fixed height
        // of 400 and PaintBox6 gets the rest.
        auto* links = new QVBoxLayout;
        l->addLayout(links, 1);
        PaintBox6 = new tbayesvlak(tekenblad, TabSheet4);
        links->addWidget(PaintBox6, 1);
        auto* v = zijpaneel(TabSheet4, l, 185);
        QWidget* paneel = v->parentWidget();
        GroupBox11 = groep(paneel, QString(), v);
        auto* p = new QFormLayout(GroupBox11);
        RVSpinEditprior1 = spin(GroupBox11, nullptr, 0.01L, 10, 1, 2, 0.01L);
        RVSpinEditprior2 = spin(GroupBox11, nullptr, 0.01L, 10, 1, 2, 0.01L);
        Label21 = new QLabel(GroupBox11);
        Label22 = new QLabel(GroupBox11);
        p->addRow(Label21, RVSpinEditprior1);
        p->addRow(Label22, RVSpinEditprior2);
        GroupBox10 = groep(paneel, QString(), v);
        auto* d = new QFormLayout(GroupBox10);
        RVSpinEditnumberdata2 = spin(GroupBox10, nullptr, 1, 1000, 1, 0, 6);
        RVSpinEditgem2 = spin(GroupBox10, nullptr, -0.3L, 0.3L, 0.01L, 5, 0);
        RVSpinEditsigma2 = spin(GroupBox10, nullptr, 0.001L, 1000, 0.025L, 3, 1);
        PaintBox5 = new txstreep(GroupBox10);
        d->addRow(QStringLiteral("n"), RVSpinEditnumberdata2);
        d->addRow(PaintBox5, RVSpinEditgem2);
        d->addRow(QString(QChar(0x03C3)), RVSpinEditsigma2);
        Button2 = new QPushButton(paneel);
        v->addWidget(Button2);
        LMDGroupBox2 = groep(paneel, QString(), v);
        auto* c = new QVBoxLayout(LMDGroupBox2);
        CheckBox3 = new QCheckBox(LMDGroupBox2);
        c->addWidget(CheckBox3);
        Label15 = new QLabel(LMDGroupBox2);
        c->addWidget(Label15);
        GroupBox12 = groep(paneel, QString(), v);
        auto* k = new QFormLayout(GroupBox12);
        Label20 = new QLabel(GroupBox12);
        Label18 = new QLabel(GroupBox12);
        Label23 = new QLabel(GroupBox12);
        Label24 = new QLabel(GroupBox12);
        Label16 = new QLabel(GroupBox12);
        RVSpinEdit18 = spin(GroupBox12, nullptr, 0, 10000, 1, 0, 0);
        RVSpinEdit15 = spin(GroupBox12, nullptr, 0, 10000, 1, 0, 0);
        RVSpinEdit16 = spin(GroupBox12, nullptr, 0, 1000, 1, 2, 5);
        // The field takes the room of "1000.00"; a caption with no room beside it stands above.
        k->setRowWrapPolicy(QFormLayout::WrapLongRows);
        k->addRow(Label20);
        k->addRow(Label23, RVSpinEdit18);
        k->addRow(Label18);
        k->addRow(Label24, RVSpinEdit15);
        k->addRow(Label16, RVSpinEdit16);
        GroupBox13 = new QGroupBox(TabSheet4);
        links->addWidget(GroupBox13);
        GroupBox13->setFixedHeight(400);
        auto* g = new QVBoxLayout(GroupBox13);
        // This area can be visible together with PaintBox6, so it needs an image of its own; with
        // a shared one the two drawings would overwrite each other.
        PaintBox7 = new tbayesvlak(tekenblad2, GroupBox13);
        g->addWidget(PaintBox7);
        v->addStretch();
        for (QWidget* w : std::initializer_list<QWidget*>{GroupBox12, GroupBox13, Label15})
            w->setVisible(false);
    }
    // Must stay ahead of FormCreate, which sets titles on GroupBox14 to GroupBox19 and texts on
    // the radio buttons, widgets that the blocks above do not make.
    maaknormaalpagina();
    maakstapknoppen();

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addWidget(Panel1);
    hoofd->addWidget(PageControl1, 1);

    shintalgemeen = new tballonhint(this);
    QFont hf = shintalgemeen->font();
    hf.setFamily(QStringLiteral("Arial"));
    hf.setBold(true);
    hf.setPixelSize(15);
    shintalgemeen->setFont(hf);

    // The design opens on "Two sided"; the preparation chooses the page.
    PageControl1->setCurrentIndex(4);
    // Connected after the setCurrentIndex above, so choosing the start page does not run
    // PageControl1Change while the form is still unfinished.
    connect(PageControl1, &QTabWidget::currentChanged, this, &Tbayesform::PageControl1Change);
    connect(openButton11, &QToolButton::clicked, this, &Tbayesform::openButton11Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tbayesform::SpeedButton4Click);
    connect(inforbutton, &QToolButton::clicked, this, &Tbayesform::inforbuttonClick);
    connect(infobutton, &QToolButton::clicked, this, &Tbayesform::infobuttonClick);
    connect(okbtn, &QToolButton::clicked, this, &Tbayesform::okbtnClick);
    connect(BitBtn2, &QPushButton::clicked, this, &Tbayesform::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tbayesform::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tbayesform::BitBtn3Click);

    // Runs before the value fields below are connected. Its setValue calls therefore do not set
    // off those handlers while the rest of the start state is still being filled in.
    FormCreate();

    // Proportion
    PaintBox2->teken = [this] { PaintBox2Paint(); };
    // Press and move pass on x alone: on this page a drag depends on the horizontal position,
    // while the other pages use y as well.
    PaintBox2->druk = linkerknop([this](int x, int) { PaintBox2MouseDown(x); });
    PaintBox2->beweeg = opmuispunt([this](int x, int) { PaintBox2MouseMove(x); });
    PaintBox2->los = linkerknop([this](int, int) { PaintBox2MouseUp(); });
    for (tkansedit* e : {RVSpinEdit1, RVSpinEdit2, RVSpinEdit5, RVSpinEdit6})
        connect(e, &tkansedit::valueChanged, this, &Tbayesform::RVSpinEdit1Change);
    // clicked comes from the user and not from setChecked, so code can change these boxes without
    // starting a calculation. CheckBox1 shares the handler of the number fields, whereas CheckBox6
    // goes straight to tekenproportie.
    connect(CheckBox1, &QCheckBox::clicked, this, &Tbayesform::RVSpinEdit1Change);
    connect(CheckBox6, &QCheckBox::clicked, this, &Tbayesform::tekenproportie);
    // Discrete
    PaintBox3->teken = [this] { PaintBox3Paint(); };
    PaintBox3->druk = linkerknop([this](int x, int y) { PaintBox3MouseDown(x, y); });
    PaintBox3->beweeg = opmuispunt([this](int x, int y) { PaintBox3MouseMove(x, y); });
    PaintBox3->los = linkerknop([this](int, int) { PaintBox3MouseUp(); });
    // activated is sent when the user picks an item, not by setCurrentIndex. Code that selects a
    // shape has to fill the matrix itself, as PREPAREFORM does with vulgmat and vulgmat2.
    connect(ComboBox1, &QComboBox::activated, this, &Tbayesform::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &Tbayesform::ComboBox2Change);
    for (int i = 0; i < 2; ++i) {
        // The flag gives the direction: i = 0, the left or down arrow, passes false and i = 1, the
        // right or up arrow, passes true.
        connect(UpDown1[i], &QToolButton::clicked, this, [this, i] { UpDown1Click(i == 1); });
        connect(UpDown2[i], &QToolButton::clicked, this, [this, i] { UpDown2Click(i == 1); });
        connect(UpDown3[i], &QToolButton::clicked, this, [this, i] { UpDown3Click(i == 1); });
        connect(UpDown4[i], &QToolButton::clicked, this, [this, i] { UpDown4Click(i == 1); });
    }
    for (QRadioButton* b : RadioGroup1items)
        connect(b, &QRadioButton::clicked, this, &Tbayesform::tekenen);
    connect(CheckBox4, &QCheckBox::clicked, this, &Tbayesform::tekenen);
    // Decide under uncertainty
    PaintBox1->teken = [this] { PaintBox1Paint(); };
    PaintBox1->druk = linkerknop([this](int x, int y) { PaintBox1MouseDown(x, y); });
    PaintBox1->beweeg = opmuispunt([this](int x, int y) { PaintBox1MouseMove(x, y); });
    PaintBox1->los = linkerknop([this](int, int) { PaintBox1MouseUp(); });
    for (tkansedit* e : {RVSpinEditprior, RVSpinEditsigma, RVSpinEditnumberdata, RVSpinEdit10})
        connect(e, &tkansedit::valueChanged, this, &Tbayesform::RVSpinEditpriorChange);
    connect(RVSpinEditgem, &tkansedit::valueChanged, this, &Tbayesform::RVSpinEditgemChange);
    connect(CheckBox2, &QCheckBox::clicked, this, &Tbayesform::CheckBox2Click);
    connect(Button1, &QPushButton::clicked, this, &Tbayesform::Button1Click);
    // Two sided
    PaintBox6->teken = [this] { PaintBox6Paint(); };
    PaintBox7->teken = [this] { PaintBox7Paint(); };
    PaintBox6->druk = linkerknop([this](int x, int y) { PaintBox6MouseDown(x, y); });
    PaintBox6->beweeg = opmuispunt([this](int x, int y) { PaintBox6MouseMove(x, y); });
    PaintBox6->los = linkerknop([this](int, int) { PaintBox6MouseUp(); });
    for (tkansedit* e :
         {RVSpinEditprior1, RVSpinEditprior2, RVSpinEditsigma2, RVSpinEditnumberdata2, RVSpinEdit18, RVSpinEdit15})
        connect(e, &tkansedit::valueChanged, this, &Tbayesform::RVSpinEditprior1Change);
    connect(RVSpinEdit16, &tkansedit::valueChanged, this, &Tbayesform::RVSpinEdit16Change);
    connect(RVSpinEditgem2, &tkansedit::valueChanged, this, &Tbayesform::RVSpinEditgem2Change);
    connect(CheckBox3, &QCheckBox::clicked, this, &Tbayesform::CheckBox3Click);
    connect(Button2, &QPushButton::clicked, this, &Tbayesform::Button2Click);
}

Tbayesform::~Tbayesform() = default;

// Brings all state to its starting point: flags, distributions, field values and texts. It works
// on finished widgets and leaves voorbereid false, which PREPAREFORM turns on.
void Tbayesform::FormCreate()
{
    voorbereid = false;
    tekenblad = QImage();
    tekenblad2 = QImage();
    tweezijdigalfa = 0.05L;
    sleepvlag1 = sleepvlag2 = sleepvlag3 = sleepvlag4 = false;
    herberekenen = true;
    priorbeta = tverdeling();
    priorbeta.soort = 0;
    // Resets five distributions at once. The two priorexponentieel ones get their soort further
    // down, and those assignments must stay below this line or they would be wiped out.
    likelihoodbeta = posteriorbeta = priorexponentieel1 = priorexponentieel2 = likelihoodnormaal = tverdeling();
    studentverdeling = tverdeling();
    studentverdeling.soort = 6;
    chikwadraatverdeling = tverdeling();
    chikwadraatverdeling.soort = 7;

    // The flag is down while the fields get their start values and goes up once they are complete.
    // PageControl1Change tests it before it calls stopsimuleren.
    aangemaakt = false;
    RVSpinEditgem->setValue(0.05L);
    RVSpinEditgem2->setValue(0.05L);
    RVSpinEdit10->setValue(500);
    RVSpinEdit15->setValue(500);
    RVSpinEdit18->setValue(50);
    RVSpinEdit10->setStep(10);
    RVSpinEditsigma->setValue(0.1L);
    RVSpinEditsigma2->setValue(0.1L);
    aangemaakt = true;
    bezig = false;

    snelheid = 2;
    stapnormaal = -1;
    stapbeslis = -1;
    priorexponentieel1.soort = 5;
    priorexponentieel2.soort = 5;

    sleepschuif = nullptr;
    schuivenbepalen(35.0L, 5.0L, 0.95L, 0.05L);

    // The entries must stand in the order in which the constructor added the pages, because the
    // text is assigned by index.
    const char* const tabs[] = {"Proportion", "Categories",         "Discrete", "Decide under uncertainty",
                                "Two sided",  "Normal distribution"};
    for (int i = 0; i < 6; ++i)
        PageControl1->setTabText(i, QString::fromLatin1(tabs[i]));
    const std::pair<QToolButton*, const char*> hints[] = {
        {openButton11, "Open"}, {SpeedButton4, "Save"}, {inforbutton, "Info"}, {infobutton, "Help"}, {okbtn, "Close"}};
    for (const auto& [k, h] : hints)
        k->setToolTip(QString::fromLatin1(h));
    GroupBox3->setTitle(QStringLiteral("Prior beta"));
    GroupBox4->setTitle(QStringLiteral("Data"));
    CheckBox1->setText(QStringLiteral("Show likelihood"));
    CheckBox6->setText(QStringLiteral("Separators"));
    BitBtn2->setText(QStringLiteral("Insert before"));
    BitBtn1->setText(QStringLiteral("Insert after"));
    BitBtn3->setText(QStringLiteral("Delete"));
    GroupBox1->setTitle(QStringLiteral("Prior"));
    GroupBox2->setTitle(QStringLiteral("Likelihood"));
    RadioGroup1->setTitle(QStringLiteral("Adapt with mouse"));
    CheckBox4->setText(QStringLiteral("Separators"));
    // The position in this list is the shape number used by the combo boxes: PREPAREFORM selects
    // 1, which is 'Normal'. A new shape put in the middle would shift the numbers after it.
    const QStringList vormen = {QStringLiteral("Uniform"),       QStringLiteral("'Normal'"),
                                QStringLiteral("'Exponential'"), QStringLiteral("Left skewed"),
                                QStringLiteral("Right skewed"),  QStringLiteral("Two peaks"),
                                QStringLiteral("V-shape"),       QStringLiteral("Own distribution")};
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        // Clearing and filling would send change signals for half-filled lists. Adding items to an
        // empty combo box also selects the first one, so the index is put back to -1: nothing is
        // chosen until PREPAREFORM.
        const QSignalBlocker stil(c);
        c->clear();
        c->addItems(vormen);
        c->setCurrentIndex(-1);
    }
    const char* const muis[] = {"Not", "Prior", "Likelihood"};
    for (int i = 0; i < 3; ++i)
        RadioGroup1items[i]->setText(QString::fromLatin1(muis[i]));
    Button1->setText(QStringLiteral("Info problem"));
    GroupBox8->setTitle(QStringLiteral("Prior exponential"));
    GroupBox6->setTitle(QStringLiteral("Data"));
    LMDGroupBox1->setTitle(QStringLiteral("Costs"));
    CheckBox2->setText(QStringLiteral("Show costs"));
    GroupBox9->setTitle(QStringLiteral("Quadratic loss function"));
    Label25->setText(QStringLiteral("Expected loss"));
    GroupBox7->setTitle(QStringLiteral("Show cumulative loss"));
    Button2->setText(QStringLiteral("Info problem"));
    GroupBox13->setTitle(QStringLiteral("Classical approach"));
    Label16->setText(QStringLiteral("Closure costs"));
    Label23->setText(QStringLiteral("Left"));
    Label24->setText(QStringLiteral("Right"));
    CheckBox3->setText(QStringLiteral("Show costs"));
    Label15->setText(QStringLiteral("Expected loss"));
    GroupBox11->setTitle(QStringLiteral("Prior exponential"));
    GroupBox10->setTitle(QStringLiteral("Data"));
    Label21->setText(QStringLiteral("Left"));
    Label22->setText(QStringLiteral("Right"));
    LMDGroupBox2->setTitle(QStringLiteral("Costs"));
    GroupBox12->setTitle(QStringLiteral("Loss function"));
    Label20->setText(QStringLiteral("Linear "));
    Label18->setText(QStringLiteral("Quadratic "));
    GroupBox16->setTitle(QStringLiteral("View"));
    GroupBox19->setTitle(QStringLiteral("y-axis"));
    GroupBox15->setTitle(QStringLiteral("Marginal distribution"));
    GroupBox17->setTitle(QStringLiteral("Show creation"));
    GroupBox14->setTitle(QStringLiteral("Data"));
    GroupBox18->setTitle(QStringLiteral("Prior"));
    RadioButton5->setText(QStringLiteral("Non informative prior"));
    RadioButton6->setText(QStringLiteral("Informative prior"));
    RadioButton4->setText(QStringLiteral("log"));
}

// Each pair is given with the high value first: FormCreate passes 35 and 5 for the discrete
// sliders and 0.95 and 0.05 for the proportion ones. The values are stored without a check on
// their order and without a redraw.
void Tbayesform::schuivenbepalen(long double discreethoog, long double discreetlaag, long double proportiehoog,
                                 long double proportielaag)
{
    schuifdiscreethoog.waarde = discreethoog;
    schuifdiscreetlaag.waarde = discreetlaag;
    schuifproportiehoog.waarde = proportiehoog;
    schuifproportielaag.waarde = proportielaag;
}

void Tbayesform::PREPAREFORM()
{
    koppeleditorknoppen(editorbutton);
    // Every opening gets the defaults of the first; only the distribution object is made once.
    {
        // With signals blocked PageControl1Change does not run, which is why CheckBox6 is made
        // visible by hand right after this block.
        const QSignalBlocker stil(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
    CheckBox6->setVisible(true);
    // The new values fit both the old and the new limits, so it does not matter that the value is
    // set before the range. RVSpinEditprior, for example, goes from 2.0 within 0 to 1000 to 0.1
    // within 0.01 to 10.
    const std::pair<tkansedit*, long double> priors[] = {
        {RVSpinEditprior, 0.1L}, {RVSpinEditprior1, 0.1L}, {RVSpinEditprior2, 0.08L}};
    for (const auto& [s, w] : priors) {
        s->setValue(w);
        s->setRange(0.01L, 10.0L);
        s->setStep(0.01L);
    }
    if (!bayesverdeling)
        bayesverdeling = std::make_unique<tbayesdist>(programRandom());
    ComboBox1->setCurrentIndex(1);
    vulgmat();
    ComboBox2->setCurrentIndex(1);
    vulgmat2();
    // A list that already exists is kept, so categories entered or loaded earlier are still there
    // when the form opens again.
    if (!bayescategorieen)
        bayescategorieen = std::make_unique<tbayescatlist>();
    LMDCheckGroup1items[2]->setChecked(true);
    // setform has to come first: the model starts with 0 rows, and index(1, 1) would be invalid
    // until the rows are known. That cell is the name of the first category.
    setform();
    DrawGrid1->setCurrentIndex(DrawGrid1->model()->index(1, 1));
    // Set last, when the distribution object, the shapes and the table are all in place.
    voorbereid = true;
}

// Here k is the tab number: 1 is Categories, the one page where Open and Save have a list to work
// on.
void Tbayesform::PageControl1Change(int k)
{
    CheckBox6->setVisible(k == 0 || k == 2);
    openButton11->setEnabled(k == 1);
    SpeedButton4->setEnabled(k == 1);
    if (aangemaakt)
        stopsimuleren();
    // A drag that was under way ends with the page change, so a later mouse move does not carry on
    // with it.
    sleepvlag1 = sleepvlag2 = false;
    herberekenen = true;
}

void Tbayesform::openButton11Click()
{
    // The variable goes in as the proposed name or folder and comes back as the chosen file.
    // Cancelling returns false and changes nothing.
    QString naam = OpenDialog1naam.isEmpty() ? bestandenmap : OpenDialog1naam;
    if (!openbestandsdialoog(naam, bayesextensie, QString()))
        return;
    // The file is read into a new list, and the present one stays in use until that has succeeded.
    // On failure the result is null, and uitkomst tells a file that could not be opened from one
    // that is damaged.
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto lijst = tbayescatlist::leesbestand(naam, uitkomst);
    if (!lijst) {
        melding(uitkomst == tleesuitkomst::nietgeopend
                    ? QStringLiteral("Cannot open ") + naam
                    : QStringLiteral("Cannot read ") + naam + QStringLiteral(": the file is damaged"),
                QString(), mtWarning, mbOK);
        return;
    }
    // The editor of a cell reads the list; it closes before the list goes.
    DrawGrid1->setCurrentIndex(QModelIndex());
    bayescategorieen = std::move(lijst);
    // Open and Save hand each other their names: after opening a file, Save proposes that file,
    // and after saving, Open proposes the saved one.
    SaveDialog1naam = naam;
    // The loaded list may have another length, so the table must learn its new row count before a
    // cell can be made current.
    setform();
    DrawGrid1->setCurrentIndex(DrawGrid1->model()->index(1, 1));
}

void Tbayesform::SpeedButton4Click()
{
    if (!bayescategorieen)
        return;
    QString naam = SaveDialog1naam.isEmpty() ? bestandenmap : SaveDialog1naam;
    if (!bewaarbestandsdialoog(naam, bayesextensie, QString(), false))
        return;
    if (!bayescategorieen->schrijf(naam)) {
        melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
        return;
    }
    // Reached after a successful write; a cancelled or failed save leaves the name that Open
    // proposes as it was.
    OpenDialog1naam = naam;
}

void Tbayesform::inforbuttonClick()
{
    shintalgemeen->toon(infotekst, QPoint(350, 350));
}

void Tbayesform::infobuttonClick()
{
    toonhulp(helpcontext);
}

void Tbayesform::okbtnClick()
{
    close();
}

void Tbayesform::done(int result)
{
    shintalgemeen->hide();
    // Assigning a null image gives up the form's hold on the drawing while the dialog is closed.
    tekenblad = QImage();
    TshoweditForm::done(result);
}

// Brings the table in line with the list. The 2 extra rows are the headings and the sums, so 3
// categories give 5 rows. Call it after each change to the list; when the row count differs, the
// current cell is lost and the caller has to set it again.
void Tbayesform::setform()
{
    const int n = bayescategorieen ? bayescategorieen->aantal() : 0;
    static_cast<tbayesmodel*>(DrawGrid1->model())->zetrijen(n + 2);
    DrawGrid1->viewport()->update();
}

// Returns a table row, in which the first category is 1, so callers subtract 1 to get the list
// index. Without a current cell the first category is taken.
int Tbayesform::huidigerij() const
{
    return DrawGrid1->currentIndex().isValid() ? DrawGrid1->currentIndex().row() : 1;
}

// Dereferences the list without a test, so callers check first that there is one. The calculation
// precedes the refresh, so the view shows the new results.
void Tbayesform::herbereken()
{
    bayescategorieen->berekenen();
    setform();
}

void Tbayesform::BitBtn2Click()
{
    if (!bayescategorieen)
        return;
    // The index is taken beforehand because the larger row count resets the model and clears the
    // current cell. Afterwards just its row and column numbers are used, to ask the model for a
    // fresh index. With the cursor on row 2, invoegen gets index 1 and the cursor returns to row
    // 2.
    const QModelIndex was = DrawGrid1->currentIndex();
    bayescategorieen->invoegen(true, huidigerij() - 1);
    herbereken();
    if (was.isValid())
        DrawGrid1->setCurrentIndex(DrawGrid1->model()->index(was.row(), was.column()));
}

void Tbayesform::BitBtn1Click()
{
    if (!bayescategorieen)
        return;
    const QModelIndex was = DrawGrid1->currentIndex();
    // Differs from BitBtn2Click in the first argument alone: false inserts after the current
    // category, so the cursor goes back to the category it was on.
    bayescategorieen->invoegen(false, huidigerij() - 1);
    herbereken();
    if (was.isValid())
        DrawGrid1->setCurrentIndex(DrawGrid1->model()->index(was.row(), was.column()));
}

void Tbayesform::BitBtn3Click()
{
    // The last remaining category cannot be deleted, so the table keeps at least one row to edit.
    if (!bayescategorieen || bayescategorieen->aantal() <= 1)
        return;
    const int rij = huidigerij();
    // Row and column are both read before the deletion, since herbereken resets the model and the
    // current cell is gone by then.
    const int kolom = DrawGrid1->currentIndex().isValid() ? DrawGrid1->currentIndex().column() : 1;
    if (!bayescategorieen->verwijderen(rij - 1))
        return;
    herbereken();
    // The selection stays on a category, never on the sums row that moved up under it.
    const int n = bayescategorieen->aantal();
    // Deleting row 3 of 3 leaves n = 2, so min(3, 2) puts the cursor on row 2. Deleting row 1 of 3
    // keeps it on row 1, where the next category has moved up.
    DrawGrid1->setCurrentIndex(DrawGrid1->model()->index(std::min(rij, n), kolom));
}

// The one test behind mouse, keyboard and text access. It uses the same rule as the model's flags,
// so what can be reached and what can be edited stay equal.
bool Tbayesform::DrawGrid1SelectCell(int rij, int kolom) const
{
    return bayesbewerkbaar(bayescategorieen ? bayescategorieen->aantal() : 0, rij, kolom);
}

// Gives the text to start editing with, or an empty string for a cell that may not be edited. The
// test on the cell must come before the lookup, as row 0 would give index -1. Names stand in a
// separate array with the same index as the categories.
QString Tbayesform::DrawGrid1GetEditText(int rij, int kolom) const
{
    if (!bayescategorieen || !DrawGrid1SelectCell(rij, kolom))
        return QString();
    const tbayescat& c = bayescategorieen->categorie(rij - 1);
    switch (kolom) {
    case 1: return bayescategorieen->namen[static_cast<std::size_t>(rij - 1)].naam;
    case 2: return c.prior.toontekst;
    // Serves the likelihood column, and relies on DrawGrid1SelectCell having turned away the
    // calculated columns.
    default: return c.likelihood.toontekst;
    }
}

// Called for each key typed in a cell, so it also receives half-typed numbers. The row count does
// not change here, which keeps the editor open during the refresh.
void Tbayesform::DrawGrid1SetEditText(int rij, int kolom, const QString& tekst)
{
    if (!bayescategorieen || !DrawGrid1SelectCell(rij, kolom))
        return;
    tbayescat& c = bayescategorieen->categorie(rij - 1);
    switch (kolom) {
    case 1:
        bayescategorieen->namen[static_cast<std::size_t>(rij - 1)].naam = tekst;
        // A name has no part in the calculation, so a repaint is enough and the recalculation
        // below is skipped.
        DrawGrid1->viewport()->update();
        return;
    case 2: c.prior.zettekst(tekst); break;
    default: c.likelihood.zettekst(tekst); break;
    }
    herbereken();
}

} // namespace pm
