#include "decisions/gui/beslis.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/algprocs.h"
#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/gui/fontdialoog.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/breuk.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "core/werkopgeven.h"
#include "decisions/gui/weigering.h"
#include "decisions/varsbeslis.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "probability/gui/boomvenster.h"

namespace pm {

namespace {

constexpr int beslishulp = 106;
const QString dtfilter = QStringLiteral("*.dt|*.dt");
const QString dtextensie = QStringLiteral("dt");

QSize schermmaat(const QWidget* w)
{
    const QScreen* s = w->screen();
    return s ? s->size() : QSize(1024, 768);
}

} // namespace

TbeslisForm::TbeslisForm(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("beslisform"));
    resize(1000, 760);
    setWindowState(Qt::WindowMaximized);

    titellabel = new QLabel(this);
    QFont titel = titellabel->font();
    titel.setBold(true);
    titel.setPixelSize(19);
    titellabel->setFont(titel);
    SpeedButton1 = boomknop(this, QStyle::SP_FileIcon, QStringLiteral("New free tree"));
    SpeedButton2 = boomknop(this, QStyle::SP_DialogOpenButton, QStringLiteral("Open tree"));
    SpeedButton3 = boomknop(this, QStyle::SP_DialogSaveButton, QStringLiteral("Save tree"));
    SpeedButton4 = boomknop(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("Font"));
    wordbutton = boomknop(this, QStyle::SP_FileDialogInfoView, QStringLiteral("Word"));
    uitvoerbutton = boomknop(this, QStyle::SP_FileDialogContentsView, QStringLiteral("Output"));
    inforbutton = boomknop(this, QStyle::SP_MessageBoxInformation, QStringLiteral("Info"));
    editorbutton = boomknop(this, QStyle::SP_FileDialogListView, QString());
    infobutton = boomknop(this, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    OKBtn = boomknop(this, QStyle::SP_DialogCloseButton, QStringLiteral("Close"));
    auto* Panel1 = new QWidget(this);
    Panel1->setFixedHeight(45);
    auto* balk = new QHBoxLayout(Panel1);
    balk->setContentsMargins(4, 2, 4, 2);
    balk->addWidget(titellabel);
    balk->addStretch();
    for (QToolButton* k : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, wordbutton, uitvoerbutton,
                           inforbutton, editorbutton, infobutton, OKBtn})
        balk->addWidget(k);

    CheckGroup1 = new QGroupBox(this);
    toonnamen = new QCheckBox(CheckGroup1);
    tooncosten = new QCheckBox(CheckGroup1);
    toonkansen = new QCheckBox(CheckGroup1);
    toonemv = new QCheckBox(CheckGroup1);
    auto* toon = new QGridLayout(CheckGroup1);
    toon->setContentsMargins(4, 0, 4, 0);
    toon->addWidget(toonnamen, 0, 0);
    toon->addWidget(tooncosten, 1, 0);
    toon->addWidget(toonkansen, 0, 1);
    toon->addWidget(toonemv, 1, 1);

    GroupBox1 = new QGroupBox(this);
    CheckBox1 = new QCheckBox(GroupBox1);
    (new QVBoxLayout(GroupBox1))->addWidget(CheckBox1);

