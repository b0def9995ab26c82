#include "decisions/gui/cournot.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "core/assen.h"
#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "probability/gui/boomvenster.h"

namespace pm {

namespace {

constexpr int cournothulp = 250;
// How near a handle of the price line the pointer must be to take it.
constexpr int greepafstand = 10;
constexpr int smalhint = 150;

QTextCharFormat arialstijl(int punten, const QColor& kleur, bool vet, qreal verhoging)
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(punten);
    f.setForeground(kleur);
    if (vet)
        f.setFontWeight(QFont::Bold);
    // Percent of the text's height; a negative value lowers it.
    f.setBaselineOffset(verhoging);
    return f;
}

bool bijgreep(QPoint punt, QPoint greep)
{
    return std::abs(punt.x() - greep.x()) <= greepafstand && std::abs(punt.y() - greep.y()) <= greepafstand;
}

// A pointer pixel as a whole value of the price line, when it is one.
bool helewaarde(long double w, std::int32_t& uit)
{
    if (!(w > -2e9L && w < 2e9L))
        return false;
    uit = static_cast<std::int32_t>(roundHalfEven(w));
    return true;
}

} // namespace

Tcournotvlak::Tcournotvlak(TcournotForm* venster, int nummer) : venster_(venster), nummer_(nummer)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setMinimumSize(120, 120);
}

void Tcournotvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (beeld && !beeld->isNull())
        p.drawImage(0, 0, *beeld);
}

void Tcournotvlak::resizeEvent(QResizeEvent*)
{
    venster_->vlakgewijzigd(nummer_);
}

void Tcournotvlak::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (nummer_ == 1)
        venster_->PaintBox1MouseDown(e->position().toPoint());
    else
        venster_->PaintBox2MouseDown(e->position().toPoint());
}

void Tcournotvlak::mouseMoveEvent(QMouseEvent* e)
{
    if (nummer_ == 1)
        venster_->PaintBox1MouseMove(e->position().toPoint());
    else
        venster_->PaintBox2MouseMove(e->position().toPoint());
}

void Tcournotvlak::mouseReleaseEvent(QMouseEvent*)
{
    if (nummer_ == 1)
        venster_->PaintBox1MouseUp();
    else
        venster_->PaintBox2MouseUp();
}

TcournotForm::TcournotForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cournotform"));
    resize(1100, 760);
    setWindowState(Qt::WindowMaximized);

    SpeedButton2 = boomknop(this, QStyle::SP_DialogYesButton, QString());
    SpeedButton2->setCheckable(true);
    SpeedButton1 = boomknop(this, QStyle::SP_ArrowUp, QString());
    openbutton = boomknop(this, QStyle::SP_DialogOpenButton, QString());
    savebutton = boomknop(this, QStyle::SP_DialogSaveButton, QString());
    wordbutton = boomknop(this, QStyle::SP_FileDialogInfoView, QString());
    uitvoerbutton = boomknop(this, QStyle::SP_FileDialogContentsView, QString());
    inforbutton = boomknop(this, QStyle::SP_MessageBoxInformation, QString());
    editorbutton = boomknop(this, QStyle::SP_FileDialogListView, QString());
    infobutton = boomknop(this, QStyle::SP_DialogHelpButton, QString());
    OKBtn = boomknop(this, QStyle::SP_DialogCloseButton, QString());
    auto* Panel1 = new QWidget(this);
    Panel1->setFixedHeight(40);
    auto* balk = new QHBoxLayout(Panel1);
    balk->setContentsMargins(4, 2, 4, 2);
    balk->addStretch();
    for (QToolButton* k : {SpeedButton2, SpeedButton1, openbutton, savebutton, wordbutton, uitvoerbutton, inforbutton,
                           editorbutton, infobutton, OKBtn})
        balk->addWidget(k);

    const auto firma =
        [this](QGroupBox*& groep, QLabel*& productie, QLabel*& kosten, QSpinBox*& var, QLabel*& totaal, QLabel*& tc) {
        groep = new QGroupBox(this);
        productie = new QLabel(groep);
        QFont vet = productie->font();
        vet.setBold(true);
        productie->setFont(vet);
        kosten = new QLabel(groep);
        var = new QSpinBox(groep);
        var->setRange(0, 99);
        totaal = new QLabel(groep);
        tc = new QLabel(groep);
        auto* rooster = new QGridLayout(groep);
        rooster->addWidget(productie, 0, 0, 1, 2);
        rooster->addWidget(kosten, 1, 0);
        rooster->addWidget(var, 1, 1);
        rooster->addWidget(totaal, 2, 0);
        rooster->addWidget(tc, 2, 1);
        rooster->setColumnStretch(2, 1);
    };
    firma(GroupBox1, Label3, Label4, var1, Label5, Label1);
    firma(GroupBox2, Label6, Label7, var2, Label8, Label2);
    GroupBox3 = new QGroupBox(this);
    RichView1 = new RichTextViewer(GroupBox3);
    (new QVBoxLayout(GroupBox3))->addWidget(RichView1);

    auto* links = new QWidget(this);
    auto* kolom = new QVBoxLayout(links);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->addWidget(GroupBox1);
    kolom->addWidget(GroupBox2);
    kolom->addWidget(GroupBox3, 1);

    GroupBox4 = new QGroupBox(this);
    PaintBox2 = new Tcournotvlak(this, 2);
    (new QVBoxLayout(GroupBox4))->addWidget(PaintBox2);
    PaintBox1 = new Tcournotvlak(this, 1);
    auto* rechts = new QSplitter(Qt::Vertical, this);
    rechts->addWidget(GroupBox4);
    rechts->addWidget(PaintBox1);
    rechts->setStretchFactor(0, 41);
    rechts->setStretchFactor(1, 59);
    rechts->setSizes({410, 590});
    auto* Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->addWidget(links);
    Splitter1->addWidget(rechts);
    Splitter1->setStretchFactor(0, 46);
    Splitter1->setStretchFactor(1, 54);
    Splitter1->setSizes({460, 540});

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->addWidget(Panel1);
    hoofd->addWidget(Splitter1, 1);

    shintalgemeen = new tballonhint(this);
    shintformules = new tballonhint(this);
    shintoplossen = new tballonhint(this);
    shintgrafiek = new tballonhint(this);

    FormCreate();

    connect(var1, &QSpinBox::valueChanged, this, &TcournotForm::var1Change);
    connect(var2, &QSpinBox::valueChanged, this, &TcournotForm::var1Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &TcournotForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TcournotForm::SpeedButton2Click);
    connect(inforbutton, &QToolButton::clicked, this, &TcournotForm::inforbuttonClick);
    connect(infobutton, &QToolButton::clicked, this, &TcournotForm::infobuttonClick);
    connect(OKBtn, &QToolButton::clicked, this, &TcournotForm::OKBtnClick);
    connect(shintgrafiek, &tballonhint::gesloten, this, [this] {
        for (tballonhint* h : {shintalgemeen, shintformules, shintoplossen})
            if (h->isVisible())
                h->hide();
    });
}

