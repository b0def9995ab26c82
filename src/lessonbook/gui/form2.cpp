/*
 * Lets the user edit the book's titles, fonts, colours and pictures on copies held by the window.
 * vul copies the values in, the click handlers change only those copies and redraw the previews,
 * and neemover writes everything to a book. Fonts, colours and pictures sit in arrays indexed by
 * place, and each button passes its place to a shared handler, so enum, button array and value
 * array must keep the same order. verwerkrechten only switches controls on or off and leaves the
 * values alone.
 */
#include "lessonbook/gui/form2.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/gui/fontdialoog.h"
#include "lessonbook/gui/pictureform.h"
#include "lessonbook/gui/rechtenform.h"
#include "lessonbook/gui/startervlakken.h"
#include "platform/tcolor.h"

namespace pm::lessonbook {

namespace {

// The order must match tfontplek: entry 3, fTitel, is titelfont. vul and neemover walk this table,
// so a swapped pair would put a font under the wrong button without any error.
constexpr std::array<tlettertype tstartplanning::*, TForm2::aantalfonts> kFonts{
    &tstartplanning::regel1font,   &tstartplanning::regel2font, &tstartplanning::regel3font, &tstartplanning::titelfont,
    &tstartplanning::subtitelfont, &tstartplanning::lijstfont,  &tstartplanning::kopfont};

// True when the place holds bitmap or JPEG data. Either one may be unset, hence the test before
// looking inside.
bool heeft(const tplaatje& p)
{
    return (p.bitmap && !p.bitmap->isEmpty()) || (p.jpeg && !p.jpeg->isEmpty());
}

} // namespace

// Begins with a copy of the old font, so whatever is not set here is kept. The height is stored as
// negative pixels: 12 points give 12 * 96 / 72 = 16, so -16. The style is a sum of bits, so bold
// and underline together give 1 + 4 = 5.
tlettertype vanfont(const QFont& f, const tlettertype& oud)
{
    tlettertype t = oud;
    t.naam = f.family();
    // pixelSize() is -1 for a font that was set in points; only then is the size converted, at 96
    // dots an inch.
    const int pixels = f.pixelSize() > 0 ? f.pixelSize() : int(std::lround(f.pointSizeF() * 96.0 / 72.0));
    t.hoogte = -pixels;
    t.stijl = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
    return t;
}

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Title and layout"));
    auto* hoofd = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    hoofd->addWidget(PageControl1);

