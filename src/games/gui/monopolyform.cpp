/*
 * Simulates a dice board game and shows how often each street is visited. A step has the model
 * throw and move; a drawn step then refreshes the picture, while an undrawn one only advances the
 * model until inhaalslot catches up. The picture is built in layers: tekenbord makes the empty
 * board for the current size, tekenposities copies it and adds the model's figures and message,
 * and the paint handler in eventFilter lays the frames and dice on top. The layers share the
 * layout in indeling, so a change of size has to start again at tekenbord.
 */
#include "games/gui/monopolyform.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/maakwidget.h"
#include "core/taal.h"
#include "core/tekstmaat.h"
#include "games/simvensters.h"
#include "output/gui/printselform.h"
#include "platform/random.h"
#include "platform/sound/soundplayer.h"
#include "core/gui/modaal.h"

namespace pm {

Tmonopolyform::Tmonopolyform(QWidget* parent) : tsimframe(simvenster("Tmonopolyform"), parent)
{
    setObjectName(QStringLiteral("Tmonopolyform"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(620, 680);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 255, 128)); // the window's colour $80FF00
    setPalette(pal);
    auto* l = new QVBoxLayout(hoofdpaneel);
    SpeedButton3 = knop(hoofdpaneel, "SpeedButton3");
    SpeedButton3->setText(QStringLiteral("Percentages"));
    SpeedButton3->setCheckable(true);
    l->addWidget(SpeedButton3, 0, Qt::AlignLeft);
    PaintBox1 = maak<QWidget>(hoofdpaneel, "PaintBox1");
    PaintBox1->setMinimumSize(440, 440);
    // PaintBox1 is a plain QWidget; the filter lets this window do its painting.
    PaintBox1->installEventFilter(this);
    l->addWidget(PaintBox1, 1);
    // Places 0 to 5 hold the faces 1 to 6, and places 6 to 11 the same faces in the second
    // variant: i = 7 is face 2 of the second die.
    for (int i = 0; i < 12; ++i)
        ogen_[static_cast<std::size_t>(i)] = dobbelbeeld(i % 6 + 1, i >= 6);
    speler_ = new SoundPlayer(this);
    // A short tone of our own; the player never blocks.
    piep = [this] { speler_->beep(880, 40); };
    connect(SpeedButton3, &QToolButton::toggled, this, [this] { tekenbord(); });
}

Tmonopolyform::~Tmonopolyform() = default;

bool Tmonopolyform::procenten() const
{
    return SpeedButton3->isChecked();
}

// Activation may come before or after this call; gedeeld_ makes sure that only the first of the
// two deals the cards.
void Tmonopolyform::prepareform()
{
    prepareframe();
    if (!gedeeld_)
        FormActivate();
}

// The decks are dealt and the turn counters zeroed once: an activation on returning from the
// Output window, or from another program, must not reset the counters beside the counts
// they belong to.
void Tmonopolyform::FormActivate()
{
    if (!gedeeld_) {
        gedeeld_ = true;
        model.init(programRandom());
        model.beurten = model.worpen = model.langsstart = 0;
        kaders = {{model.veld, Qt::black}};
    }
    zetwachttellen();
    tekenbord();
}

void Tmonopolyform::changeEvent(QEvent* event)
{
    tsimframe::changeEvent(event);
    // Qt sends this event on losing activation as well, so only a window that is now active goes
    // on.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tmonopolyform::tekenbord()
{
    const QSize z = PaintBox1->size();
    indeling = bordindeling(z.width(), z.height());
    const tapparaatmaat maat(PaintBox1);
    // The texts are fitted to the layout, so the layout must come first.
    teksten_ = bordteksten(indeling, z.width(), z.height(), maat);
    bordbeeld = QImage(z, QImage::Format_RGB32);
    // The prefix is needed because the member function hides the free function of the same name.
    pm::tekenbord(bordbeeld, indeling, teksten_);
    // The dice were placed by the previous layout and belong to an earlier throw.
    dobbels.clear();
    tekenposities();
    model.pad.clear();
}

void Tmonopolyform::tekenposities()
{
    // tekenbord makes a board of the right size and then calls this function again, so the test
    // fails the second time and the recursion stops there.
    if (bordbeeld.size() != PaintBox1->size())
        return tekenbord();
    // Starting from the bare board wipes the previous figures.
    getoond = bordbeeld;
    pm::tekenposities(getoond, indeling, teksten_, model, procenten());
    QPainter p(&getoond);
    tekenmelding(p, indeling, teksten_, model.melding);
    PaintBox1->update();
}

bool Tmonopolyform::startsimuleren()
{
    model.start();
    kaders.clear();
    tekenbord();
    return true;
}

void Tmonopolyform::stopsimuleren()
{
    PaintBox1->update();
}

void Tmonopolyform::tekendobbelstenen(const tmonopoly::tworp& w)
{
    RandomGenerator& toeval = programRandom();
    // Picks a place from van up to but not including tot: 20 and 30 give 20 to 29. An empty range
    // gives van, so below() never receives 0.
    const auto tussen = [&toeval](int van, int tot) {
        return tot > van ? van + static_cast<int>(toeval.below(static_cast<std::uint64_t>(tot - van))) : van;
    };
    dobbels.clear();
    for (int d : {w.d1, w.d2}) {
        const QPoint plek(tussen(indeling.hoek[1].x(), indeling.hoek[5].x()),
                          tussen(indeling.hoek[39].y(), indeling.hoek[34].y()));
        dobbels.push_back({plek, d});
    }
}

// Marks the last move: white where it began, grey along the way and black where the piece stands
// now. A path of 5, 6 with the piece on 7 gives a white, a grey and a black frame.
void Tmonopolyform::kaderpad()
{
    kaders.clear();
    const std::vector<std::int32_t>& pad = model.pad;
    for (std::size_t i = 0; i < pad.size(); ++i)
        kaders.push_back({pad[i], i == 0 ? QColor(Qt::white) : QColor(128, 128, 128)});
    kaders.push_back({model.veld, Qt::black});
}

void Tmonopolyform::volgendestap(bool getekend)
{
    if (getekend && model.dubbel == 0)
        kaders.clear();
    const tmonopoly::tworp w = model.gooi(programRandom(), getekend);
    // The Fast catch-up counts turns, not throws.
    if (!w.nieuwebeurt)
        --stand.stappen;
    // Only at the slowest speeds is there time for dice and sound. One tone is asked for per pip,
    // so 3 and 4 make seven.
    if (getekend && stand.snelheid <= 1) {
        tekendobbelstenen(w);
        for (int i = 0; i < w.d1 + w.d2; ++i)
            piep();
    }
    model.verplaats(w, getekend);
    // During catching up nothing is drawn; inhaalslot shows the result once.
    if (!getekend)
        return;
    kaderpad();
    tekenposities();
}

void Tmonopolyform::inhaalslot()
{
    tekenbord();
}

void Tmonopolyform::Timer1Timer()
{
    // At speed 1 the step is taken here instead of in the frame, because the dice and frames it
    // leaves behind must be wiped at once by a fresh board.
    if (stand.bezig && stand.toestand == 0 && stand.snelheid == 1) {
        stand.stap(true);
        // The board replaces the throw's picture on the screen.
        kaders.clear();
        tekenbord();
        return;
    }
    tsimframe::Timer1Timer();
}

void Tmonopolyform::snelheidgekozen(std::int32_t)
{
    tekenposities();
}

void Tmonopolyform::BitBtn4Click()
{
    // The window is made on first use and kept for the next time.
    if (!printselform)
        printselform = new Tprintselform;
    if (toonmodaal(*printselform) != mrOk)
        return;
    printselform->Memo1.Lines = model.uitvoerregels(procenten());
    printselform->doit(true);
}

bool Tmonopolyform::eventFilter(QObject* object, QEvent* event)
{
    if (object == PaintBox1 && event->type() == QEvent::Paint) {
        // After a resize the stored picture no longer fits and is rebuilt before being copied.
        if (getoond.size() != PaintBox1->size()) {
            const std::vector<tkader> bewaard = kaders;
            tekenbord();
            kaders = bewaard;
        }
        QPainter p(PaintBox1);
        p.drawImage(0, 0, getoond);
        for (const tkader& k : kaders)
            inverteerpunt(p, indeling, k.veld, k.kleur);
        // The last die is recognised by its address and takes the second set of pictures: a throw
        // of 3 and 5 uses places 2 and 10.
        for (const tdobbel& d : dobbels)
            p.drawImage(d.plek, ogen_[static_cast<std::size_t>(d.ogen - 1 + (&d == &dobbels.back() ? 6 : 0))]);
        // The event is finished here, so the widget's own painting doesn't follow.
        return true;
    }
    return tsimframe::eventFilter(object, event);
}

std::vector<tsimframe::tinfohint> Tmonopolyform::infohints()
{
    return {{QStringLiteral("This simulation shows which streets are visited most often.\n"
                            "The 20 chance cards and 20 general ledger cards play their part in the simulation.\n"
                            "After three consecutive doubles you go to jail.\n"
                            "Can you explain the differences between the streets?"),
             nullptr, std::nullopt, true}};
}

} // namespace pm
