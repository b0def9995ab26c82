// The central-limit page: its controls, the chart of the sum of n dice with its mean and sum
// scales, the table of expectation, variance and SD, and the dice-graphs window it opens. The
// numbers come from dobbelsom.h.
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/formuletekst.h"
#include "core/format.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "distributions/dobbelsom.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"

namespace pm {

namespace {

// Builds the dice page, reads the typed probabilities and number of dice, and keeps chart, table
// and graphs window in line with them. Handlers end in tekensom, which checks the input, stores
// dobbelkans, dobbelmu and dobbelsigma and has tekenrestsom paint the shared uitvoerbitmap.
// vultabel5 and geefdoor read those stored values, so they have to run after tekensom to show the
// new ones. While sombezig is set, a change in the number of dice starts no new drawing; tekensom
// notices it at the end of its loop and draws again.
bool gemsd()
{
    return instelling && instelling->aan(sw::selbol_gem_sd);
}

// The number of dice, which may be typed beyond its limit while the field has the focus: the
// drawing then says so, as it does for a count below 1.
class tdobbelspin : public QSpinBox {
public:
    explicit tdobbelspin(QWidget* ouder) : QSpinBox(ouder)
    {
        // A text beyond the limit changes no value, so the typed text itself is followed.
        connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
            // Calling an empty std::function throws, so text changes before getypt is filled in
            // are passed over.
            if (getypt)
                getypt();
        });
    }
    std::function<void()> getypt;

protected:
    QValidator::State validate(QString& tekst, int& plek) const override
    {
        const QValidator::State s = QSpinBox::validate(tekst, plek);
        bool ok = false;
        const int v = tekst.trimmed().toInt(&ok);
        // QSpinBox refuses a number above its maximum outright, which would block the key.
        // Intermediate lets it stand as unfinished text: with a maximum of 200, "250" may be
        // typed, while "25000" is longer than four characters and stays refused.
        if (s == QValidator::Invalid && ok && v > maximum() && tekst.trimmed().size() <= 4)
            return QValidator::Intermediate;
        return s;
    }
};

// DrawGrid5's titles: formulas for μ, var and σ of the mean and the sum, or plain words.
class tdobbelkop : public QHeaderView {
public:
    explicit tdobbelkop(QWidget* ouder) : QHeaderView(Qt::Horizontal, ouder) {}

protected:
    void paintSection(QPainter* p, const QRect& r, int kolom) const override
    {
        p->save();
        p->fillRect(r, palette().button());
        p->setPen(palette().dark().color());
        // A rectangle drawn with a pen comes out one pixel wider and higher than its size, so it
        // is made one smaller to stay within the section.
        p->drawRect(r.adjusted(0, 0, -1, -1));
        p->setPen(Qt::black);
        // The setting is read at each painting, so a change shows as soon as the header is
        // repainted.
        if (gemsd()) {
            static const char* const woorden[7] = {"n", "Exp.", "Variance", "SD", "Exp.", "Variance", "SD"};
            p->drawText(QRect(r.left(), r.top() + 2, r.width(), r.height() / 2), Qt::AlignHCenter | Qt::AlignTop,
                        QString::fromLatin1(woorden[kolom]));
            // Columns 1 to 3 belong to the mean and 4 to 6 to the sum. Column 0, the number of
            // dice, has no second line.
            if (kolom > 0)
                p->drawText(QRect(r.left(), r.center().y(), r.width(), r.height() / 2), Qt::AlignHCenter | Qt::AlignTop,
                            kolom <= 3 ? QStringLiteral("Mean") : QStringLiteral("Sum"));
        } else if (kolom > 0) {
            // Both title arrays have seven entries for the seven columns of DrawGrid5; a further
            // column would need an entry in each.
            static const char* const formules[7] = {"",
                                                    "{\\mu}{\\sub {\\bar X}}",
                                                    "var({\\bar X})",
                                                    "{\\sigma}{\\sub {\\bar X}}",
                                                    "{\\mu}{\\sub {\\som}X}",
                                                    "var({\\som}X)",
                                                    "{\\sigma}{\\sub {\\som}X}"};
            int xuit = 0;
            tekenformule(r.left() + 10, r.top() + 10, *p, xuit, QString::fromLatin1(formules[kolom]));
        }
        p->restore();
    }
};

} // namespace

