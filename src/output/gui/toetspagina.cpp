// The pane's test page: one question of the lesson at a time, its answer controls, checking and
// resetting, the counters and the question strip.
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/taal.h"
#include "output/gui/antwoordcontrols.h"
#include "output/gui/editorform.h"
#include "output/opdracht.h"
#include "platform/random.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/richitems.h"
#include "platform/tcolor.h"
#include "survey/vraagtabel/gui/vraagtabelhooks.h"
#include "survey/vraagtabel/vraagtabel.h"

namespace pm {

namespace {

constexpr TColor kLime = 0x00FF00;
constexpr TColor kRood = 0x0000FF;
constexpr TColor kZilver = 0xC0C0C0;
constexpr TColor kGrijs = 0x808080;
const char* const kSleepsoort = "application/x-pellimor-answer-label";

// The answer cells of the page's question tables; lives as long as the page view's children.
class Vraaghooks : public QObject {
public:
    explicit Vraaghooks(QTextEdit* view) : QObject(view), hooks(view) {}
    tvraagtabelhooks hooks;
};

// Painting and clicks both go to the pane, which needs only the height of a click because the
// questions stand in one column.
class Vraagstrook : public QWidget {
public:
    explicit Vraagstrook(Teditorform* paneel, QWidget* parent) : QWidget(parent), paneel_(paneel) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paneel_->PaintBox1Paint(p);
    }
    void mousePressEvent(QMouseEvent* e) override { paneel_->PaintBox1MouseDown(int(e->position().y())); }

private:
    Teditorform* paneel_;
};

void kleur(QWidget* w, TColor c)
{
    w->setStyleSheet(QStringLiteral("background-color: %1").arg(tcolorToQColor(c).name()));
}

QLabel* teller(QWidget* parent, TColor c, QLabel*& getal)
{
    auto* vorm = new QLabel(parent);
    vorm->setFixedSize(44, 24);
    vorm->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 8px;").arg(tcolorToQColor(c).name()));
    getal = new QLabel(vorm);
    getal->setAlignment(Qt::AlignCenter);
    getal->setGeometry(0, 0, 44, 24);
    getal->setStyleSheet(QStringLiteral("background: transparent; font-weight: bold;"));
    return vorm;
}

} // namespace

// Shuffles in place from the back: with three texts, position 2 swaps with one of 0 to 2, then
// position 1 with one of 0 to 1. The index is signed, so an empty list starts at -1 and the loop
// does not run.
void schudteksten(QStringList& teksten)
{
    for (qsizetype i = teksten.size() - 1; i >= 1; --i)
        teksten.swapItemsAt(i, qsizetype(programRandom().below(std::uint64_t(i) + 1)));
}

void Teditorform::maaktoetspagina()
{
    // The test page asks no room of its own: a short text page may still shrink the pane.
    testpagina->setMinimumSize(1, 1);
    auto* rij = new QHBoxLayout(testpagina);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    Panel3 = new QWidget(testpagina);
    Panel3->setFixedWidth(30);
    auto* strook = new QVBoxLayout(Panel3);
    strook->setContentsMargins(0, 0, 0, 0);
    strook->setSpacing(0);
    SpeedButton3 = new QToolButton(Panel3);
    SpeedButton3->setArrowType(Qt::UpArrow);
    SpeedButton3->setToolTip(QStringLiteral("Omhoog"));
    SpeedButton4 = new QToolButton(Panel3);
    SpeedButton4->setArrowType(Qt::DownArrow);
    SpeedButton4->setToolTip(QStringLiteral("Omlaag"));
    PaintBox1 = new Vraagstrook(this, Panel3);
    strook->addWidget(SpeedButton3, 0, Qt::AlignHCenter);
    strook->addWidget(PaintBox1, 1);
    strook->addWidget(SpeedButton4, 0, Qt::AlignHCenter);
    rij->addWidget(Panel3);

    auto* rechts = new QVBoxLayout;
    rechts->setContentsMargins(0, 0, 0, 0);
    opdracht1 = new RichTextViewer(testpagina, paginaklassen());
    opdracht1->setCellHooks(&(new Vraaghooks(opdracht1))->hooks);
    rechts->addWidget(opdracht1, 1);
    auto* onder = new QHBoxLayout;
    onder->setContentsMargins(4, 4, 4, 4);
    LMDShapeButton2 = new QPushButton(testpagina);
    onder->addWidget(LMDShapeButton2);
    onder->addStretch(1);
    Shape1 = teller(testpagina, kLime, LMDSimpleLabel1);
    Shape2 = teller(testpagina, kRood, LMDSimpleLabel2);
    onder->addWidget(Shape1);
    onder->addWidget(Shape2);
    rechts->addLayout(onder);
    rij->addLayout(rechts, 1);

    // Has to be connected before a question is loaded, because laadvraagpagina relies on this
    // signal to create or bind the answers while the page is read.
    connect(&opdracht1->controlHost(), &RichControlHost::controlLoaded, this, &Teditorform::opdracht1ControlAction);
    connect(LMDShapeButton2, &QPushButton::clicked, this, &Teditorform::LMDShapeButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Teditorform::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Teditorform::SpeedButton4Click);
    // Held in a function object, so the start of a drag can be replaced. exec runs until the drop
    // or the cancel, and Qt itself frees the QDrag.
    sleepstart = [](QLabel* label) {
        auto* drag = new QDrag(label);
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(kSleepsoort), QByteArray());
        drag->setMimeData(mime);
        drag->setPixmap(label->grab());
        drag->exec(Qt::MoveAction);
    };
}

