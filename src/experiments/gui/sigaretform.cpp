#include "experiments/gui/sigaretform.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/algprocs.h"
#include "core/assen.h"
#include "core/dialogform.h"
#include "core/format.h"
#include "core/gui/maakwidget.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "games/simvensters.h"
#include "platform/random.h"

namespace pm {

namespace {

const QColor legendakleur[4] = {QColor(0, 128, 0), QColor(0, 255, 0), QColor(255, 0, 255), QColor(255, 255, 0)};

} // namespace

Tsigaretform::Tsigaretform(QWidget* parent) : tsimframe(simvenster("Tsigaretform"), parent)
{
    setObjectName(QStringLiteral("Tsigaretform"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(1100, 720);
    auto* hoofd = new QGridLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("The effect of smoking on life-expectation"));
    hoofd->addWidget(titel, 0, 0, 1, 2);

    auto* instellingen = maak<QGroupBox>(hoofdpaneel, "instellingen");
    instellingen->setTitle(QStringLiteral("Settings"));
    auto* il = new QGridLayout(instellingen);
    il->addWidget(new QLabel(QStringLiteral("Number of cigarettes per day"), instellingen), 0, 1, 1, 2);
    for (int g = 0; g < 2; ++g) {
        il->addWidget(new QLabel(g == 0 ? QStringLiteral("Group 1") : QStringLiteral("Group 2"), instellingen), g + 1, 0);
        auto* s = spin(instellingen, g == 0 ? "SpinEdit1" : "SpinEdit2", 0, sigaretmaxsigaretten, model.groepen[static_cast<std::size_t>(g)].sigaretten);
        sigaretten[static_cast<std::size_t>(g)] = s;
        il->addWidget(s, g + 1, 1);
        auto* keuze = new QWidget(instellingen);
        auto* kl = new QHBoxLayout(keuze);
        kl->setContentsMargins(0, 0, 0, 0);
        for (int k = 0; k < 2; ++k) {
            auto* r = new QRadioButton(k == 0 ? QStringLiteral("Male") : QStringLiteral("Female"), keuze);
            kl->addWidget(r);
            geslacht[static_cast<std::size_t>(2 * g + k)] = r;
        }
        geslacht[static_cast<std::size_t>(2 * g + (model.groepen[static_cast<std::size_t>(g)].vrouw ? 1 : 0))]->setChecked(true);
        il->addWidget(keuze, g + 1, 2);
        connect(s, &QSpinBox::valueChanged, this, [this] { instellinggewijzigd(); });
        for (int k = 0; k < 2; ++k)
            connect(geslacht[static_cast<std::size_t>(2 * g + k)], &QRadioButton::toggled, this, [this] { instellinggewijzigd(); });
    }
    hoofd->addWidget(instellingen, 1, 0);

    statistiekgroep = maak<QGroupBox>(hoofdpaneel, "statistiekgroep");
    statistiekgroep->setTitle(QStringLiteral("Data analysis"));
    auto* sl = new QVBoxLayout(statistiekgroep);
    statistiek = maak<QTableWidget>(statistiekgroep, "statistiek");
    statistiek->setRowCount(4);
    statistiek->setColumnCount(5);
    statistiek->horizontalHeader()->hide();
    statistiek->verticalHeader()->hide();
    statistiek->setEditTriggers(QAbstractItemView::NoEditTriggers);
    statistiek->setSelectionMode(QAbstractItemView::NoSelection);
    statistiek->setFocusPolicy(Qt::NoFocus);
    const QString vast[4][5] = {{"", "Experiment ", "", "Total", ""},
                                {"", "Group 1", "Group 2", "Group 1", "Group 2"},
                                {"Life expectancy", "", "", "", ""},
                                {"Died of smoking", "", "", "", ""}};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 5; ++k) {
            auto* c = new QTableWidgetItem(vast[r][k]);
            c->setTextAlignment(k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            statistiek->setItem(r, k, c);
        }
    statistiek->setSpan(0, 1, 1, 2);
    statistiek->setSpan(0, 3, 1, 2);
    statistiek->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("Life expectancy")) + 16);
    int b = 2 * statistiek->frameWidth() + statistiek->columnWidth(0);
    for (int k = 1; k < 5; ++k) {
        statistiek->setColumnWidth(k, 72);
        b += 72;
    }
    statistiek->setFixedSize(b, 4 * statistiek->rowHeight(0) + 2 * statistiek->frameWidth());
    statistiek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statistiek->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sl->addWidget(statistiek);
    SpeedButton6 = knop(statistiekgroep, "SpeedButton6");
    SpeedButton6->setText(QStringLiteral("Save"));
    SpeedButton6->setToolTip(QStringLiteral("Save results experiment"));
    SpeedButton6->setEnabled(false);
    sl->addWidget(SpeedButton6, 0, Qt::AlignLeft);
    hoofd->addWidget(statistiekgroep, 1, 1);

