// Construction of the settings editor's pages, menu and buttons from the binding table.
#include "shell/gui/settingsform.h"

#include "platform/tcolor.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <map>

namespace pm {

namespace {
// Columns on each page. The arrays of tpagina and the search for the emptiest column both go by
// it.
constexpr int kKolommen = 3;

// A picture that selects its radio button when clicked.
class tklikplaatje : public QLabel {
public:
    tklikplaatje(std::function<void()> klik, QWidget* parent) : QLabel(parent), klik_(std::move(klik)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // The test of klik_ is needed because calling an empty std::function throws. The base
        // class still gets the event afterwards.
        if (e->button() == Qt::LeftButton && klik_)
            klik_();
        QLabel::mousePressEvent(e);
    }

private:
    std::function<void()> klik_;
};

// A discrete distribution drawn as bars or as sticks.
QPixmap verdelingplaatje(bool balken)
{
    QPixmap pm(72, 48);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, balken ? 1 : 2));
    p.setBrush(balken ? QBrush(QColor(0, 0, 255)) : QBrush(Qt::NoBrush));
    constexpr std::array<int, 6> hoogte = {8, 22, 36, 30, 16, 6};
    for (int i = 0; i < static_cast<int>(hoogte.size()); ++i) {
        // The pixmap's y runs downwards from the top, with the axis at 44, so height 36 reaches up
        // to y = 8. The sixth bar starts at 6 + 5 * 10 = 56 and ends at 66, within the width of
        // 72.
        const int x = 6 + i * 10;
        const int h = hoogte[static_cast<std::size_t>(i)];
        if (balken)
            p.drawRect(x, 44 - h, 10, h);
        else
            p.drawLine(x + 5, 44, x + 5, 44 - h);
    }
    // Drawn last, so that the axis lies over the lower edges of the bars.
    p.drawLine(2, 44, 70, 44);
    return pm;
}

void toonkleur(QPushButton* knop, std::int32_t kleur)
{
    // The property is the stored value and the icon only its picture. They are set together here
    // so that the swatch agrees with what kleurvan returns.
    knop->setProperty("kleur", kleur);
    QPixmap staal(24, 12);
    staal.fill(tcolorToQColor(static_cast<TColor>(kleur)));
    knop->setIcon(QIcon(staal));
}

// What is known of a page while it is being filled: its columns, an estimate of the rows used in
// each, and the column for controls without a group, -1 until the first of them is placed.
struct tpagina {
    std::array<QVBoxLayout*, kKolommen> kolommen{};
    std::array<int, kKolommen> regels{};
    int loskolom = -1;
};
} // namespace

