/*
 * Walks the item tree of a lesson book and does one job on the files named there: reporting files
 * that do not exist, rewriting names, setting write permissions, listing files for a zip,
 * producing plain or rich-text surveys, and replacing fonts. The soort of an item mostly decides
 * which of its name fields count, and volledigpad resolves a stored name against its book. The
 * jobs that go into sub-books open them through opensubboek and pass one tbezocht along the
 * recursion, so books that refer to each other in a circle do not loop. Each such job records its
 * own book before walking it. Results and counts pile up in lists and objects the caller hands in,
 * across all levels.
 */
#include "lessonbook/boekbestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <array>
#include <functional>

#include "core/mynet.h"
#include "core/taal.h"
#include "lessonbook/padenini.h"
#include "lessonbook/programmamap.h"
#include "lessonbook/startregels.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

namespace pm::lessonbook {

namespace {

using tveld = QString tstarter::*;

// Six, five and four blanks: the gap between an item's title and the file name in the lines of
// testbestanden, which picks one per field.
const QString kZes = QStringLiteral("      ");
const QString kVijf = QStringLiteral("     ");
const QString kVier = QStringLiteral("    ");
const QString kOntbreekt = QStringLiteral("Missing information");

// The seventeen names the path adjustments change.
constexpr std::array<tveld, 17> kAanpasvelden{
    &tstarter::statdata,     &tstarter::statinstellingen, &tstarter::grafiekbestand, &tstarter::grafiekinstellingen,
    &tstarter::stattekst1,   &tstarter::stattekst2,       &tstarter::grafiektekst1,  &tstarter::grafiektekst2,
    &tstarter::mindmaptekst, &tstarter::kaarttekst,       &tstarter::lessentekst,    &tstarter::statles,
    &tstarter::grafiekles,   &tstarter::mindmap,          &tstarter::kaart,          &tstarter::lessen,
    &tstarter::subboek};

// The nineteen names that get read-only marks (not the extra program, not the mind-map file).
constexpr std::array<tveld, 19> kAlleenlezenvelden{&tstarter::statdata,         &tstarter::grafiekbestand,
                                                   &tstarter::extrabestand,     &tstarter::associatiebestand,
                                                   &tstarter::statinstellingen, &tstarter::grafiekinstellingen,
                                                   &tstarter::plaatjebestand,   &tstarter::subboek,
                                                   &tstarter::stattekst1,       &tstarter::stattekst2,
                                                   &tstarter::mindmaptekst,     &tstarter::kaarttekst,
                                                   &tstarter::lessentekst,      &tstarter::kaart,
                                                   &tstarter::lessen,           &tstarter::grafiektekst1,
                                                   &tstarter::grafiektekst2,    &tstarter::grafiekles,
                                                   &tstarter::statles};

// The file names that become relative with the file-names flag.
constexpr std::array<tveld, 18> kRelatiefvelden{
    &tstarter::statdata,     &tstarter::grafiekbestand,    &tstarter::grafiektekst1,  &tstarter::grafiektekst2,
    &tstarter::grafiekles,   &tstarter::statles,           &tstarter::stattekst1,     &tstarter::stattekst2,
    &tstarter::extrabestand, &tstarter::associatiebestand, &tstarter::plaatjebestand, &tstarter::subboek,
    &tstarter::mindmap,      &tstarter::mindmaptekst,      &tstarter::lessen,         &tstarter::lessentekst,
    &tstarter::kaart,        &tstarter::kaarttekst};

// Cuts at both kinds of slash and drops empty parts, so "/a//b\c" gives a, b, c. A leading slash
// leaves no trace: the result no longer tells an absolute name from a relative one.
QStringList delen(const QString& naam)
{
    static const QRegularExpression scheiding(QStringLiteral("[/\\\\]"));
    return naam.split(scheiding, Qt::SkipEmptyParts);
}

// True for names such as "C:\x" or "c:". The size test comes first because the two index accesses
// need at least two characters.
bool heeftstation(const QString& naam)
{
    return naam.size() >= 2 && naam[1] == QChar(':') && naam[0].isLetter();
}

// The last part of naam, or of bestandsnaam when naam is empty. A name without parts, empty or
// slashes only, comes back as it is.
QString boeknaam(const tstartplanning& boek)
{
    const QString n = boek.naam.isEmpty() ? boek.bestandsnaam : boek.naam;
    const QStringList d = delen(n);
    return d.isEmpty() ? n : d.last();
}

// Gives one spelling per file, so that tbezocht recognises a book reached through a link or
// through "..". Qt returns an empty canonical path for a file that does not exist, hence the fall
// back to the absolute path.
QString canoniek(const QString& bestand)
{
    const QFileInfo f(bestand);
    const QString c = f.canonicalFilePath();
    return c.isEmpty() ? f.absoluteFilePath() : c;
}

// A sub-book the walks may enter: a local file that exists and was not entered yet.
std::unique_ptr<tstartplanning> opensubboek(const tstartplanning& boek, const tstarter& item, tbezocht& bezocht)
{
    if (item.subboek.isEmpty() || iswebadres(item.subboek))
        return nullptr;
    // Looking the file up and asking bezocht both use the resolved name, since the stored one may
    // be relative to the folder of this book.
    const QString naam = volledigpad(boek, item.subboek);
    if (!QFileInfo(naam).isFile() || bezocht.bevat(naam))
        return nullptr;
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    std::unique_ptr<tstartplanning> sub = tstartplanning::createuitbestand(naam, uitkomst);
    // Only nietgeopend is refused. With another outcome the book is used as long as an object came
    // back.
    if (!sub || uitkomst == tleesuitkomst::nietgeopend)
        return nullptr;
    // Recorded only after opening succeeded, so a file that could not be opened is tried again
    // when another item names it. The caller owns the returned book, and its items live no longer
    // than that.
    bezocht.voegtoe(naam);
    return sub;
}

// Depth first, parent before children, below the given item; doe says whether to go into an
// item's children. Once gestopt says so, no further item is visited, at any level.
template <class Item, class Doe, class Stop> void elkitem(Item* item, int diepte, const Doe& doe, const Stop& gestopt)
{
    // Lets callers pass boek.wortel without checking it: a book without a root has no visits.
    if (!item)
        return;
    // The given item itself is not handed to doe, only what lies below it; diepte is the level of
    // its direct children.
    for (tstarter* kind : item->kinderen) {
        if (gestopt())
            return;
        // gestopt is asked again after doe, because doe may just have caused the stop; without
        // this the children of the failing item would still be visited. The cast gives doe a const
        // item or a changeable one, following the type the walk started with.
        if (doe(static_cast<Item&>(*kind), diepte) && !gestopt())
            elkitem(static_cast<Item*>(kind), diepte + 1, doe, gestopt);
    }
}

// The read-only walk that always runs to the end; a false from doe only skips the children of that
// one item.
void elkitem(const tstarter* item, int diepte, const std::function<bool(const tstarter&, int)>& doe)
{
    elkitem(item, diepte, doe, [] { return false; });
}

// Unlike the walks with a depth, this one does include the item it is given, and it cannot be cut
// short. Parents come before their children.
void elkitem(tstarter& item, const std::function<void(tstarter&)>& doe)
{
    doe(item);
    for (tstarter* kind : item.kinderen)
        elkitem(*kind, doe);
}

} // namespace

// The root is skipped and everything below it is passed on. The book is const, but its items hang
// on pointers, so doe may change them.
void elkboekitem(const tstartplanning& boek, const std::function<void(tstarter&)>& doe)
{
    if (!boek.wortel)
        return;
    for (tstarter* kind : boek.wortel->kinderen)
        elkitem(*kind, doe);
}

// Returns true only when the name is new. An empty name, as of a book that has no file yet, is not
// recorded.
bool tbezocht::voegtoe(const QString& bestandsnaam)
{
    if (bestandsnaam.isEmpty() || bevat(bestandsnaam))
        return false;
    namen_ << canoniek(bestandsnaam);
    return true;
}

bool tbezocht::bevat(const QString& bestandsnaam) const
{
    return namen_.contains(canoniek(bestandsnaam));
}

// An empty name does not count as absent, so unused fields give no report; a caller that requires
// a name has to check for emptiness itself. For local names a folder is enough, as exists does not
// ask for a file.
bool ontbreekt(const tstartplanning& boek, const QString& naam)
{
    if (naam.isEmpty())
        return false;
    if (iswebadres(naam))
        return !bestaatnetbestand(naam);
    return !QFileInfo::exists(volledigpad(boek, naam));
}

// Adds a line to regels for each name that cannot be found and notes in gebruik which programs the
// items call for. Both are only added to, so the findings of sub-books join those of the book
// above.
void testbestanden(const tstartplanning& boek, QStringList& regels, tbezocht& bezocht, tprogrammagebruik& gebruik)
{
    // Must come before the walk: a sub-book that refers back to this book is then found in bezocht
    // and not entered again.
    bezocht.voegtoe(boek.bestandsnaam);
    // Each line starts with the short book name, to show which book it belongs to. With an empty
    // naam, bestandsnaam "/b/les.x" and title "Intro", regel becomes "les.x  Intro", after which
    // test adds the gap and the file name.
    const QString kop = boeknaam(boek) + QStringLiteral("  ");
    elkitem(boek.wortel, 1, [&](const tstarter& item, int) {
        const QString regel = kop + item.titel;
        // The absolute name unless the table shows the stored one.
        const auto test = [&](const QString& naam, const QString& scheiding = kZes, bool opgeslagen = false) {
            if (ontbreekt(boek, naam))
                regels << regel + scheiding + (opgeslagen ? naam : volledigpad(boek, naam));
        };
        switch (item.soort) {
        case 1:
            for (tveld v : {&tstarter::statdata, &tstarter::statinstellingen, &tstarter::stattekst1,
                            &tstarter::stattekst2, &tstarter::statles})
                test(item.*v);
            // Needs both conditions: an item with hoofdprogramma 1 whose program turns out to be
            // the one at pPOLL still counts as hoofdprogramma.
            if (item.hoofdprogramma == 1 && statistiekprogramma(item) != paden.volledig[pPOLL])
                gebruik.statistiek = true;
            else
                gebruik.hoofdprogramma = true;
            break;
        case 2:
            test(item.grafiekbestand, kZes, true);
            for (tveld v : {&tstarter::grafiektekst1, &tstarter::grafiektekst2, &tstarter::grafiekinstellingen,
                            &tstarter::grafiekles})
                test(item.*v);
            gebruik.grafiek = true;
            break;
        case 3: {
            const QString g = item.associatiebestand.toUpper();
            if (!g.contains(QLatin1String("WWW.")) && !g.contains(QLatin1String("HTTP://")))
                test(item.associatiebestand, kZes, true);
            break;
        }
        case 4: {
            const QString g = item.plaatjebestand.toUpper();
            // ontbreekt lets an empty name pass, so a picture item without a name has to be
            // reported separately.
            if (item.plaatjebestand.isEmpty())
                regels << item.titel + QChar(' ') + kOntbreekt;
            else if (!g.contains(QLatin1String("WWW.")) && !g.contains(QLatin1String("HTTP://")))
                test(item.plaatjebestand, kVijf, true);
            break;
        }
        case 5:
            // The program is required and reported when empty; extrabestand is optional, and an
            // empty one passes test in silence.
            if (item.extraprogramma.isEmpty())
                regels << regel + QChar(' ') + kOntbreekt;
            else
                test(item.extraprogramma, kVier);
            test(item.extrabestand, kVijf);
            break;
        case 6:
            // A sub-book that cannot be found is reported like other files; one that can is walked
            // with the same lists. When opensubboek returns null, for instance for a book already
            // visited, the item is passed over without a line.
            if (ontbreekt(boek, item.subboek))
                test(item.subboek);
            else if (auto sub = opensubboek(boek, item, bezocht))
                testbestanden(*sub, regels, bezocht, gebruik);
            break;
        case 7:
            test(item.mindmap, kVijf);
            test(item.mindmaptekst);
            gebruik.mindmap = true;
            break;
        case 8:
            test(item.lessen, kVijf);
            test(item.lessentekst);
            gebruik.lessen = true;
            break;
        case 9:
            test(item.kaart, kVijf);
            test(item.kaarttekst, kVijf);
            gebruik.kaart = true;
            break;
        default: break;
        }
        return true;
    });
}

// Compares folder by folder from the start. From "/a/b/boek.x" to "/a/c/d.txt" the folders are a,
// b and a, c: one is equal, so b gives one "../" and c is added, which makes "../c/d.txt".
QString relatiefpad(const QString& basisbestand, const QString& bestand)
{
    // Web addresses come back unchanged, and so does the name when either side has a drive letter,
    // even if both are on the same drive.
    if (iswebadres(bestand) || heeftstation(bestand) || heeftstation(basisbestand))
        return bestand;
    QStringList basis = delen(basisbestand);
    QStringList doel = delen(bestand);
    if (doel.isEmpty())
        return bestand;
    // The last part of the base is the book file itself; the "../" steps count from its folder.
    if (!basis.isEmpty())
        basis.removeLast();
    // Taken off before comparing, so that a file name is never matched against a folder name.
    const QString naam = doel.takeLast();
    int gelijk = 0;
    while (gelijk < basis.size() && gelijk < doel.size() && basis[gelijk] == doel[gelijk])
        ++gelijk;
    QString uit;
    for (int i = gelijk; i < basis.size(); ++i)
        uit += QStringLiteral("../");
    for (int i = gelijk; i < doel.size(); ++i)
        uit += doel[i] + QChar('/');
    return uit + naam;
}

// Only names starting with a slash are rewritten; relative, empty and web names come back
// unchanged.
QString maakrelatief(const tstartplanning& boek, const QString& naam)
{
    if (!naam.startsWith(QChar('/')))
        return naam;
    return relatiefpad(boek.bestandsnaam, naam);
}

// The three flags choose which groups of fields take part. Returns how many names really changed,
// so a second run on the same item gives 0.
int maakrelatiefitem(const tstartplanning& boek, tstarter& item, bool bestanden, bool instellingen, bool extra,
                     std::vector<tnaamwijziging>* wijzigingen)
{
    int aantal = 0;
    const auto maak = [&](QString& veld) {
        const QString nieuw = maakrelatief(boek, veld);
        if (nieuw == veld)
            return;
        // Must happen before the assignment below, as it keeps the old value. It also holds the
        // address of the field, so the entry can only be used while the item exists.
        if (wijzigingen)
            wijzigingen->push_back({&veld, veld});
        veld = nieuw;
        ++aantal;
    };
    if (bestanden)
        for (tveld v : kRelatiefvelden)
            maak(item.*v);
    if (instellingen) {
        maak(item.statinstellingen);
        maak(item.grafiekinstellingen);
    }
    if (extra)
        maak(item.extraprogramma);
    return aantal;
}

// Treats the item and everything under it. The entries in wijzigingen follow the order of the
// walk, parent first.
int maakrelatiefnode(const tstartplanning& boek, tstarter& item, bool bestanden, bool instellingen, bool extra,
                     std::vector<tnaamwijziging>* wijzigingen)
{
    int aantal = 0;
    elkitem(item,
            [&](tstarter& i) { aantal += maakrelatiefitem(boek, i, bestanden, instellingen, extra, wijzigingen); });
    return aantal;
}

// Applies one operation to the seventeen fields, whatever the soort of the item, and returns the
// number of names that changed.
int pasnamenaanitem(tstarter& item, tpadbewerking bewerking, const QString& tekst)
{
    int aantal = 0;
    for (tveld v : kAanpasvelden) {
        QString& naam = item.*v;
        // An unused field has to stay empty; adding a prefix would turn it into the name of a
        // file.
        if (naam.isEmpty())
            continue;
        QString nieuw = naam;
        switch (bewerking) {
        // The text goes straight in front, with no slash between: "map" and "a.txt" make
        // "mapa.txt", "map/" makes "map/a.txt".
        case pbToevoegen: nieuw = tekst + naam; break;
        case pbVerwijderen:
            // Removes the text only at the start and with the same case. A name equal to the whole
            // text becomes empty.
            if (!tekst.isEmpty() && naam.startsWith(tekst))
                nieuw = naam.mid(tekst.size());
            break;
        case pbAlleennaam: {
            const QStringList d = delen(naam);
            nieuw = d.isEmpty() ? QString() : d.last();
            break;
        }
        case pbKleineletters: nieuw = naam.toLower(); break;
        }
        if (nieuw == naam)
            continue;
        naam = nieuw;
        ++aantal;
    }
    return aantal;
}

int pasnamenaan(tstarter& item, tpadbewerking bewerking, const QString& tekst)
{
    int aantal = 0;
    elkitem(item, [&](tstarter& i) { aantal += pasnamenaanitem(i, bewerking, tekst); });
    return aantal;
}

namespace {
// The name with every link followed; a part that does not exist (yet) is kept as written.
QString opgelost(const QString& naam)
{
    // Made absolute and freed of "." and ".." first, so that each step up below removes one real
    // folder name.
    QFileInfo f(QDir::cleanPath(QFileInfo(naam).absoluteFilePath()));
    QString rest;
    // Climbs to the nearest part that exists and collects the rest. For "/b/new/x.txt" with only
    // "/b" present, rest becomes "/new/x.txt"; if "/b" is a link to "/d", the answer is
    // "/d/new/x.txt". The root test ends the loop.
    while (!f.exists() && !f.isRoot()) {
        rest = QChar('/') + f.fileName() + rest;
        f.setFile(f.absolutePath());
    }
    return f.canonicalFilePath() + rest;
}
} // namespace

// Both sides have their links followed, so a link in the folder that leads to an existing file
// elsewhere counts as outside. A book without a folder has nothing inside.
bool inboekmap(const tstartplanning& boek, const QString& bestand)
{
    if (boek.map.isEmpty())
        return false;
    const QString map = opgelost(boek.map);
    // The closing slash is needed: without it "/b/les2/x" would seem to lie in "/b/les". A root
    // folder already ends in one.
    return opgelost(bestand).startsWith(map.endsWith(QChar('/')) ? map : map + QChar('/'));
}

// Changes the write permission of one file, provided it is an existing regular file inside the
// book's folder. A file outside is left alone and only noted in buiten, which may be null.
void zetalleenlezen(const tstartplanning& boek, bool alleenlezen, const QString& naam, QStringList* buiten)
{
    // Web and network names are passed over. A double slash or backslash anywhere in the name is
    // enough for that.
    if (naam.isEmpty() || naam.toUpper().startsWith(QLatin1String("WWW.")) || naam.contains(QLatin1String("//")) ||
        naam.contains(QLatin1String("\\\\")))
        return;
    const QString bestand = volledigpad(boek, naam);
    if (!QFileInfo(bestand).isFile())
        return;
    if (!inboekmap(boek, bestand)) {
        if (buiten)
            *buiten << bestand;
        return;
    }
    // Starts from the present permissions, so the read and execute rights stay as they are.
    QFile::Permissions p = QFile::permissions(bestand);
    // Not symmetrical: marking takes the write right from everybody, unmarking gives it back to
    // the owner only. A file with mode 0666 becomes 0444 and then 0644.
    if (alleenlezen)
        p &= ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
    else
        p |= QFile::WriteOwner | QFile::WriteUser;
    QFile::setPermissions(bestand, p);
}

// Goes by field and not by soort, so a name stored in a field that the item's kind does not use is
// treated too. Empty fields are dropped by zetalleenlezen.
void alleenlezenvelden(const tstartplanning& boek, const tstarter& item, bool alleenlezen, QStringList* buiten)
{
    for (tveld v : kAlleenlezenvelden)
        zetalleenlezen(boek, alleenlezen, item.*v, buiten);
}

// The walk starts at the children, so the item itself is done first. Sub-books are marked as files
// but not entered.
void alleenlezenitem(const tstartplanning& boek, const tstarter& item, bool alleenlezen, QStringList* buiten)
{
    alleenlezenvelden(boek, item, alleenlezen, buiten);
    elkitem(&item, 1, [&](const tstarter& kind, int) {
        alleenlezenvelden(boek, kind, alleenlezen, buiten);
        return true;
    });
}

namespace {
tbestand maakbestand(const tstartplanning& boek, const QString& bestand)
{
    const QFileInfo f(bestand);
    tbestand b;
    b.naam = f.fileName();
    b.bestand = f.absoluteFilePath();
    // What remains after cutting off the file name is the folder with its closing slash. With the
    // book in "/a/b", the file "/a/b/t/x.txt" gives "t/x.txt" and so pad "t/"; a file next to the
    // book gets an empty pad.
    const QString rel = relatiefpad(boek.bestandsnaam, b.bestand);
    b.pad = rel.left(rel.size() - b.naam.size());
    b.datum = f.lastModified();
    // The field has 32 bits: a size above 2147483647 is stored as that number instead of turning
    // negative.
    b.grootte = static_cast<std::int32_t>(std::min<qint64>(f.size(), 0x7FFFFFFF));
    return b;
}
} // namespace

// The book file comes first, then the files in the order of the items. A sub-book is listed as a
// file; its own items are not looked at.
std::vector<tbestand> zipbestanden(const tstartplanning& boek)
{
    std::vector<tbestand> lijst;
    if (!boek.bestandsnaam.isEmpty())
        lijst.push_back(maakbestand(boek, boek.bestandsnaam));
    QSet<QString> kaarten;
    elkitem(boek.wortel, 1, [&](const tstarter& item, int) {
        const auto voeg = [&](const QString& naam, bool eenmaal = false) {
            const QString n = naam.trimmed();
            // The leading dot also leaves out relative names such as "../x.txt" and "./x.txt".
            if (n.isEmpty() || n.startsWith(QChar('.')) || iswebadres(n))
                return;
            const QString bestand = volledigpad(boek, n);
            if (!QFileInfo(bestand).isFile())
                return;
            // Only kind 9 asks for this: a map file shared by several such items is listed once.
            // Names of other kinds are added for each item that has them.
            if (eenmaal) {
                if (kaarten.contains(bestand))
                    return;
                kaarten.insert(bestand);
            }
            lijst.push_back(maakbestand(boek, bestand));
        };
        switch (item.soort) {
        case 1:
            for (tveld v : {&tstarter::statdata, &tstarter::stattekst1, &tstarter::stattekst2, &tstarter::statles,
                            &tstarter::statinstellingen})
                voeg(item.*v);
            break;
        case 2:
            for (tveld v : {&tstarter::grafiekbestand, &tstarter::grafiektekst1, &tstarter::grafiektekst2,
                            &tstarter::grafiekles, &tstarter::grafiekinstellingen})
                voeg(item.*v);
            break;
        case 3: voeg(item.associatiebestand); break;
        case 4: voeg(item.plaatjebestand); break;
        case 5:
            voeg(item.extrabestand);
            voeg(item.extraprogramma);
            break;
        case 6: voeg(item.subboek); break;
        case 7:
            voeg(item.mindmap);
            voeg(item.mindmaptekst);
            break;
        case 8:
            voeg(item.lessen);
            voeg(item.lessentekst);
            break;
        case 9:
            voeg(item.kaart, true);
            voeg(item.kaarttekst, true);
            break;
        default: break;
        }
        return true;
    });
    return lijst;
}

// Adds one line per item, made of the title, a word for the kind and the names. No file is
// checked, only sub-books are opened, and their lines follow directly after their heading.
void tekstregels(const tstartplanning& boek, QStringList& regels, tbezocht& bezocht)
{
    bezocht.voegtoe(boek.bestandsnaam);
    elkitem(boek.wortel, 1, [&](const tstarter& item, int) {
        // Every non-empty name followed by a blank, but the last of kinds 1 and 2.
        const auto namen = [](std::initializer_list<const QString*> lijst, const QString* laatste) {
            QString uit;
            for (const QString* n : lijst)
                if (!n->isEmpty())
                    uit += *n + QChar(' ');
            if (laatste)
                uit += *laatste;
            return uit;
        };
        switch (item.soort) {
        case 1:
            regels << item.titel + QStringLiteral(" QUORVEL ") +
                          namen({&item.statdata, &item.stattekst1, &item.stattekst2, &item.statles},
                                &item.statinstellingen);
            break;
        case 2:
            regels << item.titel + QStringLiteral(" CC ") +
                          namen({&item.grafiekbestand, &item.grafiektekst1, &item.grafiektekst2, &item.grafiekles},
                                &item.grafiekinstellingen);
            break;
        case 3: regels << item.titel + QStringLiteral(" Associated file ") + item.associatiebestand; break;
        case 4: regels << item.titel + QStringLiteral(" Associated file ") + item.plaatjebestand; break;
        case 5:
            regels << item.titel + QStringLiteral(" EXTRA ") + item.extraprogramma + QChar(' ') + item.extrabestand;
            break;
        case 6: {
            // Returning false keeps the walk out of the children of this item; the items after it
            // are still visited.
            if (item.subboek.isEmpty())
                return false;
            // The heading is written before trying to open, so it also appears for a sub-book that
            // cannot be entered or was visited before.
            regels << QString() << volledigpad(boek, item.subboek).toUpper() << QString();
            if (auto sub = opensubboek(boek, item, bezocht))
                tekstregels(*sub, regels, bezocht);
            break;
        }
        case 7:
            regels << item.titel + QStringLiteral(" THOUGHTWEB ") + namen({&item.mindmap, &item.mindmaptekst}, nullptr);
            break;
        case 8:
            regels << item.titel + QStringLiteral(" MAP ") + namen({&item.lessen, &item.lessentekst}, nullptr);
            break;
        case 9: {
            QString r = item.titel + QStringLiteral(" MAP ") + namen({&item.kaart, &item.kaarttekst}, nullptr);
            static const std::array<const char*, 3> modi{" NONE", " TABEL", " KAART"};
            // kaartmodus is used as an index, so the range is checked first; a value outside 0 to
            // 2 adds no word.
            if (item.kaartmodus >= 0 && item.kaartmodus < 3)
                r += QLatin1String(modi[item.kaartmodus]);
            if (item.kaartniveau != 0)
                r += QStringLiteral(" LEVEL") + QString::number(item.kaartniveau);
            const std::array<std::pair<const char*, std::int32_t>, 4> plek{
                {{" L", item.links}, {" W", item.breedte}, {" T", item.boven}, {" H", item.hoogte}}};
            // -1 stands for a measure that is not set, while 0 is a value and is written. With
            // links 10, breedte -1, boven 0 and hoogte 50 the line gets " L10 T0 H50".
            for (const auto& [letter, waarde] : plek)
                if (waarde != -1)
                    r += QLatin1String(letter) + QString::number(waarde);
            regels << r;
            break;
        }
        default: break;
        }
        return true;
    });
}

RichStyleSheet rvfstijlen()
{
    const auto arial = [](int punten, bool blauw, bool vet = false) {
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(punten);
        // Without this the colour stays unset, so the text takes the default one and not a fixed
        // black.
        if (blauw)
            f.setForeground(QColor(0, 0, 255));
        if (vet)
            f.setFontWeight(QFont::Bold);
        return f;
    };
    RichStyleSheet s;
    // The order matters, as overzicht picks styles by position: 0 for ordinary text, 3 for titles
    // at the top level and 4 for deeper ones. Insert new styles only at the end.
    s.textStyles = {{QStringLiteral("Normal"), arial(10, false)},
                    {QStringLiteral("Blue"), arial(10, true)},
                    {QStringLiteral("Blue 2"), arial(10, true)},
                    {QStringLiteral("Heading"), arial(14, true, true)},
                    {QStringLiteral("Subheading"), arial(12, true)}};
    QTextBlockFormat links;
    links.setAlignment(Qt::AlignLeft);
    s.paraStyles = {{QStringLiteral("Left"), links}};
    return s;
}

namespace {

// Absent and unreadable are kept apart because the callers treat them differently: an absent file
// is passed over, an unreadable one is noted or stops the work.
enum class tleesfout { geen, ontbreekt, onleesbaar };

// A local text file as a document. A name whose folder is no folder is unreadable, not absent.
tleesfout leestekstbestand(const QString& bestand, QTextDocument& doc)
{
    const QFileInfo f(bestand);
    if (!f.exists()) {
        // Looks for the nearest parent that exists. With "/b/x.txt/y.txt" and x.txt a file, that
        // parent is no folder and the name is unreadable; if "/b/new" does not exist but "/b" is a
        // folder, a file in it is merely absent.
        QFileInfo map(f.absolutePath());
        while (!map.exists() && map.absoluteFilePath() != QStringLiteral("/"))
            map.setFile(map.absolutePath());
        return map.isDir() ? tleesfout::ontbreekt : tleesfout::onleesbaar;
    }
    QFile in(bestand);
    // An existing folder under this name ends here as well, as unreadable.
    if (!f.isFile() || !in.open(QIODevice::ReadOnly))
        return tleesfout::onleesbaar;
    const QByteArray bytes = in.readAll();
    // Only RTF is accepted, so a plain text file counts as unreadable. Use doc only when the
    // result is geen.
    if (!looksLikeRtf(bytes) || !readRtf(bytes, doc).ok)
        return tleesfout::onleesbaar;
    return tleesfout::geen;
}

bool schrijftekstbestand(const QString& bestand, const QTextDocument& doc)
{
    // QSaveFile writes to a temporary file and replaces the target at commit. If opening or
    // writing fails, commit is not reached and the old file stays whole.
    QSaveFile uit(bestand);
    return uit.open(QIODevice::WriteOnly) && uit.write(writeRtf(doc)) >= 0 && uit.commit();
}

// In a paragraph of its own after what the appender wrote.
void voegdocumenttoe(RichAppender& erbij, QTextDocument& doc, const QTextDocument& bron)
{
    erbij.paragraph(QString(), 0, 0);
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    // Pictures keep their resources under the same names.
    for (QTextBlock b = bron.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // The format of ordinary text gives an invalid image format here, which is how
            // fragments without a picture are passed over.
            const QTextImageFormat beeld = it.fragment().charFormat().toImageFormat();
            if (beeld.isValid()) {
                const QVariant r = bron.resource(QTextDocument::ImageResource, QUrl(beeld.name()));
                if (r.isValid())
                    doc.addResource(QTextDocument::ImageResource, QUrl(beeld.name()), r);
            }
        }
    c.insertFragment(QTextDocumentFragment(&bron));
}

// Gives the names for the kind of the item, empty ones included, and sets woord on the way. An
// unknown kind leaves woord untouched, which overzicht uses to write no line at all.
QStringList gekoppeld(const tstarter& item, QString& woord)
{
    switch (item.soort) {
    case 1:
        woord = QStringLiteral(" QUORVEL ");
        return {item.statdata, item.stattekst1, item.stattekst2, item.statles, item.statinstellingen};
    case 2:
        woord = QStringLiteral(" CC ");
        return {item.grafiekbestand, item.grafiektekst1, item.grafiektekst2, item.grafiekles, item.grafiekinstellingen};
    case 3: woord = QStringLiteral("Association"); return {item.associatiebestand};
    case 4: woord = QStringLiteral("Pictures and sound"); return {item.plaatjebestand};
    case 5: woord = QStringLiteral("Extra program"); return {item.extraprogramma, item.extrabestand};
    case 6: woord = QStringLiteral(" GUIDE "); return {item.subboek};
    case 7: woord = QStringLiteral(" THOUGHTWEB "); return {item.mindmap, item.mindmaptekst};
    case 8: woord = QStringLiteral(" QUESTIONS "); return {item.lessen, item.lessentekst};
    case 9: woord = QStringLiteral(" MAP "); return {item.kaart, item.kaarttekst};
    default: return {};
    }
}

// The names per kind whose contents overzicht puts in the document. They may be empty, so the
// caller has to check.
QStringList tekstbestandenvan(const tstarter& item)
{
    switch (item.soort) {
    case 1: return {item.stattekst1, item.stattekst2};
    case 2: return {item.grafiektekst1, item.grafiektekst2};
    case 7: return {item.mindmaptekst};
    case 8: return {item.lessentekst};
    case 9: return {item.kaarttekst};
    default: return {};
    }
}

} // namespace

// Adds the survey of the book to the end of doc, where sub-books come right after the item that
// names them. Text files that exist but cannot be read end up in overgeslagen, and the work goes
// on.
void overzicht(const tstartplanning& boek, QTextDocument& doc, const toverzichtopties& opties, tbezocht& bezocht,
               QStringList& overgeslagen)
{
    bezocht.voegtoe(boek.bestandsnaam);
    const RichStyleSheet stijlen = rvfstijlen();
    RichAppender erbij(doc, stijlen);
    elkitem(boek.wortel, 1, [&](const tstarter& item, int diepte) {
        // The depth starts again at 1 in a sub-book, so its top items get the large heading too.
        erbij.paragraph(item.titel, diepte == 1 ? 3 : 4, 0);
        if (opties.bestandsnamen) {
            QString woord;
            QStringList namen = gekoppeld(item, woord);
            // Dropping the empty names first avoids double blanks in the joined line. A known kind
            // without names still gets a line with its word.
            namen.removeAll(QString());
            if (!woord.isEmpty())
                erbij.paragraph(woord.trimmed() + QChar(' ') + namen.join(QChar(' ')), 0, 0);
        }
        if (opties.teksten && item.tekst && !item.tekst->leeg()) {
            QTextDocument tekst;
            // A stored text that is no readable RTF is left out without a note in overgeslagen,
            // which holds only file names.
            if (looksLikeRtf(item.tekst->inhoud) && readRtf(item.tekst->inhoud, tekst).ok) {
                voegdocumenttoe(erbij, doc, tekst);
                erbij.paragraph(QString(), 0, 0);
            }
        }
        if (opties.tekstbestanden)
            for (const QString& naam : tekstbestandenvan(item)) {
                if (naam.isEmpty() || iswebadres(naam))
                    continue;
                const QString bestand = volledigpad(boek, naam);
                QTextDocument tekst;
                const tleesfout fout = leestekstbestand(bestand, tekst);
                if (fout == tleesfout::ontbreekt)
                    continue;
                if (fout == tleesfout::onleesbaar) {
                    overgeslagen << bestand;
                    continue;
                }
                voegdocumenttoe(erbij, doc, tekst);
                erbij.paragraph(QString(), 0, 0);
            }
        if (item.soort == 6) {
            if (item.subboek.isEmpty())
                return false;
            if (opties.subboeken)
                if (auto sub = opensubboek(boek, item, bezocht)) {
                    erbij.paragraph(QString(), 0, 0);
                    erbij.paragraph(QString(), 0, 0);
                    overzicht(*sub, doc, opties, bezocht, overgeslagen);
                }
        }
        return true;
    });
}

// Each of the two options works only when it is set: an empty font name or an invalid colour
// leaves that part of the document as it was.
void vervangfontdocument(QTextDocument& doc, const tfontopties& opties)
{
    if (!opties.fontnaam.isEmpty()) {
        QTextCursor alles(&doc);
        alles.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setFontFamilies({opties.fontnaam});
        // Merging changes the family alone; size, weight and colour of each piece of text are
        // kept.
        alles.mergeCharFormat(f);
        // The default font covers text that names no family of its own.
        QFont standaard = doc.defaultFont();
        standaard.setFamilies({opties.fontnaam});
        doc.setDefaultFont(standaard);
    }
    if (opties.achtergrond.isValid()) {
        // The present frame format is fetched and adjusted, so that margins and other settings
        // survive.
        QTextFrameFormat ff = doc.rootFrame()->frameFormat();
        ff.setBackground(opties.achtergrond);
        doc.rootFrame()->setFrameFormat(ff);
    }
}

namespace {
// Files are changed only inside the folder of bovenste, the book the command was given in.
bool vervangfontin(tstartplanning& boek, const tstartplanning& bovenste, const tfontopties& opties,
                   tbezocht& bezocht, QStringList* buiten)
{
    // boek changes with each level of the recursion while bovenste stays the same, so a sub-book's
    // own folder never widens what may be changed.
    bezocht.voegtoe(boek.bestandsnaam);
    // True means leave the file alone. The call also adds to buiten, so it belongs after the
    // checks that rule a name out for other reasons.
    const auto laatstaan = [&](const QString& bestand) {
        if (inboekmap(bovenste, bestand))
            return false;
        if (buiten)
            *buiten << bestand;
        return true;
    };
    bool gelukt = true;
    // Always returns false, so that doe can report, record the failure and stop in a single
    // return.
    const auto faal = [&](const QString& tekst) {
        melding(tekst, QString(), mtError, mbOK);
        gelukt = false;
        return false;
    };
    const auto doe = [&](tstarter& item, int) -> bool {
        // leesbaar is a condition because the text is written back from d: a text that could not
        // be read would be overwritten with whatever d holds.
        if (opties.teksten && item.tekst && !item.tekst->leeg() && item.tekst->leesbaar()) {
            QTextDocument d;
            readRtf(item.tekst->inhoud, d);
            vervangfontdocument(d, opties);
            item.tekst->inhoud = writeRtf(d);
            item.tekstisrtf = 0;
        }
        // Only the text files of kinds 1 and 2 are rewritten; those of kinds 7 to 9, which
        // overzicht does read, stay as they are.
        if (opties.tekstbestanden && (item.soort == 1 || item.soort == 2)) {
            const QStringList namen = item.soort == 1 ? QStringList{item.stattekst1, item.stattekst2}
                                                      : QStringList{item.grafiektekst1, item.grafiektekst2};
            for (const QString& naam : namen) {
                if (naam.isEmpty() || iswebadres(naam))
                    continue;
                const QString bestand = volledigpad(boek, naam);
                QTextDocument d;
                const tleesfout fout = leestekstbestand(bestand, d);
                // The order counts: an absent file is not noted in buiten, and an unreadable file
                // outside the folder is only noted there instead of stopping everything.
                if (fout == tleesfout::ontbreekt || laatstaan(bestand))
                    continue;
                if (fout == tleesfout::onleesbaar)
                    return faal(QStringLiteral("The file ") + bestand + QStringLiteral(" cannot be read"));
                vervangfontdocument(d, opties);
                if (!schrijftekstbestand(bestand, d))
                    return faal(QStringLiteral("The file ") + bestand + QStringLiteral(" cannot be written"));
            }
        }
        if (item.soort == 6) {
            // This false is no failure, since gelukt stays true; it only skips the children.
            if (item.subboek.isEmpty())
                return false;
            if (!opties.subboeken || iswebadres(item.subboek))
                return true;
            // Entered, a sub-book is saved again: one outside the folder is not entered.
            if (const QString naam = volledigpad(boek, item.subboek); QFileInfo(naam).isFile() && laatstaan(naam))
                return true;
            // Null, as for a book already visited, is no failure either, and the walk continues.
            if (auto sub = opensubboek(boek, item, bezocht)) {
                // A sub-book is saved after everything below it is done, and not at all when its
                // walk failed. Text files written before the failure keep their new font.
                if (!vervangfontin(*sub, bovenste, opties, bezocht, buiten) || !sub->bewaar()) {
                    gelukt = false;
                    return false;
                }
            }
        }
        return true;
    };
    // A failure stops every level.
    elkitem(boek.wortel, 1, doe, [&] { return !gelukt; });
    return gelukt;
}
} // namespace

// The book serves both as the one to change and as the one whose folder sets the limit. Its own
// items are changed in memory only; the books saved along the way are the sub-books.
bool vervangfont(tstartplanning& boek, const tfontopties& opties, tbezocht& bezocht, QStringList* buiten)
{
    return vervangfontin(boek, boek, opties, bezocht, buiten);
}

} // namespace pm::lessonbook