    auto* resultaten = maak<QGroupBox>(hoofdpaneel, "resultaten");
    resultaten->setTitle(QStringLiteral("Experimental results"));
    auto* rl = new QVBoxLayout(resultaten);
    stamblad = maak<QWidget>(resultaten, "stamblad");
    stamblad->setMinimumSize(460, 380);
    stamblad->installEventFilter(this);
    rl->addWidget(stamblad);
    hoofd->addWidget(resultaten, 2, 0);

    auto* analyse = maak<QGroupBox>(hoofdpaneel, "overleving");
    analyse->setTitle(QStringLiteral("Survival analysis"));
    auto* al = new QVBoxLayout(analyse);
    auto* legendarij = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(analyse);
        c->setChecked(true);
        c->setAutoFillBackground(true);
        QPalette p = c->palette();
        p.setColor(QPalette::Window, legendakleur[i]);
        c->setPalette(p);
        legenda[static_cast<std::size_t>(i)] = c;
        legendarij->addWidget(c);
        connect(c, &QCheckBox::toggled, this, [this] { overlevingsvak->update(); });
    }
    legendarij->addStretch(1);
    al->addLayout(legendarij);
    overlevingsvak = maak<QWidget>(analyse, "overlevingsvak");
    overlevingsvak->setMinimumSize(400, 300);
    overlevingsvak->installEventFilter(this);
    al->addWidget(overlevingsvak, 1);
    hoofd->addWidget(analyse, 2, 1);
    hoofd->setRowStretch(2, 1);
    hoofd->setColumnStretch(1, 1);

    connect(SpeedButton6, &QToolButton::clicked, this, [this] { bewaar(); });
    instellinggewijzigd();
}

Tsigaretform::~Tsigaretform() { Timer1->stop(); }

void Tsigaretform::prepareform()
{
    prepareframe();
    stamblad->update();
}

void Tsigaretform::instellinggewijzigd()
{
    if (stand.bezig)
        return;
    for (int g = 0; g < 2; ++g) {
        trookgroep& r = model.groepen[static_cast<std::size_t>(g)];
        r.sigaretten = sigaretten[static_cast<std::size_t>(g)]->value();
        r.vrouw = geslacht[static_cast<std::size_t>(2 * g + 1)]->isChecked();
    }
    schiklegenda();
    overlevingsvak->update();
}

void Tsigaretform::schiklegenda()
{
    const trookgroep& g1 = model.groepen[0];
    const trookgroep& g2 = model.groepen[1];
    const auto tekst = [](const trookgroep& g, std::int32_t c) {
        return (g.vrouw ? QStringLiteral("Women :") : QStringLiteral("Men :")) + QLatin1Char('\n') + sigarettentekst(c);
    };
    legenda[0]->setText(tekst(g1, 0));
    legenda[1]->setText(tekst(g1, g1.sigaretten));
    legenda[2]->setText(tekst(g2, 0));
    legenda[3]->setText(tekst(g2, g2.sigaretten));
    legenda[1]->setVisible(g1.sigaretten != 0);
    // Two groups of one sex share the non-smokers' curve.
    legenda[2]->setVisible(g1.vrouw != g2.vrouw);
    legenda[3]->setVisible(g2.sigaretten != 0);
}

bool Tsigaretform::startsimuleren()
{
    for (QWidget* w : std::initializer_list<QWidget*>{sigaretten[0], sigaretten[1], geslacht[0], geslacht[1], geslacht[2], geslacht[3]})
        w->setEnabled(false);
    SpeedButton6->setEnabled(false);
    zaaiuitklok();
    model.start();
    schrijfstatistiek();
    stamblad->update();
    return true; // the frame then applies the speed and makes the first step
}

