/*
 * Builds, reads, writes and copies the survey document, a tree of tquestion nodes under one
 * tenquete. Reading runs from leesbestand through tenquete::lees to the recursive tquestion::lees,
 * saving from bewaar through schrijf to tquestion::bewaar. Reader and writer share no field table,
 * so their order of fields must be kept equal by hand; the reader also accepts older layouts by
 * version number, while the writer knows the newest alone. A stream is read into a second document
 * and swapped in by neemover at the end, so damaged input leaves the current document unchanged.
 */
#include "survey/enqvars.h"

#include <QFile>
#include <QFont>
#include <QSaveFile>
#include <QUuid>
#include <cmath>

#include "core/streamfields.h"
#include "core/taal.h"

namespace pm {

std::unique_ptr<tenquete> huidigeenquete;

namespace {

constexpr std::int32_t kDelphiWindowText = static_cast<std::int32_t>(0x80000008u);

// The fewest bytes a node record takes, so that a child count can be checked against the rest.
qint64 kleinsteknoop(std::int32_t versie)
{
    // Texts and the page document count only their 4-byte length, as all may be empty: 35 bytes,
    // and 43 from version 13 on, which adds itemsvoor and itemsna.
    const qint64 oud = 4 + 1 + 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4 + 1;
    return versie >= 13 ? oud + 8 : oud;
}

std::unique_ptr<tquestion> knoop(const QString& titel, const QString& tweedenaam = {})
{
    auto q = std::make_unique<tquestion>();
    q->titel = titel;
    q->tweedenaam = tweedenaam;
    return q;
}

} // namespace

tlettertype leeslettertype(BinaryStream& s)
{
    tlettertype f;
    f.Name = leestekst(s);
    f.Style = s.readI32();
    f.Height = s.readI32();
    f.Pitch = s.readI32();
    f.Color = s.readI32();
    return f;
}

void bewaarlettertype(BinaryStream& s, const tlettertype& f)
{
    schrijftekst(s, f.Name);
    s.writeI32(f.Style);
    s.writeI32(f.Height);
    s.writeI32(f.Pitch);
    s.writeI32(f.Color);
}

// For 14 points 14 * 96 / 72 is 18.67, rounded to 19 and stored as -19; 11 points give -15. The
// minus sign marks a character height.
tlettertype tlettertype::arial(int size)
{
    tlettertype f;
    // The Windows program's height of a font of `size` points on a 96-dpi screen.
    f.Height = -static_cast<std::int32_t>(std::nearbyint(size * 96.0 / 72.0 + 1e-9));
    f.Color = kDelphiWindowText;
    return f;
}

TColor tlettertype::kleur() const
{
    const auto c = static_cast<std::uint32_t>(Color);
    return (c & 0xFF000000u) ? 0 : c;
}

QFont tlettertype::font() const
{
    QFont f(Name.isEmpty() ? QStringLiteral("Arial") : Name);
    // Either sign of Height gives the pixel size by its magnitude; 0 leaves Qt's own default size,
    // since setPixelSize needs a positive number.
    const int pixels = std::abs(Height);
    if (pixels > 0)
        f.setPixelSize(pixels);
    f.setBold(Style & 1);
    f.setItalic(Style & 2);
    f.setUnderline(Style & 4);
    f.setStrikeOut(Style & 8);
    if (Pitch == 2)
        f.setFixedPitch(true);
    return f;
}

tlettertype tlettertype::vanfont(const QFont& f, TColor color)
{
    tlettertype t;
    t.Name = f.family();
    t.Style = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
    // Qt gives -1 for pixelSize when the font was set in points; the points are then converted at
    // 96 dpi, 12 points to 16 pixels.
    const int pixels = f.pixelSize() > 0 ? f.pixelSize()
                                         : static_cast<int>(std::nearbyint(f.pointSizeF() * 96.0 / 72.0));
    t.Height = -pixels;
    t.Pitch = f.fixedPitch() ? 2 : 0;
    t.Color = static_cast<std::int32_t>(color);
    return t;
}

QString nieuweidentificatie()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

// ---- tquestion

tquestion::tquestion() = default;

// The copy constructor is deleted, so each field is copied by name here, runtime flags included; a
// field added to tquestion needs its own line or copies lose it.
std::unique_ptr<tquestion> tquestion::maakkopie(const tquestion& bron, bool metkinderen)
{
    auto q = std::make_unique<tquestion>();
    q->eerstevariabele = bron.eerstevariabele;
    q->soort = bron.soort;
    q->inhoud = bron.inhoud;
    q->titel = bron.titel;
    q->paginakleur = bron.paginakleur;
    q->heeftvragen = bron.heeftvragen;
    q->keuzes = bron.keuzes;
    q->tweedenaam = bron.tweedenaam;
    q->reserve = bron.reserve;
    q->vereist = bron.vereist;
    q->itemsvoor = bron.itemsvoor;
    q->itemsna = bron.itemsna;
    q->paginavlag1 = bron.paginavlag1;
    q->paginavlag2 = bron.paginavlag2;
    q->paginavlag3 = bron.paginavlag3;
    q->paginavlag4 = bron.paginavlag4;
    q->paginavlag5 = bron.paginavlag5;
    if (metkinderen)
        for (const auto& k : bron.kinderen_)
            q->kinderen_.push_back(maakkopie(*k, true));
    return q;
}

// The returned reference stays valid when more children are added, because the vector moves the
// owning pointers and not the nodes.
tquestion& tquestion::voegkindtoe(std::unique_ptr<tquestion> kind)
{
    kinderen_.push_back(std::move(kind));
    return *kinderen_.back();
}

void tquestion::herstelvlaggen()
{
    paginavlag1 = 1;
    paginavlag2 = 0;
    paginavlag4 = 0;
    for (auto& k : kinderen_)
        k->herstelvlaggen();
}

std::unique_ptr<tquestion> tquestion::lees(BinaryStream& s, std::int32_t versie, int diepte)
{
    // The root is depth 0, so 201 levels are accepted; the limit keeps a damaged file from using
    // up the call stack through the recursion.
    if (diepte > maxboomdiepte)
        throw StreamError("Survey pages nested too deep");
    auto q = std::make_unique<tquestion>();
    q->eerstevariabele = s.readI32();
    q->soort = s.readU8();
    q->inhoud.lees(s);
    q->titel = leestekst(s);
    q->paginakleur = s.readU32();
    q->heeftvragen = s.readBool();
    // The count is stored one higher than the number of choices: 0 means no list, 1 an empty list,
    // 5 four choices.
    const std::int32_t keuzeteller = s.readI32();
    if (keuzeteller < 0)
        throw StreamError("Stream read error");
    if (keuzeteller > 0) {
        const qint64 aantal = keuzeteller - 1;
        s.require(aantal * 4); // every text takes at least its length
        QStringList lijst;
        lijst.reserve(static_cast<qsizetype>(aantal));
        for (qint64 i = 0; i < aantal; ++i)
            lijst.append(leestekst(s));
        q->keuzes = std::move(lijst);
    }
    q->tweedenaam = leestekst(s);
    const std::int32_t kinderen = s.readI32();
    q->reserve = s.readI32();
    // The field is in older files too and must be consumed, but its value is dropped below version
    // 9.
    if (versie < 9)
        q->reserve = 0;
    q->vereist = s.readBool();
    if (versie >= 13) {
        q->itemsvoor = s.readI32();
        q->itemsna = s.readI32();
    }
    if (kinderen < 0)
        throw StreamError("Stream read error");
    // Checked before the reserve below, so a damaged count fails here instead of asking for a huge
    // amount of memory; three children in version 13 need at least 129 bytes.
    s.require(kinderen * kleinsteknoop(versie));
    if (q->titel.isEmpty())
        q->titel = q->tweedenaam;
    q->kinderen_.reserve(static_cast<size_t>(kinderen));
    for (std::int32_t i = 0; i < kinderen; ++i)
        q->kinderen_.push_back(lees(s, versie, diepte + 1));
    return q;
}

// Writes the layout of enqueteversie whatever version was read, so itemsvoor and itemsna are
// unconditional. The children go last, after all own fields, although their count comes earlier,
// just as lees expects.
void tquestion::bewaar(BinaryStream& s) const
{
    s.writeI32(eerstevariabele);
    s.writeU8(soort);
    inhoud.bewaar(s);
    schrijftekst(s, titel);
    s.writeU32(paginakleur);
    s.writeBool(heeftvragen);
    if (!keuzes) {
        s.writeI32(0);
    } else {
        s.writeI32(static_cast<std::int32_t>(keuzes->size() + 1));
        for (const QString& k : *keuzes)
            schrijftekst(s, k);
    }
    schrijftekst(s, tweedenaam);
    s.placeLostText([&] { return QStringLiteral("question \"") + titel + QChar('"'); });
    s.writeI32(static_cast<std::int32_t>(kinderen_.size()));
    s.writeI32(reserve);
    s.writeBool(vereist);
    s.writeI32(itemsvoor);
    s.writeI32(itemsna);
    for (const auto& k : kinderen_)
        k->bewaar(s);
}

// ---- tenquete

tenquete::tenquete()
{
    maakvoorbeeld();
}

tenquete::~tenquete() = default;

// Leaves the tree, the file name and the changed flag alone; both callers build the tree
// themselves. The values repeat the member initialisers in the header, so a changed default has to
// be changed in both places.
void tenquete::standaardinstellingen()
{
    boomfont = tlettertype::arial(14);
    controlfont = tlettertype::arial(11);
    controlkleur = 0xFFFFFF;
    for (int i = 0; i < 4; ++i) {
        controlmaten[i][0] = 100;
        controlmaten[i][1] = 20;
    }
    controlmaten[4][0] = 100;
    controlmaten[4][1] = 40;
    panelbreedte = 118;
    tekstkleur = standaardpaginakleur;
    randkleur = standaardrandkleur;
    datumvariabele = true;
    beveiligd = false;
    identificatie.clear();
    webmap.clear();
    webdata.clear();
    openingstekst.reset();
    slottekst.reset();
    gegevens.reset();
    zondergegevens = true;
    carriedColour = 0xC0C0C0;
    carriedByte = 1;
    carriedInt1 = 0;
    carriedInt2 = 70;
    carriedInt3 = 28;
}

// Unlike maakvoorbeeld this keeps bestandsnaam and gewijzigd as they were.
void tenquete::zetstandaard()
{
    standaardinstellingen();
    wortel = knoop(QStringLiteral("Startvraag"), QStringLiteral("Startvraag"));
    wortel->voegkindtoe(knoop(QStringLiteral("Opening"), QStringLiteral("Opening")));
    wortel->voegkindtoe(knoop(QStringLiteral("Closure")));
}

void tenquete::maakvoorbeeld()
{
    standaardinstellingen();
    bestandsnaam.clear();
    gewijzigd = false;
    wortel = knoop(QStringLiteral("Startvraag"), QStringLiteral("Startvraag"));
    wortel->voegkindtoe(knoop(QStringLiteral("Opening"), QStringLiteral("Opening")));
    tquestion& vragen = wortel->voegkindtoe(knoop(QStringLiteral("Questions")));
    for (int i = 1; i <= 3; ++i)
        vragen.voegkindtoe(knoop(QStringLiteral("Question %1").arg(i)));
    wortel->voegkindtoe(knoop(QStringLiteral("Closure")));
}

tenquete::tleesuitkomst tenquete::lees(BinaryStream& s, bool stil)
{
    try {
        const std::int32_t versie = s.readI32();
        if (versie > enqueteversie) {
            if (!stil)
                melding(
                    QStringLiteral("This file has been make with a newer version of %1. \r\nThe file cannot be loaded.")
                        .arg(QStringLiteral("Pellimor")),
                    QString(), mtWarning, mbOK);
            maakvoorbeeld();
            return tleesuitkomst::nieuwereversie;
        }
        // Read into a document of its own: a damaged file leaves this one as it was.
        tenquete n;
        n.wortel = tquestion::lees(s, versie);
        // The root gets this second name whatever the file holds; an empty title was already
        // filled from the file's own second name in tquestion::lees.
        n.wortel->tweedenaam = QStringLiteral("Startvraag");
        n.controlfont = leeslettertype(s);
        n.boomfont = leeslettertype(s);
        n.carriedColour = s.readU32();
        n.controlkleur = s.readU32();
        for (auto& paar : n.controlmaten) {
            paar[0] = s.readI32();
            paar[1] = s.readI32();
        }
        s.readU32(); // the first copy of the text colour; the second one holds
        n.carriedByte = s.readU8();
        n.carriedInt1 = s.readI32();
        n.carriedInt2 = s.readI32();
        n.carriedInt3 = s.readI32();
        n.tekstkleur = s.readU32();
        n.panelbreedte = s.readI32();
        if (n.panelbreedte < 10)
            n.panelbreedte = 185;
        n.randkleur = s.readU32();
        // Announces the data set that ends the stream. The value is kept because other fields come
        // in between and because it also decides about the identifier.
        const bool metgegevens = s.readU8() == 1;
        if (versie >= 10)
            n.webmap = leestekst(s);
        if (versie >= 11)
            n.datumvariabele = s.readBool();
        // A file older than version 12 with answers gets a new identifier, a different one at each
        // read until it is saved; without answers it stays empty.
        if (versie >= 12)
            n.identificatie = leestekst(s);
        else if (metgegevens)
            n.identificatie = nieuweidentificatie();
        if (versie >= 14) {
            n.beveiligd = s.readBool();
            if (s.readU8() == 1) {
                n.openingstekst.emplace();
                n.openingstekst->lees(s);
            }
            if (s.readU8() == 1) {
                n.slottekst.emplace();
                n.slottekst->lees(s);
            }
        }
        if (versie >= 15)
            n.webdata = leestekst(s);
        if (metgegevens) {
            bool gelukt = false;
            auto set = tsetup::load(s, &gelukt);
            // n is dropped here before neemover runs, so the current document is untouched; the
            // same holds for an exception thrown while n is being filled.
            if (!gelukt)
                return tleesuitkomst::onleesbaar;
            set->maakleegpersoon();
            n.gegevens = std::move(set);
            n.zondergegevens = false;
        }
        // The swap exchanges the names too, so n first takes this document's name to let it
        // survive.
        n.bestandsnaam = bestandsnaam;
        n.gewijzigd = false;
        neemover(n);
        return tleesuitkomst::gelezen;
    } catch (const std::exception&) {
        return tleesuitkomst::onleesbaar;
    }
}

// n leaves with the old contents and frees them when it goes out of scope in lees. A member left
// out here would keep its earlier value after a read.
void tenquete::neemover(tenquete& n)
{
    std::swap(bestandsnaam, n.bestandsnaam);
    std::swap(wortel, n.wortel);
    std::swap(boomfont, n.boomfont);
    std::swap(controlfont, n.controlfont);
    std::swap(controlkleur, n.controlkleur);
    std::swap(controlmaten, n.controlmaten);
    std::swap(panelbreedte, n.panelbreedte);
    std::swap(tekstkleur, n.tekstkleur);
    std::swap(randkleur, n.randkleur);
    std::swap(datumvariabele, n.datumvariabele);
    std::swap(beveiligd, n.beveiligd);
    std::swap(identificatie, n.identificatie);
    std::swap(webmap, n.webmap);
    std::swap(webdata, n.webdata);
    std::swap(openingstekst, n.openingstekst);
    std::swap(slottekst, n.slottekst);
    std::swap(gegevens, n.gegevens);
    std::swap(zondergegevens, n.zondergegevens);
    std::swap(gewijzigd, n.gewijzigd);
    std::swap(carriedColour, n.carriedColour);
    std::swap(carriedByte, n.carriedByte);
    std::swap(carriedInt1, n.carriedInt1);
    std::swap(carriedInt2, n.carriedInt2);
    std::swap(carriedInt3, n.carriedInt3);
}

void tenquete::schrijf(BinaryStream& s)
{
    s.writeI32(enqueteversie);
    wortel->bewaar(s);
    bewaarlettertype(s, controlfont);
    bewaarlettertype(s, boomfont);
    s.writeU32(carriedColour);
    s.writeU32(controlkleur);
    for (const auto& paar : controlmaten) {
        s.writeI32(paar[0]);
        s.writeI32(paar[1]);
    }
    // Written twice because the layout has two places for it; lees skips this one and takes the
    // second, after the carried values.
    s.writeU32(tekstkleur);
    s.writeU8(carriedByte);
    s.writeI32(carriedInt1);
    s.writeI32(carriedInt2);
    s.writeI32(carriedInt3);
    s.writeU32(tekstkleur);
    s.writeI32(panelbreedte);
    s.writeU32(randkleur);
    s.writeU8(gegevens ? 1 : 0);
    schrijftekst(s, webmap);
    s.writeBool(datumvariabele);
    schrijftekst(s, identificatie);
    s.writeBool(beveiligd);
    s.writeU8(openingstekst ? 1 : 0);
    if (openingstekst)
        openingstekst->bewaar(s);
    s.writeU8(slottekst ? 1 : 0);
    if (slottekst)
        slottekst->bewaar(s);
    schrijftekst(s, webdata);
    s.placeLostText([] { return QStringLiteral("the survey's fonts and web settings"); });
    if (gegevens)
        gegevens->store(s);
}

bool tenquete::bewaar(const QString& naam)
{
    QSaveFile f(naam);
    BinaryStream s(f);
    bool gelukt = f.open(QIODevice::WriteOnly);
    if (gelukt) {
        // A write that breaks off leaves a partial temporary file, so it is cancelled; the target
        // is replaced only by commit, whose own failure also counts as a failed save.
        try {
            schrijf(s);
        } catch (const StreamError&) {
            gelukt = false;
        }
        if (!gelukt)
            f.cancelWriting();
        else
            gelukt = f.commit();
    }
    if (!gelukt) {
        melding(QStringLiteral("Cannot create file \"%1\". %2").arg(naam, f.errorString()), QString(), mtError, mbOK);
        return false;
    }
    bestandsnaam = naam;
    if (gegevens)
        zondergegevens = false;
    gewijzigd = false;
    meldverlorenteksten(s, naam);
    return true;
}

QString tenquete::onleesbaarmelding(const QString& naam)
{
    return QStringLiteral("The file ") + naam +
           QStringLiteral(" cannot be read: it is damaged or it is no survey file");
}

std::unique_ptr<tenquete> tenquete::leesbestand(const QString& naam, bool stil)
{
    QFile f(naam);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    auto e = std::make_unique<tenquete>();
    BinaryStream s(f);
    switch (e->lees(s, stil)) {
    case tleesuitkomst::onleesbaar: return nullptr;
    case tleesuitkomst::nieuwereversie:
        if (stil)
            return nullptr;
        // The example survey goes out with its empty name, as the assignment of naam below is not
        // reached.
        return e;
    case tleesuitkomst::gelezen: break;
    }
    e->bestandsnaam = naam;
    e->gewijzigd = false;
    return e;
}

void leesstartenquete(const QString& naam)
{
    // The assignment frees any earlier survey even when reading fails, which leaves huidigeenquete
    // empty. A newer file gives the example survey, so no second message follows its warning.
    huidigeenquete = tenquete::leesbestand(naam);
    if (!huidigeenquete)
        melding(tenquete::onleesbaarmelding(naam), QString(), mtError, mbOK);
}

} // namespace pm
