#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/zip/ziparchive.h"
#include "survey/enqvars.h"
#include "survey/webversie.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Reads a double-quoted JavaScript string literal the way a browser would; nullopt when the
// literal is not one (an unescaped quote or line break inside, or a bad escape).
std::optional<QString> leesjsstring(const QString& s)
{
    if (s.size() < 2 || s.front() != '"' || s.back() != '"')
        return std::nullopt;
    QString uit;
    for (qsizetype i = 1; i + 1 < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '"' || c == '\n' || c == '\r')
            return std::nullopt;
        if (c != '\\') {
            uit += c;
            continue;
        }
        if (++i + 1 > s.size() - 1)
            return std::nullopt;
        const QChar e = s[i];
        auto hex = [&](int n) -> std::optional<QChar> {
            bool ok = false;
            const uint v = s.mid(i + 1, n).toUInt(&ok, 16);
            if (!ok || i + n > s.size() - 2)
                return std::nullopt;
            i += n;
            return QChar(char16_t(v));
        };
        switch (e.unicode()) {
        case 'n': uit += '\n'; break;
        case 'r': uit += '\r'; break;
        case 't': uit += '\t'; break;
        case 'x':
        case 'u': {
            const auto h = hex(e == 'x' ? 2 : 4);
            if (!h)
                return std::nullopt;
            uit += *h;
            break;
        }
        default: uit += e;
        }
    }
    return uit;
}

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}

QStringList namenin(const QString& zip)
{
    QStringList namen;
    for (const ZipEntryInfo& e : listZip(zip))
        namen << e.name;
    namen.sort();
    return namen;
}

} // namespace

TEST(WebVersion, CaptionsBecomeScriptLiteralsThatReadBackAsTyped)
{
    const QString lastige[] = {
        QStringLiteral("Say \"hi\""),
        QStringLiteral("C:\\pupils\\"),
        QStringLiteral("end</script><script>alert(1)</script>"),
        QStringLiteral("two\r\nlines\tand\x01"),
        QString::fromUtf8("enquête \u2028 end"),
        QString(),
    };
    for (const QString& t : lastige) {
        SCOPED_TRACE(t.toStdString());
        const QString lit = jsstring(t);
        EXPECT_FALSE(lit.contains(QStringLiteral("</"), Qt::CaseInsensitive));
        EXPECT_FALSE(lit.contains(QChar(0x2028)));
        const auto terug = leesjsstring(lit);
        ASSERT_TRUE(terug.has_value()) << lit.toStdString();
        EXPECT_EQ(*terug, t);
    }
}

TEST(WebVersion, QuestionModelHasOnePageInDepthFirstOrder)
{
    tquestion wortel;
    auto pagina = [](const QString& titel, bool vragen, bool vereist, int voor, int na) {
        auto q = std::make_unique<tquestion>();
        q->titel = titel;
        q->heeftvragen = vragen;
        q->vereist = vereist;
        q->itemsvoor = voor;
        q->itemsna = na;
        return q;
    };
    // The first page holds required items and may still be skipped.
    wortel.voegkindtoe(pagina("Start \"here\"", true, true, 0, 2));
    tquestion& deel = wortel.voegkindtoe(pagina("Part", false, false, 2, 2));
    deel.voegkindtoe(pagina("Sub a", true, false, 2, 4));
    deel.voegkindtoe(pagina("Sub b", true, true, 4, 5));
    wortel.voegkindtoe(pagina("End", false, false, 5, 5));

    const QString js = vragenlijstjs(wortel);
    static const QRegularExpression regel(
        QStringLiteral(R"re(new VraagViewModel\((\d+), ("(?:[^"\\]|\\.)*"), (\d+), (\d+), (true|false), (true|false)\)(,?))re"));
    struct Verwacht {
        QString titel;
        int voor, na;
        bool overslaan, moet;
    };
    const Verwacht verwacht[] = {
        {"Start \"here\"", 0, 2, true, true}, {"Part", 2, 2, true, false}, {"Sub a", 2, 4, false, false},
        {"Sub b", 4, 5, false, true},         {"End", 5, 5, true, false},
    };
    auto it = regel.globalMatch(js);
    int n = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        ASSERT_LT(n, 5);
        const Verwacht& v = verwacht[n];
        SCOPED_TRACE(v.titel.toStdString());
        EXPECT_EQ(m.captured(1).toInt(), n + 1);
        EXPECT_EQ(leesjsstring(m.captured(2)).value_or("?"), v.titel);
        EXPECT_EQ(m.captured(3).toInt(), v.voor);
        EXPECT_EQ(m.captured(4).toInt(), v.na);
        EXPECT_EQ(m.captured(5) == "true", v.overslaan);
        EXPECT_EQ(m.captured(6) == "true", v.moet);
        // The last entry closes the array: no comma after it.
        EXPECT_EQ(m.captured(7).isEmpty(), n == 4);
        ++n;
    }
    EXPECT_EQ(n, 5);
    for (const char* deel : {"huidigeVraag", "gaNaarVraag", "allesGezien", "volgendeVraag", "vorigeVraag"})
        EXPECT_TRUE(js.contains(QLatin1String(deel))) << deel;
}