void Tsettingsform1::bouwpaginas()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    std::map<QString, QTabWidget*> subtabs;
    std::map<QString, tpagina> paginas;

    for (const QString& pad : instelpaginas()) {
        // A path such as "A/B" gives a tab A holding its own tab widget, with a page B in it; a
        // path without a slash gives a page directly on PageControl1.
        const QStringList delen = pad.split(QChar('/'));
        QTabWidget* tabs = PageControl1;
        if (delen.size() > 1) {
            auto it = subtabs.find(delen[0]);
            // The inner tab widget is made at the first path that names it, so the outer tabs
            // follow the order of instelpaginas().
            if (it == subtabs.end()) {
                auto* sub = new QTabWidget;
                PageControl1->addTab(sub, delen[0]);
                it = subtabs.emplace(delen[0], sub).first;
            }
            tabs = it->second;
        }
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        auto* blad = new QWidget;
        auto* rij = new QHBoxLayout(blad);
        tpagina& pg = paginas[pad];
        for (auto& k : pg.kolommen) {
            k = new QVBoxLayout;
            rij->addLayout(k);
        }
        // QScrollArea wants the layout of its widget in place before setWidget, hence the columns
        // first.
        scroll->setWidget(blad);
        tabs->addTab(scroll, delen.back());
    }

    const auto& tabel = instelbindingen();
    QGroupBox* box = nullptr;
    QVBoxLayout* plek = nullptr;
    bool allesverborgen = false;
    for (std::size_t i = 0; i < tabel.size(); ++i) {
        const tinstelbinding& b = tabel[i];
        // The page is looked up by its full path. It has to occur in instelpaginas(): operator[]
        // would otherwise make an entry whose columns are null.
        tpagina& pg = paginas[QString::fromLatin1(b.pagina)];
        // A group runs over consecutive rows with the same page and group name, so its rows must
        // stand together in the table; apart, they would give two boxes. A row with an empty group
        // name starts anew each time.
        const bool nieuwegroep = i == 0 || qstrcmp(tabel[i - 1].pagina, b.pagina) != 0 ||
                                 qstrcmp(tabel[i - 1].groep, b.groep) != 0 || !*b.groep;
        if (nieuwegroep) {
            // The previous box is complete now. When all its rows are hidden the box goes too, or
            // an empty frame with a title would remain.
            if (box && allesverborgen)
                box->hide();
            // Counts the rows of the coming group ahead, as the column is chosen before they are
            // built. Without a group name the loop stops at once and n stays 1.
            std::size_t n = 1;
            while (i + n < tabel.size() && *b.groep && qstrcmp(tabel[i + n].pagina, b.pagina) == 0 &&
                   qstrcmp(tabel[i + n].groep, b.groep) == 0)
                ++n;
            // Loose controls stay together in one column; groups go where there is most room.
            int kolom = 0;
            if (!*b.groep && pg.loskolom >= 0) {
                kolom = pg.loskolom;
            } else {
                // Strictly smaller, so on a tie the leftmost column wins: with 6, 3 and 3 rows in
                // use the group goes to the second column.
                for (int k = 1; k < kKolommen; ++k)
                    if (pg.regels[static_cast<std::size_t>(k)] < pg.regels[static_cast<std::size_t>(kolom)])
                        kolom = k;
            }
            if (!*b.groep)
                pg.loskolom = kolom;
            // Room is estimated in rows: a group of four counts as 4 + 2 = 6, the extra two for
            // the box itself, and a loose control as 1.
            if (!b.verborgen)
                pg.regels[static_cast<std::size_t>(kolom)] += static_cast<int>(n) + (*b.groep ? 2 : 0);
            QVBoxLayout* kol = pg.kolommen[static_cast<std::size_t>(kolom)];
            if (*b.groep) {
                box = new QGroupBox(QString::fromLatin1(b.groep));
                if (*b.groepnaam)
                    box->setObjectName(QString::fromLatin1(b.groepnaam));
                plek = new QVBoxLayout(box);
                kol->addWidget(box);
            } else {
                box = nullptr;
                plek = kol;
            }
            allesverborgen = true;
        }
        // Starts as true for each group and stays so only while its rows are hidden: hidden,
        // hidden, shown gives true, true, false.
        allesverborgen = allesverborgen && b.verborgen;

        // gemaakt collects the widgets to hide along with a hidden row, labels and Browse buttons
        // included; gebonden is the one that carries the value.
        std::vector<QWidget*> gemaakt;
        QWidget* gebonden = nullptr;
        QButtonGroup* knoppen = nullptr;
        const QString tekst = QString::fromLatin1(b.tekst);
        auto bijschrift = [&] {
            if (!tekst.isEmpty()) {
                auto* l = new QLabel(tekst);
                plek->addWidget(l);
                gemaakt.push_back(l);
            }
        };
        switch (b.soort) {
        case tbediening::vinkje:
        case tbediening::los: {
            auto* c = new QCheckBox(tekst);
            c->setEnabled(b.soort == tbediening::vinkje);
            plek->addWidget(c);
            gemaakt.push_back(c);
            gebonden = c;
            break;
        }
        case tbediening::keuze: {
            // A button group for each row keeps two choices in one box apart; radio buttons with
            // the same parent would otherwise exclude each other.
            knoppen = new QButtonGroup(this);
            // The text holds the items separated by bars. Their position becomes the button
            // number, which vulobjects and haalobjects compare with b.een.
            const QStringList items = tekst.split(QChar('|'));
            const bool plaatjes = b.veld == sw::selbol_balken;
            for (int k = 0; k < items.size(); ++k) {
                auto* r = new QRadioButton(items[k]);
                knoppen->addButton(r, k);
                gemaakt.push_back(r);
                if (!plaatjes) {
                    plek->addWidget(r);
                    continue;
                }
                auto* regel = new QHBoxLayout;
                // Image1Click and Image2Click use radio button pointers that are looked up only at
                // the end of this method; that is in time, as a click needs a window on screen.
                auto* img = new tklikplaatje([this, k] { k == 0 ? Image1Click() : Image2Click(); }, nullptr);
                img->setPixmap(verdelingplaatje(k == 0));
                img->setObjectName(k == 0 ? QStringLiteral("Image1") : QStringLiteral("Image2"));
                r->setObjectName(k == 0 ? QStringLiteral("LMDRadioButton3") : QStringLiteral("LMDRadioButton4"));
                regel->addWidget(r);
                regel->addWidget(img);
                regel->addStretch();
                plek->addLayout(regel);
                gemaakt.push_back(img);
            }
            // May be null for a choice without a group. That does no harm, because the value of a
            // choice is read and set through its button group.
            gebonden = box;
            break;
        }
        case tbediening::getal: {
            bijschrift();
            auto* s = new QSpinBox;
            // Needed before the first value comes in, as a QSpinBox runs from 0 to 99 by default.
            // It also clamps: a profile value above b.max shows as b.max and is taken back as
            // such.
            s->setRange(b.min, b.max);
            plek->addWidget(s);
            gemaakt.push_back(s);
            gebonden = s;
            break;
        }
        case tbediening::tekst:
        case tbediening::geheimekans: {
            bijschrift();
            auto* e = new QLineEdit;
            plek->addWidget(e);
            gemaakt.push_back(e);
            gebonden = e;
            break;
        }
        case tbediening::bestand:
        case tbediening::map: {
            bijschrift();
            auto* regel = new QHBoxLayout;
            auto* e = new QLineEdit;
            auto* k = new QPushButton(QStringLiteral("Browse"));
            // The lookups at the end of this method find the button by this name, and koppel
            // connects what they found.
            k->setObjectName(QString::fromLatin1(b.knop));
            regel->addWidget(e, 1);
            regel->addWidget(k);
            plek->addLayout(regel);
            gemaakt.push_back(e);
            gemaakt.push_back(k);
            gebonden = e;
            break;
        }
        case tbediening::marge: {
            auto* regel = new QHBoxLayout;
            auto* e = new QLineEdit;
            auto* l = new QLabel(tekst);
            regel->addWidget(e, 1);
            regel->addWidget(l);
            plek->addLayout(regel);
            gemaakt.push_back(e);
            gemaakt.push_back(l);
            gebonden = e;
            margeedit = e;
            break;
        }
        case tbediening::kleur: {
            auto* k = new QPushButton(tekst);
            k->setObjectName(QStringLiteral("kleurknop"));
            // A start value, so that the button has its property and swatch before vulobjects sets
            // the profile's colour.
            toonkleur(k, 255);
            connect(k, &QPushButton::clicked, this, [k, this] {
                const QColor c =
                    QColorDialog::getColor(tcolorToQColor(static_cast<TColor>(k->property("kleur").toInt())), this);
                // A cancelled colour dialog gives an invalid colour and the button keeps its own.
                // A chosen one stays on the button until haalobjects.
                if (c.isValid())
                    toonkleur(k, static_cast<std::int32_t>(qcolorToTColor(c)));
            });
            plek->addWidget(k);
            gemaakt.push_back(k);
            gebonden = k;
            break;
        }
        case tbediening::turbo: {
            auto* c = new QComboBox;
            // Added in table order, because the index in this box is used directly as the index in
            // turbowaarden().
            for (std::int32_t w : turbowaarden())
                c->addItem(QString::number(w));
            plek->addWidget(c);
            gemaakt.push_back(c);
            gebonden = c;
            break;
        }
        case tbediening::label: bijschrift(); break;
        case tbediening::uitleg: {
            auto* m = new QPlainTextEdit(tekst);
            m->setReadOnly(true);
            m->setMaximumHeight(90);
            m->setObjectName(QStringLiteral("Memo3"));
            plek->addWidget(m);
            gemaakt.push_back(m);
            Memo3 = m;
            break;
        }
        }
        if (*b.naam && gebonden)
            gebonden->setObjectName(QString::fromLatin1(b.naam));
        // An explicit hide() lasts when the page is shown later. Hidden controls are still bound
        // below, so their values travel through vulobjects and haalobjects like the others.
        if (b.verborgen)
            for (QWidget* w : gemaakt)
                w->hide();
        // A negative veld means that the row has no profile field to fill or read. The row is kept
        // by address, so the table must stay in place as long as this window lives.
        if (b.veld >= 0)
            bedieningen_.push_back({&b, gebonden, knoppen});
        if (b.soort == tbediening::geheimekans)
            geheimekansedit = static_cast<QLineEdit*>(gebonden);
    }
    // The last box has no following group to close it off in the loop.
    if (box && allesverborgen)
        box->hide();
    // Only after all rows are placed: the stretch at the bottom keeps the controls together at the
    // top of each column.
    for (auto& [pad, pg] : paginas)
        for (QVBoxLayout* k : pg.kolommen)
            k->addStretch();

    // These lookups go by the names given above, and only work once the pages hang under this
    // window. A name changed in the table leaves its pointer null, so the names here and there
    // must stay the same.
    Edit1 = findChild<QLineEdit*>(QStringLiteral("Edit1"));
    Edit2 = findChild<QLineEdit*>(QStringLiteral("Edit2"));
    Edit3 = findChild<QLineEdit*>(QStringLiteral("Edit3"));
    Edit6 = findChild<QLineEdit*>(QStringLiteral("Edit6"));
    Edit10 = findChild<QLineEdit*>(QStringLiteral("Edit10"));
    Button1 = findChild<QPushButton*>(QStringLiteral("Button1"));
    Button2 = findChild<QPushButton*>(QStringLiteral("Button2"));
    dataplotbutton = findChild<QPushButton*>(QStringLiteral("dataplotbutton"));
    dancingbutton = findChild<QPushButton*>(QStringLiteral("dancingbutton"));
    CheckBox13 = findChild<QCheckBox*>(QStringLiteral("CheckBox13"));
    ComboBox1 = findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    LMDRadioButton3 = findChild<QRadioButton*>(QStringLiteral("LMDRadioButton3"));
    LMDRadioButton4 = findChild<QRadioButton*>(QStringLiteral("LMDRadioButton4"));
    Image1 = findChild<QLabel*>(QStringLiteral("Image1"));
    Image2 = findChild<QLabel*>(QStringLiteral("Image2"));
    for (const tbedieningwidget& w : bedieningen_)
        if (w.binding->veld == sw::selbol_markovsim)
            w.widget->setToolTip(QStringLiteral("Show 100 positions"));
}

