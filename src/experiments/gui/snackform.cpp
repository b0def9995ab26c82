/*
 * Runs the fast-food shop in a window, one simulated minute per step. The settings go to the model
 * as they are changed, and startsimuleren sends the three spin box values again, starts the model
 * and makes the first step itself. Each step advances the model, then schrijflabels rewrites the
 * counters and bars and tekenklok redraws the clock. The clock is drawn into an image first, and
 * eventFilter copies that image to the panel when it has to be painted. The settings are locked
 * during a run.
 */
#include "experiments/gui/snackform.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/gui/maakwidget.h"
#include "core/vars.h"
#include "games/simvensters.h"

namespace pm {

namespace {

// The percentage cells take digits only.
class tcijferdelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The cast gives null if the base class makes some other kind of editor, which is then left as
    // it is. The validator has the line edit as its parent and goes with it. It limits the
    // characters, not the value: an empty cell or 250 passes and reaches the model as text.
    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(ouder, o, i);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        return w;
    }
};

// The range is set before the value, because a spin box forces its value into the current range,
// which is 0 to 99 by default.
QSpinBox* spin(QWidget* ouder, int van, int tot, int waarde)
{
    auto* s = new QSpinBox(ouder);
    s->setRange(van, tot);
    s->setValue(waarde);
    return s;
}

// A plain widget shows its background colour only with autoFillBackground on. The bar starts with
// width 0, so it is invisible until schrijflabels gives it a width.
QWidget* balk(QWidget* ouder, const QColor& kleur)
{
    auto* b = new QWidget(ouder);
    b->setAutoFillBackground(true);
    QPalette p = b->palette();
    p.setColor(QPalette::Window, kleur);
    b->setPalette(p);
    b->setFixedSize(0, 14);
    return b;
}

} // namespace