void Tsigaretform::stopsimuleren()
{
    for (QWidget* w : std::initializer_list<QWidget*>{sigaretten[0], sigaretten[1], geslacht[0], geslacht[1], geslacht[2], geslacht[3]})
        w->setEnabled(true);
    SpeedButton6->setEnabled(model.records.size() >= 10);
    stamblad->update();
}

void Tsigaretform::volgendestap(bool)
{
    if (stand.snelheid == 0) {
        if (model.persoonstap(programRandom())) {
            naexperiment();
            onderbreken(1);
        }
    } else {
        model.heelexperiment(programRandom());
        naexperiment();
    }
    schrijfstatistiek();
    stamblad->update();
}

void Tsigaretform::naexperiment()
{
    statistiekgroep->setTitle(format(QStringLiteral("Statistics: Number of simulations %d"), {model.experiment}));
}

void Tsigaretform::Timer1Timer() { experimenttik(model.experimentklaar()); }

void Tsigaretform::onderbrbuttonClick()
{
    if (!experimentvolgende(model.experimentklaar(), [this] { model.persoon = 0; }))
        tsimframe::onderbrbuttonClick();
}

void Tsigaretform::schrijfstatistiek()
{
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < 2; ++r)
            statistiek->item(r + 2, k + 1)->setText(model.statistiek(k, r));
}

void Tsigaretform::tekenstamblad(QPainter& p)
{
    const int W = stamblad->width(), H = stamblad->height();
    p.fillRect(QRect(0, 0, W, H), Qt::white);
    if (!stand.bezig && model.records.empty() && model.persoon == 0)
        return;
    const QFontMetrics fm = p.fontMetrics();
    const int t = fm.height();
    const int h = 15 * t < H ? 3 * t / 2 : H / 13;
    const int w = fm.horizontalAdvance(QStringLiteral("100"));
    const int m = W / 2;
    const auto tekst = [&](int x, int y, const QString& s) { p.drawText(QPoint(x, y + fm.ascent()), s); };
    for (int g = 0; g < 2; ++g) {
        const trookgroep& r = model.groepen[static_cast<std::size_t>(g)];
        const int x0 = g == 0 ? 5 : m;
        const int links = g == 0 ? 0 : m;
        p.setPen(Qt::black);
        tekst(x0, h, g == 0 ? QStringLiteral("Group 1") : QStringLiteral("Group 2"));
        tekst(x0, 2 * h, groepstekst(r.vrouw));
        tekst(x0, 3 * h, sigarettentekst(r.sigaretten));
        QFont vet = p.font();
        vet.setBold(true);
        p.setFont(vet);
        tekst(x0, 5 * h, QStringLiteral("Age"));
        vet.setBold(false);
        p.setFont(vet);
        // A death at 110 gets an eleventh stem, shown only when it holds a leaf.
        const int stammen = r.rijen[11].empty() ? 10 : 11;
        p.drawLine(links + w, 6 * h, links + w, 6 * h + stammen * h);
        for (int k = 1; k <= stammen; ++k) {
            const int y = 6 * h + (k - 1) * h;
            const QString stam = QString::number(k) + QLatin1Char(' ');
            tekst(links + w - fm.horizontalAdvance(stam), y, stam);
            int x = links + w + 5;
            for (const tblad& b : r.rijen[static_cast<std::size_t>(k)]) {
                if (x >= m * (g + 1))
                    break;
                const QString s = x >= m * (g + 1) - w ? QStringLiteral(".") : QString::number(b.cijfer);
                const int bw = fm.horizontalAdvance(s);
                p.fillRect(QRect(x, y, bw, t), b.roken ? QColor(255, 0, 0) : QColor(Qt::white));
                tekst(x, y, s);
                x += bw;
            }
        }
        // After the hundredth person: also at Normal and Fast, where the counter is back at 0.
        if (model.experimentklaar() || (model.persoon == 0 && !model.records.empty())) {
            tekst(links + w, 6 * h + 11 * h + (stammen > 10 ? h : 0), format(QStringLiteral("mean  %8.2f"), {r.somleeftijd / sigaretpersonen}));
            tekst(links + w, 6 * h + 12 * h + (stammen > 10 ? h : 0), format(QStringLiteral("Died of smoking %d"), {r.rookdoden}));
        }
    }
}

