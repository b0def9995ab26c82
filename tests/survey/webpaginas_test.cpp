/*
 * Generates the web files of small test surveys in memory and checks their contents; no server
 * runs, and the PHP is only read as text. bouw gives the set of files and bestand takes one out of
 * it. The helpers attribuut, postsleutels and tekstvan read the HTML back with regular
 * expressions, so that a test can compare what a page would post or show with what the survey
 * holds. One test compares whole files with golden copies, the others check single rules such as
 * page order, posted keys and the escaping of author texts.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

#include "enqbouwer.h"
#include "richtextfixture.h"
#include "survey/maakenquete.h"
#include "survey/webpaginas.h"
#include "testsupport.h"

using namespace pm;

namespace {

const QString kSessie = QStringLiteral("SESSIE42");

// Gives the survey a path whose folder must not show up in the output and whose file name becomes
// the page title, and only then generates the files.
twebuitvoer bouw(tenquete& e)
{
    e.bestandsnaam = QStringLiteral("/home/teacher/secret folder/klas.poll");
    maakenquete(e);
    return maakwebbestanden(e, kSessie);
}

// A missing file is recorded as a failure and read as empty text. A fatal assertion is not
// possible here, since those work only in functions that return nothing.
QString bestand(const twebuitvoer& u, const QString& naam)
{
    for (const twebbestand& b : u.bestanden)
        if (b.naam == naam)
            return QString::fromUtf8(b.inhoud);
    ADD_FAILURE() << "no " << naam.toStdString();
    return {};
}

QStringList namen(const twebuitvoer& u)
{
    QStringList n;
    for (const twebbestand& b : u.bestanden)
        n << b.naam;
    return n;
}

QString attribuut(const QString& element, const QString& naam)
{
    // The word boundary keeps a search for id from matching the end of a word such as grid. An
    // attribute that is absent gives an empty string.
    const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(naam));
    return re.match(element).captured(1);
}

// The key each answer element posts under, as jfunc.js takes it.
std::set<QString> postsleutels(const QString& html)
{
    std::set<QString> s;
    static const QRegularExpression el(QStringLiteral("<(input|select|textarea)\\b[^>]*>"));
    auto it = el.globalMatch(html);
    while (it.hasNext()) {
        const QString e = it.next().captured(0);
        if (attribuut(e, "type") == "submit")
            continue;
        // The buttons of a radio group post under their shared name, other elements under their
        // id. The set folds a group into one key: three buttons named r8 give r8 once.
        s.insert(attribuut(e, "class").split(' ').contains("radios") ? attribuut(e, "name") : attribuut(e, "id"));
    }
    return s;
}

// Takes out the text of every element, with entities read back.
QString tekstvan(const QString& html)
{
    QString t = html;
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // The ampersand entity is read back last. Done first, an escaped ampersand followed by lt;
    // would be unescaped twice and come out as a less-than sign the author never typed.
    return t.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

void vergelijkgolden(const QString& naam, const QString& inhoud)
{
    const QString pad = test::fixture("web/" + naam);
    // With this variable set the golden file is written instead of compared, so such a run proves
    // nothing about the contents.
    if (qEnvironmentVariableIsSet("PM_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(pad).absolutePath());
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud.toUtf8());
        return;
    }
    QFile f(pad);
    // A failed assertion ends only this call; the caller's loop goes on with the next name.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pad.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), inhoud.toStdString()) << naam.toStdString();
}

} // namespace

TEST(WebPages, EveryKindSurveyGivesTheGoldenFiles)
{
    auto e = test::elkesoortenquete();
    const twebuitvoer u = bouw(*e);
    EXPECT_TRUE(u.onleesbaar.isEmpty());
    // List equality includes the order, so a file that is added, dropped or moved shows here.
    EXPECT_EQ(namen(u), (QStringList{"index.php", "invitation.php", "thanks.php", "jfunc.js", "vragenlijst.js",
                                     "vragenlijst.css", "jquery.js", "knockout.js", "img1_1.png", "img4_1.gif"}));
    for (const char* n : {"index.php", "vragenlijst.js", "jfunc.js", "vragenlijst.css", "invitation.php", "thanks.php"})
        vergelijkgolden(n, bestand(u, n));
}

TEST(WebPages, IndexStartsWithThePrologueAndHoldsOneDivPerPageInTreeOrder)
{
    auto e = test::elkesoortenquete();
    const QString index = bestand(bouw(*e), "index.php");
    const QStringList regels = index.split('\n');
    ASSERT_FALSE(regels.isEmpty());
    // The PHP prologue has to stand before any HTML: the session cookie is a header, and headers
    // can only go out before the first output.
    EXPECT_TRUE(regels[0].startsWith("<?php ")) << regels[0].toStdString();
    EXPECT_TRUE(regels[0].endsWith(" ?>"));
    EXPECT_TRUE(regels[0].contains("session_name('SESSIE42');"));
    EXPECT_TRUE(regels[0].contains("'httponly' => true"));
    EXPECT_TRUE(regels[0].contains("'samesite' => 'Strict'"));
    // Only ids the server made: set before the first session_start.
    EXPECT_LT(regels[0].indexOf("ini_set('session.use_strict_mode', '1');"), regels[0].indexOf("session_start()"));
    // indexOf gives -1 for absent text, which would pass the comparison above, so the presence is
    // checked as well.
    EXPECT_GE(regels[0].indexOf("ini_set('session.use_strict_mode', '1');"), 0);
    // No folder of the teacher's on the public page.
    EXPECT_FALSE(index.contains("secret folder"));
    EXPECT_TRUE(index.contains("<title>klas.poll</title>"));

    // Welcome, About you, Choices (its child), Thanks: the Choices div holds the rank grid.
    static const QRegularExpression div(QStringLiteral(
        R"re(^<div id="id(\d+)" class="inhoud" data-bind="css:\{verborgen: \$root\.huidigeVraag\(\)\.nummer!=(\d+)\}" > $)re"));
    QStringList inhoud;
    int open = -1;
    // open is 1 inside a page and -1 outside. A page begins at a line that is its div and nothing
    // more, and ends at the first line that holds only the closing tag. The id and the number in
    // the binding must agree and count up: with two pages collected, the next must be 3.
    for (const QString& r : regels) {
        const auto m = div.match(r);
        if (m.hasMatch()) {
            EXPECT_EQ(open, -1) << "nested page";
            EXPECT_EQ(m.captured(1), m.captured(2));
            EXPECT_EQ(m.captured(1).toInt(), inhoud.size() + 1);
            inhoud << QString();
            open = 1;
        } else if (open == 1 && r == "</div>") {
            open = -1;
        } else if (open == 1) {
            inhoud.last() += r + '\n';
        }
    }
    ASSERT_EQ(inhoud.size(), 4);
    EXPECT_TRUE(inhoud[0].contains("Welcome to our survey."));
    EXPECT_TRUE(inhoud[1].contains("Your age"));
    EXPECT_TRUE(inhoud[2].contains("Rank these"));
    EXPECT_TRUE(inhoud[3].contains("Thank you."));

    // Four pages: both bars carry Previous and Next.
    EXPECT_EQ(index.count(">Previous</button>"), 2);
    EXPECT_EQ(index.count(">Next</button>"), 2);
    EXPECT_EQ(index.count("type=\"submit\""), 2);
}

TEST(WebPages, CellInputsStandBehindTheirParagraphTag)
{
    auto e = test::elkesoortenquete();
    const QStringList regels = bestand(bouw(*e), "index.php").split('\n');
    int cellen = 0;
    static const QRegularExpression ptag(QStringLiteral("<p\\b[^>]*>$"));
    // The generator puts the cell with its paragraph tag on one line and the control on the next.
    // The line before a control must therefore start a cell and end in the opening paragraph tag,
    // and a cell line itself holds no input.
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString& r = regels[i];
        if (r.startsWith("<td")) {
            EXPECT_FALSE(r.contains("<input")) << r.toStdString();
        }
        // Counts only the controls that stand in cells: radio buttons, and check boxes whose id
        // starts with k.
        if (r.startsWith("<input") && (r.contains("radios") || r.contains("class=\"check\" id=\"k"))) {
            ++cellen;
            ASSERT_GT(i, 0);
            EXPECT_TRUE(regels[i - 1].startsWith("<td")) << regels[i - 1].toStdString();
            EXPECT_TRUE(ptag.match(regels[i - 1]).hasMatch()) << regels[i - 1].toStdString();
            EXPECT_TRUE(r.endsWith("</p>")) << r.toStdString();
        }
    }
    // transport 3, news 1, sports 3, pet 3, rank grid 2 x 3
    EXPECT_EQ(cellen, 16);
}

TEST(WebPages, KeyRecordsAreExactlyTheKeysThePagePosts)
{
    auto e = test::elkesoortenquete();
    const twebuitvoer u = bouw(*e);
    std::set<QString> records;
    for (const twebsleutel& s : u.sleutels) {
        EXPECT_TRUE(records.insert(s.sleutel).second) << "twice: " << s.sleutel.toStdString();
    }
    // Equality of the sets works both ways: a record without an element on the page fails, and so
    // does an element that has no record.
    EXPECT_EQ(records, postsleutels(bestand(u, "index.php")));

    auto soort = [&](const QString& k) -> std::optional<twebsleutel> {
        for (const twebsleutel& s : u.sleutels)
            if (s.sleutel == k)
                return s;
        return std::nullopt;
    };
    // About you is page 2; its edits of name, age and length come first.
    const auto age = std::find_if(u.sleutels.begin(), u.sleutels.end(),
                                  [](const twebsleutel& s) { return s.soort == twebsoort::geheel; });
    ASSERT_NE(age, u.sleutels.end());
    EXPECT_TRUE(age->sleutel.startsWith("id2f"));
    int radiogroepen = 0, rangrijen = 0, lijsten = 0;
    for (const twebsleutel& s : u.sleutels) {
        if (s.soort == twebsoort::radiogroep) {
            ++radiogroepen;
            EXPECT_TRUE(s.sleutel.startsWith('r'));
        }
        if (s.soort == twebsoort::rangrij) {
            ++rangrijen;
            // grens is the highest value the key accepts: a row of the grid takes 1 to 3.
            EXPECT_EQ(s.grens, 3);
        }
        if (s.soort == twebsoort::lijst) {
            ++lijsten;
            EXPECT_EQ(s.grens, 3);
        }
    }
    EXPECT_EQ(radiogroepen, 2); // transport, pet
    EXPECT_EQ(rangrijen, 2);
    EXPECT_EQ(lijsten, 1);
    (void)soort;
}

TEST(WebPages, AuthorTextsStayText)
{
    auto e = test::legeenquete();
    // A double quote or a backslash could end or change the JavaScript string this title is
    // written into, and the closing script tag could end a script around it.
    const QString lastig = QStringLiteral("Say \"hi\" \\ </script><b>");
    test::voegpaginatoe(*e, lastig,
                        test::paginabouwer().lijst(QStringLiteral("2_pick%1%1Pick"),
                                                   {QStringLiteral("a<b"), QStringLiteral("x & \"y\"")}));
    const twebuitvoer u = bouw(*e);
    const QString index = bestand(u, "index.php");
    // The choice is text, not markup: one option each, read back as typed.
    static const QRegularExpression optie(QStringLiteral("<option value=\"(\\d)\" >(.*?)</option>"));
    QStringList opties;
    auto it = optie.globalMatch(index);
    while (it.hasNext())
        opties << tekstvan(it.next().captured(2)).trimmed();
    EXPECT_EQ(opties, (QStringList{"a<b", "x & \"y\""}));
    EXPECT_FALSE(index.contains("a<b"));

    const QString js = bestand(u, "vragenlijst.js");
    EXPECT_FALSE(js.contains("</script>"));
    // The pattern takes a backslash and the character after it as one unit, so an escaped quote
    // does not end the literal too early.
    static const QRegularExpression lit(QStringLiteral(R"re(new VraagViewModel\(1, ("(?:[^"\\]|\\.)*"), )re"));
    const auto m = lit.match(js);
    ASSERT_TRUE(m.hasMatch()) << js.toStdString();
    QString terug = m.captured(1).mid(1, m.captured(1).size() - 2);
    // Undoes the three escapes of this title. With the less-than sign written as \x3C no closing
    // script tag can appear in the file.
    terug.replace("\\x3C", "<").replace("\\\"", "\"").replace("\\\\", "\\");
    EXPECT_EQ(terug, lastig);
}

TEST(WebPages, ASinglePageHasNoPreviousOrNext)
{
    auto e = test::legeenquete();
    test::voegpaginatoe(*e, "Only", test::paginabouwer().tekst("One page"));
    const twebuitvoer u = bouw(*e);
    const QString index = bestand(u, "index.php");
    EXPECT_FALSE(index.contains("Previous"));
    EXPECT_FALSE(index.contains("Next"));
    // Submit stays in both bars, although the buttons for moving between pages are gone.
    EXPECT_EQ(index.count("type=\"submit\""), 2);
    // No opening or closing text: no invitation or thanks page.
    EXPECT_FALSE(namen(u).contains("invitation.php"));
    EXPECT_FALSE(namen(u).contains("thanks.php"));
}

TEST(WebPages, AStoredGifIsWrittenWithItsOwnBytes)
{
    auto e = test::legeenquete();
    // The page goes through the stored form (RTF) and is read back, as a saved survey is.
    test::voegpaginatoe(*e, "Picture", test::paginabouwer().tekst("Look").plaatje(test::tinyGif()));
    const twebuitvoer u = bouw(*e);
    QByteArray gif;
    // A picture under another extension puts its name into gif, so the failed comparison shows
    // what was written instead.
    for (const twebbestand& b : u.bestanden)
        if (b.naam.startsWith("img"))
            gif = b.naam.endsWith(".gif") ? b.inhoud : QByteArray("not a gif: " + b.naam.toUtf8());
    EXPECT_EQ(gif, test::tinyGif());
    EXPECT_TRUE(bestand(u, "index.php").contains("img1_1.gif"));
}