    GroupBox2 = new QGroupBox(this);
    startknop = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), QString(), GroupBox2);
    allesknop = new QPushButton(GroupBox2);
    stapknop = new QPushButton(GroupBox2);
    terugknop = new QPushButton(GroupBox2);
    beginknop = new QPushButton(GroupBox2);
    stopknop = new QPushButton(style()->standardIcon(QStyle::SP_MediaStop), QString(), GroupBox2);
    auto* berekening = new QHBoxLayout(GroupBox2);
    for (QPushButton* k : {startknop, allesknop, stapknop, terugknop, beginknop, stopknop}) {
        k->setFixedWidth(32);
        berekening->addWidget(k);
    }
    formatknop = new QPushButton(this);
    handout = new QPushButton(this);
    handout->hide();

    auto* Panel2 = new QWidget(this);
    Panel2->setFixedHeight(68);
    auto* regel = new QHBoxLayout(Panel2);
    regel->setContentsMargins(4, 0, 4, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckGroup1, GroupBox1, GroupBox2, formatknop, handout})
        regel->addWidget(w);
    regel->addStretch();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    QPalette wit = ScrollBox1->palette();
    wit.setColor(QPalette::Base, Qt::white);
    ScrollBox1->setPalette(wit);
    ScrollBox1->setWidgetResizable(false);
    PaintBox1 = new tmuisvak(nullptr, true);
    PaintBox1->opverf = [this](QPainter& p) {
        tbeslisboom* b = huidigebeslisboom.get();
        if (!b)
            return;
        if (zichtbaar)
            p.drawImage(beeldplek, b->beslisbitmap);
        if (bandgetekend)
            tekensleepband(p, anker, bandeind);
        if (b->stappen && knipperaan) {
            const tzone& v = b->oplichtvak;
            p.setPen(QPen(Qt::red, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(v.left, v.top), QPoint(v.right - 1, v.bottom - 1)));
        }
    };
    PaintBox1->druk = [this](QMouseEvent& e) {
        PaintBox1MouseDown(e.button(), e.modifiers(), e.position().toPoint(), e.globalPosition().toPoint());
    };
    PaintBox1->beweeg = [this](QMouseEvent& e) {
        PaintBox1MouseMove(e.position().toPoint(), e.buttons() != Qt::NoButton);
    };
    PaintBox1->los = [this](QMouseEvent& e) { PaintBox1MouseUp(e.position().toPoint()); };
    PaintBox1->resize(870, 613);
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->installEventFilter(this);
    Edit2 = new QLineEdit(ScrollBox1->viewport());
    Edit2->hide();
    Edit2->installEventFilter(this);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->addWidget(Panel1);
    hoofd->addWidget(Panel2);
    hoofd->addWidget(ScrollBox1, 1);

    PopupMenu1 = new QMenu(this);
    Takna1 = PopupMenu1->addAction(QStringLiteral("Add branch after node"));
    Takvoor1 = PopupMenu1->addAction(QStringLiteral("Add branch before node"));
    Takverwijderen1 = PopupMenu1->addAction(QStringLiteral("Delete branches after nodes"));
    PopupMenu1->addSeparator();
    Kans1 = PopupMenu1->addAction(QStringLiteral("Change to event node"));
    Beslissing1 = PopupMenu1->addAction(QStringLiteral("Change to decision node"));
    PopupMenu1->addSeparator();
    Kopieren1 = PopupMenu1->addAction(QStringLiteral("Copy"));
    Plakken1 = PopupMenu1->addAction(QStringLiteral("Paste"));
    Knippen1 = PopupMenu1->addAction(QStringLiteral("Cut"));
    toonpopup = [](QMenu& menu, QPoint plek) { menu.exec(plek); };

    shintalgemeen = new tballonhint(this);
    shintberekening = new tballonhint(this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(300);

    FormCreate();

    connect(Takna1, &QAction::triggered, this, &TbeslisForm::Takna1Click);
    connect(Takvoor1, &QAction::triggered, this, &TbeslisForm::Takvoor1Click);
    connect(Takverwijderen1, &QAction::triggered, this, &TbeslisForm::Takverwijderen1Click);
    connect(Kans1, &QAction::triggered, this, &TbeslisForm::Kans1Click);
    connect(Beslissing1, &QAction::triggered, this, &TbeslisForm::Beslissing1Click);
    connect(Kopieren1, &QAction::triggered, this, &TbeslisForm::Kopieren1Click);
    connect(Plakken1, &QAction::triggered, this, &TbeslisForm::Plakken1Click);
    connect(Knippen1, &QAction::triggered, this, &TbeslisForm::Knippen1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TbeslisForm::NieuwClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TbeslisForm::OpenClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &TbeslisForm::BewaarClick);
    connect(SpeedButton4, &QToolButton::clicked, this, &TbeslisForm::FontClick);
    connect(wordbutton, &QToolButton::clicked, this, &TbeslisForm::WordClick);
    connect(uitvoerbutton, &QToolButton::clicked, this, &TbeslisForm::UitvoerClick);
    connect(inforbutton, &QToolButton::clicked, this, &TbeslisForm::InfoClick);
    connect(infobutton, &QToolButton::clicked, this, [] { toonhulp(beslishulp); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { done(1); });
    for (QCheckBox* c : {toonnamen, tooncosten, toonkansen, toonemv})
        connect(c, &QCheckBox::toggled, this, &TbeslisForm::ToonClick);
    connect(CheckBox1, &QCheckBox::toggled, this, &TbeslisForm::UitbetalingClick);
    connect(formatknop, &QPushButton::clicked, this, &TbeslisForm::FormatClick);
    connect(startknop, &QPushButton::clicked, this, &TbeslisForm::StartClick);
    connect(allesknop, &QPushButton::clicked, this, &TbeslisForm::AllesClick);
    connect(stapknop, &QPushButton::clicked, this, &TbeslisForm::StapClick);
    connect(terugknop, &QPushButton::clicked, this, &TbeslisForm::TerugClick);
    connect(beginknop, &QPushButton::clicked, this, &TbeslisForm::BeginClick);
    connect(stopknop, &QPushButton::clicked, this, &TbeslisForm::afsluiten);
    connect(Timer1, &QTimer::timeout, this, [this] {
        knipperaan = !knipperaan;
        PaintBox1->update();
    });
    connect(shintberekening, &tballonhint::gesloten, this, [this] {
        if (shintalgemeen->isVisible())
            shintalgemeen->hide();
    });
    connect(ScrollBox1->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TbeslisForm::tekenen);
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, &TbeslisForm::tekenen);
}