TcournotForm::~TcournotForm() = default;

void TcournotForm::FormCreate()
{
    setWindowTitle(QStringLiteral("Cournot duopoly"));
    SpeedButton2->setToolTip(QStringLiteral("Equilibrium points"));
    SpeedButton2->setChecked(true);
    SpeedButton1->setToolTip(QStringLiteral("Equilibrium arrows"));
    openbutton->setToolTip(QStringLiteral("Open"));
    savebutton->setToolTip(QStringLiteral("Save"));
    wordbutton->setToolTip(QStringLiteral("Word"));
    uitvoerbutton->setToolTip(QStringLiteral("Output"));
    inforbutton->setToolTip(QStringLiteral("Info"));
    infobutton->setToolTip(QStringLiteral("Help"));
    OKBtn->setToolTip(QStringLiteral("Close"));
    // This window has no files, no output and no lesson pane: those buttons do nothing here.
    for (QToolButton* k : {openbutton, savebutton, wordbutton, uitvoerbutton, editorbutton})
        k->setEnabled(false);

    GroupBox1->setTitle(QStringLiteral("Firm 1"));
    Label3->setText(QStringLiteral("Production q1"));
    Label4->setText(QStringLiteral("Costs per unit"));
    Label5->setText(QStringLiteral("Total cost"));
    GroupBox2->setTitle(QStringLiteral("Firm 2"));
    Label6->setText(QStringLiteral("Production q2"));
    Label7->setText(QStringLiteral("Costs per unit"));
    Label8->setText(QStringLiteral("Total cost"));
    var1->setValue(3);
    var2->setValue(3);
    GroupBox3->setTitle(QStringLiteral("Estimation nash equilibrium"));
    GroupBox4->setTitle(QStringLiteral("Supply and price (q=x+y)"));

    RVStyle1.textStyles = {
        {QStringLiteral("Normal text"), arialstijl(10, Qt::black, false, 0)},
        {QStringLiteral("Heading"), arialstijl(10, Qt::blue, true, 0)},
        {QStringLiteral("Subscript"), arialstijl(8, QColor(0, 0, 128), false, -30)},
        {QStringLiteral("Superscript"), arialstijl(8, Qt::black, false, 50)},
    };
    QTextBlockFormat alinea;
    alinea.setAlignment(Qt::AlignLeft);
    alinea.setLineHeight(120, QTextBlockFormat::ProportionalHeight);
    alinea.setTabPositions({QTextOption::Tab(150, QTextOption::LeftTab), QTextOption::Tab(250, QTextOption::LeftTab)});
    RVStyle1.paraStyles = {{QStringLiteral("Paragraph"), alinea}};

    assen1 = std::make_unique<t_assen>();
    assen2 = std::make_unique<t_assen>();
    bitmap1 = std::make_unique<QImage>();
    bitmap2 = std::make_unique<QImage>();
    PaintBox1->beeld = bitmap1.get();
    PaintBox2->beeld = bitmap2.get();
    bitmapfont = kleinfont;
    bitmapfont.setBold(true);
    model_ = pm::calculaties(a, q0, var1->value(), var2->value(), x, y);
}