void Tverdelingsform::bouwdobbel(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    GroupBox1 = new QGroupBox(QStringLiteral("Dice distribution"), pagina);
    // Addresses of the member pointers, so that the loop can create the six fields and store them
    // in the form at once.
    QLineEdit** edits[6] = {&Edit9, &Edit10, &Edit11, &Edit12, &Edit13, &Edit14};
    for (int i = 0; i < 6; ++i) {
        // Two columns of three fields: i = 4 lands at x = 190, y = 56.
        const int x = i < 3 ? 10 : 190, y = 26 + 30 * (i % 3);
        Labelkans[i] = maaklabel(GroupBox1, QStringLiteral("P(X=%1) =").arg(i + 1), x, y + 4);
        *edits[i] = new QLineEdit(GroupBox1);
        (*edits[i])->setGeometry(x + 80, y, 80, 26);
    }
    Label36 = maaklabel(GroupBox1, QStringLiteral("Number of dice"), 10, 122);
    auto* spin = new tdobbelspin(GroupBox1);
    spin->getypt = [this] { SpinEdit13Change(); };
    spinedit13 = spin;
    spinedit13->setRange(1, 200);
    spinedit13->setValue(1);
    spinedit13->setGeometry(0, 118, 80, 26);

    Button3 = new QPushButton(QStringLiteral("Prob. 1/6 "), GroupBox1);
    button5 = new QPushButton(QStringLiteral("Right skewed"), GroupBox1);
    button6 = new QPushButton(QStringLiteral("Left skewed"), GroupBox1);
    int x = 10;
    for (QPushButton* k : {Button3, button5, button6}) {
        k->adjustSize();
        k->move(x, 154);
        x += k->width() + 8;
    }
    Button4 = new QPushButton(QStringLiteral("Make sum of the probabilities = 1"), GroupBox1);
    Button4->adjustSize();
    Button4->move(10, 190);
    // Hidden is more than looks here: vultabel5 takes a hidden Button4 as the sign that there are
    // figures to show.
    Button4->hide();
    Label37 = maaklabel(GroupBox1, QString(), Button4->width() + 20, 196);
    Label37->setStyleSheet(QStringLiteral("color: red;"));
    Label37->setMinimumWidth(220);
    Label37->hide();

    CheckBox12 = new QCheckBox(QStringLiteral("Normal distribution"), GroupBox1);
    CheckBox12->adjustSize();
    CheckBox12->move(400, 26);
    CheckBox8 = new QCheckBox(GroupBox1);
    CheckBox8->move(400, 54);
    createsd = new QPushButton(QStringLiteral("Graphs"), GroupBox1);
    createsd->adjustSize();
    createsd->move(400, 86);
    GroupBox1->setFixedHeight(230);
    GroupBox1->installEventFilter(this);
    l->addWidget(GroupBox1);

    Panel5 = new QWidget(pagina);
    auto* pl = new QHBoxLayout(Panel5);
    pl->setContentsMargins(0, 0, 0, 0);
    PaintBox5 = maakverfvak(Panel5);
    pl->addWidget(PaintBox5, 1);
    tabelpanel = new QWidget(Panel5);
    auto* tl = new QVBoxLayout(tabelpanel);
    tl->setContentsMargins(0, 0, 0, 0);
    // The titles stay empty because tdobbelkop paints them itself.
    DrawGrid5 = maakgrid(tabelpanel, {QString(), QString(), QString(), QString(), QString(), QString(), QString()},
                         {40, 56, 56, 56, 56, 56, 56}, 1);
    auto* kop = new tdobbelkop(DrawGrid5);
    DrawGrid5->setHorizontalHeader(kop);
    // Column widths are kept by the header, so the new header needs them set again.
    for (int c = 0; c < 7; ++c)
        DrawGrid5->setColumnWidth(c, c == 0 ? 40 : 56);
    kop->setMinimumHeight(40);
    tl->addWidget(DrawGrid5);
    pl->addWidget(tabelpanel);
    l->addWidget(Panel5, 1);

    PaintBox5->opverf = [this] { PaintBox5Paint(); };
    // Each field passes itself along, so that Edit9Change can warn about a negative number in the
    // field just edited. The check boxes below pass nullptr and skip that test.
    for (QLineEdit* e : {Edit9, Edit10, Edit11, Edit12, Edit13, Edit14})
        connect(e, &QLineEdit::textChanged, this, [this, e] { Edit9Change(e); });
    for (QCheckBox* c : {CheckBox12, CheckBox8})
        connect(c, &QCheckBox::toggled, this, [this] { Edit9Change(nullptr); });
    connect(Button3, &QPushButton::clicked, this, &Tverdelingsform::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tverdelingsform::Button4Click);
    connect(button5, &QPushButton::clicked, this, &Tverdelingsform::Button5Click);
    connect(button6, &QPushButton::clicked, this, &Tverdelingsform::Button6Click);
    connect(createsd, &QPushButton::clicked, this, &Tverdelingsform::createsdClick);
}