    // ---- "Header"
    auto* kop = new QWidget;
    auto* kopraster = new QGridLayout(kop);
    auto* titels = new QGroupBox(QStringLiteral("Titles"), kop);
    auto* tr = new QGridLayout(titels);
    const char* regels[] = {"First line", "Second line", "Third line"};
    // Addresses of the members, so the loop can create each edit and store it in its own field.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        tr->addWidget(new QLabel(QString::fromLatin1(regels[i]), titels), i, 0);
        *edits[i] = new QLineEdit(titels);
        tr->addWidget(*edits[i], i, 1);
        // The row number doubles as the font place: rows 0 to 2 are fRegel1 to fRegel3.
        fontknoppen[std::size_t(i)] = losknop(QStringLiteral("Font"), titels);
        tr->addWidget(fontknoppen[std::size_t(i)], i, 2);
    }
    CheckBox1 = new QCheckBox(QStringLiteral("Center text in title"), titels);
    tr->addWidget(CheckBox1, 3, 1);
    kopraster->addWidget(titels, 0, 0, 1, 2);

    auto* klokgroep = new QGroupBox(QStringLiteral("Clock"), kop);
    auto* kr = new QGridLayout(klokgroep);
    klok = new Tklok(klokgroep);
    klok->setObjectName(QStringLiteral("klokvoorbeeld"));
    klok->setFixedSize(90, 90);
    kr->addWidget(klok, 0, 0, 3, 1);
    const char* wijzers[] = {"Color\rhour hand", "Color\rminute hand", "Color\rsecond hand"};
    for (int i = 0; i < 3; ++i) {
        auto* k = losknop(QString::fromLatin1(wijzers[i]), klokgroep);
        // Counts on kUur, kMinuut and kSeconde following each other in the enum, in the order of
        // the captions above.
        kleurknoppen[std::size_t(kUur + i)] = k;
        kr->addWidget(k, i, 1);
    }
    CheckBox2 = new QCheckBox(QStringLiteral("Show clock"), klokgroep);
    kr->addWidget(CheckBox2, 3, 0, 1, 2);
    kopraster->addWidget(klokgroep, 1, 0);

    auto* achtergrond = new QGroupBox(QStringLiteral("Background"), kop);
    auto* ar = new QGridLayout(achtergrond);
    const std::array<std::pair<int, const char*>, 3> plekken{
        {{plLinks, "Left"}, {plMidden, "Center"}, {plRechts, "Right"}}};
    for (int i = 0; i < 3; ++i) {
        const auto [plek, naam] = plekken[std::size_t(i)];
        // The place decides the array slot, and i only the column on screen, so the columns can be
        // rearranged without touching the pictures.
        plaatjeknoppen[std::size_t(plek)] = losknop(QStringLiteral("Image\r") + QString::fromLatin1(naam), achtergrond);
        wisknoppen[std::size_t(plek)] = losknop(QStringLiteral("Delete ") + QString::fromLatin1(naam), achtergrond);
        ar->addWidget(plaatjeknoppen[std::size_t(plek)], 0, i);
        ar->addWidget(wisknoppen[std::size_t(plek)], 1, i);
    }
    kleurknoppen[kKop] = losknop(QStringLiteral("Color\rbackground"), achtergrond);
    ar->addWidget(kleurknoppen[kKop], 2, 0, 1, 3);
    kopraster->addWidget(achtergrond, 1, 1);

    kopraster->addWidget(new QLabel(QStringLiteral("www update adress"), kop), 2, 0);
    Edit6 = new QLineEdit(kop);
    kopraster->addWidget(Edit6, 2, 1);
    kopraster->addWidget(new QLabel(QStringLiteral("Coursefolio valid until"), kop), 3, 0);
    DateTimePicker1 = new QDateTimeEdit(kop);
    DateTimePicker1->setCalendarPopup(true);
    kopraster->addWidget(DateTimePicker1, 3, 1);
    PageControl1->addTab(kop, QStringLiteral("Header"));

    // ---- "Content"
    auto* inhoud = new QWidget;
    auto* ir = new QGridLayout(inhoud);
    auto* koppen = new QGroupBox(QStringLiteral("Heading tree"), inhoud);
    auto* hr = new QGridLayout(koppen);
    hr->addWidget(new QLabel(QStringLiteral("Heading 1"), koppen), 0, 0);
    Edit4 = new QLineEdit(koppen);
    hr->addWidget(Edit4, 0, 1);
    fontknoppen[fTitel] = losknop(QStringLiteral("Font"), koppen);
    hr->addWidget(fontknoppen[fTitel], 0, 2);
    hr->addWidget(new QLabel(QStringLiteral("Heading 2"), koppen), 1, 0);
    Edit5 = new QLineEdit(koppen);
    hr->addWidget(Edit5, 1, 1);
    fontknoppen[fSubtitel] = losknop(QStringLiteral("Font"), koppen);
    hr->addWidget(fontknoppen[fSubtitel], 1, 2);
    kleurknoppen[kAchtergrond] = losknop(QStringLiteral("Color title"), koppen);
    hr->addWidget(kleurknoppen[kAchtergrond], 2, 1);
    ir->addWidget(koppen, 0, 0, 1, 2);

    auto* boom = new QGroupBox(QStringLiteral("Tree"), inhoud);
    auto* br = new QVBoxLayout(boom);
    fontknoppen[fLijst] = losknop(QStringLiteral("Font tree"), boom);
    kleurknoppen[kLijst] = losknop(QStringLiteral("Color tree"), boom);
    br->addWidget(fontknoppen[fLijst]);
    br->addWidget(kleurknoppen[kLijst]);
    ir->addWidget(boom, 1, 0);

    auto* achter = new QGroupBox(QStringLiteral("Background"), inhoud);
    auto* acr = new QGridLayout(achter);
    achtergrondvoorbeeld = new QLabel(achter);
    achtergrondvoorbeeld->setObjectName(QStringLiteral("achtergrondvoorbeeld"));
    achtergrondvoorbeeld->setFixedSize(120, 80);
    acr->addWidget(achtergrondvoorbeeld, 0, 0, 2, 1);
    plaatjeknoppen[plAchtergrond] = losknop(QStringLiteral("Background \rBMP or JPEG"), achter);
    wisknoppen[plAchtergrond] = losknop(QStringLiteral("Delete"), achter);
    acr->addWidget(plaatjeknoppen[plAchtergrond], 0, 1);
    acr->addWidget(wisknoppen[plAchtergrond], 1, 1);
    ir->addWidget(achter, 1, 1);

    auto* tekstkop = new QGroupBox(QStringLiteral("Title textwindow"), inhoud);
    auto* tkr = new QVBoxLayout(tekstkop);
    fontknoppen[fKop] = losknop(QStringLiteral("Font"), tekstkop);
    tkr->addWidget(fontknoppen[fKop]);
    ir->addWidget(tekstkop, 2, 0);
    PageControl1->addTab(inhoud, QStringLiteral("Content"));

    hoofd->addLayout(boekokrij(this, OKBtn, CancelBtn, HelpBtn));

    // These loops come last because every slot of the button arrays has to be filled before it can
    // be connected. Each lambda copies i, so a button keeps its own place number.
    for (int i = 0; i < aantalfonts; ++i)
        connect(fontknoppen[std::size_t(i)], &QPushButton::clicked, this, [this, i] { fontClick(i); });
    for (int i = 0; i < aantalkleuren; ++i)
        connect(kleurknoppen[std::size_t(i)], &QPushButton::clicked, this, [this, i] { kleurClick(i); });
    for (int i = 0; i < 4; ++i) {
        connect(plaatjeknoppen[std::size_t(i)], &QPushButton::clicked, this, [this, i] { plaatjeClick(i); });
        connect(wisknoppen[std::size_t(i)], &QPushButton::clicked, this, [this, i] { wisplaatje(i); });
    }
}

