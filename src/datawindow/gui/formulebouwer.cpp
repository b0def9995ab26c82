/*
 * Builds the controls that formula windows share and turns clicks on them into text in one line
 * edit; the digit, operator, variable and function menu handlers all end in zendtext. filllistbox
 * collects the data set's computable variables in knoplijst and sets the scroll bar, after which
 * ScrollBar1Change puts a stretch of that list on the fixed set of variable buttons. The caller
 * sets dataset first and then calls filllistbox, since the variable buttons have no text until
 * then. The derived window has to place raster_, combobox2 and BitBtn1 in its own layout.
 */
#include "datawindow/gui/formulebouwer.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/gui/toonallform.h"
#include "maths/functietabel.h"

namespace pm {

namespace {

// Variables of another kind get no entry in knoplijst, so they are missing from the buttons and
// from the overview that BitBtn3Click opens.
bool berekenbaar(const tvariabele& v)
{
    return v.soort == soortNumber || v.soort == soortInteger || v.soort == soortLabel;
}

} // namespace

// One table serves both the button captions and the inserted text, so a new operator needs its tag
// here. An unknown tag gives an empty string and thus a blank button.
QString Tformulebouwer::operatortekst(int tag)
{
    switch (tag) {
    case 100: return QStringLiteral(".");
    case 101: return QStringLiteral("+");
    case 102: return QStringLiteral("-");
    // The formula gets two spaces between the bars, while the constructor strips them for the
    // caption, which reads ||.
    case 103: return QStringLiteral("*");
    case 106: return QStringLiteral("/");
    case 107: return QStringLiteral("^");
    case 108: return QStringLiteral("|  |");
    case 109: return QStringLiteral("(");
    case 110: return QStringLiteral(")");
    case 111: return QStringLiteral("<");
    case 112: return QStringLiteral("<=");
    case 113: return QStringLiteral("=");
    case 114: return QStringLiteral(">=");
    case 115: return QStringLiteral(">");
    default: return QString();
    }
}

Tformulebouwer::Tformulebouwer(const tonderdelen& onderdelen, QWidget* parent) : QDialog(parent)
{
    combobox2 = new QLineEdit(this);
    combobox2->setObjectName(QStringLiteral("combobox2"));

    // Made without a parent: it gets an owner when the derived window adds it to its own layout
    // through knoppenraster.
    raster_ = new QGridLayout;
    auto* cijfers = new QGridLayout;
    static const char* cijfertekst[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    // cijfertekst holds ten texts, so cijfers may name at most ten buttons, in the order 1 to 9
    // and then 0. Three go on a row: index 4 is the 5 at row 1, column 1, and index 9 is the 0 at
    // row 3, column 0.
    for (std::size_t i = 0; i < onderdelen.cijfers.size(); ++i) {
        auto* b = new QPushButton(QString::fromLatin1(cijfertekst[i]), this);
        b->setObjectName(QString::fromLatin1(onderdelen.cijfers[i]));
        b->setFixedWidth(32);
        cijfers->addWidget(b, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
        connect(b, &QPushButton::clicked, this, [this, b] { zendtext(b->text()); });
        cijferknoppen.push_back(b);
    }
    auto* operatoren = new QGridLayout;
    for (std::size_t i = 0; i < onderdelen.operatoren.size(); ++i) {
        const auto [naam, tag] = onderdelen.operatoren[i];
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(naam));
        b->setText(operatortekst(tag).remove(QLatin1Char(' ')));
        b->setProperty("Tag", tag);
        b->setMinimumWidth(32);
        operatoren->addWidget(b, static_cast<int>(i) / 5, static_cast<int>(i) % 5);
        connect(b, &QToolButton::clicked, this, [this, tag] { SpeedButton1Click(tag); });
        operatorknoppen.push_back(b);
    }
    auto* variabelen = new QVBoxLayout;
    variabelen->setSpacing(1);
    for (const char* naam : onderdelen.variabelen) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(naam));
        b->setFixedWidth(170);
        b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px"));
        variabelen->addWidget(b);
        // The caption is read at the moment of the click, so the button inserts whatever
        // ScrollBar1Change last put on it.
        connect(b, &QPushButton::clicked, this, [this, b] { zendtext(b->text()); });
        variabeleknoppen.push_back(b);
    }
    variabelen->addStretch();
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    auto* variabelenpaneel = new QHBoxLayout;
    variabelenpaneel->addLayout(variabelen);
    variabelenpaneel->addWidget(ScrollBar1);