Tshowsnackform::Tshowsnackform(QWidget* parent) : tsimframe(simvenster("Tshowsnackform"), parent)
{
    setObjectName(QStringLiteral("Tshowsnackform"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(900, 640);
    auto* hoofd = new QGridLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("Simulation of a fast food shop"));
    hoofd->addWidget(titel, 0, 0, 1, 2);

    auto* instellingen = new QGroupBox(QStringLiteral("Settings"), hoofdpaneel);
    auto* il = new QGridLayout(instellingen);
    il->addWidget(new QLabel(QStringLiteral("Number of customers"), instellingen), 0, 0);
    // The three boxes start from values written here, not read from the model, and they are
    // connected after that. The model therefore learns these first values from startsimuleren.
    SpinEdit1 = spin(instellingen, 1, 1000, 3);
    il->addWidget(SpinEdit1, 0, 1);
    il->addWidget(new QLabel(QStringLiteral("per 5 minutes"), instellingen), 0, 2);
    il->addWidget(new QLabel(QStringLiteral("Service time"), instellingen), 1, 0);
    SpinEdit2 = spin(instellingen, 1, snackmaxduur, 5);
    il->addWidget(SpinEdit2, 1, 1);
    il->addWidget(new QLabel(QStringLiteral("minutes"), instellingen), 1, 2);
    il->addWidget(new QLabel(QStringLiteral("Staff"), instellingen), 2, 0);
    SpinEdit3 = spin(instellingen, 1, snackmaxpersoneel, 2);
    il->addWidget(SpinEdit3, 2, 1);
    il->addWidget(new QLabel(QStringLiteral("assistants"), instellingen), 2, 2);
    auto* uitleg = new QLabel(
        QStringLiteral("Percentage of potential customers who walk on if they have to wait ... minutes"), instellingen);
    uitleg->setWordWrap(true);
    il->addWidget(uitleg, 3, 0, 1, 3);
    // Two tables of ten rows, side by side, cover waits of 1 to 10 and 11 to 20 minutes.
    for (int g = 0; g < 2; ++g) {
        auto* t = new QTableWidget(10, 2, instellingen);
        t->setHorizontalHeaderLabels({QStringLiteral("minutes"), QStringLiteral("Percentage")});
        t->verticalHeader()->hide();
        t->verticalHeader()->setDefaultSectionSize(20);
        t->horizontalHeader()->setDefaultSectionSize(70);
        // The table does not take ownership of a delegate, so the table is made its parent to have
        // it deleted.
        t->setItemDelegateForColumn(1, new tcijferdelegate(t));
        for (int r = 0; r < 10; ++r) {
            // The minute is also the index into doorlooppercentage: the fifth row of the second
            // table gives 10 * 1 + 4 + 1 = 15. Index 0 has no row.
            const int w = 10 * g + r + 1;
            auto* m = new QTableWidgetItem(QString::number(w));
            // The minutes are labels for the rows, so their editable flag is taken off; the
            // percentages keep it.
            m->setFlags(m->flags() & ~Qt::ItemIsEditable);
            t->setItem(r, 0, m);
            t->setItem(r, 1,
                       new QTableWidgetItem(QString::number(model.doorlooppercentage[static_cast<std::size_t>(w)])));
        }
        // Ten rows of 20 pixels, the header and 4 pixels to spare, so that all the rows show
        // without scrolling. A header of 24 gives 200 + 24 + 4 = 228. The 20 must match the
        // section size set above.
        t->setFixedSize(150, 10 * 20 + t->horizontalHeader()->sizeHint().height() + 4);
        grids[static_cast<std::size_t>(g)] = t;
        il->addWidget(t, 4, g == 0 ? 0 : 1, 1, g == 0 ? 1 : 2);
        // Connected after the cells are filled, since setItem also emits cellChanged and would
        // send every starting value back to the model. The table is already in grids by now, where
        // cellgewijzigd looks it up.
        connect(t, &QTableWidget::cellChanged, this, [this, g](int r, int k) { cellgewijzigd(g, r, k); });
    }
    hoofd->addWidget(instellingen, 1, 0, 2, 1);

    auto* resultaten = new QGroupBox(QStringLiteral("Results simulation"), hoofdpaneel);
    auto* rl = new QGridLayout(resultaten);
    const QString namen[3] = {QStringLiteral("A queue"), QStringLiteral("Assistant at work"),
                              QStringLiteral("Assistants not at work")};
    const QColor kleuren[3] = {Qt::red, QColor(0, 255, 64), QColor(128, 0, 0)};
    // Pointers to the members, so that one loop can create and store all three labels. The order
    // of names, colours and counters must stay that of aantallen in schrijflabels, or a bar would
    // show another row's number.
    QLabel** tellers[3] = {&rijlabel, &werklabel, &vrijlabel};
    for (int i = 0; i < 3; ++i) {
        rl->addWidget(new QLabel(namen[i], resultaten), i, 0);
        *tellers[i] = new QLabel(QStringLiteral("0"), resultaten);
        rl->addWidget(*tellers[i], i, 1);
        balken[static_cast<std::size_t>(i)] = balk(resultaten, kleuren[i]);
        rl->addWidget(balken[static_cast<std::size_t>(i)], i, 2, Qt::AlignLeft);
    }
    rl->setColumnStretch(2, 1);
    klokpaneel = new QWidget(resultaten);
    klokpaneel->setFixedSize(200, 200);
    // The panel draws nothing itself; its paint events are answered in eventFilter.
    klokpaneel->installEventFilter(this);
    rl->addWidget(klokpaneel, 3, 0, 1, 3, Qt::AlignHCenter);
    hoofd->addWidget(resultaten, 1, 1);

    auto* totaal = new QGroupBox(QStringLiteral("Total"), hoofdpaneel);
    auto* tl = new QGridLayout(totaal);
    tl->addWidget(new QLabel(QStringLiteral("Length simulation"), totaal), 0, 0);
    lengtelabel = new QLabel(totaal);
    tl->addWidget(lengtelabel, 0, 1);
    auto* klanten = new QGroupBox(QStringLiteral("Customers"), totaal);
    auto* kl = new QGridLayout(klanten);
    // These labels stay empty until prepareform calls schrijflabels.
    QLabel** kw[3] = {&geholpenlabel, &wachtlabel, &doorgelopenlabel};
    const QString kn[3] = {QStringLiteral("Served"), QStringLiteral("Average waiting time"),
                           QStringLiteral("Passed by")};
    for (int i = 0; i < 3; ++i) {
        kl->addWidget(new QLabel(kn[i], klanten), i, 0);
        *kw[i] = new QLabel(klanten);
        kl->addWidget(*kw[i], i, 1);
    }
    tl->addWidget(klanten, 1, 0, 1, 2);
    auto* staf = new QGroupBox(QStringLiteral("Staff"), totaal);
    auto* sl = new QGridLayout(staf);
    sl->addWidget(new QLabel(QStringLiteral("Worked"), staf), 0, 0);
    gewerktlabel = new QLabel(staf);
    sl->addWidget(gewerktlabel, 0, 1);
    sl->addWidget(new QLabel(QStringLiteral("Not worked "), staf), 1, 0);
    nietgewerktlabel = new QLabel(staf);
    sl->addWidget(nietgewerktlabel, 1, 1);
    tl->addWidget(staf, 2, 0, 1, 2);
    hoofd->addWidget(totaal, 2, 1);
    hoofd->setColumnStretch(1, 1);

    // A change goes straight to the model, also between runs.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { model.klantenper5 = v; });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int v) { model.zetduur(v); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int v) { model.zetpersoneel(v); });
}

Tshowsnackform::~Tshowsnackform() = default;

void Tshowsnackform::prepareform()
{
    // The counters and the clock are filled in from the model here, so the window shows its state
    // before any run has started.
    prepareframe();
    schrijflabels();
    tekenklok();
}

void Tshowsnackform::cellgewijzigd(int grid, int rij, int kolom)
{
    // Column 0 holds the fixed minutes; only a percentage concerns the model.
    if (kolom != 1)
        return;
    // The same reckoning as when the tables were filled, so a cell writes back to the minute it
    // was read from.
    const int w = 10 * grid + rij + 1;
    QTableWidgetItem* c = grids[static_cast<std::size_t>(grid)]->item(rij, 1);
    if (c)
        model.zetdoorlooppercentage(w, c->text());
}

void Tshowsnackform::instellingenaan(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, SpinEdit2, SpinEdit3, grids[0], grids[1]})
        w->setEnabled(aan);
}