// Overwrites everything the window holds, so it can be called again for another book without
// traces of the previous one.
void TForm2::vul(const tstartplanning& b)
{
    Edit1->setText(b.regel1);
    Edit2->setText(b.regel2);
    Edit3->setText(b.regel3);
    Edit4->setText(b.titel);
    Edit5->setText(b.subtitel);
    Edit6->setText(b.updateadres);
    CheckBox1->setChecked(b.centreerkop != 0);
    CheckBox2->setChecked(b.toonklok != 0);
    DateTimePicker1->setDateTime(vandatumtijd(b.einddatum));
    for (std::size_t i = 0; i < kFonts.size(); ++i)
        fonts_[i] = b.*kFonts[i];
    // A positional list that must follow tkleurplek: header, background, list, then the three
    // hands. neemover picks the same colours by enum name.
    kleuren_ = {b.kopkleur, b.achtergrondkleur, b.lijstkleur, b.klokkleuren[0], b.klokkleuren[1], b.klokkleuren[2]};
    plaatjes_ = b.plaatjes;
    // Set before toonkleuren, which asks the clock to repaint.
    klok->gezicht = boekkleur(b.kopkleur);
    toonkleuren();
    toonplaatjes();
    // Opens on the header page, whichever page was in front last time.
    PageControl1->setCurrentIndex(0);
}

// The counterpart of vul: a field added to one belongs in the other too, or its edit is lost.
// Fields of b that are not named here keep their value. The two flags come back as 0 or 1,
// whatever nonzero number they held before.
void TForm2::neemover(tstartplanning& b) const
{
    b.regel1 = Edit1->text();
    b.regel2 = Edit2->text();
    b.regel3 = Edit3->text();
    b.titel = Edit4->text();
    b.subtitel = Edit5->text();
    b.updateadres = Edit6->text();
    b.centreerkop = CheckBox1->isChecked() ? 1 : 0;
    b.toonklok = CheckBox2->isChecked() ? 1 : 0;
    b.einddatum = naardatumtijd(DateTimePicker1->dateTime());
    for (std::size_t i = 0; i < kFonts.size(); ++i)
        b.*kFonts[i] = fonts_[i];
    b.kopkleur = kleuren_[kKop];
    b.achtergrondkleur = kleuren_[kAchtergrond];
    b.lijstkleur = kleuren_[kLijst];
    b.klokkleuren = {kleuren_[kUur], kleuren_[kMinuut], kleuren_[kSeconde]};
    b.plaatjes = plaatjes_;
}

