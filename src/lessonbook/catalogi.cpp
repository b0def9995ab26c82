/*
 * Turns three built-in text tables into lists of linked records and builds path texts and web
 * addresses from them. Loading runs in a fixed order: the lines are parsed, the list is cut to its
 * set length, and only then is each record tied to its parent by index. catalogus does this for
 * all three tables at its first call and hands out the kept lists afterwards. The path and address
 * functions take such a placed list and climb the ouder links, which end at -1.
 */
#include "lessonbook/catalogi.h"

#include <QFile>
#include <array>

namespace pm::lessonbook {

namespace {
// Also ends the climbs along ouder: -1, the parent of a top record, is out of range here.
bool geldig(const std::vector<tcatalogusrecord>& records, int record)
{
    return record >= 0 && record < int(records.size());
}

struct tbron {
    const char* bestand;
    int intabel;
    int geladen;
};
// Indexed by the value of tcatalogus, so the rows must keep the order of that enum, and so must
// the list in catalogus.
constexpr std::array<tbron, 3> kBronnen{{{":/lessonbook/algebrawerk.txt", 136, 131},
                                         {":/lessonbook/sommenhuis.txt", 434, 434},
                                         {":/lessonbook/wiskundeplein.txt", 171, 171}}};

std::vector<tcatalogusrecord> laad(tcatalogus c)
{
    const tbron& b = kBronnen[std::size_t(c)];
    QFile f(QString::fromLatin1(b.bestand));
    std::vector<tcatalogusrecord> records;
    // A table that does not open leaves the list empty; the steps below and the address functions
    // accept that.
    if (f.open(QIODevice::ReadOnly))
        leescatalogusregels(f.readAll(), records);
    // The cut comes before the placing, so no ouder can point at a dropped record and no
    // heeftkinderen can stem from one. With 136 records read and 131 to keep, records 0 to 130
    // remain. A shorter list stays as it is.
    if (int(records.size()) > b.geladen)
        records.resize(std::size_t(b.geladen));
    plaatsrecords(c, records);
    return records;
}
} // namespace

tleesuitkomst leescatalogusregels(const QByteArray& bytes, std::vector<tcatalogusrecord>& records)
{
    for (const QByteArray& ruw : bytes.split('\n')) {
        const QByteArray regel = ruw.endsWith('\r') ? ruw.chopped(1) : ruw;
        // The split leaves an empty last piece after a closing line feed, which is skipped here.
        // The "#" must be the very first character: an indented one is read as data.
        if (regel.trimmed().isEmpty() || regel.startsWith('#'))
            continue;
        const QList<QByteArray> velden = regel.split('\t');
        bool ok = false;
        const int niveau = velden.value(0).toInt(&ok);
        // The count is checked before fields 1 and 2 are used. A TAB inside a title makes four
        // fields and so counts as damage too.
        if (velden.size() != 3 || !ok || niveau < 1)
            return tleesuitkomst::beschadigd;
        tcatalogusrecord r;
        r.niveau = niveau;
        r.titel = QString::fromUtf8(velden[1]);
        r.identificatie = QString::fromUtf8(velden[2]);
        records.push_back(std::move(r));
    }
    return tleesuitkomst::gelezen;
}

void plaatsrecords(tcatalogus c, std::vector<tcatalogusrecord>& records)
{
    const int diepste = c == tcatalogus::sommenhuis ? 4 : 3;
    std::array<int, 5> laatste{-1, -1, -1, -1, -1}; // by level
    for (int i = 0; i < int(records.size()); ++i) {
        tcatalogusrecord& r = records[std::size_t(i)];
        // After the swap the page name is the identifier, the part sommenhuisadres builds its
        // address from.
        if (c == tcatalogus::sommenhuis && r.titel.contains(QStringLiteral(".html")))
            std::swap(r.titel, r.identificatie);
        // The level is tested first, so a level such as 7 never reaches laatste, which has five
        // places. Levels 1, 2, 3, 2 give the parents -1, 0, 1, 0.
        const bool genest = r.niveau >= 2 && r.niveau <= diepste && laatste[std::size_t(r.niveau - 1)] >= 0;
        r.ouder = genest ? laatste[std::size_t(r.niveau - 1)] : -1;
        r.heeftkinderen = false;
        if (r.ouder >= 0)
            records[std::size_t(r.ouder)].heeftkinderen = true;
        // A record the catalogue does not nest counts as a top one.
        const int plek = genest ? r.niveau : 1;
        // A level 3 record with no level 2 before it is thus noted at place 1, and a level 2
        // record after it hangs under it.
        laatste[std::size_t(plek)] = i;
    }
}

const std::vector<tcatalogusrecord>& catalogus(tcatalogus c)
{
    // Built once, whichever catalogue is asked for first; the references handed out stay valid
    // until the program ends.
    static const std::array<std::vector<tcatalogusrecord>, 3> tabellen{
        laad(tcatalogus::algebrawerk), laad(tcatalogus::sommenhuis), laad(tcatalogus::wiskundeplein)};
    return tabellen[std::size_t(c)];
}

int recordsintabel(tcatalogus c)
{
    // The number in the table, not the number loaded: for algebrawerk 136 here against 131 in the
    // list.
    return kBronnen[std::size_t(c)].intabel;
}

QString cataloguspad(const std::vector<tcatalogusrecord>& records, int record)
{
    if (!geldig(records, record))
        return QString();
    QString pad;
    // Climbs from the record to the top and puts each title in front. For B under A, pad goes from
    // "B" to "A >B", and the result is " A >B". The climb ends because plaatsrecords only links to
    // earlier records.
    for (int r = record; geldig(records, r); r = records[std::size_t(r)].ouder)
        pad = pad.isEmpty() ? records[std::size_t(r)].titel
                            : records[std::size_t(r)].titel + QStringLiteral(" >") + pad;
    return QChar(' ') + pad;
}

QString sommenhuisadres(const QString& basis, const std::vector<tcatalogusrecord>& records, int record)
{
    if (!geldig(records, record))
        return QString();
    const tcatalogusrecord& r = records[std::size_t(record)];
    // A chapter's identifier is its page, opened as it stands.
    if (r.heeftkinderen)
        return r.identificatie;
    // The title of the top record, not that of the exercise, decides which folder goes into the
    // address.
    int top = record;
    while (records[std::size_t(top)].ouder >= 0)
        top = records[std::size_t(top)].ouder;
    const bool basiswiskunde = records[std::size_t(top)].titel == QStringLiteral("Basiswiskunde 1/2 HAVO/VWO");
    return basis + (basiswiskunde ? QStringLiteral("Basiswiskunde/") : QStringLiteral("Rekenwerkplaats/")) +
           r.identificatie;
}

QString algebrawerkadres(const QString& adres, const std::vector<tcatalogusrecord>& records, int record)
{
    if (!geldig(records, record))
        return adres;
    QString vraag;
    int r = record;
    // Passes an invalid number on as -1, so two steps up are possible even when the first finds no
    // parent.
    const auto ouder = [&](int i) { return geldig(records, i) ? records[std::size_t(i)].ouder : -1; };
    // A level 3 record jumps over its parent to its grandparent. For Z under Y under X the result
    // is adres + "X&assignment=Z"; for Y itself it is adres + "X@assignment=Y".
    if (records[std::size_t(r)].niveau == 3) {
        vraag = QStringLiteral("&assignment=") + records[std::size_t(r)].identificatie;
        r = ouder(ouder(r));
    }
    if (geldig(records, r) && records[std::size_t(r)].niveau == 2) {
        vraag = QStringLiteral("@assignment=") + records[std::size_t(r)].identificatie + vraag;
        r = ouder(r);
    }
    if (geldig(records, r))
        vraag = records[std::size_t(r)].identificatie + vraag;
    return adres + vraag;
}

QString wiskundepleinadres(const QString& basis, const std::vector<tcatalogusrecord>& records, int record)
{
    // No record, or a top one, opens the general overview page.
    if (!geldig(records, record) || records[std::size_t(record)].niveau == 1)
        return basis + QStringLiteral("wiskundemenu/WM_overview.html");
    const tcatalogusrecord& r = records[std::size_t(record)];
    QString comp, subcomp;
    // A level 3 record gives its parent's identifier as comp and its own as subcomp; a level 2
    // record gives its own as comp, with subcomp 1.
    if (r.niveau == 3) {
        subcomp = r.identificatie;
        comp = geldig(records, r.ouder) ? records[std::size_t(r.ouder)].identificatie : QString();
    } else {
        comp = r.identificatie;
        subcomp = QStringLiteral("1");
    }
    return basis + QStringLiteral("Wiskundeplein/view?comp=") + comp + QStringLiteral("&subcomp=") + subcomp +
           QStringLiteral("&variant=basis");
}

} // namespace pm::lessonbook