// The lesson only if it has at least one question, otherwise null. After a non-null answer callers
// may therefore use huidigeopdracht and count on a first question.
tles* Teditorform::les() const
{
    return huidigeopdracht && huidigeopdracht->les && !huidigeopdracht->les->vragenlijst.empty()
               ? huidigeopdracht->les.get()
               : nullptr;
}

void Teditorform::toontellers()
{
    const tles* l = les();
    LMDSimpleLabel1->setText(QString::number(l ? l->goedeitems : 0));
    LMDSimpleLabel2->setText(QString::number(l ? l->fouteitems : 0));
}

// Reads the current question into the view and sets up the counters that opdracht1ControlAction
// uses. Requires a non-null huidigevraag, and bezig must be true or the controls and tables are
// ignored. Returns false only for content that is not empty and cannot be read.
bool Teditorform::laadvraagpagina()
{
    // Cleared before loading: the pointers belong to the previous document, and both counters have
    // to start at 0 when the first control reports itself.
    vraagtabellen.clear();
    antwoordnummer = 0;
    labelnummer = 0;
    lesson::tquestion& v = *huidigevraag;
    const bool gelezen = opdracht1->loadRtf(v.inhoud.inhoud);
    if (!gelezen && !v.inhoud.leeg() && !v.getoondfout) {
        v.getoondfout = true;
        melding(QStringLiteral("The question ") + v.naam + QStringLiteral(" cannot be shown"), QString(), mtWarning);
    }
    // The layer tells of no inserted table: they are taken in document order once loaded.
    QTextFrame* wortel = opdracht1->document()->rootFrame();
    for (auto it = wortel->begin(); !it.atEnd(); ++it)
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame()))
            opdracht1ItemAction(t);
    paginagelezen_ = gelezen || v.inhoud.leeg();
    return paginagelezen_;
}