bool Tshowsnackform::startsimuleren()
{
    instellingenaan(false);
    // A box the user never touched has sent no valueChanged, so all three values are passed on
    // here, before the model starts. The percentages need no such pass, as the tables were filled
    // from the model itself.
    model.klantenper5 = SpinEdit1->value();
    model.zetduur(SpinEdit2->value());
    model.zetpersoneel(SpinEdit3->value());
    zaaiuitklok();
    model.start();
    // Minute 1 at once; the frame's first step is not this window's.
    volgendestap(true);
    return true;
}

void Tshowsnackform::stopsimuleren()
{
    instellingenaan(true);
}

void Tshowsnackform::volgendestap(bool)
{
    // The model moves first, as both calls below read its new state. The speed plays no part here:
    // each call is one minute.
    model.volgendestap();
    schrijflabels();
    tekenklok();
}

void Tshowsnackform::schrijflabels()
{
    const int w = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    const int rij = static_cast<int>(model.wachtrij.size());
    // Those not at work are reckoned from the other two figures: with 3 staff and 2 at work, 1 is
    // left.
    const int aantallen[3] = {rij, model.aanhetwerk, model.personeel - model.aanhetwerk};
    QLabel* tellers[3] = {rijlabel, werklabel, vrijlabel};
    for (int i = 0; i < 3; ++i) {
        tellers[i]->setText(QString::number(aantallen[i]));
        // A bar is as many letters W wide as its count, and a count of 0 makes it vanish. With a W
        // of 12 pixels, a queue of 4 gives 48. If the panel is 400 wide and the bar starts at 180,
        // there is room for 216, so a queue of 30 is drawn as 216 and not 360. The max keeps the
        // width from going negative in a panel that is still very narrow.
        QWidget* b = balken[static_cast<std::size_t>(i)];
        // Cut at the edge of the panel the bar lies in.
        const int ruimte = std::max(0, b->parentWidget()->width() - b->x() - 4);
        b->setFixedWidth(std::min(aantallen[i] * w, ruimte));
    }
    gewerktlabel->setText(model.gewerkttekst());
    nietgewerktlabel->setText(model.nietgewerkttekst());
    geholpenlabel->setText(QString::number(model.geholpen));
    doorgelopenlabel->setText(QString::number(model.doorgelopen));
    lengtelabel->setText(model.lengtetekst());
    wachtlabel->setText(model.gemiddeldewachttekst());
}

void Tshowsnackform::tekenklok()
{
    // A new image is made only when the size differs. Its pixels are undefined at first, so the
    // drawing must follow at once.
    if (uitvoerbitmap.size() != klokpaneel->size())
        uitvoerbitmap = QImage(klokpaneel->size(), QImage::Format_RGB32);
    // The pm:: is needed: inside the class the plain name means this method, which hides the
    // function of the same name.
    pm::tekenklok(uitvoerbitmap, model.minuut, palette().color(QPalette::Button));
    klokpaneel->update();
}

bool Tshowsnackform::eventFilter(QObject* object, QEvent* event)
{
    if (object == klokpaneel && event->type() == QEvent::Paint) {
        // Covers a paint that comes before the image has the panel's size. The update inside
        // tekenklok then asks for one more paint, but by that time the sizes agree, so it does not
        // go on repeating.
        if (uitvoerbitmap.size() != klokpaneel->size())
            tekenklok();
        QPainter p(klokpaneel);
        p.drawImage(0, 0, uitvoerbitmap);
        // The panel's own paint handler is skipped; the image already covers the whole panel.
        return true;
    }
    return tsimframe::eventFilter(object, event);
}

std::vector<tsimframe::tinfohint> Tshowsnackform::infohints()
{
    // The chain must begin with a QString: the plain literals after it are joined to that, while
    // two plain literals cannot be added to each other.
    return {{QStringLiteral("Simulation of a fast food shop.") + "\n" + "Control your own fast food shop." + "\n" +
                 "Customers are being served or have to wait." + "\n" +
                 "A customer that does not want to wait goes to another shop.",
             nullptr, std::nullopt, false}};
}

} // namespace pm