TEST(WebVersion, PackingTouchesNothingElseInTheFolderAndReplacesOnlyItsZip)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString w = tmp.filePath("web");
    ASSERT_TRUE(QDir().mkdir(w));
    const QString poll = QDir(w).filePath("klas.poll");
    const QString prive = QDir(w).filePath("cijfers.txt");
    ASSERT_TRUE(schrijf(poll, "answers of pupils"));
    ASSERT_TRUE(schrijf(prive, "private"));
    const QString zip = QDir(w).filePath("klas.zip");

    QString fout;
    ASSERT_TRUE(pakwebversie(zip, {{"index.php", "one"}, {"img1.gif", "GIF89a"}}, fout)) << fout.toStdString();
    EXPECT_EQ(namenin(zip), (QStringList{"img1.gif", "index.php"}));
    ASSERT_TRUE(pakwebversie(zip, {{"index.php", "two"}, {"jfunc.js", "x"}}, fout)) << fout.toStdString();
    EXPECT_EQ(namenin(zip), (QStringList{"index.php", "jfunc.js"}));
    EXPECT_EQ(readZipEntry(zip, "index.php"), "two");

    EXPECT_EQ(lees(poll), "answers of pupils");
    EXPECT_EQ(lees(prive), "private");
    QStringList inw = QDir(w).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    inw.sort();
    EXPECT_EQ(inw, (QStringList{"cijfers.txt", "klas.poll", "klas.zip"}));

    // A write that fails leaves the earlier zip as it was and says what failed.
    const QByteArray eerder = lees(zip);
    for (const QString& weiger : {QStringLiteral("jfunc.js"), QStringLiteral("klas.zip")}) {
        SCOPED_TRACE(weiger.toStdString());
        const auto oud = zetwebschrijfcontrole([&](const QString& naam) { return naam != weiger; });
        fout.clear();
        EXPECT_FALSE(pakwebversie(zip, {{"index.php", "three"}, {"jfunc.js", "y"}}, fout));
        zetwebschrijfcontrole(oud);
        EXPECT_TRUE(fout.contains(weiger)) << fout.toStdString();
        EXPECT_EQ(lees(zip), eerder);
    }
    inw = QDir(w).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    inw.sort();
    EXPECT_EQ(inw, (QStringList{"cijfers.txt", "klas.poll", "klas.zip"}));
}

TEST(WebVersion, AMissingFolderIsMadeForTheZip)
{
    QTemporaryDir tmp;
    const QString zip = tmp.filePath("nieuw/klas.zip");
    QString fout;
    ASSERT_TRUE(pakwebversie(zip, {{"index.php", "x"}}, fout)) << fout.toStdString();
    EXPECT_EQ(namenin(zip), QStringList{"index.php"});
}