// Shows the current question. A new one takes two loads: the first makes a record for each answer
// control and strips the answers, after which the cleared page is stored; the second loads that
// stored page and ties its controls to the records. A question seen before needs only the binding
// load.
void Teditorform::toonshow()
{
    if (!huidigevraag)
        return;
    lesson::tquestion& v = *huidigevraag;
    bezig = true;
    const bool gelezen = laadvraagpagina();
    // A system colour (high byte set) has no fixed value: the page keeps the view's own.
    QPalette pal = opdracht1->palette();
    pal.setColor(QPalette::Base, (std::uint32_t(v.kleur) >> 24) == 0 ? tcolorToQColor(TColor(v.kleur))
                                                                     : palette().color(QPalette::Base));
    opdracht1->setPalette(pal);
    PaintBox1->update();

    const bool wasnieuw = v.nieuw;
    if (v.nieuw) {
        // labelnummer now counts the answer labels found by the first load. Their texts and the
        // extra choices are mixed and put below a ruled line as labels to drag from.
        if (labelnummer > 0) {
            QStringList teksten = v.keuzes.value_or(QStringList());
            for (const auto& a : v.antwoorden)
                if (a->soort == lesson::tantwoordsoort::label)
                    teksten << a->tekst;
            schudteksten(teksten);
            // The prepared answers go into the document first: new controls mean new widgets.
            opdracht1->controlHost().storeValues();
            QTextDocument& doc = *opdracht1->document();
            QTextCursor c(&doc);
            c.movePosition(QTextCursor::End);
            QTextBlockFormat lijn;
            lijn.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                             QTextLength(QTextLength::PercentageLength, 100));
            c.insertBlock(lijn);
            c.insertBlock(QTextBlockFormat());
            for (const QString& t : teksten) {
                QTextCharFormat f;
                // Each text becomes a control object with the same class name as the answer
                // labels, so the second load turns it into a label too.
                f.setObjectType(controlObjectType);
                setNamedProperties(f, {{QStringLiteral("class"), QStringLiteral("TLMDSimpleLabel")},
                                       {QStringLiteral("caption"), t},
                                       {QStringLiteral("width"), QStringLiteral("100")},
                                       {QStringLiteral("height"), QStringLiteral("30")}});
                c.insertText(QString(QChar::ObjectReplacementCharacter), f);
                c.insertText(QStringLiteral(" "), QTextCharFormat());
            }
        }
        for (QTextTable* t : vraagtabellen)
            wisantwoorden(*t);
    }
    if (v.gecontroleerd)
        for (QTextTable* t : vraagtabellen)
            zetgecontroleerd(*t);
    // Must come before the second load: opdracht1ControlAction chooses between making and binding
    // records by this flag, and would otherwise add each answer twice.
    v.nieuw = false;
    // A page the layer cannot read keeps its bytes.
    if (gelezen)
        v.inhoud.inhoud = opdracht1->rtf();
    // Shown as on every later visit: the controls bound to their answer records.
    if (wasnieuw && gelezen)
        laadvraagpagina();
    LMDShapeButton2->setEnabled(v.controleerbaar);
    tooncaption();
    bezig = false;
}

// Stores the page with the answers given so far. Skipped during a load, for a page that could not
// be read, whose bytes would be lost, and for a checked question, whose page was already stored
// when it was checked.
void Teditorform::bewaarvraag()
{
    if (huidigevraag && !bezig && paginagelezen_ && !huidigevraag->nieuw && !huidigevraag->gecontroleerd)
        huidigevraag->inhoud.inhoud = opdracht1->rtf();
}

void Teditorform::bindlabel(QLabel* label)
{
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Button);
    label->setAlignment(Qt::AlignCenter);
    label->setAcceptDrops(true);
    label->installEventFilter(this);
}

// Called for each control while a page loads. For a new question it takes the right answer out of
// the design, stores it in a record and empties the control; later it only links the control to
// its record. The link goes by document order, so the order of v.antwoorden must not change.
void Teditorform::opdracht1ControlAction(const LiveControl& control)
{
    if (!huidigevraag || !bezig || !control.widget)
        return;
    lesson::tquestion& v = *huidigevraag;
    QWidget* w = control.widget;
    const QString soort = control.item.controlClass();
    if (v.nieuw) {
        if (soort == QLatin1String("TEdit")) {
            auto* e = static_cast<QLineEdit*>(w);
            e->setCursor(Qt::PointingHandCursor);
            e->installEventFilter(this);
            auto a = std::make_unique<lesson::tantwoord>();
            a->soort = lesson::tantwoordsoort::edit;
            a->optie = lesson::optievanhint(control.item.properties.value(QStringLiteral("hint")));
            // The designed text as stored: one accepted answer a line.
            const QString ontwerp = control.item.properties.value(QStringLiteral("text"));
            // A carriage return with line feed is tried first, so such a line end splits once and
            // leaves no empty answer between two lines.
            for (const QString& regel : ontwerp.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
                a->goedeteksten << lesson::bereidantwoord(regel, a->optie);
            a->control = e;
            e->clear();
            v.antwoorden.push_back(std::move(a));
        } else if (soort == QLatin1String("TMyComboBox")) {
            auto* k = static_cast<QComboBox*>(w);
            auto a = std::make_unique<lesson::tantwoord>();
            a->soort = lesson::tantwoordsoort::keuzelijst;
            // The right choice is the one selected in the design, so it is read before the
            // selection is cleared.
            a->goedeindex = k->currentIndex();
            a->control = k;
            kleur(k, 0xFFFFFF);
            k->setCurrentIndex(-1);
            v.antwoorden.push_back(std::move(a));
        } else if (soort == QLatin1String("TLMDSimpleLabel")) {
            auto* l = static_cast<QLabel*>(w);
            auto a = std::make_unique<lesson::tantwoord>();
            a->soort = lesson::tantwoordsoort::label;
            a->tekst = a->huidig = l->text();
            a->control = l;
            // Keeps the index of the last answer label: with three of them laatstelabel ends at 2
            // and labelnummer at 3.
            v.laatstelabel = labelnummer++;
            l->clear();
            bindlabel(l);
            v.antwoorden.push_back(std::move(a));
        }
        for (QTextTable* t : vraagtabellen)
            wisantwoorden(*t);
        return;
    }
    const auto volgende = [&]() -> lesson::tantwoord* {
        if (antwoordnummer < 0 || size_t(antwoordnummer) >= v.antwoorden.size())
            return nullptr;
        return v.antwoorden[size_t(antwoordnummer++)].get();
    };
    const auto toon = [&](lesson::tantwoord* a) {
        if (!v.gecontroleerd)
            return;
        w->setEnabled(false);
        kleur(w, a->goed ? kLime : kRood);
    };
    if (soort == QLatin1String("TEdit") || soort == QLatin1String("TMyComboBox")) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
        if (lesson::tantwoord* a = volgende()) {
            a->control = w;
            toon(a);
            w->update();
        }
    } else if (soort == QLatin1String("TLMDSimpleLabel")) {
        auto* l = static_cast<QLabel*>(w);
        bindlabel(l);
        // The drag texts stand at the end of the page. With laatstelabel 2 the first three labels
        // meet labelnummer 0, 1 and 2 and get a record; then it is 3, and the rest stop here.
        if (v.laatstelabel < labelnummer)
            return; // one of the drag texts
        ++labelnummer;
        if (lesson::tantwoord* a = volgende()) {
            a->control = l;
            toon(a);
        }
    }
}