    functieknop = new QPushButton(QStringLiteral("Special functions"), this);
    functieknop->setObjectName(QString::fromLatin1(onderdelen.functieknop));
    connect(functieknop, &QPushButton::clicked, this, [this] { LMDButton1Click(); });
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    BitBtn1->setToolTip(QStringLiteral("Clear"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    BitBtn3 = new QPushButton(QStringLiteral("View labels \nand variables"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });

    // The function menus; automatic accelerators would add "&" to the captions.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    menufun1 = PopupMenu1->addMenu(QStringLiteral("Generate random numbers"));
    menufun2 = PopupMenu1->addMenu(QStringLiteral("Statistical functions"));
    menufun3 = PopupMenu1->addMenu(QStringLiteral("Mathematical functions"));
    menufun5 = PopupMenu1->addMenu(QStringLiteral("Logical functions"));
    menufun1->setObjectName(QStringLiteral("menufun1"));
    menufun2->setObjectName(QStringLiteral("menufun2"));
    menufun3->setObjectName(QStringLiteral("menufun3"));
    menufun5->setObjectName(QStringLiteral("menufun5"));
    const TNameTable& tabel = naamtabelstat();
    // The numbers select groups of the name table: 0 and 1 together fill menufun3, 2 fills
    // menufun2 and 3 fills menufun1.
    const std::pair<QMenu*, QStringList> groepen[] = {{menufun3, tabel.menuopschriften({0, 1})},
                                                      {menufun2, tabel.menuopschriften({2})},
                                                      {menufun1, tabel.menuopschriften({3})}};
    for (const auto& [menu, opschriften] : groepen) {
        for (const QString& opschrift : opschriften) {
            QAction* a = menu->addAction(opschrift);
            // opschrift is captured by value because the lists it comes from end with the
            // constructor. The caption itself is what gets inserted, so it must be valid formula
            // text.
            connect(a, &QAction::triggered, this, [this, opschrift] { zendtext(opschrift); });
        }
    }
    // The spaces are part of the inserted text and keep the word apart from its neighbours, as in
    // 1 AND 2.
    AND1 = menufun5->addAction(QStringLiteral(" AND "));
    OR1 = menufun5->addAction(QStringLiteral(" OR "));
    AND1->setObjectName(QStringLiteral("AND1"));
    OR1->setObjectName(QStringLiteral("OR1"));
    connect(AND1, &QAction::triggered, this, [this] { zendtext(AND1->text()); });
    connect(OR1, &QAction::triggered, this, [this] { zendtext(OR1->text()); });

    auto* links = new QVBoxLayout;
    links->addLayout(cijfers);
    links->addLayout(operatoren);
    links->addWidget(functieknop);
    links->addWidget(BitBtn3);
    links->addStretch();
    raster_->addLayout(links, 0, 0);
    raster_->addLayout(variabelenpaneel, 0, 1);
}

Tformulebouwer::~Tformulebouwer() = default;

void Tformulebouwer::zendtext(const QString& tekst)
{
    // insert replaces a selection if there is one and leaves the caret behind the new text; with
    // the focus back in the edit, typing goes on from there.
    combobox2->insert(tekst);
    combobox2->setFocus();
}

void Tformulebouwer::SpeedButton1Click(int tag)
{
    zendtext(operatortekst(tag));
}

void Tformulebouwer::LMDButton1Click()
{
    // The button's position is relative to this window, its parent. For a button at (10, 200) of
    // 100 by 24 pixels the menu opens at (110, 272) in the window, converted to screen
    // coordinates.
    const QPoint plek =
        mapToGlobal(QPoint(functieknop->x() + functieknop->width(), functieknop->y() + 3 * functieknop->height()));
    PopupMenu1->popup(plek);
}

void Tformulebouwer::BitBtn1Click()
{
    combobox2->clear();
    combobox2->setFocus();
}

// Has to run again after a variable is added, as the entries and the scroll range are built from
// the list as it is now.
void Tformulebouwer::filllistbox()
{
    knoplijst.clear();
    if (dataset)
        for (tvariabele& v : dataset->variabelen())
            if (berekenbaar(v))
                knoplijst.emplace_back(&v);
    // This makes n at least 1, so the first button is shown even without a data set.
    knoplijst.emplace_back(); // the record number
    const int n = static_cast<int>(knoplijst.size());
    const int k = static_cast<int>(variabeleknoppen.size());
    for (int i = 0; i < k; ++i) {
        variabeleknoppen[static_cast<std::size_t>(i)]->setVisible(n > i);
        // The buttons give up 12 pixels when the scroll bar is needed beside them.
        variabeleknoppen[static_cast<std::size_t>(i)]->setFixedWidth(n <= k ? 170 : 158);
    }
    // setRange and setValue could each fire valueChanged; with the signals blocked the captions
    // are set once, by the call at the end.
    ScrollBar1->blockSignals(true);
    // With 10 entries and 7 buttons the range is 0 to 3, and at 3 the last button shows entry 9,
    // the record number.
    ScrollBar1->setRange(0, std::max(0, n - k));
    ScrollBar1->setValue(0);
    ScrollBar1->blockSignals(false);
    ScrollBar1->setVisible(n > k);
    ScrollBar1Change();
}

void Tformulebouwer::ScrollBar1Change()
{
    const int n = static_cast<int>(knoplijst.size());
    const int k = static_cast<int>(variabeleknoppen.size());
    const int positie = ScrollBar1->value();
    for (int i = 0; i < std::min(k, n); ++i) {
        QPushButton* b = variabeleknoppen[static_cast<std::size_t>(i)];
        const int j = positie + i;
        // The last entry is an empty reference and resolves to null, which gives the record number
        // caption below.
        const tvariabele* v = j < n && dataset ? knoplijst[static_cast<std::size_t>(j)].in(dataset->variabelen())
                                               : nullptr;
        if (v) {
            b->setText(haaknaam(v->naam));
            b->setToolTip(v->geefomschrijving());
        } else {
            b->setText(QStringLiteral("[Record number]"));
            b->setToolTip(QString());
        }
    }
}

void Tformulebouwer::BitBtn3Click()
{
    // toonallform becomes null by itself when the overview is deleted, so one overview at a time
    // can be open from this window.
    if (toonallform || !dataset)
        return;
    std::vector<const tvariabele*> lijst;
    // Resolving each entry again drops the record number, which has no variable behind it.
    for (const auto& r : knoplijst)
        if (const tvariabele* v = r.in(dataset->variabelen()))
            lijst.push_back(v);
    toonallform = new TtoonallForm(this);
    toonallform->vul(lijst);
    toonallform->show();
}

} // namespace pm