void TcournotForm::prepareform()
{
    a = 15;
    q0 = 15;
    x = 5.0L;
    y = 5.0L;
    sleepq0 = sleepa = sleepx = sleepy = false;
    calculaties();
    maaklabels();
    tekenaanbod();
    tekenen();
    bewerkenuitwerking();
}

void TcournotForm::maaklabels()
{
    Label1->setText(format(QStringLiteral("TC1 = %dx "), {var1->value()}));
    Label2->setText(format(QStringLiteral("TC2 = %dy "), {var2->value()}));
}

void TcournotForm::calculaties()
{
    model_ = pm::calculaties(a, q0, var1->value(), var2->value(), x, y);
    SpeedButton1->setEnabled(model_.evenwichtknop);
}

void TcournotForm::tekenen()
{
    calculaties();
    tekenvlakbeeld();
}

void TcournotForm::tekenvlakbeeld()
{
    if (!bitmap1)
        return;
    *bitmap1 = maakbitmap(PaintBox1->size());
    const tapparaatmaat maat(bitmap1.get());
    vlak_ = vlakindeling(model_, *assen1, PaintBox1->size(), SpeedButton2->isChecked(), bitmapfont, maat);
    if (!bitmap1->isNull()) {
        QPainter p(bitmap1.get());
        tekenvlak(p, vlak_, *assen1, bitmapfont);
    }
    PaintBox1->update();
}

void TcournotForm::tekenaanbod()
{
    tekenaanbodbeeld();
    bewerkenuitwerking();
}

void TcournotForm::tekenaanbodbeeld()
{
    if (!bitmap2)
        return;
    *bitmap2 = maakbitmap(PaintBox2->size());
    const tapparaatmaat maat(bitmap2.get());
    aanbod_ = aanbodindeling(model_, *assen2, PaintBox2->size(), bitmapfont, maat);
    if (!bitmap2->isNull()) {
        QPainter p(bitmap2.get());
        pm::tekenaanbod(p, aanbod_, *assen2, bitmapfont);
    }
    PaintBox2->update();
}

void TcournotForm::vlakgewijzigd(int nummer)
{
    // A new size changes the picture, not the model or the derivation.
    if (nummer == 1)
        tekenvlakbeeld();
    else
        tekenaanbodbeeld();
}

void TcournotForm::voegregeltoe(const QString& regel)
{
    QTextCursor c(RichView1->document());
    c.movePosition(QTextCursor::End);
    if (eersteregel_) {
        c.setBlockFormat(RVStyle1.paraFormat(0));
        c.setBlockCharFormat(RVStyle1.textFormat(0));
        eersteregel_ = false;
    } else {
        c.insertBlock(RVStyle1.paraFormat(0), RVStyle1.textFormat(0));
    }
    for (const tregelstuk& s : regelstukken(regel))
        c.insertText(s.tekst, RVStyle1.textFormat(s.stijl));
}

void TcournotForm::bewerkenuitwerking()
{
    RichView1->document()->clear();
    eersteregel_ = true;
    for (const QString& r : uitwerking(model_))
        voegregeltoe(r);
}

void TcournotForm::var1Change()
{
    // The spin edits get their start values before the pictures exist.
    if (!bitmap1)
        return;
    maaklabels();
    tekenaanbod();
    tekenen();
    bewerkenuitwerking();
}

void TcournotForm::SpeedButton1Click()
{
    x = model_.xster;
    y = model_.yster;
    tekenen();
    bewerkenuitwerking();
}

void TcournotForm::SpeedButton2Click()
{
    tekenen();
}

void TcournotForm::PaintBox1MouseDown(QPoint punt)
{
    if (vlak_.pijlx.raak.contains(punt))
        sleepx = true;
    else if (vlak_.pijly.raak.contains(punt))
        sleepy = true;
}