void Teditorform::opdracht1ItemAction(QTextTable* tabel)
{
    if (!bezig || !tabel)
        return;
    vraagtabellen.push_back(tabel);
    QTextTableFormat f = tabel->format();
    f.setProperty(richprop::GridHidden, true);
    tabel->setFormat(f);
}

// Grades the current question and stores its page. It neither sets gecontroleerd nor touches the
// lesson's totals, so it can run again each time an unchecked question is left; the counts
// therefore start at 0.
void Teditorform::afsluitenvraag()
{
    if (!huidigevraag || huidigevraag->gecontroleerd)
        return;
    lesson::tquestion& v = *huidigevraag;
    v.goed = v.fout = 0;
    v.controleer();
    for (QTextTable* t : vraagtabellen) {
        // Fresh for each table: one wrong or unanswered table marks the whole question so, while
        // the item counts add up, 2 and 3 right giving 5 more.
        bool allesgoed = true, beantwoord = true, heeft = false;
        std::int32_t goed = 0, fout = 0, aantal = 0;
        controleerantwoorden(*t, allesgoed, beantwoord, goed, fout, aantal, heeft);
        v.allesgoed = v.allesgoed && allesgoed;
        v.compleet = v.compleet && beantwoord;
        v.goed += goed;
        v.fout += fout;
    }
    if (paginagelezen_)
        v.inhoud.inhoud = opdracht1->rtf();
}

void Teditorform::LMDShapeButton2Click()
{
    tles* l = les();
    if (!l || !huidigevraag)
        return;
    lesson::tquestion& v = *huidigevraag;
    if (!v.gecontroleerd) {
        afsluitenvraag();
        // Declining stops before the lesson's totals change, and the question stays unchecked and
        // open.
        if (!v.compleet && melding(QStringLiteral("Not all items are filled\rContinue with control"), QString(),
                                   mtWarning, mbYesNo) != mrYes)
            return;
        if (v.allesgoed)
            ++l->goedevragen;
        else
            ++l->foutevragen;
        l->goedeitems += v.goed;
        l->fouteitems += v.fout;
        toontellers();
        // Set before toonshow, which shows the controls locked and coloured only for a checked
        // question.
        v.gecontroleerd = true;
        toonshow();
        LMDShapeButton2->setText(QStringLiteral("Again"));
    } else {
        v.antwoorden.clear();
        // Takes back what the check added, while v still holds those counts.
        l->goedeitems -= v.goed;
        l->fouteitems -= v.fout;
        v.herstel();
        toontellers();
        toonshow();
        LMDShapeButton2->setText(QStringLiteral("Check"));
    }
}