void TForm2::verwerkrechten(const std::array<std::uint8_t, 17>& rechten)
{
    // Flags are numbered from 1 and the array from 0, so mag(8) reads rechten[7]. A flag number
    // must lie between 1 and 17.
    const auto mag = [&](int vlag) { return rechten[std::size_t(vlag - 1)] != 0; };
    for (int p : {plLinks, plMidden, plRechts}) {
        plaatjeknoppen[std::size_t(p)]->setEnabled(mag(1));
        wisknoppen[std::size_t(p)]->setEnabled(mag(1));
    }
    CheckBox2->setEnabled(mag(1));
    for (int k : {kUur, kMinuut, kSeconde})
        kleurknoppen[std::size_t(k)]->setEnabled(mag(1));
    kleurknoppen[kKop]->setEnabled(mag(2));
    for (int f : {fRegel1, fRegel2, fRegel3})
        fontknoppen[std::size_t(f)]->setEnabled(mag(2));
    CheckBox1->setEnabled(mag(2));
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->setEnabled(mag(3));
    Edit6->setEnabled(mag(4));
    for (int f : {fTitel, fSubtitel, fLijst, fKop})
        fontknoppen[std::size_t(f)]->setEnabled(mag(5));
    kleurknoppen[kAchtergrond]->setEnabled(mag(5));
    kleurknoppen[kLijst]->setEnabled(mag(5));
    Edit4->setEnabled(mag(6));
    Edit5->setEnabled(mag(6));
    plaatjeknoppen[plAchtergrond]->setEnabled(mag(7));
    wisknoppen[plAchtergrond]->setEnabled(mag(7));
    // The loop for flag 5 has set this button as well; coming later, flag 8 has the last word, so
    // the order of the two matters.
    fontknoppen[fLijst]->setEnabled(mag(8));
}

void TForm2::fontClick(int plek)
{
    // A reference into fonts_, so an accepted choice lands in the window's copy at once.
    // Cancelling the dialog leaves it unchanged.
    tlettertype& t = fonts_[std::size_t(plek)];
    QFont f = t.font();
    if (fontdialoog(f, this))
        t = vanfont(f, t);
}

void TForm2::kleurClick(int plek)
{
    QColor c = boekkleur(kleuren_[std::size_t(plek)]);
    if (!kleurdialoog(c, this))
        return;
    // Converted back to the number format the book stores; boekkleur does the reverse for display.
    // It has to be stored before toonkleuren, which reads kleuren_ again.
    kleuren_[std::size_t(plek)] = std::int32_t(qcolorToTColor(c));
    if (plek == kKop || plek == kAchtergrond)
        klok->gezicht = c;
    toonkleuren();
}

void TForm2::plaatjeClick(int plek)
{
    QString naam;
    if (!openbestandsdialoog(naam, QString(), QStringLiteral("BMP bestanden|*.BMP|JPEG bestanden|*.JPG")))
        return;
    laadplaatje(plek, naam);
}

bool TForm2::laadplaatje(int plek, const QString& bestand)
{
    // On failure the previews are not redrawn; on success toonplaatjes also brings up the place's
    // delete button.
    if (!laadplaatjebestand(bestand, plaatjes_[std::size_t(plek)]))
        return false;
    toonplaatjes();
    return true;
}

void TForm2::wisplaatje(int plek)
{
    // An empty picture fails the test in heeft, so the redraw hides the delete button, and for the
    // content background it brings back the plain blue preview.
    plaatjes_[std::size_t(plek)] = tplaatje{};
    toonplaatjes();
}

void TForm2::toonplaatjes()
{
    // A delete button shows only where there is a picture to delete. This is separate from
    // verwerkrechten, which enables or disables it: a visible button can still be greyed out.
    for (std::size_t i = 0; i < 4; ++i)
        wisknoppen[i]->setVisible(heeft(plaatjes_[i]));
    // A new pixmap has undefined contents, so both branches below cover it entirely.
    QPixmap voorbeeld(achtergrondvoorbeeld->size());
    const QImage& a = plaatjes_[plAchtergrond].beeld;
    if (a.isNull())
        voorbeeld.fill(Qt::blue);
    else {
        // The painter lives only in this block, so it has finished with the pixmap before the
        // label receives it.
        QPainter p(&voorbeeld);
        // Stretches the image to the full preview without keeping its proportions: one of 800 by
        // 600 is squeezed into 120 by 80.
        p.drawImage(voorbeeld.rect(), a);
    }
    achtergrondvoorbeeld->setPixmap(voorbeeld);
}

void TForm2::toonkleuren()
{
    // Button i shows colour i; both arrays are indexed by tkleurplek.
    for (std::size_t i = 0; i < kleuren_.size(); ++i)
        kleurstaal(kleurknoppen[i], boekkleur(kleuren_[i]));
    klok->uurwijzer = boekkleur(kleuren_[kUur]);
    klok->minuutwijzer = boekkleur(kleuren_[kMinuut]);
    klok->secondewijzer = boekkleur(kleuren_[kSeconde]);
    klok->update();
}

} // namespace pm::lessonbook