namespace {
// The number of dice as typed; the spin box's value when the text is no number.
int dobbelaantal(const QSpinBox* spin)
{
    bool ok = false;
    // The text is read rather than value(), which cannot pass the maximum: a typed 250 arrives as
    // 250 and tekensom can say that it is too many. An empty field gives the spin box's value.
    const int n = spin->text().trimmed().toInt(&ok);
    return ok ? n : spin->value();
}
} // namespace

void Tverdelingsform::PaintBox5Paint()
{
    // The image may belong to another page or an older size. Once tekensom has marked it as page 6
    // in the present size, later repaints copy it.
    if (beeldpagina != 6 || uitvoerbitmap.size() != PaintBox5->size())
        tekensom(0xFFFFFF);
    QPainter p(PaintBox5);
    p.drawImage(0, 0, uitvoerbitmap);
}

bool Tverdelingsform::tekensom(TColor achtergrond)
{
    if (!voorbereid)
        return false;
    QLineEdit* const edits[6] = {Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
    bool getekend = false;
    int n = 0;
    // Draws at least once and again while the number of dice differs from the one just drawn. The
    // result tells about the last round.
    do {
        n = dobbelaantal(spinedit13);
        sombezig = 1;
        getekendaantal = n;
        // Clears the message of an earlier drawing before this one decides whether it needs its
        // own.
        faltbutton->hide();
        uitvoerbitmap = maakbitmap(std::max(PaintBox5->width(), 1), std::max(PaintBox5->height(), 1));
        uitvoerbitmap.fill(tcolorToQColor(achtergrond));
        // Set before the input is checked, so refused input also counts as drawn and does not
        // start a new attempt at each repaint.
        beeldpagina = 6;
        getekend = false;
        // The limits are tested before any calculation, because the spin box lets numbers outside
        // them stand as text.
        if (n > maxdobbels)
            toonfalt(PaintBox5, QStringLiteral("Maximum 200 throws"));
        else if (n < 1)
            toonfalt(PaintBox5, QStringLiteral("Count >0"));
        else {
            std::array<long double, 6> waarden{};
            bool gelezen = true;
            // Reading stops at the first field that is no number, and that field decides the
            // message.
            for (int i = 0; i < 6 && gelezen; ++i) {
                QString m;
                if (!leesreeel(edits[i]->text(), waarden[static_cast<std::size_t>(i)], m)) {
                    gelezen = false;
                    fouttekst = m.isEmpty() ? QStringLiteral("A number is needed") : m;
                }
            }
            // Stays true for unreadable or negative input: the chart is then drawn from the
            // dobbelkans still stored. It becomes false just for a sum that is not 1.
            bool teken = true;
            if (!gelezen)
                toonfalt(PaintBox5, fouttekst);
            else {
                const tdobbelcontrole c = controleerdobbel(waarden);
                switch (c.keuze) {
                case tdobbelkeuze::aanvaard:
                    Button4->hide();
                    Label37->hide();
                    // The probabilities are stored from the result of the check, and only when it
                    // accepts them, so dobbelkans keeps its last set through refused input.
                    for (std::size_t i = 0; i < 6; ++i)
                        dobbelkans[i] = c.P[i];
                    break;
                case tdobbelkeuze::somniet1:
                    // Offers the button that rescales the fields. Its being shown also makes
                    // vultabel5 empty the table.
                    Button4->show();
                    Label37->setText(format(QStringLiteral("Sum of probabilities: %.5f"), {c.som}));
                    Label37->adjustSize();
                    Label37->show();
                    toonfalt(PaintBox5, QStringLiteral("Sum of probabilities not equal to 1"));
                    teken = false;
                    break;
                case tdobbelkeuze::negatief:
                    // The warning came from the change handler; the drawing never opens a dialog.
                    Button4->hide();
                    Label37->hide();
                    break;
                }
            }
            if (teken) {
                std::array<long double, 6> P{};
                for (std::size_t i = 0; i < 6; ++i)
                    P[i] = dobbelkans[i];
                // tekenrestsom, the normal curve and the table all read these two members, so they
                // are worked out before the painting. They describe a single die.
                dobbelmu = dobbelgemiddelde(P);
                dobbelsigma = dobbelsd(P);
                try {
                    QPainter p(&uitvoerbitmap);
                    tekenrestsom(p, n);
                    // Means add up with n and standard deviations with its square root: a fair die
                    // has 3.5 and about 1.708, so four dice give 14 and about 3.416. A die that
                    // has one possible outcome has a deviation of 0 and gets no curve. The call
                    // follows tekenrestsom, which sets the axes and canvas of assen.
                    if (CheckBox12->isChecked() && dobbelsigma > 0)
                        assen->tekennormaalkromme(0, 0x0000FF, n * dobbelmu,
                                                  std::sqrt(static_cast<long double>(n)) * dobbelsigma, 0);
                    // p ends with this block, so assen must not keep its address. The catch below
                    // does the same for a drawing that broke off.
                    assen->canvas = nullptr;
                    getekend = true;
                } catch (...) {
                    assen->canvas = nullptr;
                    toonfalt(PaintBox5, QStringLiteral("failed to plot"));
                }
            }
        }
        // Cleared before the loop's test, so that a later change of the number is handled by
        // SpinEdit13Change again.
        sombezig = 0;
    } while (dobbelaantal(spinedit13) != n);
    PaintBox5->update();
    return getekend;
}

void Tverdelingsform::tekenrestsom(QPainter& p, int n)
{
    std::array<long double, 6> P{};
    for (std::size_t i = 0; i < 6; ++i)
        P[i] = dobbelkans[i];
    const tsomkansen kansen = calculatekansen(n, P);
    p.setFont(kleinfont);
    const QFontMetrics fm(kleinfont, p.device());
    const int h = fm.height() + fm.leading();
    t_as& x = assen->horizontaal;
    t_as& y = assen->verticaal;
    assen->canvas = &p;
    const bool normaal = CheckBox12->isChecked();
    // For one die the normal curve rises well above the bars: with a fair die about 0.234 against
    // 0.167. A top of 1.2 times the bar would be 0.2 and cut it off; 1.8 times gives 0.3.
    const long double ytop = (n == 1 && normaal ? 1.8L : 1.2L) * kansen.grootste;
    long double lo = 0, tweede = 0;
    std::int32_t aantal = 0;
    schaalbereik(4, 0, ytop, lo, tweede, aantal);
    // The vertical scale has to be filled in before labelbreedte is asked for the width of its
    // labels, which somindeling needs to place the chart.
    y.minimum = 0;
    y.maximum = ytop;
    y.gelijkeintervallen = 0;
    y.eerstestreep = lo;
    y.stap = tweede - lo;
    y.labelhoogte = h;
    const tsomindeling d = somindeling(n, kansen, dobbelmu, dobbelsigma, normaal, uitvoerbitmap.width(),
                                       uitvoerbitmap.height(), h, y.labelbreedte(p),
                                       fm.horizontalAdvance(QString::number(n) + QStringLiteral("hulpjhkjhkjhkj")));
    // Too little room for a chart ends the painting here; tekensom catches it and shows its
    // message.
    if (d.rechts <= d.links + 10 || d.onder <= d.boven + 10)
        throw std::runtime_error("too small");
    // The vertical axis has no width and the horizontal one no height, so each gets the same value
    // for its two opposite sides.
    y.links = y.rechts = d.links;
    y.boven = d.boven;
    y.onder = d.onder;
    x.links = d.links;
    x.rechts = d.rechts;
    x.boven = x.onder = d.onder;
    // The range of outcomes is put in assen as well, since the normal curve is drawn there
    // afterwards.
    x.minimum = d.xvan;
    x.maximum = d.xtot;
    p.setPen(Qt::black);
    y.teken(p, 1, 1, QString());
    p.setFont(kleinfont);

    // The mean scale on the axis line, the sum scale below it.
    const QColor groen = tcolorToQColor(0x00FF00);
    const int zijde = 2 * h / 3;
    // Both scales use the same tick positions, as the sum is n times the mean: with five dice, 3
    // on the upper line stands above 15 on the lower.
    for (const int lijn : {d.onder, d.somlijn}) {
        p.setPen(Qt::black);
        p.drawLine(d.links, lijn, d.rechts, lijn);
        p.drawText(d.rechts + 5, lijn - 3, lijn == d.onder ? QStringLiteral("Mean") : QStringLiteral("Sum"));
        for (int i = 1; i <= 6; ++i) {
            const int sx = d.schaalx[static_cast<std::size_t>(i - 1)];
            p.drawLine(sx, lijn, sx, lijn + 5);
            const QString t = QString::number(lijn == d.onder ? i : n * i);
            p.drawText(sx - fm.horizontalAdvance(t) / 2, lijn + 8 + fm.ascent(), t);
        }
        p.setPen(groen);
        p.setBrush(groen);
        // A triangle with its point on the line at the mean. A line height of 15 makes it 10 wide
        // and 10 high.
        p.drawPolygon(QPolygon(
            {QPoint(d.mux, lijn), QPoint(d.mux - zijde / 2, lijn + zijde), QPoint(d.mux + zijde / 2, lijn + zijde)}));
        p.setBrush(Qt::NoBrush);
        if (CheckBox8->isChecked()) {
            // The SD bar runs level with the base of the triangle, so it stays clear of the scale
            // line.
            const int yb = lijn + zijde;
            p.drawLine(d.sdlinks, yb, d.sdrechts, yb);
            p.drawLine(d.sdlinks, yb - h / 4, d.sdlinks, yb + h / 4);
            p.drawLine(d.sdrechts, yb - h / 4, d.sdrechts, yb + h / 4);
        }
    }

    const QColor blauw = tcolorToQColor(0xFF0000);
    p.setPen(blauw);
    for (const tsombalk& b : d.balken) {
        // A bar that does not rise above the axis by a pixel is left out; drawing it would still
        // leave a line there.
        if (b.boven >= d.onder)
            continue;
        if (b.lijn) {
            p.drawLine(b.x0, d.onder, b.x0, b.boven);
            continue;
        }
        const QRect r(QPoint(b.x0, b.boven), QPoint(b.x1, d.onder));
        // Odd and even sums are hatched in opposite directions, which keeps adjoining bars apart.
        if (d.gearceerd)
            p.setBrush(QBrush(blauw, b.som % 2 ? Qt::BDiagPattern : Qt::FDiagPattern));
        else
            p.setBrush(blauw);
        p.drawRect(r);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
}

void Tverdelingsform::vultabel5()
{
    // The table keeps a sensible size while the typed number is out of range: 0 gives one row and
    // 250 gives 200.
    const int n = std::clamp(dobbelaantal(spinedit13), 1, maxdobbels);
    const QSignalBlocker blok(DrawGrid5);
    DrawGrid5->setRowCount(n);
    // isHidden tells whether the button itself was hidden. isVisible would also be false while the
    // page is not on show, and could not tell the two cases apart.
    const bool tonen = Button4->isHidden();
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c < 7; ++c) {
            auto* cel = DrawGrid5->item(r - 1, c);
            if (!cel) {
                cel = new QTableWidgetItem;
                cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                DrawGrid5->setItem(r - 1, c, cel);
            }
            // Row r holds r dice; dobbelcel gets the figures of one die and r to work from.
            cel->setText(tonen ? dobbelcel(c, r, dobbelmu, dobbelsigma) : QString());
        }
    DrawGrid5->viewport()->update();
}

namespace {
void geefdoor(TgrafdobbelForm* g, long double mu, long double sigma, int n)
{
    // The graphs window is optional, so without one there is nothing to pass on.
    if (!g)
        return;
    g->grafmu = mu;
    g->grafsigma = sigma;
    g->grafaantal = n;
    g->tekengrafiek();
    g->PaintBox1->update();
}
} // namespace

void Tverdelingsform::Edit9Change(QLineEdit* veld)
{
    if (veld) {
        long double w = 0;
        QString m;
        // Here, once for the edit, and never from the drawing: a box shown while painting would
        // be shown again by the repaint its closing causes.
        if (leesreeel(veld->text(), w, m) && w < 0)
            melding(QStringLiteral("Choose probability >0"), QString(), mtWarning);
    }
    // The drawing comes first because it renews the mean, the deviation and the state of Button4,
    // which the two calls after it use.
    tekensom(0xFFFFFF);
    vultabel5();
    geefdoor(grafdobbelvenster, dobbelmu, dobbelsigma, std::clamp(dobbelaantal(spinedit13), 1, maxdobbels));
}

void Tverdelingsform::SpinEdit13Change()
{
    // A drawing is under way; its loop compares the number afterwards and takes this change along.
    if (sombezig)
        return;
    const int n = dobbelaantal(spinedit13);
    if (n >= 1 && n <= maxdobbels) {
        // The table needs its n rows before row n can be selected. It is filled again after
        // tekensom, which may have changed the figures or the state of Button4.
        vultabel5();
        DrawGrid5->setCurrentCell(n - 1, 0);
    }
    tekensom(0xFFFFFF);
    vultabel5();
    // Out of range, the graphs window keeps its last number; Edit9Change brings the number within
    // the limits instead.
    if (n >= 1 && n <= maxdobbels)
        geefdoor(grafdobbelvenster, dobbelmu, dobbelsigma, n);
}

void Tverdelingsform::Button3Click()
{
    dodefaults();
    Edit9Change(nullptr);
}

namespace {
void zetdobbel(QLineEdit* const edits[6], const std::array<QString, 6>& teksten)
{
    for (int i = 0; i < 6; ++i) {
        // Without the blocker each of the six texts would start a drawing, with sets that are half
        // old and half new. Callers therefore finish with one Edit9Change(nullptr).
        const QSignalBlocker blok(edits[i]);
        edits[i]->setText(teksten[static_cast<std::size_t>(i)]);
    }
}
} // namespace

void Tverdelingsform::Button5Click()
{
    QLineEdit* const edits[6] = {Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
    // The last value is taken as the remainder, so the set adds up to 1: 0.81, 0.1 and 0.09 on the
    // faces 1, 2 and 6. The mean is 0.81 + 0.2 + 0.54 = 1.55, with the tail to the right.
    const long double p1 = 0.81L, p2 = 0.1L, p6 = 1 - p1 - p2;
    const long double P[6] = {p1, p2, 0, 0, 0, p6};
    for (int i = 0; i < 6; ++i)
        dobbelkans[i] = P[i];
    const QString nul = QStringLiteral("0");
    zetdobbel(edits, {format(QStringLiteral("%f"), {p1}), format(QStringLiteral("%f"), {p2}), nul, nul, nul,
                      format(QStringLiteral("%f"), {p6})});
    Edit9Change(nullptr);
}

void Tverdelingsform::Button6Click()
{
    QLineEdit* const edits[6] = {Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
    // The mirror image of the right-skewed die: 0.09, 0.1 and 0.81 on the faces 1, 5 and 6, with a
    // mean of 0.09 + 0.5 + 4.86 = 5.45.
    const long double p6 = 0.81L, p5 = 0.1L, p1 = 1 - p5 - p6;
    const long double P[6] = {p1, 0, 0, 0, p5, p6};
    for (int i = 0; i < 6; ++i)
        dobbelkans[i] = P[i];
    const QString nul = QStringLiteral("0");
    zetdobbel(edits, {format(QStringLiteral("%f"), {p1}), nul, nul, nul, format(QStringLiteral("%f"), {p5}),
                      format(QStringLiteral("%f"), {p6})});
    Edit9Change(nullptr);
}

void Tverdelingsform::Button4Click()
{
    QLineEdit* const edits[6] = {Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
    std::array<long double, 6> w{};
    long double som = 0;
    for (int i = 0; i < 6; ++i) {
        QString m;
        // One unreadable field ends the whole action, before a field or dobbelkans has been
        // touched.
        if (!leesreeel(edits[i]->text(), w[static_cast<std::size_t>(i)], m)) {
            fouttekst = m.isEmpty() ? QStringLiteral("A number is needed") : m;
            toonfalt(PaintBox5, fouttekst);
            return;
        }
        som += w[static_cast<std::size_t>(i)];
    }
    // Dividing by a sum of 0, or keeping a negative value, would give no die.
    if (!(som > 0) || std::any_of(w.begin(), w.end(), [](long double v) { return v < 0; })) {
        toonfalt(PaintBox5, QStringLiteral("Choose probability >0"));
        return;
    }
    std::array<QString, 6> teksten;
    for (std::size_t i = 0; i < 6; ++i) {
        // Six fields of 0.2 add up to 1.2 and become 0.1667 in the text. tekensom reads these
        // rounded texts back, not the exact quotients, and six of 0.1667 add up to 1.0002.
        dobbelkans[i] = w[i] / som;
        teksten[i] = format(QStringLiteral("%.4f"), {dobbelkans[i]});
    }
    zetdobbel(edits, teksten);
    Edit9Change(nullptr);
}

void Tverdelingsform::createsdClick()
{
    // There is at most one graphs window; while it is open the button does nothing.
    if (grafdobbelvenster)
        return;
    auto* g = new TgrafdobbelForm(this);
    connect(g, &TgrafdobbelForm::gesloten, this, &Tverdelingsform::grafdobbelafsluiten);
    // The figures are handed over before the window is shown, so its first painting has them.
    g->grafsigma = dobbelsigma;
    g->grafmu = dobbelmu;
    g->grafaantal = std::clamp(dobbelaantal(spinedit13), 1, maxdobbels);
    // screen() can return null, and then a size of 1024 by 768 is assumed.
    const QRect scherm = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    // Leaves the width of the table free at the right and lines the window up with the top of the
    // table: 1920 - 600 - 400 puts it at x = 920.
    g->move(scherm.width() - g->width() - tabelpanel->width(), tabelpanel->mapToGlobal(QPoint(0, 0)).y());
    // From here on geefdoor passes new figures on to this window.
    grafdobbelvenster = g;
    g->show();
}

void Tverdelingsform::FormResize()
{
    // A resize can come before bouwdobbel has made these controls.
    if (!GroupBox1 || !createsd || !CheckBox12)
        return;
    Panel5->update();
    // 15 pixels from the box's right edge, but never left of the check box above it.
    createsd->move(std::max(GroupBox1->width() - 15 - createsd->width(), CheckBox12->x()), createsd->y());
}

} // namespace pm