TbeslisForm::~TbeslisForm()
{
    // The tree stays for the next opening; it no longer belongs to this window's scroll box.
    if (huidigebeslisboom)
        huidigebeslisboom->stappen = false;
}

void TbeslisForm::FormCreate()
{
    setWindowTitle(QStringLiteral("Decision trees"));
    titellabel->setText(QStringLiteral("Decision trees"));
    CheckGroup1->setTitle(QStringLiteral("Show"));
    toonnamen->setText(QStringLiteral("Names"));
    tooncosten->setText(QStringLiteral("Costs"));
    toonkansen->setText(QStringLiteral("Probabilities"));
    toonemv->setText(QStringLiteral("EMV"));
    zettoonvakjes();
    GroupBox1->setTitle(QStringLiteral("Only payoff"));
    CheckBox1->setText(QStringLiteral("Only payoff"));
    GroupBox2->setTitle(QStringLiteral("Calculations"));
    allesknop->setText(QStringLiteral("<<"));
    stapknop->setText(QStringLiteral("<"));
    terugknop->setText(QStringLiteral(">"));
    beginknop->setText(QStringLiteral(">>"));
    for (QPushButton* k : {allesknop, stapknop, terugknop, beginknop, stopknop})
        k->setEnabled(false);
    formatknop->setText(QStringLiteral("Format tree"));
    handout->setText(QStringLiteral("Hand-out"));

    vbalkbreedte = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    hbalkhoogte = vbalkbreedte;

    if (!huidigebeslisboom && !startbestandbeslis.isEmpty()) {
        const QString naam = startbestandbeslis;
        startbestandbeslis.clear();
        tleesuitkomst uitkomst = tleesuitkomst::gelezen;
        auto nieuw = tbeslisboom::laadvanurl(naam, uitkomst);
        if (nieuw && uitkomst == tleesuitkomst::gelezen)
            huidigebeslisboom = std::move(nieuw);
        else
            melding(boomleesfout(naam, uitkomst), QString(), mtWarning, mbOK);
    }
}

void TbeslisForm::zettoonvakjes()
{
    for (QCheckBox* c : {toonnamen, tooncosten, toonkansen, toonemv}) {
        const QSignalBlocker stil(c);
        c->setChecked(true);
    }
    if (huidigebeslisboom) {
        tbeslisboom& b = *huidigebeslisboom;
        b.toonnamen = b.tooncosten = b.toonkansen = b.toonemv = true;
    }
}

void TbeslisForm::koppelboom()
{
    tbeslisboom& b = *huidigebeslisboom;
    b.beslisbitmap = maakbitmap(schermmaat(this));
    b.maat = std::make_shared<tapparaatmaat>(&b.beslisbitmap);
    b.clientbreedte = ScrollBox1->width() - vbalkbreedte;
    b.clienthoogte = ScrollBox1->height() - hbalkhoogte;
    b.toonnamen = toonnamen->isChecked();
    b.tooncosten = tooncosten->isChecked();
    b.toonkansen = toonkansen->isChecked();
    b.toonemv = toonemv->isChecked();
    Edit2->setFont(b.font);
}

