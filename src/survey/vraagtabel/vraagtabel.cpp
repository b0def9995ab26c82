/*
 * Keeps the answers of a question table as named properties in its cell formats, and reads, checks
 * and numbers them. zeteigenschap does the writing for cells, while celsoort, celvlag and celhint
 * read. tabelcellen walks the table row by row, and vansoort and rangrijen filter that walk, so
 * the order of cells fixes the answer numbers used for reading, writing and HTML alike. Changing
 * that order would change the meaning of stored answers.
 */
#include "survey/vraagtabel/vraagtabel.h"

#include <QTextBlock>

#include "core/format.h"
#include "core/vars.h"
#include "survey/vraagtabel/naamtekst.h"
#include "platform/richtext/richdocument.h"

namespace pm {

namespace {

// The argument lists in maakkeuzehtml and maakrangshtml must follow the order of the placeholders
// in these texts.
const QString kRadio =
    QStringLiteral("<input type=\"radio\" class=\"radios%s\" id=\"id%dr%d_%d\" name=\"r%d\" value=\"%d\">");
const QString kCheck = QStringLiteral("<input type=\"checkbox\" class=\"check\" id=\"k%d_%d\" name=\"k%d\"> ");
const QString kGrid =
    QStringLiteral("<input  type =\"radio\"  class=\"radios%s\" name=\"f%d\" id=\"f%d_%d\" value=\"%d\">");
// A blank, not a comma: "radios moet" is the two class names the web pages look for.
const QString kMoet = QStringLiteral(" moet");

QString eigenschap(const QTextTableCell& cell, const QString& naam)
{
    return namedProperties(cell.format()).value(naam);
}

// An empty value removes the property, so absent and empty mean the same. Nothing is written when
// the value is unchanged, which spares the document a needless edit.
void zeteigenschap(QTextTableCell& cell, const QString& naam, const QString& waarde)
{
    // The cell's whole format is copied, changed and set again, so padding and other formatting
    // survive.
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    RichProperties p = namedProperties(f);
    const bool was = p.contains(naam);
    if (waarde.isEmpty()) {
        if (!was)
            return;
        p.remove(naam);
    } else {
        if (was && p.value(naam) == waarde)
            return;
        p.insert(naam, waarde);
    }
    setNamedProperties(f, p);
    cell.setFormat(f);
}

bool isradio(const QTextTableCell& c)
{
    return celsoort(c) == rvcRadio;
}
bool ischeck(const QTextTableCell& c)
{
    return celsoort(c) == rvcCheck;
}

// The place in this list, counted from 1, is the answer number of a radio cell.
std::vector<QTextTableCell> vansoort(const QTextTable& t, trvcelloptions soort)
{
    std::vector<QTextTableCell> out;
    for (const QTextTableCell& c : tabelcellen(t))
        if (celsoort(c) == soort)
            out.push_back(c);
    return out;
}

// The rank cells of each row that holds any, rows in order.
std::vector<std::vector<QTextTableCell>> rangrijen(const QTextTable& t)
{
    std::vector<std::vector<QTextTableCell>> rijen;
    int rij = -1;
    for (const QTextTableCell& c : tabelcellen(t)) {
        if (celsoort(c) != rvcmulti)
            continue;
        // Works because the cells come row by row. Rows without rank cells get no entry: rank
        // cells in table rows 1 and 3 become rijen[0] and rijen[1].
        if (c.row() != rij) {
            rijen.emplace_back();
            rij = c.row();
        }
        rijen.back().push_back(c);
    }
    return rijen;
}

} // namespace

trvcelloptions celsoort(const QTextTableCell& cell)
{
    bool ok = false;
    const int v = eigenschap(cell, celprop::celloptions).toInt(&ok);
    // A missing, non-numeric or out-of-range value counts as a normal cell, so the cast never
    // yields an unknown kind.
    return ok && v >= rvcRadio && v <= rvcmulti ? static_cast<trvcelloptions>(v) : rvcCDefault;
}

bool celvlag(const QTextTableCell& cell, const QString& naam)
{
    const QString v = eigenschap(cell, naam);
    // Reads "1" and "true" in any case, although zetcelvlag writes only "1" and removes the
    // property for false.
    return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString celhint(const QTextTableCell& cell)
{
    return eigenschap(cell, celprop::hint);
}

void zetcelsoort(QTextTableCell& cell, trvcelloptions soort)
{
    // A normal cell has no kind property at all.
    zeteigenschap(cell, celprop::celloptions, soort == rvcCDefault ? QString() : QString::number(soort));
}

void zetcelvlag(QTextTableCell& cell, const QString& naam, bool aan)
{
    zeteigenschap(cell, naam, aan ? QStringLiteral("1") : QString());
}

void zetcelhint(QTextTableCell& cell, const QString& hint)
{
    zeteigenschap(cell, celprop::hint, hint);
}

QString celtekst(const QTextTableCell& cell)
{
    QString t;
    const QTextDocument* doc = cell.firstCursorPosition().document();
    // Paragraphs are joined without a separator: "a" above "b" gives "ab". Embedded objects such
    // as images leave a replacement character, which is removed below.
    for (QTextBlock b = doc->findBlock(cell.firstPosition()); b.isValid() && b.position() <= cell.lastPosition();
         b = b.next())
        t += b.text();
    t.remove(QChar::ObjectReplacementCharacter);
    return t;
}

std::vector<QTextTableCell> tabelcellen(const QTextTable& tabel)
{
    std::vector<QTextTableCell> out;
    for (int r = 0; r < tabel.rows(); ++r)
        for (int c = 0; c < tabel.columns(); ++c) {
            const QTextTableCell cell = tabel.cellAt(r, c);
            // cellAt returns a merged cell for each position it covers; only its top left position
            // passes, so it is listed once.
            if (cell.isValid() && cell.row() == r && cell.column() == c)
                out.push_back(cell);
        }
    return out;
}

QString tabelnaam(const QTextTable& tabel)
{
    return namedProperties(tabel.format()).value(QStringLiteral("name"));
}

void zettabelnaam(QTextTable& tabel, const QString& naam)
{
    QTextTableFormat f = tabel.format();
    setNamedProperty(f, QStringLiteral("name"), naam);
    tabel.setFormat(f);
}

// Clears the choice and the colours but leaves checked, so the right answers stay.
void wisantwoorden(QTextTable& tabel)
{
    for (QTextTableCell c : tabelcellen(tabel)) {
        zetcelvlag(c, celprop::selected, false);
        zetcelvlag(c, celprop::controlled, false);
    }
}

// The three counters are added to, not reset, so one set can run over several tables; the flags
// are set afresh. Each check cell counts as a question, all radio cells together as one. Two check
// cells with one wrong, plus a right radio group, add 3 to aantal, 2 to aantalgoed and 1 to
// aantalfout, and allesgoed becomes false.
void controleerantwoorden(QTextTable& tabel, bool& allesgoed, bool& beantwoord, std::int32_t& aantalgoed,
                          std::int32_t& aantalfout, std::int32_t& aantal, bool& heeftantwoordcellen)
{
    allesgoed = true;
    beantwoord = false;
    heeftantwoordcellen = false;
    bool radios = false, radiogoed = true, radiogekozen = false;
    for (const QTextTableCell& c : tabelcellen(tabel)) {
        const bool goed = celvlag(c, celprop::selected) == celvlag(c, celprop::checked);
        if (ischeck(c)) {
            heeftantwoordcellen = true;
            if (goed) {
                ++aantalgoed;
            } else {
                ++aantalfout;
                allesgoed = false;
            }
            ++aantal;
        } else if (isradio(c)) {
            radios = true;
            // The group is right only if every radio cell agrees, meaning the right one is chosen
            // and no other.
            radiogoed = radiogoed && goed;
            radiogekozen = radiogekozen || celvlag(c, celprop::selected);
        }
    }
    if (radios) {
        heeftantwoordcellen = true;
        ++aantal;
        if (radiogoed) {
            ++aantalgoed;
        } else {
            ++aantalfout;
            allesgoed = false;
        }
    }
    // An empty check box is an answer too, so only a radio group without a choice leaves the table
    // unanswered. A table without radio cells counts as answered.
    beantwoord = !radios || radiogekozen;
}

void zetgecontroleerd(QTextTable& tabel)
{
    for (QTextTableCell c : tabelcellen(tabel))
        zetcelvlag(c, celprop::controlled, true);
}

void leesantwoord(QTextTable& tabel, int modus, std::int32_t& waarde, std::int32_t& waarde2)
{
    switch (modus) {
    case 1: {
        // Stays when no radio cell is selected; otherwise the number of the first selected cell
        // replaces it.
        waarde = ontbrekendint;
        int k = 0;
        for (const QTextTableCell& c : vansoort(tabel, rvcRadio)) {
            ++k;
            if (celvlag(c, celprop::selected)) {
                waarde = k;
                break;
            }
        }
        break;
    }
    case 2:
        // 1 is ticked and 2 is empty. Without check cells waarde keeps what the caller passed.
        for (const QTextTableCell& c : vansoort(tabel, rvcCheck))
            waarde = celvlag(c, celprop::selected) ? 1 : 2;
        break;
    case 3: {
        std::uint32_t w = 0, w2 = 0;
        int c = 0;
        for (const QTextTableCell& cel : vansoort(tabel, rvcCheck)) {
            if (celvlag(cel, celprop::selected)) {
                if (c < 30)
                    w |= 1u << c;
                else
                    w2 |= 1u << (c % 30);
            }
            ++c;
        }
        // w fills at most 30 bits, so its double still fits in a signed 32-bit number. With the
        // first and third cells ticked, w is 1 + 4 = 5 and waarde 10.
        waarde = static_cast<std::int32_t>(w * 2);
        waarde2 = static_cast<std::int32_t>(w2);
        break;
    }
    default: break;
    }
}

void zetantwoord(QTextTable& tabel, int modus, std::int32_t waarde, std::int32_t waarde2)
{
    const auto w = static_cast<std::uint32_t>(waarde);
    const auto w2 = static_cast<std::uint32_t>(waarde2);
    switch (modus) {
    case 1:
    case 2: {
        int k = 0;
        // Selects the cell whose number equals waarde and clears the others; a number that matches
        // no cell clears them all. With one check cell, 1 ticks it and 2 empties it, as
        // leesantwoord reports them.
        for (QTextTableCell c : vansoort(tabel, modus == 1 ? rvcRadio : rvcCheck))
            zetcelvlag(c, celprop::selected, ++k == waarde);
        break;
    }
    case 3: {
        int c = 0;
        for (QTextTableCell cel : vansoort(tabel, rvcCheck)) {
            const bool aan = c < 30 ? (w >> c) & 1u : (w2 >> (c % 30)) & 1u;
            zetcelvlag(cel, celprop::selected, aan);
            ++c;
        }
        break;
    }
    default: break;
    }
}

// Mode 2 reads the choices into rijwaarden, any other mode writes them to the cells. The index is
// that of the rank row, not of the table row.
void rangantwoorden(QTextTable& tabel, int modus, std::vector<std::int32_t>& rijwaarden)
{
    const auto rijen = rangrijen(tabel);
    for (size_t r = 0; r < rijen.size(); ++r) {
        if (modus == 2) {
            if (r >= rijwaarden.size())
                break;
            // A row without a choice keeps this value; a selected third cell gives 3.
            rijwaarden[r] = ontbrekendint;
            for (size_t k = 0; k < rijen[r].size(); ++k)
                if (celvlag(rijen[r][k], celprop::selected))
                    rijwaarden[r] = static_cast<std::int32_t>(k + 1);
        } else {
            // Rows beyond the end of rijwaarden are treated as missing answers, whereas reading
            // stops there.
            const std::int32_t keuze = r < rijwaarden.size() ? rijwaarden[r] : ontbrekendint;
            for (size_t k = 0; k < rijen[r].size(); ++k) {
                QTextTableCell c = rijen[r][k];
                zetcelvlag(c, celprop::selected, static_cast<std::int32_t>(k + 1) == keuze);
            }
        }
    }
}

void tabelsoort(const QTextTable& tabel, int& soort, int& rangrijen_)
{
    bool radio = false, check = false;
    for (const QTextTableCell& c : tabelcellen(tabel)) {
        radio = radio || isradio(c);
        check = check || ischeck(c);
    }
    // 0 is neither, 1 radio, 2 check and 3 both. Rank cells show only in rangrijen_.
    soort = (radio ? 1 : 0) + (check ? 2 : 0);
    rangrijen_ = static_cast<int>(rangrijen(tabel).size());
}

// Keeps the first selected radio cell and deselects later ones. When none is selected, the first
// becomes both the right and the chosen answer; a table without radio cells is left alone.
void eenradioregel(QTextTable& tabel)
{
    auto radios = vansoort(tabel, rvcRadio);
    bool gevonden = false;
    for (QTextTableCell& c : radios) {
        if (!celvlag(c, celprop::selected))
            continue;
        if (gevonden)
            zetcelvlag(c, celprop::selected, false);
        gevonden = true;
    }
    if (!radios.empty() && !gevonden) {
        zetcelvlag(radios.front(), celprop::checked, true);
        zetcelvlag(radios.front(), celprop::selected, true);
    }
}

// Runs over the cells twice, because the variable number of the check cells depends on whether any
// radio cell exists, wherever it stands. The text lists are appended to, the counts reset. Radio
// and check cells are numbered separately, and a cell without text is listed under its number.
void maakkeuzehtml(QTextTable& tabel, int nummer1, int nummer2, QStringList& checkteksten, QStringList& radioteksten,
                   int& aantalcheck, int& aantalradio)
{
    const QString m = isvereist(tabelnaam(tabel)) ? kMoet : QString();
    aantalcheck = 0;
    aantalradio = 0;
    for (QTextTableCell c : tabelcellen(tabel)) {
        if (!isradio(c) && !ischeck(c))
            continue;
        const int k = isradio(c) ? ++aantalradio : ++aantalcheck;
        const QString t = celtekst(c);
        (isradio(c) ? radioteksten : checkteksten).append(t.isEmpty() ? QString::number(k) : t);
        zetcelhint(c, QString::number(k));
    }
    // The check cells feed the variable after the radio variable when both kinds are there.
    const int checkvariabele = aantalradio > 0 ? nummer2 + 1 : nummer2;
    // With nummer1 3 and nummer2 5 and both kinds present, the second radio cell gets id "id3r5_2"
    // and name "r5", and the first check cell id "k6_1" and name "k6".
    int k = 0, ch = 0;
    for (QTextTableCell c : tabelcellen(tabel)) {
        if (isradio(c)) {
            ++k;
            zetcelhint(c, format(kRadio, {m, nummer1, nummer2, k, nummer2, k}));
        } else if (ischeck(c)) {
            ++ch;
            zetcelhint(c, format(kCheck, {checkvariabele, ch, checkvariabele}));
        }
    }
}

void maakrangshtml(QTextTable& tabel, int nummer, QStringList& kolomteksten, QStringList& rijteksten, int& rijteller)
{
    const QString m = isvereist(tabelnaam(tabel)) ? kMoet : QString();
    auto tekstop = [&](int r, int c) {
        const QTextTableCell cell = tabel.cellAt(r, c);
        // A position covered by a merged cell gives an empty text instead of repeating the
        // heading, so the lists keep one entry per column and row after the first.
        return cell.isValid() && cell.row() == r && cell.column() == c ? celtekst(cell) : QString();
    };
    for (int c = 1; c < tabel.columns(); ++c)
        kolomteksten.append(tekstop(0, c));
    for (int r = 1; r < tabel.rows(); ++r)
        rijteksten.append(tekstop(r, 0));
    rijteller = 0;
    for (auto& rij : rangrijen(tabel)) {
        int k = 0;
        for (QTextTableCell& c : rij) {
            ++k;
            // With nummer 7, the third cell of the second rank row gets name "f8", id "f8_3" and
            // value 3.
            zetcelhint(c, format(kGrid, {m, rijteller + nummer, rijteller + nummer, k, k}));
        }
        ++rijteller;
    }
}

// The result skips 31: 21 gives 30 and 22 gives 32. Anything outside 1 to 30 gives -1.
int checkcelmember(int i)
{
    if (i >= 1 && i <= 21)
        return i + 9;
    if (i >= 22 && i <= 30)
        return i + 10;
    return -1;
}

} // namespace pm