void Tsigaretform::tekenoverleving(QPainter& p)
{
    const int W = overlevingsvak->width(), H = overlevingsvak->height();
    p.fillRect(QRect(0, 0, W, H), Qt::white);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    const QFontMetrics fm = p.fontMetrics();
    t_assen a;
    a.canvas = &p;
    t_as& h = a.horizontaal;
    t_as& v = a.verticaal;
    h.horizontaal = 1;
    h.minimum = 15;
    h.maximum = 105;
    h.aantalintervallen = 9;
    v.minimum = 0;
    v.maximum = 100;
    v.aantalintervallen = 10;
    a.zethoogte();
    v.links = v.rechts = 3 * fm.horizontalAdvance(QStringLiteral("100")) + fm.height();
    v.boven = fm.height();
    v.onder = H - 3 * fm.height();
    h.links = v.links;
    h.rechts = W - fm.horizontalAdvance(QStringLiteral("100"));
    h.boven = h.onder = v.onder;
    // Dotted grid lines at every 10 %.
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
    for (int i = 1; i < 10; ++i) {
        const int y = lijnpixel(v.onder - i * (v.onder - v.boven) / 10.0L);
        p.drawLine(h.links, y, h.rechts, y);
    }
    p.setPen(Qt::black);
    h.teken(p, 1, 1, QStringLiteral("Age"));
    v.teken(p, 1, 1, QStringLiteral("Percentage surviving"));
    // The curves share the age axis' scale and end at 105.
    const int plotb = h.rechts - h.links, ploth = v.onder - v.boven;
    for (int i = 0; i < 4; ++i) {
        QCheckBox* c = legenda[static_cast<std::size_t>(i)];
        if (c->isHidden() || !c->isChecked())
            continue;
        const trookgroep& g = model.groepen[static_cast<std::size_t>(i / 2)];
        const toverleving t = overleving(g.vrouw, g.sigaretten);
        const auto& S = i % 2 == 0 ? t.S0 : t.S1;
        QPolygon lijn;
        lijn << QPoint(h.links, v.boven);
        for (int leeftijd = 16; leeftijd <= 105; ++leeftijd)
            lijn << QPoint(h.links + static_cast<int>(roundHalfEven(static_cast<long double>(leeftijd - 15) * plotb / 90)),
                           v.onder - static_cast<int>(roundHalfEven(S[static_cast<std::size_t>(leeftijd)] / 1000 * ploth)));
        p.setPen(QPen(legendakleur[i], 2));
        p.drawPolyline(lijn);
    }
    a.canvas = nullptr;
}

void Tsigaretform::bewaar()
{
    if (model.records.size() < 10)
        return;
    if (melding(QStringLiteral("Simulation finished. Save the results?"), QString(), mtInformation, mbYes | mbNo) != mrYes)
        return;
    bewaarresultaten(QStringLiteral("SMOKE"), [this] { return model.maaksetup(); });
}

bool Tsigaretform::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Paint && (object == stamblad || object == overlevingsvak)) {
        QPainter p(static_cast<QWidget*>(object));
        if (object == stamblad)
            tekenstamblad(p);
        else
            tekenoverleving(p);
        return true;
    }
    return tsimframe::eventFilter(object, event);
}

std::vector<tsimframe::tinfohint> Tsigaretform::infohints()
{
    return {{QStringLiteral("People who smoke tend to die sooner.\nWe start with two groups of young people aged 15, and "
                            "simulate the ages at which they will die."),
             nullptr, std::nullopt, false},
            {QStringLiteral("Survey of the ages of dying with a stem and leaf plot.\nBefore the line are the decades.\nA red "
                            "box means that the person's death was smoking-related."),
             stamblad, std::nullopt, false},
            {QStringLiteral("Survival graphs to compare the theoretical life expectancy of smokers and non-smokers."),
             overlevingsvak, std::nullopt, false},
            {QStringLiteral("Results of all of the simulations together."), nullptr, QPoint(700, 140), true}};
}

} // namespace pm
