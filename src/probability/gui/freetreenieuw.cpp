/*
 * Composes a free tree from a table of names and probabilities and puts it in the shared
 * huidigefreeboom. The grid shows the first four branch rows of the dialog's text store through a
 * small table model, and the number of steps only decides how many columns are visible. Edits go
 * straight into the store without being checked. OK passes through done to afsluiten, which trims
 * and reads the texts, counts the nodes the tree would get and only then replaces the root. A
 * refusal at any check leaves the current tree as it was and the dialog open.
 */
#include "probability/gui/freetreenieuw.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

#include "core/breuk.h"
#include "core/help.h"
#include "core/taal.h"
#include "core/vars.h"
#include "probability/freeboom.h"

namespace pm {

namespace {

constexpr int freehulp = 1760;

// What one probability text of the store was read as.
struct tgelezen {
    // Stays false for an empty cell. An empty row above a filled one still becomes a branch, but
    // without name or probability from the table.
    bool gelezen = false;
    long double waarde = 0;
    std::int32_t teller = 0, noemer = 1;
    QString tekst;
    bool procent = false, exact = false;
};

} // namespace

// Rows 1 to 4 and the columns of the chosen steps of the dialog's store.
class tnieuwtabelmodel : public QAbstractTableModel {
public:
    explicit tnieuwtabelmodel(TFreetreenieuwform* vorm) : QAbstractTableModel(vorm), vorm_(vorm) {}

    // A valid parent index means a cell, and cells of a flat table have no children, hence 0.
    int rowCount(const QModelIndex& ouder) const override { return ouder.isValid() ? 0 : nieuwgridrijen; }
    int columnCount(const QModelIndex& ouder) const override { return ouder.isValid() ? 0 : kolommen_; }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (!i.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole))
            return {};
        // Row 0 of the store belongs to the header, so grid row 0 reads store row 1.
        return vorm_->tekst(i.row() + 1, i.column());
    }
    bool setData(const QModelIndex& i, const QVariant& waarde, int rol) override
    {
        if (!i.isValid() || rol != Qt::EditRole)
            return false;
        // tekst returns a reference, so this assignment changes the store itself; whether the text
        // is a number is not looked at until OK.
        vorm_->tekst(i.row() + 1, i.column()) = waarde.toString();
        emit dataChanged(i, i);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        return QAbstractTableModel::flags(i) | Qt::ItemIsEditable;
    }
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override
    {
        if (richting != Qt::Horizontal || rol != Qt::DisplayRole)
            return QAbstractTableModel::headerData(sectie, richting, rol);
        // Two columns make one step: section 5 gives 5 / 2 + 1 = 3 and is odd, so it reads "Step
        // 3" above "Probability".
        return QStringLiteral("Step  ") + QString::number(sectie / 2 + 1) + QLatin1Char('\n') +
               (sectie % 2 == 0 ? QStringLiteral("Name") : QStringLiteral("Probability"));
    }
    void zetkolommen(int n)
    {
        // The count may change only between the begin and end of the reset, otherwise the view
        // would work with indexes of the old number of columns.
        beginResetModel();
        kolommen_ = n;
        endResetModel();
    }
    // For changes made to the store outside setData, which send no dataChanged; the reset makes
    // the view read its cells again.
    void ververs()
    {
        beginResetModel();
        endResetModel();
    }

private:
    TFreetreenieuwform* vorm_;
    int kolommen_ = 0;
};

TFreetreenieuwform::TFreetreenieuwform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("freetreenieuwform"));
    resize(760, 420);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(64);
    Label1 = new QLabel(this);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(1, 10);
    SpinEdit1->setValue(3);
    Label2 = new QLabel(this);
    LMDSpinEdit3 = new QSpinBox(this);
    // The range comes before the value: a spin box starts with a maximum of 99 and would cut 1000
    // down to that.
    LMDSpinEdit3->setRange(1, 10000000);
    LMDSpinEdit3->setValue(1000);
    BitBtn1 = new QPushButton(this);
    BitBtn3 = new QPushButton(this);
    BitBtn2 = new QPushButton(this);
    DrawGrid1 = new QTableView(this);
    model_ = new tnieuwtabelmodel(this);
    DrawGrid1->setModel(model_);
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DrawGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    HelpBtn = new QPushButton(this);
    CancelBtn = new QPushButton(this);
    OKBtn = new QPushButton(this);
    OKBtn->setDefault(true);

    auto* invoer = new QHBoxLayout;
    invoer->addWidget(Label1);
    invoer->addWidget(SpinEdit1);
    invoer->addSpacing(12);
    invoer->addWidget(Label2);
    invoer->addWidget(LMDSpinEdit3);
    invoer->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2})
        invoer->addWidget(b);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    for (QPushButton* b : {HelpBtn, CancelBtn, OKBtn})
        knoppen->addWidget(b);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(Memo1);
    hoofd->addLayout(invoer);
    hoofd->addWidget(DrawGrid1, 1);
    hoofd->addLayout(knoppen);

    // Runs before the connections but after the model exists, because it calls SpinEdit1Change
    // itself to give the grid its first columns.
    FormCreate();

    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TFreetreenieuwform::SpinEdit1Change);
    connect(LMDSpinEdit3, &QSpinBox::valueChanged, this, &TFreetreenieuwform::SpinEdit1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TFreetreenieuwform::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFreetreenieuwform::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFreetreenieuwform::BitBtn2Click);
    connect(HelpBtn, &QPushButton::clicked, this, &TFreetreenieuwform::HelpBtnClick);
    // Any result other than 1 skips the building in done, so Cancel leaves the current tree alone.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(2); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(1); });
}

