/*
 * Builds survey pages in memory and turns them into the RTF bytes that a tenquete stores. A
 * paginabouwer appends text, controls, pictures and tables to its own QTextDocument;
 * voegpaginatoe, zetopening and zetslot then take its rtf() and put it in the survey.
 * elkesoortenquete combines these into one large sample, and elkesoortantwoorden reads the
 * matching answers from a fixture file. Since rtf() is taken at the moment of the call, a builder
 * has to be complete before it is handed over.
 */
#include "enqbouwer.h"

#include <QFile>
#include <QTextCursor>
#include <functional>

#include "richtextfixture.h"
#include "testsupport.h"

#include "platform/richtext/rtfwriter.h"
#include "platform/tcolor.h"

namespace pm::test {

namespace {

// Merges the fixed properties of a control into the caller's extra ones. Width and height fall
// back to 100 by 20 only where the caller gave none, which lets memo pass its own 200 by 45.
RichProperties controlprops(const QString& klasse, const QString& naamtekst, RichProperties extra)
{
    extra.insert(QStringLiteral("class"), klasse);
    extra.insert(QStringLiteral("hint"), naamtekst);
    extra.insert(QStringLiteral("tag"), naamtekst);
    if (!extra.contains(QStringLiteral("width")))
        extra.insert(QStringLiteral("width"), QStringLiteral("100"));
    if (!extra.contains(QStringLiteral("height")))
        extra.insert(QStringLiteral("height"), QStringLiteral("20"));
    return extra;
}

void zetcel(QTextTable* t, int r, int c, trvcelloptions soort)
{
    QTextTableCell cel = t->cellAt(r, c);
    zetcelsoort(cel, soort);
}

} // namespace

// app_ is built from doc_ and stijlen_, so those two must stay declared before it in the class:
// members are constructed in order of declaration.
paginabouwer::paginabouwer() : stijlen_(RichStyleSheet::surveyDesigner()), app_(doc_, stijlen_) {}

paginabouwer& paginabouwer::tekst(const QString& t)
{
    app_.paragraph(t);
    return *this;
}

paginabouwer& paginabouwer::control(const QString& klasse, const QString& naamtekst, RichProperties extra)
{
    app_.control(controlprops(klasse, naamtekst, std::move(extra)));
    return *this;
}

paginabouwer& paginabouwer::edit(const QString& naamtekst, const QString& klasse)
{
    return control(klasse, naamtekst);
}

paginabouwer& paginabouwer::memo(const QString& naamtekst, const QString& klasse)
{
    return control(klasse, naamtekst, {{QStringLiteral("width"), QStringLiteral("200")}, {QStringLiteral("height"), QStringLiteral("45")}});
}

// The choices travel as one property with a line break between them, so a choice must not contain
// a line break itself.
paginabouwer& paginabouwer::lijst(const QString& naamtekst, const QStringList& keuzes, const QString& klasse)
{
    return control(klasse, naamtekst, {{QStringLiteral("items"), keuzes.join('\n')}, {QStringLiteral("name"), QStringLiteral("-1")}});
}

paginabouwer& paginabouwer::checkbox(const QString& naamtekst)
{
    return control(QStringLiteral("TCheckBox"), naamtekst, {{QStringLiteral("caption"), QStringLiteral("Yes")}});
}

// The position starts at min, so an untouched slider stands at its lowest value.
paginabouwer& paginabouwer::slider(const QString& naamtekst, int min, int max)
{
    return control(QStringLiteral("Tenqtrackbar"), naamtekst,
                   {{QStringLiteral("min"), QString::number(min)},
                    {QStringLiteral("max"), QString::number(max)},
                    {QStringLiteral("position"), QString::number(min)}});
}

paginabouwer& paginabouwer::plaatje(const QByteArray& bytes)
{
    app_.pictureBytes(bytes);
    return *this;
}

// The designer's pages hold an empty line after each table; the built pages keep it, as the
// appender now fills that line with what follows.
void paginabouwer::naTabel() { app_.paragraph(QString()); }

// Makes row i from text i, then names the table and closes it with the empty line. The document
// owns the returned table, so the pointer is good only as long as this builder lives.
QTextTable* paginabouwer::keuzetabel(const QString& naamtekst, trvcelloptions soort, const QStringList& teksten)
{
    QTextTable* t = app_.table(int(teksten.size()), 1);
    for (int i = 0; i < teksten.size(); ++i) {
        app_.cellParagraph(t, i, 0, teksten[i], 0, 0);
        zetcel(t, i, 0, soort);
    }
    zettabelnaam(*t, naamtekst);
    naTabel();
    return t;
}

// Columns below radio.size() take a radio text, the rest take check[i - radio.size()]. With cat
// and dog as radio and fish as check, columns 0 and 1 are radio cells and column 2 reads check[0].
QTextTable* paginabouwer::gemengdetabel(const QString& naamtekst, const QStringList& radio, const QStringList& check)
{
    const int n = int(radio.size() + check.size());
    QTextTable* t = app_.table(1, n);
    for (int i = 0; i < n; ++i) {
        const bool r = i < radio.size();
        app_.cellParagraph(t, 0, i, r ? radio[i] : check[i - radio.size()], 0, 0);
        zetcel(t, 0, i, r ? rvcRadio : rvcCheck);
    }
    zettabelnaam(*t, naamtekst);
    naTabel();
    return t;
}

// Row 0 and column 0 are for labels, hence the extra row and column: 2 questions by 3 choices give
// a table of 3 by 4 with 6 rank cells.
QTextTable* paginabouwer::rangtabel(int q, int c, bool vereist)
{
    QTextTable* t = app_.table(q + 1, c + 1);
    // Starts at 1, which leaves the corner cell empty.
    for (int j = 1; j <= c; ++j)
        app_.cellParagraph(t, 0, j, QString::number(j), 0, 1);
    for (int i = 1; i <= q; ++i) {
        app_.cellParagraph(t, i, 0, QStringLiteral("Item ") + QString::number(i), 0, 0);
        for (int j = 0; j <= c; ++j) {
            QTextTableCell cel = t->cellAt(i, j);
            // The existing format is read, changed and put back, so that the other properties of
            // the cell survive the new background.
            QTextTableCellFormat f = cel.format().toTableCellFormat();
            // Rows alternate in colour: row 1 gets 0xF1EEAD, row 2 gets 0xADF1EE. The label cell
            // in column 0 is coloured too, but gets no answer kind.
            f.setBackground(tcolorToQColor(i % 2 ? 0xF1EEAD : 0xADF1EE));
            cel.setFormat(f);
            if (j > 0)
                zetcel(t, i, j, rvcmulti);
        }
    }
    zettabelnaam(*t, vereist ? QStringLiteral("1_") : QStringLiteral("2_"));
    naTabel();
    return t;
}

// Embeds a control by hand, as the appender is not used for a cell that already exists. The
// properties sit in the character format of one object replacement character, which Qt treats as
// the place of an inline object. It lands after the text already in the cell.
void paginabouwer::controlincel(QTextTable* t, int rij, int kolom, const QString& klasse, const QString& naamtekst,
                                RichProperties extra)
{
    QTextCharFormat f;
    f.setObjectType(controlObjectType);
    setNamedProperties(f, controlprops(klasse, naamtekst, std::move(extra)));
    QTextCursor c = t->cellAt(rij, kolom).lastCursorPosition();
    c.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

QByteArray paginabouwer::rtf() const
{
    return writeRtf(doc_);
}

std::unique_ptr<tenquete> legeenquete(bool datumvariabele)
{
    auto e = std::make_unique<tenquete>();
    // Whatever the constructor puts under the root is removed, so that tests count only the pages
    // they add.
    e->wortel->kinderen().clear();
    e->datumvariabele = datumvariabele;
    return e;
}

// The tree takes ownership of the new page. The returned reference points into that tree and can
// serve as `ouder` for a sub-page, as long as the survey exists.
tquestion& voegruwepaginatoe(tenquete& e, const QString& titel, const QByteArray& bytes, tquestion* ouder)
{
    auto n = std::make_unique<tquestion>();
    n->titel = titel;
    n->inhoud.bytes = bytes;
    return (ouder ? *ouder : *e.wortel).voegkindtoe(std::move(n));
}

tquestion& voegpaginatoe(tenquete& e, const QString& titel, const paginabouwer& p, tquestion* ouder)
{
    return voegruwepaginatoe(e, titel, p.rtf(), ouder);
}

void zetopening(tenquete& e, const paginabouwer& p)
{
    e.openingstekst = tRVF{p.rtf()};
}

void zetslot(tenquete& e, const paginabouwer& p)
{
    e.slottekst = tRVF{p.rtf()};
}

// The name texts carry the rules for each answer: "1_" makes age required, and its ending %2%21
// gives type 1, while length ends in %2%22 for type 2. Names without a %2%2 part have type 0. The
// names must agree with those in the answers fixture.
std::unique_ptr<tenquete> elkesoortenquete()
{
    auto e = legeenquete(true);
    voegpaginatoe(*e, QStringLiteral("Welcome"),
                  paginabouwer().tekst(QStringLiteral("Welcome to our survey.")).plaatje(pngBytes(40, 20, Qt::darkCyan)));
    paginabouwer over;
    over.tekst(QStringLiteral("Your name"))
        .edit(QStringLiteral("2_name%1%1Your name"))
        .tekst(QStringLiteral("Your age"))
        .control(QStringLiteral("TenqEdit"), QStringLiteral("1_age%1%1Your age%2%21"), {{QStringLiteral("tipe"), QStringLiteral("2")}})
        .tekst(QStringLiteral("Your length in metres"))
        .edit(QStringLiteral("2_length%1%1Length%2%22"))
        .tekst(QStringLiteral("What do you think of school?"))
        .memo(QStringLiteral("2_opinion%1%1Opinion"), QStringLiteral("TENQMEMO"))
        .tekst(QStringLiteral("Favourite colour"))
        .lijst(QStringLiteral("2_colour%1%1Colour"), {QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")})
        .tekst(QStringLiteral("Do you agree?"))
        .checkbox(QStringLiteral("2_agree%1%1Agree"))
        .tekst(QStringLiteral("Your mark for the lessons"))
        .slider(QStringLiteral("2_mark%1%1Mark"), 1, 10);
    tquestion& ouder = voegpaginatoe(*e, QStringLiteral("About you"), over);
    // A named builder is needed here, since the table methods return the table and not the
    // builder, which ends a chain.
    paginabouwer keuzes;
    keuzes.tekst(QStringLiteral("How do you come to school?"));
    keuzes.keuzetabel(QStringLiteral("1_transport%1%1Transport"), rvcRadio,
                      {QStringLiteral("bike"), QStringLiteral("bus"), QStringLiteral("car")});
    keuzes.tekst(QStringLiteral("Newsletter"));
    keuzes.keuzetabel(QStringLiteral("2_news%1%1News"), rvcCheck, {QStringLiteral("Send news")});
    keuzes.tekst(QStringLiteral("Which sports?"));
    keuzes.keuzetabel(QStringLiteral("2_sports%1%1Sports"), rvcCheck,
                      {QStringLiteral("tennis"), QStringLiteral("hockey"), QStringLiteral("judo")});
    keuzes.tekst(QStringLiteral("Pets"));
    keuzes.gemengdetabel(QStringLiteral("2_pet%1%1Pet"), {QStringLiteral("cat"), QStringLiteral("dog")}, {QStringLiteral("fish")});
    keuzes.tekst(QStringLiteral("Rank these"));
    keuzes.rangtabel(2, 3, true);
    voegpaginatoe(*e, QStringLiteral("Choices"), keuzes, &ouder);
    voegpaginatoe(*e, QStringLiteral("Thanks"),
                  paginabouwer().tekst(QStringLiteral("Thank you.")).plaatje(tinyGif()));
    zetopening(*e, paginabouwer().tekst(QStringLiteral("Opening text")));
    zetslot(*e, paginabouwer().tekst(QStringLiteral("Closing text")));
    // A std::function, because the lambda has to call itself. It copies the title into tweedenaam
    // for all pages below the root, at each depth, and so has to run after the last page is added.
    std::function<void(tquestion&)> noem = [&](tquestion& n) {
        for (auto& k : n.kinderen()) {
            k->tweedenaam = k->titel;
            noem(*k);
        }
    };
    noem(*e->wortel);
    return e;
}

std::vector<std::pair<QString, QString>> elkesoortantwoorden()
{
    std::vector<std::pair<QString, QString>> uit;
    QFile f(fixture(QStringLiteral("everykind-survey-answers.txt")));
    // A fixture that cannot be opened gives an empty list, not a failure, so a caller should check
    // that there are answers.
    if (!f.open(QIODevice::ReadOnly))
        return uit;
    for (const QString& regel : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (regel.isEmpty() || regel.startsWith(u'#'))
            continue;
        // The first tab parts name from answer, and later tabs stay in the answer. Without a tab,
        // left(-1) gives the whole line as the name and the answer is empty. A backslash followed
        // by n in the file becomes a real line break, as an answer must fit on one line there.
        const qsizetype tab = regel.indexOf(u'\t');
        uit.emplace_back(regel.left(tab), tab < 0 ? QString() : regel.mid(tab + 1).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    }
    return uit;
}

QByteArray vreemdepagina()
{
    QByteArray b("-8 1 0\r\n");
    // The length is passed because this block begins with a zero byte, at which a plain append
    // would stop without adding anything.
    b.append("\x00\x01\x02\xff pagina", 12);
    return b;
}

} // namespace pm::test