void Teditorform::PaintBox1Paint(QPainter& canvas)
{
    const QRect r = PaintBox1->rect();
    canvas.fillRect(r, tcolorToQColor(kZilver));
    const tles* l = les();
    if (!l)
        return;
    // The strip is divided into n + 1 cells of at most 20 pixels, as the first dot stands one cell
    // down. With 9 questions, a height of 150 gives 15 and a height of 400 gives 40, cut to 20.
    const int n = int(l->vragenlijst.size());
    // At least one pixel, so that a click on a short strip divides by no zero.
    celhoogte = std::max(1, std::min(r.height() / (n + 1), 20));
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        canvas.setBrush(tcolorToQColor(i == huidigeopdracht->vraagnummer ? kLime : kGrijs));
        canvas.drawEllipse(QRect(QPoint(10, (i + 1) * celhoogte), QPoint(20, (i + 1) * celhoogte + 10)));
    }
}

// Leaves the current question and opens another. Grading and storing come first, while
// huidigevraag still points to the old question. The number must be in range and les() not null;
// the callers check both.
void Teditorform::gaanaarvraag(std::int32_t nummer)
{
    afsluitenvraag();
    huidigeopdracht->vraagnummer = nummer;
    huidigevraag = les()->vragenlijst[size_t(nummer)];
    LMDShapeButton2->setText(huidigevraag->gecontroleerd ? QStringLiteral("Again") : QStringLiteral("Check"));
    toonshow();
}

void Teditorform::PaintBox1MouseDown(int y)
{
    const tles* l = les();
    if (!l)
        return;
    // Uses the cell height of the last paint. With cells of 20 a click at 45 gives 35 / 20 = 1,
    // the second question; a click near the top counts as the first, and one below the last is
    // ignored.
    const int index = std::max(y - 10, 0) / std::max(celhoogte, 1);
    if (index < int(l->vragenlijst.size()))
        gaanaarvraag(index);
}

void Teditorform::SpeedButton3Click()
{
    if (les() && huidigeopdracht->vraagnummer > 0)
        gaanaarvraag(huidigeopdracht->vraagnummer - 1);
}

void Teditorform::SpeedButton4Click()
{
    const tles* l = les();
    if (l && huidigeopdracht->vraagnummer < std::int32_t(l->vragenlijst.size()) - 1) {
        gaanaarvraag(huidigeopdracht->vraagnummer + 1);
        opdracht1->moveCursor(QTextCursor::Start);
    }
}

void Teditorform::oncontrolclick(QWidget* control)
{
    for (const LiveControl& c : opdracht1->controls()) {
        if (c.widget != control)
            continue;
        QTextCursor cursor(opdracht1->document());
        // A control takes one character in the document, so this range selects just that control.
        cursor.setPosition(c.item.position);
        cursor.setPosition(c.item.position + 1, QTextCursor::KeepAnchor);
        opdracht1->setTextCursor(cursor);
        return;
    }
}

// An empty label has nothing to drag, and one of a checked question is disabled. sleepbron_ is set
// before the drag starts, because the drop arrives while sleepstart is still running.
void Teditorform::pan1MouseDown(QLabel* label)
{
    if (label->text().isEmpty() || !label->isEnabled())
        return;
    sleepbron_ = label;
    if (sleepstart)
        sleepstart(label);
}

bool Teditorform::ondragover(QWidget*)
{
    return true;
}

// Swaps the two texts, so no text gets lost: dragging A onto a label with B leaves B where A was,
// and dragging onto an empty label empties the source. A drop on something other than a label
// changes nothing.
void Teditorform::ondragdrop(QWidget* bron, QWidget* doel)
{
    auto* a = qobject_cast<QLabel*>(bron);
    auto* b = qobject_cast<QLabel*>(doel);
    if (!a || !b || a == b)
        return;
    const QString t = a->text();
    a->setText(b->text());
    b->setText(t);
}

// Watches the answer controls. A mouse press is passed on after the selection, so an edit or list
// still reacts to it; only drags of this page's labels are consumed, and other drags go to the
// widget's own handling.
bool Teditorform::eventFilter(QObject* object, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || !opdracht1->isAncestorOf(w))
        return QWidget::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            oncontrolclick(w);
            if (auto* l = qobject_cast<QLabel*>(w))
                pan1MouseDown(l);
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (e->mimeData()->hasFormat(QString::fromLatin1(kSleepsoort)) && ondragover(sleepbron_)) {
            e->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (e->mimeData()->hasFormat(QString::fromLatin1(kSleepsoort)) && sleepbron_) {
            ondragdrop(sleepbron_, w);
            sleepbron_.clear();
            e->acceptProposedAction();
            return true;
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(object, event);
}

} // namespace pm