void TcournotForm::PaintBox1MouseMove(QPoint punt)
{
    if (sleepx) {
        const long double v = vlak_.hor.waarde(punt.x());
        if (v != x && v >= 0 && v < assen1->horizontaal.maximum) {
            x = v;
            tekenen();
            bewerkenuitwerking();
        }
    } else if (sleepy) {
        const long double v = vlak_.vert.waarde(punt.y());
        if (v != y && v >= 0 && v < assen1->verticaal.maximum) {
            y = v;
            tekenen();
            bewerkenuitwerking();
        }
    } else if (vlak_.pijlx.raak.contains(punt) || vlak_.pijly.raak.contains(punt)) {
        PaintBox1->setCursor(Qt::PointingHandCursor);
    } else {
        PaintBox1->unsetCursor();
    }
}

void TcournotForm::PaintBox1MouseUp()
{
    sleepx = sleepy = false;
}

void TcournotForm::PaintBox2MouseDown(QPoint punt)
{
    if (bijgreep(punt, aanbod_.q0greep))
        sleepq0 = true;
    else if (bijgreep(punt, aanbod_.agreep))
        sleepa = true;
}

bool TcournotForm::zetprijslijn(std::int32_t nieuwa, std::int32_t nieuwq0)
{
    try {
        pm::calculaties(nieuwa, nieuwq0, var1->value(), var2->value(), x, y);
    } catch (const std::exception&) {
        // So far out that the exact fractions cannot hold it: the line stays where it was.
        return false;
    }
    a = nieuwa;
    q0 = nieuwq0;
    // A smaller q0 can shorten the plane's axes: the productions stay on them.
    const long double M = vlakmaximum(q0);
    x = std::min(x, M);
    y = std::min(y, M);
    return true;
}

void TcournotForm::PaintBox2MouseMove(QPoint punt)
{
    std::int32_t v = 0;
    if (sleepq0) {
        if (helewaarde(aanbod_.hoeveelheid.waarde(punt.x()), v) && v != q0 && v > 0 && zetprijslijn(a, v)) {
            calculaties();
            tekenaanbod();
            tekenen();
        }
    } else if (sleepa) {
        if (helewaarde(aanbod_.prijs.waarde(punt.y()), v) && v != a && v > 0 && zetprijslijn(v, q0)) {
            calculaties();
            tekenaanbod();
            tekenen();
        }
    } else if (bijgreep(punt, aanbod_.q0greep) || bijgreep(punt, aanbod_.agreep)) {
        PaintBox2->setCursor(Qt::PointingHandCursor);
    } else {
        PaintBox2->unsetCursor();
    }
}

void TcournotForm::PaintBox2MouseUp()
{
    sleepq0 = sleepa = false;
}

void TcournotForm::inforbuttonClick()
{
    shintalgemeen->toon(
        QStringLiteral(
            "Cournot Duopoly is an economic model used to describe an industry structure in which companies "
            "compete on the amount of output they will produce, which they decide simultaneously independently of "
            "each other.\n"
            "The model was first described in 1838, with two producers of spring water as its example. It has the "
            "following features: \n"
            "There are two firms, both of which produce a homogeneous product, i.e. There is no product "
            "differentiation\n"
            "Firms do not co-operate, i.e. there is no collusion.\n"
            "Firms have market power, i.e. each firm's output decision affects the price of the product.\n"
            "Firms compete in quantities, and choose quantities simultaneously\n"
            "The firms are economically rational and act strategically, usually seeking to maximize profit given "
            "their competitors decisions."),
        QPoint(50, 50));
    shintformules->toonbij(QStringLiteral("The price of the commodity is dependent on the common production."),
                           PaintBox2);
    // At most 150 pixels wide, and as high as the text then needs.
    const int smal = std::min(shintformules->width(), smalhint);
    shintformules->resize(smal, shintformules->heightForWidth(smal));
    shintoplossen->toonbij(
        QStringLiteral("First the price is calculated. Hence the profit for each firm.\n"
                       "Differentiation  gives a system of linear equations.\n"
                       "The solution of this system gives the Nash equilibrium. This means that neither of the two "
                       "firms can improve its profit, without a change by the other firm."),
        RichView1);
    shintgrafiek->toonbij(
        QStringLiteral("The arrow on the x-axis is the production of firm 1. The arrow on the y-axis is the "
                       "production of firm 2.\n"
                       "The + and  - next to the arrows indicate the rising or falling of the profit of each firm.\n"
                       "If both arrows point to the colored dots they point to the equilibrium point. Any change "
                       "decreases the profit.\n"
                       "If the production is too high a warning is displayed."),
        PaintBox1);
}

void TcournotForm::infobuttonClick()
{
    toonhulp(cournothulp);
}

void TcournotForm::OKBtnClick()
{
    done(1);
}

void TcournotForm::FormClose()
{
    // The pictures, axes and fractions go with the window; the hints are windows of their own.
    for (tballonhint* h : {shintgrafiek, shintalgemeen, shintformules, shintoplossen})
        h->hide();
}

void TcournotForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

} // namespace pm