void TbeslisForm::prepareform()
{
    koppeleditorknoppen(editorbutton);
    vbalkbreedte = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    hbalkhoogte = vbalkbreedte;
    schermbepalen();
    dialoogmap = bestandenmap;
    if (huidigebeslisboom) {
        koppelboom();
        tbeslisboom& b = *huidigebeslisboom;
        b.vuil = true;
        b.metrieken();
        {
            const QSignalBlocker stil(CheckBox1);
            CheckBox1->setChecked(b.alleenuitbetaling);
        }
        updateboom();
        tekenen();
    } else {
        createtree(true);
    }
}

void TbeslisForm::createtree(bool voorbeeld)
{
    verbergedit();
    huidigebeslisboom.reset();
    gewijzigd_ = false;
    huidigebeslisboom = voorbeeld ? tbeslisboom::create(3, 2, CheckBox1->isChecked())
                                  : tbeslisboom::create(1, 1, CheckBox1->isChecked());
    koppelboom();
    tbeslisboom& b = *huidigebeslisboom;
    b.wortel->wortelgewicht = 100.0L;
    b.reserve1 = b.reserve2 = false;
    b.netteboom();
    b.herbereken();
    b.kansencontrole();
    centreren();
    updateboom();
    schermbepalen();
}

void TbeslisForm::schermbepalen()
{
    const QSize scherm = schermmaat(this);
    beslismarge = {scherm.width() / 15, scherm.height() / 30};
    if (!huidigebeslisboom)
        return;
    huidigebeslisboom->clientbreedte = ScrollBox1->width() - vbalkbreedte;
    huidigebeslisboom->clienthoogte = ScrollBox1->height() - hbalkhoogte;
}

void TbeslisForm::centreren()
{
    schermbepalen();
    if (huidigebeslisboom)
        huidigebeslisboom->positioneer();
    tekenen();
}

void TbeslisForm::updateboom()
{
    if (!huidigebeslisboom)
        return;
    const QString& naam = huidigebeslisboom->bestandsnaam;
    if (naam.isEmpty())
        setWindowTitle(QStringLiteral("Decision trees"));
    else if (!instelling || instelling->aan(sw::selbol_longnaam))
        setWindowTitle(QStringLiteral("Decision trees File ") + naam);
    else
        setWindowTitle(QStringLiteral("Decision trees File ") + laatstedeel(naam));
}

int TbeslisForm::scrollx() const
{
    const QScrollBar* s = ScrollBox1->horizontalScrollBar();
    return s->isVisible() ? s->value() : 0;
}

int TbeslisForm::scrolly() const
{
    const QScrollBar* s = ScrollBox1->verticalScrollBar();
    return s->isVisible() ? s->value() : 0;
}

void TbeslisForm::tekenen()
{
    if (!huidigebeslisboom)
        return;
    tbeslisboom& b = *huidigebeslisboom;
    beslisscrollpositie = {scrollx(), scrolly()};
    if (b.stappen) {
        const bool eerste = b.huidigestap == b.eerstestap;
        beginknop->setEnabled(!eerste);
        terugknop->setEnabled(!eerste);
        allesknop->setEnabled(b.huidigestap != nullptr);
        stapknop->setEnabled(b.huidigestap != nullptr);
    }
    if (!b.huidigestap)
        b.oplichtvak = {-100, -100, -10, -10};

    if (b.vuil) {
        b.herbereken();
        b.positioneer();
        b.vlakbreedte = PaintBox1->width();
        b.vlakhoogte = PaintBox1->height();
        b.randen();
        if (QSize(b.vlakbreedte, b.vlakhoogte) != PaintBox1->size()) {
            const QSignalBlocker h(ScrollBox1->horizontalScrollBar()), v(ScrollBox1->verticalScrollBar());
            PaintBox1->resize(b.vlakbreedte, b.vlakhoogte);
            balken();
            ScrollBox1->horizontalScrollBar()->setValue(beslisscrollpositie.x);
            ScrollBox1->verticalScrollBar()->setValue(beslisscrollpositie.y);
        }
        b.vuil = false;
    }
    zichtbaar = b.zichtbaardeel(beslisscrollpositie.x, beslisscrollpositie.y);
    if (zichtbaar) {
        b.tekenen(-b.bron.left, -b.bron.top);
        beeldplek = QPoint(b.bron.left, b.bron.top);
    }
    PaintBox1->update();
}

void TbeslisForm::vergrootvlak()
{
    const int w = ScrollBox1->width() - vbalkbreedte, h = ScrollBox1->height() - hbalkhoogte;
    if (PaintBox1->width() < w || PaintBox1->height() < h)
        PaintBox1->resize(std::max(PaintBox1->width(), w), std::max(PaintBox1->height(), h));
    balken();
}