void TFreetreenieuwform::FormCreate()
{
    const int rij = DrawGrid1->verticalHeader()->defaultSectionSize();
    // The captions take two lines, so the header gets one and a half times the row height; rows of
    // 30 pixels give 45.
    DrawGrid1->horizontalHeader()->setFixedHeight(3 * rij / 2);
    SpinEdit1Change();
    Memo1->setPlainText(
        QStringLiteral("To start with, compose the treediagram.\nAfter selection, nodes can be added or "
                       "deleted.\nProbabilities can also be changed."));
    setWindowTitle(QStringLiteral("New free tree"));
    Label1->setText(QStringLiteral("Steps"));
    Label2->setText(QStringLiteral("Count"));
    BitBtn1->setText(QStringLiteral("Selection cars"));
    BitBtn3->setText(QStringLiteral("Selection menu"));
    BitBtn2->setText(QStringLiteral("Clear"));
    HelpBtn->setText(QStringLiteral("Help"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    OKBtn->setText(QStringLiteral("OK"));
}

void TFreetreenieuwform::SpinEdit1Change()
{
    const int n = SpinEdit1->value();
    if (n < 1)
        return;
    // Three steps show columns 0 to 5. The maximum of ten steps uses 20 columns, which stays
    // within the 21 of the store.
    model_->zetkolommen(2 * n);
    const QFontMetrics fm(DrawGrid1->font());
    const int kansbreedte = std::max(40, fm.horizontalAdvance(QStringLiteral("Probability")) + 10);
    // Widths are set after the columns exist, since the header ignores a width for a section it
    // does not have. Even columns hold names, odd ones probabilities.
    for (int k = 0; k < 2 * n; ++k)
        DrawGrid1->setColumnWidth(k, k % 2 == 0 ? 84 : kansbreedte);
}

// Fills the store with an example of three steps. The whole store is emptied first, including rows
// below the grid and columns of hidden steps, as afsluiten would otherwise build branches from old
// texts the user cannot see.
void TFreetreenieuwform::vulvoorbeeld(const std::array<std::array<const char*, 6>, 4>& rijen)
{
    SpinEdit1->setValue(3);
    for (auto& rij : tabel_)
        for (QString& t : rij)
            t.clear();
    for (std::size_t r = 0; r < rijen.size(); ++r)
        for (std::size_t k = 0; k < 6; ++k)
            tabel_[r + 1][k] = QString::fromUtf8(rijen[r][k]);
    model_->ververs();
}

void TFreetreenieuwform::BitBtn1Click()
{
    // The probabilities of each step add up to 1, for instance 1/5 + 1/3 + 7/15, and the last step
    // mixes fractions with a percentage. The tree gets 1 + 3 + 6 + 18 = 28 nodes.
    vulvoorbeeld({{{"Red", "1/5", "Petrol", "1/3", "CD", "1/2"},
                   {"Green", "1/3", "Diesel", "2/3", "Radio", "25%"},
                   {"Blue", "7/15", "", "", "Audio", "1/4"},
                   {"", "", "", "", "", ""}}});
}

void TFreetreenieuwform::BitBtn3Click()
{
    vulvoorbeeld({{{"Soup", "1/5", "Steak", "1/3", "Ice", "3/4"},
                   {"Salad", "1/3", "Chop", "1/6", "Fruit", "1/4"},
                   {"Carpaccio", "7/15", "Cordon bleu", "1/4", "", ""},
                   {"", "", "Fish", "1/4", "", ""}}});
}

void TFreetreenieuwform::BitBtn2Click()
{
    for (auto& rij : tabel_)
        for (QString& t : rij)
            t.clear();
    model_->ververs();
}

void TFreetreenieuwform::HelpBtnClick()
{
    toonhulp(freehulp);
}

// Escape arrives here as well, with result 0, and closes without building. When afsluiten refuses,
// the base class is not called, so the window stays open with its texts.
void TFreetreenieuwform::done(int result)
{
    if (result == 1) {
        // A text still in the grid's editor belongs to the table.
        DrawGrid1->setCurrentIndex(QModelIndex());
        if (!afsluiten())
            return;
    }
    QDialog::done(result);
}

bool TFreetreenieuwform::afsluiten()
{
    const int n = SpinEdit1->value();
    // All ten rows are trimmed, not just the four in the grid, so that a cell with only spaces
    // counts as empty below.
    for (int r = 1; r <= nieuwrijen; ++r)
        for (int k = 0; k < 2 * n; ++k)
            tekst(r, k) = tekst(r, k).trimmed();

    bool leeg = true;
    // Only the probabilities of the first step decide: without them the root would have no
    // branches, whatever the names or later steps contain.
    for (int r = 1; r <= nieuwrijen; ++r)
        leeg = leeg && tekst(r, 1).isEmpty();
    if (leeg) {
        melding(QStringLiteral("Empty tree. No data. Please fill table"), QString(), mtWarning, mbOK);
        return false;
    }

    std::array<std::array<tgelezen, 10>, nieuwrijen + 1> gelezen{};
    // Per step the highest row with a probability, not the number of filled rows: with rows 1 and
    // 3 filled it is 3, and row 2 becomes a branch too.
    std::array<int, 10> aantal{};
    for (int s = 0; s < n; ++s) {
        for (int r = 1; r <= nieuwrijen; ++r) {
            const QString& t = tekst(r, 2 * s + 1);
            if (t.isEmpty())
                continue;
            tgelezen& g = gelezen[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)];
            // Cleared per cell, so that a text found here after a failed read belongs to this cell
            // and not to an earlier one.
            foutmelding.clear();
            g.gelezen = leesbreuk(t, g.waarde, g.teller, g.noemer, g.tekst, g.procent, g.exact);
            if (!g.gelezen) {
                const QString reden = foutmelding.isEmpty() ? t + QStringLiteral(" is not a valid number")
                                                            : foutmelding;
                melding(QStringLiteral("Step ") + QString::number(s + 1) + QStringLiteral(", row ") +
                            QString::number(r) + QStringLiteral(": ") + reden,
                        QString(), mtWarning, mbOK);
                return false;
            }
            aantal[static_cast<std::size_t>(s)] = r;
        }
    }

    // laag is the number of nodes in one layer, the product of the branch counts so far. An empty
    // step makes it 0, so later steps add nothing, just as bouw stops there. The loop ends once
    // the limit is passed, which also keeps the product small: ten rows in every step reach 11111
    // after four steps and are refused.
    long long knopen = 1, laag = 1;
    for (int s = 0; s < n && knopen <= maxnieuwknopen; ++s) {
        laag *= aantal[static_cast<std::size_t>(s)];
        knopen += laag;
    }
    if (knopen > maxnieuwknopen) {
        melding(QStringLiteral("Too many branches"), QString(), mtWarning, mbOK);
        return false;
    }

    if (!huidigefreeboom)
        huidigefreeboom = tfreeboom::create();
    tfreeboom& boom = *huidigefreeboom;
    // The old root is given up only here, after the last check that can refuse.
    boom.wortel = std::make_unique<tfreetak>();
    boom.wortel->verwacht = LMDSpinEdit3->value();
    // Gives a node the branches of step s and calls itself for each of them. Every branch gets
    // nodes of its own, so equal subtrees can later be edited separately. The depth is at most the
    // ten steps.
    const std::function<void(tfreetak&, int)> bouw = [&](tfreetak& knoop, int s) {
        if (s >= n)
            return;
        for (int r = 1; r <= aantal[static_cast<std::size_t>(s)]; ++r) {
            auto tak = std::make_unique<tfreetak>();
            const tgelezen& g = gelezen[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)];
            if (g.gelezen) {
                tak->isbreuk = g.exact;
                tak->procent = g.procent;
                tak->teller = g.teller;
                tak->noemer = g.noemer;
                tak->kans = g.waarde;
                tak->kanstekst = g.tekst;
                tak->naam = tekst(r, 2 * s);
            }
            // The subtree is built before the move, because tak is empty once it has been pushed
            // into the parent.
            bouw(*tak, s + 1);
            knoop.takken.push_back(std::move(tak));
        }
    };
    bouw(*boom.wortel, 0);
    // These passes start from the root and therefore wait until all the branches are attached.
    zeteigenaar(*boom.wortel, &boom);
    berekenboom(boom);
    netteboom(boom);
    return true;
}

} // namespace pm