void Tsettingsform1::bouwmenu()
{
    auto* balk = new QMenuBar(this);
    QMenu* bestand = balk->addMenu(QStringLiteral("File"));
    Nieuw1 = bestand->addAction(QStringLiteral("New"));
    Open1 = bestand->addAction(QStringLiteral("Open"));
    Bewaar1 = bestand->addAction(QStringLiteral("Save"));
    bewaarAls1 = bestand->addAction(QStringLiteral("Save &As..."));
    bestand->addSeparator();
    Hoofdmenu1 = bestand->addAction(QStringLiteral("Main menu"));
    QMenu* wachtwoord = balk->addMenu(QStringLiteral("Password"));
    Password1 = wachtwoord->addAction(QStringLiteral("Password"));
    // Through the layout, which reserves room for the bar above the pages.
    layout()->setMenuBar(balk);
}

void Tsettingsform1::bouwknoppen()
{
    auto* rij = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("OK"));
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"));
    BitBtn3 = new QPushButton(QStringLiteral("Help"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    // Makes Enter mean OK as long as no other button has the focus.
    BitBtn1->setDefault(true);
    rij->addStretch();
    rij->addWidget(BitBtn1);
    rij->addWidget(BitBtn2);
    rij->addWidget(BitBtn3);
    // The cast relies on the constructor having given the window a QVBoxLayout. The pages were
    // added before, so this row comes below them.
    static_cast<QVBoxLayout*>(layout())->addLayout(rij);
}

// The colour edit keeps its value on the button.
std::int32_t Tsettingsform1::kleurvan(const QWidget* w)
{
    // Reads what toonkleur stored last, either the profile's colour or the one picked since.
    return w->property("kleur").toInt();
}

void Tsettingsform1::zetkleur(QWidget* w, std::int32_t kleur)
{
    // The cast holds because vulobjects calls this only for colour rows, which are built as a
    // QPushButton.
    toonkleur(static_cast<QPushButton*>(w), kleur);
}

} // namespace pm