void TbeslisForm::balken()
{
    // Set outright, so that whether a bar is seen is known at once and not after a layout pass.
    const QSignalBlocker h(ScrollBox1->horizontalScrollBar()), v(ScrollBox1->verticalScrollBar());
    const int w = ScrollBox1->width() - vbalkbreedte, hg = ScrollBox1->height() - hbalkhoogte;
    ScrollBox1->setHorizontalScrollBarPolicy(PaintBox1->width() > w ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(PaintBox1->height() > hg ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool TbeslisForm::eventFilter(QObject* object, QEvent* event)
{
    if (object == ScrollBox1 && event->type() == QEvent::Resize) {
        if (huidigebeslisboom)
            huidigebeslisboom->vuil = true;
        schermbepalen();
        vergrootvlak();
        tekenen();
    } else if (object == Edit2) {
        if (event->type() == QEvent::KeyPress) {
            const int toets = static_cast<QKeyEvent*>(event)->key();
            if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
                edit2afsluiten();
                return true;
            }
            if (toets == Qt::Key_Escape) {
                verbergedit();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            edit2afsluiten();
        }
    }
    return TshoweditForm::eventFilter(object, event);
}

void TbeslisForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && huidigebeslisboom)
        huidigebeslisboom->stappen = false;
    TshoweditForm::changeEvent(event);
}

void TbeslisForm::verbergedit()
{
    sluitend_ = true;
    wisweigering(*Edit2);
    Edit2->hide();
    sluitend_ = false;
    bewerkknoop = nullptr;
}

void TbeslisForm::openedit(int links, int boven, const QString& tekst, int breedte, int drempel)
{
    const int tekstbreedte = huidigebeslisboom->breedte(tekst);
    if (tekstbreedte > drempel)
        breedte = tekstbreedte + 10;
    wisweigering(*Edit2);
    edit2begin_ = tekst;
    Edit2->setText(tekst);
    Edit2->setGeometry(links - scrollx(), boven - scrolly(), breedte, Edit2->sizeHint().height());
    Edit2->show();
    Edit2->raise();
    Edit2->setFocus();
}

void TbeslisForm::PaintBox1MouseDown(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen, QPoint punt, QPoint globaal)
{
    if (!huidigebeslisboom)
        return;
    if (Edit2->isVisible()) {
        edit2afsluiten();
        // A refused text stays in its box, and the click does nothing else.
        if (Edit2->isVisible())
            return;
    }
    if (toetsen.testFlag(Qt::ControlModifier))
        knop = Qt::RightButton;
    tbeslisboom& b = *huidigebeslisboom;
    if (!b.raak(punt.x(), punt.y()))
        return;
    tbeslistak* n = b.raaktak;
    const int zone = b.raakzone;
    if (knop == Qt::LeftButton) {
        // The in-place edit box of each text zone: where, what, its width, and the text width
        // above which it widens.
        struct Veld {
            const tzone* vak = nullptr;
            const QString* tekst = nullptr;
            int breedte = 0, drempel = 0;
        };
        const Veld velden[] = {{&n->naamzone, &n->naam, 60, 50},
                               {},
                               {&n->kanszone, &n->kanstekst, 40, 30},
                               {&n->waardezone, &n->waardetekst, 60, 50},
                               {&n->emvzone, &n->resultaattekst, 60, 50}};
        switch (zone) {
        case 0:
        case 2:
        case 3:
        case 4: {
            const Veld& v = velden[zone];
            bewerkknoop = n;
            bewerkzone = zone;
            openedit(v.vak->left, v.vak->top, *v.tekst, v.breedte, v.drempel);
            break;
        }
        case 1:
            sleepknoop = n;
            drukpunt = punt;
            anker = QPoint(n->x - n->dx, n->y - n->dy);
            bandgetekend = false;
            slepen = true;
            break;
        case 6:
            n->nadruk = !n->nadruk;
            gewijzigd_ = true;
            b.vuil = true;
            tekenen();
            break;
        default: break;
        }
    } else if (knop == Qt::RightButton && (zone == 1 || zone == 4)) {
        Takverwijderen1->setEnabled(n != b.wortel.get());
        Plakken1->setEnabled(beslisklembord != nullptr);
        afsluiten();
        popupknoop = n;
        toonpopup(*PopupMenu1, globaal);
        popupknoop = nullptr;
    }
}

void TbeslisForm::PaintBox1MouseMove(QPoint punt, bool ingedrukt)
{
    if (!huidigebeslisboom)
        return;
    if (ingedrukt && slepen) {
        bandeind = punt;
        bandgetekend = true;
        PaintBox1->update();
        return;
    }
    if (Edit2->isVisible())
        return;
    tbeslisboom& b = *huidigebeslisboom;
    Qt::CursorShape vorm = Qt::ArrowCursor;
    if (b.raak(punt.x(), punt.y())) {
        if (b.raakzone != 1 || b.raaktak == b.wortel.get())
            vorm = Qt::IBeamCursor;
        else
            vorm = Qt::DragMoveCursor;
    }
    PaintBox1->setCursor(vorm);
}

void TbeslisForm::PaintBox1MouseUp(QPoint punt)
{
    if (!slepen)
        return;
    slepen = false;
    bandgetekend = false;
    tbeslistak* n = sleepknoop;
    sleepknoop = nullptr;
    if (!n || !huidigebeslisboom)
        return;
    if (punt != drukpunt) {
        huidigebeslisboom->moveNode(*n, punt.x() - drukpunt.x(), punt.y() - drukpunt.y());
        gewijzigd_ = true;
    }
    tekenen();
}

void TbeslisForm::edit2afsluiten()
{
    if (sluitend_ || !Edit2->isVisible() || !huidigebeslisboom || !bewerkknoop)
        return;
    sluitend_ = true;
    tbeslisboom& b = *huidigebeslisboom;
    tbeslistak& n = *bewerkknoop;
    const QString tekst = Edit2->text();
    QString reden;
    bool goed = true;
    if (bewerkzone == 2 && tekst != QStringLiteral("?")) {
        long double w = 0;
        std::int32_t teller = 0, noemer = 0;
        QString zonder;
        bool procent = false, exact = false;
        foutmelding.clear();
        goed = leesbreuk(tekst, w, teller, noemer, zonder, procent, exact);
        reden = foutmelding;
    } else if (bewerkzone == 3 || bewerkzone == 4) {
        long double w = 0;
        goed = leesreeel(tekst, w, reden);
    }
    if (!goed) {
        toonweigering(*Edit2, reden, QStringLiteral("\"") + tekst + QStringLiteral("\" is no probability"));
        sluitend_ = false;
        return;
    }
    switch (bewerkzone) {
    case 0: b.setName(n, tekst); break;
    case 2: b.setProbability(n, tekst); break;
    case 3: b.setValue(n, tekst); break;
    case 4: b.setPayoff(n, tekst); break;
    default: break;
    }
    if (tekst != edit2begin_)
        gewijzigd_ = true;
    wisweigering(*Edit2);
    Edit2->hide();
    bewerkknoop = nullptr;
    sluitend_ = false;
    b.vuil = true;
    tekenen();
}

// ------------------------------------------------------------------------- context menu

namespace {

void meldtediep()
{
    melding(QStringLiteral("A decision tree has at most %1 levels").arg(beslismaxniveaus), QString(), mtWarning, mbOK);
}

} // namespace

void TbeslisForm::voegtaktoe(bool (tbeslisboom::*toevoegen)(tbeslistak&, const QString&))
{
    QString naam;
    if (!popupknoop || !invoervraag(QStringLiteral("Insert new branch"), QStringLiteral("Enter name branch"), naam))
        return;
    if (!(huidigebeslisboom.get()->*toevoegen)(*popupknoop, naam))
        meldtediep();
    else
        gewijzigd_ = true;
    tekenen();
}

void TbeslisForm::Takna1Click()
{
    voegtaktoe(&tbeslisboom::addBranchAfter);
}

void TbeslisForm::Takvoor1Click()
{
    voegtaktoe(&tbeslisboom::addBranchBefore);
}

void TbeslisForm::Takverwijderen1Click()
{
    if (!popupknoop)
        return;
    if (melding(QStringLiteral("Do you wish to delete this branch? "), QString(), mtInformation, mbYesNo) != mrYes)
        return;
    huidigebeslisboom->deleteBranches(*popupknoop);
    gewijzigd_ = true;
    tekenen();
}

void TbeslisForm::Kans1Click()
{
    if (!popupknoop)
        return;
    huidigebeslisboom->setKind(*popupknoop, kansknoop);
    gewijzigd_ = true;
    tekenen();
}

void TbeslisForm::Beslissing1Click()
{
    if (!popupknoop)
        return;
    huidigebeslisboom->setKind(*popupknoop, beslissing);
    gewijzigd_ = true;
    tekenen();
}

void TbeslisForm::Kopieren1Click()
{
    if (popupknoop)
        huidigebeslisboom->copyNode(*popupknoop);
}

void TbeslisForm::Plakken1Click()
{
    if (!popupknoop)
        return;
    if (!huidigebeslisboom->paste(*popupknoop))
        meldtediep();
    else
        gewijzigd_ = true;
    tekenen();
}

void TbeslisForm::Knippen1Click()
{
    if (!popupknoop)
        return;
    huidigebeslisboom->cutNode(*popupknoop);
    gewijzigd_ = true;
    tekenen();
}

// --------------------------------------------------------------------- tool bar and panel

void TbeslisForm::NieuwClick()
{
    afsluiten();
    zettoonvakjes();
    createtree(false);
}

void TbeslisForm::OpenClick()
{
    verbergedit();
    afsluiten();
    QString naam = huidigebeslisboom && !huidigebeslisboom->bestandsnaam.isEmpty() ? huidigebeslisboom->bestandsnaam
                                                                                   : dialoogmap;
    if (!openbestandsdialoog(naam, dtextensie, dtfilter))
        return;
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto nieuw = tbeslisboom::laadvanurl(naam, uitkomst);
    // Only a clean read replaces the tree on the screen.
    if (!nieuw || uitkomst != tleesuitkomst::gelezen) {
        melding(boomleesfout(naam, uitkomst), QString(), mtWarning, mbOK);
        return;
    }
    huidigebeslisboom = std::move(nieuw);
    gewijzigd_ = false;
    zettoonvakjes();
    koppelboom();
    tbeslisboom& b = *huidigebeslisboom;
    {
        const QSignalBlocker stil(CheckBox1);
        CheckBox1->setChecked(b.alleenuitbetaling);
    }
    b.vuil = true;
    b.metrieken();
    b.kansencontrole();
    updateboom();
    b.netteboom();
    centreren();
}

void TbeslisForm::BewaarClick()
{
    bewaren();
}

bool TbeslisForm::bewaren()
{
    verbergedit();
    if (!huidigebeslisboom)
        return false;
    tbeslisboom& b = *huidigebeslisboom;
    QString naam = b.bestandsnaam.isEmpty() ? dialoogmap : b.bestandsnaam;
    if (!bewaarbestandsdialoog(naam, dtextensie, dtfilter, true))
        return false;
    if (!b.bewaar(naam)) {
        melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
        return false;
    }
    gewijzigd_ = false;
    updateboom();
    return true;
}

void TbeslisForm::FontClick()
{
    verbergedit();
    if (!huidigebeslisboom)
        return;
    tbeslisboom& b = *huidigebeslisboom;
    QFont font = b.font;
    if (!fontdialoog(font, this))
        return;
    b.font = font;
    Edit2->setFont(font);
    b.netteboom();
    tekenen();
}

QImage TbeslisForm::exportbeeld() const
{
    tbeslisboom& b = *huidigebeslisboom;
    std::int32_t minx = 1000, miny = 0, maxx = 0, maxy = 0;
    b.wortel->omvang(minx, miny, maxx, maxy);
    const std::int32_t t = b.breedte(QStringLiteral("WW"));
    maxx += t;
    maxy += t;
    minx -= t;
    QImage beeld = maakbitmap(std::max(1, maxx - minx), std::max(1, maxy - miny));
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    b.tekenen(p, -minx, -miny);
    return beeld;
}

void TbeslisForm::WordClick()
{
    if (!huidigebeslisboom || !woordform)
        return;
    woordform->plaatjenaarword(exportbeeld());
    tekenen();
}

void TbeslisForm::UitvoerClick()
{
    if (!huidigebeslisboom)
        return;
    toonuitvoerbeeld(exportbeeld());
    tekenen();
}

void TbeslisForm::InfoClick()
{
    shintalgemeen->toon(
        QStringLiteral("A decision tree is a decision support tool that uses a tree-like graph for a model of "
                       "decisions, including chance.\nYellow rectangles model decisions while yellow ellipses model "
                       "chance,\nFor further information see Wikipedia on decision trees.\nYou add or delete nodes "
                       "by right clicking on a node. Names are edited by clicking on them."),
        QPoint(220, 370));
    shintberekening->toonbij(
        QStringLiteral("Calculations are done by backward induction. You can follow this step by step.First the "
                       "costs are calculated for each final state. By calculating backwards you will find the EMV "
                       "(Expected Monetary Value) of each node.\nIn the case of a decision the best possible "
                       "decision is taken. In the case of an event the EMV is the expected monetary value of the "
                       "nodes at the next level."),
        startknop);
}

void TbeslisForm::ToonClick()
{
    if (!huidigebeslisboom)
        return;
    tbeslisboom& b = *huidigebeslisboom;
    b.toonnamen = toonnamen->isChecked();
    b.tooncosten = tooncosten->isChecked();
    b.toonkansen = toonkansen->isChecked();
    b.toonemv = toonemv->isChecked();
    tekenen();
}

void TbeslisForm::UitbetalingClick()
{
    if (!huidigebeslisboom)
        return;
    tbeslisboom& b = *huidigebeslisboom;
    b.alleenuitbetaling = CheckBox1->isChecked();
    gewijzigd_ = true;
    b.stappenlijst();
    b.herbereken();
    b.vuil = true;
    tekenen();
}

void TbeslisForm::FormatClick()
{
    if (!huidigebeslisboom)
        return;
    huidigebeslisboom->netteboom();
    gewijzigd_ = true;
    tekenen();
}

// -------------------------------------------------------------------------------- stepping

void TbeslisForm::StartClick()
{
    if (!huidigebeslisboom)
        return;
    verbergedit();
    tbeslisboom& b = *huidigebeslisboom;
    {
        const QSignalBlocker stil(toonemv);
        toonemv->setChecked(true);
    }
    b.toonemv = true;
    b.stappenlijst();
    b.zettoon(false);
    b.huidigestap = b.eerstestap;
    if (b.huidigestap)
        b.huidigestap->getoond = true;
    b.stappen = true;
    for (QPushButton* k : {allesknop, stapknop, terugknop, beginknop, stopknop})
        k->setEnabled(true);
    startknop->setEnabled(false);
    Timer1->start();
    tekenen();
}

void TbeslisForm::StapClick()
{
    if (!huidigebeslisboom)
        return;
    tbeslisboom& b = *huidigebeslisboom;
    if (b.huidigestap) {
        b.huidigestap = b.huidigestap->volgendestap;
        if (b.huidigestap) {
            b.huidigestap->getoond = true;
        } else {
            for (tbeslistak* t = b.eerstestap; t; t = t->volgendestap)
                t->getoond = true;
        }
    }
    tekenen();
}

void TbeslisForm::TerugClick()
{
    if (!huidigebeslisboom)
        return;
    tbeslisboom& b = *huidigebeslisboom;
    if (b.huidigestap) {
        if (b.huidigestap->vorigestap) {
            b.huidigestap->getoond = false;
            b.huidigestap = b.huidigestap->vorigestap;
        }
    } else {
        b.huidigestap = b.wortel.get();
    }
    tekenen();
}

void TbeslisForm::AllesClick()
{
    if (!huidigebeslisboom)
        return;
    tbeslisboom& b = *huidigebeslisboom;
    b.zettoon(true);
    b.huidigestap = nullptr;
    tekenen();
}

void TbeslisForm::BeginClick()
{
    if (!huidigebeslisboom)
        return;
    tbeslisboom& b = *huidigebeslisboom;
    b.zettoon(false);
    b.huidigestap = b.eerstestap;
    if (b.huidigestap)
        b.huidigestap->getoond = true;
    tekenen();
}

void TbeslisForm::afsluiten()
{
    Timer1->stop();
    knipperaan = false;
    for (QPushButton* k : {allesknop, stapknop, terugknop, beginknop, stopknop})
        k->setEnabled(false);
    startknop->setEnabled(true);
    if (huidigebeslisboom) {
        huidigebeslisboom->stappen = false;
        huidigebeslisboom->huidigestap = nullptr;
    }
    tekenen();
}

void TbeslisForm::done(int result)
{
    verbergedit();
    // Escape, Close and the window's own close button all end here.
    if (gewijzigd_ && !magwerkopgeven(QStringLiteral("Decision tree has changed\rSave tree?"), [this] { return bewaren(); }))
        return;
    Timer1->stop();
    for (tballonhint* h : {shintalgemeen, shintberekening})
        h->hide();
    TshoweditForm::done(result);
}

} // namespace pm
