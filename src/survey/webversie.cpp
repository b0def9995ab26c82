/*
 * Generates the scripts and style sheet of a survey's web version as text and packs finished files
 * into a zip. The question script comes from a walk through the tree below the root, with a
 * JavaScript object per page. The answer script takes its number limits from the header's
 * constants, which are tied at compile time to the data set's own missing values. Packing goes
 * through a temporary folder, and a process-wide hook, set with zetwebschrijfcontrole, is asked
 * before the files and the zip are written.
 */
#include "survey/webversie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <limits>

#include "core/vars.h"
#include "platform/zip/ziparchive.h"
#include "survey/enqvars.h"

namespace pm {

// The browser and the data set must agree on the limits: these checks stop the build when a
// missing value changes without the web constants.
static_assert(webkleinstegeheel == std::numeric_limits<std::int32_t>::min());
// The missing value sits at the top of the int32 range, so leaving it out costs one number and
// needs no gap in the script's range test.
static_assert(webgrootstegeheel == ontbrekendint - 1);
static_assert(webreeelgrens == double(ontbrekendreeel));

namespace {

// Returns a reference because zetwebschrijfcontrole swaps the stored function in place. The hook
// starts empty, and then nothing is refused.
twebschrijfcontrole& schrijfcontrole()
{
    static twebschrijfcontrole c;
    return c;
}

// Appends the descendants of knoop, a parent before its own children; knoop itself is left out. A
// root with A (holding A1) and B gives A, A1, B, which become questions 1, 2 and 3. The list holds
// bare pointers, so the tree must stay unchanged while it is used.
void diepteeerst(const tquestion& knoop, std::vector<const tquestion*>& paginas)
{
    for (const auto& kind : knoop.kinderen()) {
        paginas.push_back(kind.get());
        diepteeerst(*kind, paginas);
    }
}

const char* waar(bool b)
{
    return b ? "true" : "false";
}

} // namespace

// Works one UTF-16 unit at a time; a character outside the basic plane arrives as two surrogates,
// which both pass through the default branch unchanged. A single quote needs no escape because the
// literal stands in double quotes.
QString jsstring(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size() + 2);
    uit += QLatin1Char('"');
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        switch (c.unicode()) {
        case '"': uit += QStringLiteral("\\\""); break;
        case '\\': uit += QStringLiteral("\\\\"); break;
        case '\n': uit += QStringLiteral("\\n"); break;
        case '\r': uit += QStringLiteral("\\r"); break;
        case '\t': uit += QStringLiteral("\\t"); break;
        // JavaScript before ES2019 treats U+2028 and U+2029 as line ends, which are not allowed
        // inside a string literal.
        case 0x2028: uit += QStringLiteral("\\u2028"); break;
        case 0x2029: uit += QStringLiteral("\\u2029"); break;
        // "</" and "<!" would end or upset a script element around the literal.
        case '<': uit += QStringLiteral("\\x3C"); break;
        default:
            // The \x form needs exactly two digits, hence the width of 2 with a zero as fill: unit
            // 1 becomes \x01 and unit 27 becomes \x1b. With one digit, the next character of the
            // text could be read as part of the escape.
            if (c.unicode() < 0x20)
                uit += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                uit += c;
        }
    }
    uit += QLatin1Char('"');
    return uit;
}

// Writes a constructor call per page, then the navigation around that list. The page at index i
// gets nummer i + 1 and an id made from that number, so both shift when a page is inserted before
// it. The script starts on vragen[0], so the root needs at least one question below it.
QString vragenlijstjs(const tquestion& wortel)
{
    std::vector<const tquestion*> paginas;
    diepteeerst(wortel, paginas);
    QString s = QStringLiteral("function VraagViewModel(nummer, tekst, van, tot, magOverslaan, moetDoen) {\n"
                               "    var self = this;\n"
                               "    self.nummer = nummer;\n"
                               "    self.id = \"vraag\" + nummer;\n"
                               "    self.tekst = tekst;\n"
                               "    self.van = van;\n"
                               "    self.tot = tot;\n"
                               "    self.magOverslaan = magOverslaan;\n"
                               "    self.moetDoen = moetDoen;\n"
                               "    self.isGezien = ko.observable(false);\n"
                               "    self.isGemaakt = ko.observable(false);\n"
                               "}\n"
                               "\n"
                               "function VragenlijstViewModel() {\n"
                               "    var self = this;\n"
                               "    self.vragen = [\n");
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        const tquestion& q = *paginas[i];
        // The script makes the first page current without going through gaNaarVraag, so its
        // isGezien stays false until the respondent returns to it. It has to count as skippable,
        // or allesGezien would stay false for someone who only moves forward. A later page may be
        // skipped when it is not required and heeftvragen is false.
        const bool overslaan = i == 0 || (!q.heeftvragen && !q.vereist);
        s += QStringLiteral("        new VraagViewModel(%1, %2, %3, %4, %5, %6)%7\n")
                 .arg(i + 1)
                 .arg(jsstring(q.titel))
                 .arg(q.itemsvoor)
                 .arg(q.itemsna)
                 .arg(QLatin1String(waar(overslaan)), QLatin1String(waar(q.vereist)),
                      i + 1 < paginas.size() ? QStringLiteral(",") : QString());
    }
    // nummer counts from 1 and the array from 0, so vragen[n] is the page after the current one
    // and vragen[n - 2] the one before. On page 3 of 5 these are index 3, page 4, and index 1,
    // page 2. The tests on n make both moves do nothing at the ends of the list.
    s += QStringLiteral("    ];\n"
                        "    self.huidigeVraag = ko.observable(self.vragen[0]);\n"
                        "    self.gaNaarVraag = function (vraag) {\n"
                        "        vraag.isGezien(true);\n"
                        "        self.huidigeVraag(vraag);\n"
                        "    };\n"
                        "    self.allesGezien = ko.computed(function () {\n"
                        "        for (var i = 0; i < self.vragen.length; i++) {\n"
                        "            var v = self.vragen[i];\n"
                        "            if (!v.isGezien() && !v.magOverslaan)\n"
                        "                return false;\n"
                        "        }\n"
                        "        return true;\n"
                        "    });\n"
                        "    self.volgendeVraag = function () {\n"
                        "        var n = self.huidigeVraag().nummer;\n"
                        "        if (n < self.vragen.length)\n"
                        "            self.gaNaarVraag(self.vragen[n]);\n"
                        "    };\n"
                        "    self.vorigeVraag = function () {\n"
                        "        var n = self.huidigeVraag().nummer;\n"
                        "        if (n > 1)\n"
                        "            self.gaNaarVraag(self.vragen[n - 2]);\n"
                        "    };\n"
                        "}\n");
    return s;
}

// A change is checked in the browser, queued by stuurAntwoord and posted by stuurVolgende, which
// runs again after the reply, so at most one post is under way. Status 400 puts the field back to
// the last confirmed text, 409 is only shown, and another failure keeps the post for naAntwoorden
// to send again. Posts are compared by identity: when a field went from 5 to 6 before the post of
// 5 failed, antwoordLaatst holds the post of 6, and the old failure neither resets the field nor
// is repeated.
QString jfuncjs()
{
    // The marks %1 to %3 are filled in at the end, so none of them may appear elsewhere in the
    // script text. Whole numbers are normalised: +07 is posted as 7 but stays +07 as the text to
    // restore, while 1,0 is a number but no integer and is refused. For a decimal the comma
    // becomes a point for the check alone; the typed text is posted. 1e-400 turns into 0 although
    // its mantissa has a digit other than 0, so it is refused, while 0e5 is accepted.
    return QStringLiteral(
               "// Every change of an answer field goes to the server, which keeps it in this visit's session.\n"
               "// The posts go one at a time in the order of the changes, so the last change is the one kept,\n"
               "// and Submit waits until every one is answered.\n"
               "var antwoordRij = [];\n"
               "var antwoordBezig = false;\n"
               "// Per field: the text the server last confirmed, the post last sent, and a post that failed\n"
               "// and goes again with Submit.\n"
               "var antwoordBewaard = {}, antwoordLaatst = {}, antwoordMislukt = {};\n"
               "var antwoordWachters = [];\n"
               "\n"
               "// Shows a field as it was: a radio group goes by its name.\n"
               "function zetVeld(id, tekst) {\n"
               "    var veld = $(document.getElementById(id));\n"
               "    if (veld.length == 0) {\n"
               "        var groep = $(\"input[name='\" + id + \"']\").prop(\"checked\", false);\n"
               "        groep.filter(function () { return this.value === tekst; }).prop(\"checked\", true);\n"
               "    } else if (veld.is(\":checkbox\")) {\n"
               "        veld.prop(\"checked\", tekst === \"1\");\n"
               "    } else if (veld.is(\"select\")) {\n"
               "        veld.val(tekst);\n"
               "        if (tekst === \"\")\n"
               "            veld.prop(\"selectedIndex\", -1);\n"
               "    } else {\n"
               "        veld.val(tekst);\n"
               "    }\n"
               "}\n"
               "\n"
               "// A refused change leaves the field as the server keeps it.\n"
               "function weigerAntwoord(id, reden) {\n"
               "    var tekst = antwoordBewaard.hasOwnProperty(id) ? antwoordBewaard[id] : \"\";\n"
               "    zetVeld(id, tekst);\n"
               "    antwoordLaatst[id] = {tekst: tekst};\n"
               "    alert(reden);\n"
               "}\n"
               "\n"
               "function antwoordReden(xhr, status) {\n"
               "    if (status === \"timeout\")\n"
               "        return \"the server did not answer in time\";\n"
               "    if (xhr.status == 0)\n"
               "        return \"there is no connection to the server\";\n"
               "    if ((xhr.getResponseHeader(\"Content-Type\") || \"\").indexOf(\"text/plain\") == 0 && xhr.responseText)\n"
               "        return xhr.responseText;\n"
               "    return \"the server answered \" + xhr.status + (xhr.statusText ? \" \" + xhr.statusText : \"\");\n"
               "}\n"
               "\n"
               "function antwoordenKlaar() {\n"
               "    var wachters = antwoordWachters;\n"
               "    antwoordWachters = [];\n"
               "    for (var i = 0; i < wachters.length; i++)\n"
               "        wachters[i]($.isEmptyObject(antwoordMislukt));\n"
               "}\n"
               "\n"
               "function stuurVolgende() {\n"
               "    if (antwoordBezig)\n"
               "        return;\n"
               "    if (antwoordRij.length == 0) {\n"
               "        antwoordenKlaar();\n"
               "        return;\n"
               "    }\n"
               "    antwoordBezig = true;\n"
               "    var post = antwoordRij.shift();\n"
               "    var pagina = post.waarde === \"\" ? \"process_leeg.php\" : \"process_naam.php\";\n"
               "    $.ajax({url: pagina, type: \"POST\", timeout: 20000, dataType: \"text\",\n"
               "            data: {currentId: post.id, currentVal: post.waarde, bezoek: $(\"form\").attr(\"data-bezoek\")}})\n"
               "        .done(function (antwoord) {\n"
               "            antwoordBewaard[post.id] = post.tekst;\n"
               "            if (antwoordMislukt[post.id] === post)\n"
               "                delete antwoordMislukt[post.id];\n"
               "            $(\"#name_feedback\").text(antwoord);\n"
               "        })\n"
               "        .fail(function (xhr, status) {\n"
               "            if (xhr.status == 400) {\n"
               "                if (antwoordLaatst[post.id] === post)\n"
               "                    weigerAntwoord(post.id, xhr.responseText || \"This answer is not accepted\");\n"
               "                $(\"#name_feedback\").text(\"\");\n"
               "            } else if (xhr.status == 409) {\n"
               "                $(\"#name_feedback\").text(xhr.responseText);\n"
               "                alert(xhr.responseText);\n"
               "            } else {\n"
               "                if (antwoordLaatst[post.id] === post)\n"
               "                    antwoordMislukt[post.id] = post;\n"
               "                $(\"#name_feedback\").text(\"Not saved\");\n"
               "                alert(\"The answer was not saved: \" + antwoordReden(xhr, status) + \". It is sent again when you press Submit.\");\n"
               "            }\n"
               "        })\n"
               "        .always(function () {\n"
               "            antwoordBezig = false;\n"
               "            stuurVolgende();\n"
               "        });\n"
               "}\n"
               "\n"
               "// tekst: what the field shows for the value.\n"
               "function stuurAntwoord(id, waarde, tekst) {\n"
               "    var post = {id: id, waarde: waarde, tekst: tekst === undefined ? waarde : tekst};\n"
               "    antwoordLaatst[id] = post;\n"
               "    antwoordRij.push(post);\n"
               "    stuurVolgende();\n"
               "}\n"
               "\n"
               "// Calls klaar(true) once every answer post is confirmed, klaar(false) when one failed; the\n"
               "// failed ones are sent again first.\n"
               "function naAntwoorden(klaar) {\n"
               "    for (var id in antwoordMislukt) {\n"
               "        if (antwoordMislukt.hasOwnProperty(id)) {\n"
               "            antwoordRij.push(antwoordMislukt[id]);\n"
               "            delete antwoordMislukt[id];\n"
               "        }\n"
               "    }\n"
               "    antwoordWachters.push(klaar);\n"
               "    stuurVolgende();\n"
               "}\n"
               "\n"
               "// What the data set holds: the missing values themselves are no answers.\n"
               "var kleinsteGeheel = %1, grootsteGeheel = %2, reeelGrens = %3;\n"
               "\n"
               "function buitenBereik(id, waarde) {\n"
               "    weigerAntwoord(id, waarde + \" is outside the range that can be stored\");\n"
               "}\n"
               "\n"
               "$(document).on(\"change\", \"input, select, textarea\", function () {\n"
               "    var veld = $(this);\n"
               "    var id = veld.hasClass(\"radios\") ? veld.attr(\"name\") : veld.attr(\"id\");\n"
               "    var waarde = veld.val();\n"
               "    var tekst = waarde;\n"
               "    var lengte = veld.attr(\"maxlength\");\n"
               "    if (lengte !== undefined && waarde.length > Number(lengte)) {\n"
               "        weigerAntwoord(id, \"The answer is longer than \" + lengte + \" characters\");\n"
               "        return;\n"
               "    }\n"
               "    // Tabs stay, and a memo's line breaks; other control characters come only from pasting.\n"
               "    if (veld.is(\"textarea\") ? /[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f\\x7f-\\x9f]/.test(waarde)\n"
               "                            : veld.is(\"input[type='text']\") && /[\\x00-\\x08\\x0a-\\x1f\\x7f-\\x9f]/.test(waarde)) {\n"
               "        weigerAntwoord(id, \"The answer holds a character the survey cannot store\");\n"
               "        return;\n"
               "    }\n"
               "    if (veld.is(\":checkbox\")) {\n"
               "        waarde = veld.is(\":checked\") ? \"1\" : \"2\";\n"
               "        tekst = waarde;\n"
               "    } else if (veld.hasClass(\"integer\") && waarde !== \"\") {\n"
               "        var getal = $.trim(waarde);\n"
               "        if (!/^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)$/.test(getal)) {\n"
               "            weigerAntwoord(id, waarde + \" not a number\");\n"
               "            return;\n"
               "        }\n"
               "        if (!/^[-+]?\\d+$/.test(getal)) {\n"
               "            weigerAntwoord(id, waarde + \"no integer;\");\n"
               "            return;\n"
               "        }\n"
               "        var geheel = parseInt(getal, 10);\n"
               "        if (geheel < kleinsteGeheel || geheel > grootsteGeheel) {\n"
               "            buitenBereik(id, waarde);\n"
               "            return;\n"
               "        }\n"
               "        waarde = String(geheel);\n"
               "    } else if (veld.hasClass(\"kommagetal\") && waarde !== \"\") {\n"
               "        var decimaal = $.trim(waarde.replace(\",\", \".\"));\n"
               "        if (!/^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$/.test(decimaal)) {\n"
               "            weigerAntwoord(id, waarde + \" not a decimal number\");\n"
               "            return;\n"
               "        }\n"
               "        // Too small to tell from 0 is as lost as too large.\n"
               "        var x = Number(decimaal);\n"
               "        if (!isFinite(x) || Math.abs(x) >= reeelGrens || (x === 0 && /[1-9]/.test(decimaal.split(/[eE]/)[0]))) {\n"
               "            buitenBereik(id, waarde);\n"
               "            return;\n"
               "        }\n"
               "    }\n"
               "    stuurAntwoord(id, waarde, tekst);\n"
               "});\n")
        .arg(webkleinstegeheel)
        .arg(webgrootstegeheel)
        .arg(QString::number(double(webreeelgrens), 'g', 17));
}

QString vragenlijstcss()
{
    return QStringLiteral(
        ".kop {\n    margin-left: 5px;\n    margin-right: 5px;\n    height: 40px;\n    text-align: center;\n"
        "    background-color: #FFFFFF;\n    border: 1px solid #C0C0C0;\n}\n"
        ".inhoud {\n    margin-left: 5px;\n    margin-right: 5px;\n    margin-bottom: 5px;\n    overflow: auto;\n"
        "    border: 1px solid #C0C0C0;\n}\n"
        ".onder {\n    margin-left: 5px;\n    margin-right: 5px;\n    height: 40px;\n    text-align: center;\n"
        "    background-color: #FFFFFF;\n    border: 1px solid #C0C0C0;\n}\n"
        ".knop {\n    vertical-align: top;\n    width: 70px;\n    height: 38px;\n    font-weight: bold;\n}\n"
        ".verborgen {\n    display: none;\n}\n"
        ".error {\n    color: red;\n    padding-left: 10px;\n}\n"
        ".fout {\n    border: thick solid #FF0000;\n}\n");
}

// After the swap the parameter holds the earlier hook and is handed back, so a test can restore it
// when done. An empty function switches the check off. The hook is shared by the whole process, so
// it must not change while pakwebversie runs in another thread.
twebschrijfcontrole zetwebschrijfcontrole(twebschrijfcontrole c)
{
    std::swap(schrijfcontrole(), c);
    return c;
}

// Stops at the first failure and puts its reason in fout. On success fout is left untouched, so a
// caller has to go by the return value and not by an empty text.
bool pakwebversie(const QString& zip, const std::vector<twebbestand>& bestanden, QString& fout)
{
    const QString map = QFileInfo(zip).absolutePath();
    if (!QDir().mkpath(map)) {
        fout = QStringLiteral("Folder %1 cannot be created").arg(QDir::toNativeSeparators(map));
        return false;
    }
    // The destructor deletes the folder with its contents on each way out, also when an exception
    // passes through. It has to live until createZip has read the files, which is why it stands
    // outside the loop and the try block.
    QTemporaryDir werk;
    if (!werk.isValid()) {
        fout = QStringLiteral("No temporary folder for the web version: %1").arg(werk.errorString());
        return false;
    }
    std::vector<ZipSource> bronnen;
    for (const twebbestand& b : bestanden) {
        // QSaveFile makes no folders, so naam has to be a bare file name; one with a subfolder
        // would fail at open.
        const QString pad = werk.filePath(b.naam);
        QSaveFile f(pad);
        const bool mag = !schrijfcontrole() || schrijfcontrole()(b.naam);
        // The order counts: a refused file is not opened, and commit runs only after the full
        // length was accepted. A write that takes fewer bytes counts as a failure. Without commit,
        // QSaveFile discards what was written.
        if (!mag || !f.open(QIODevice::WriteOnly) || f.write(b.inhoud) != b.inhoud.size() || !f.commit()) {
            fout = QStringLiteral("File %1 of the web version cannot be written").arg(b.naam);
            return false;
        }
        bronnen.push_back({pad, b.naam});
    }
    try {
        // The hook gets the zip's name without its folder. A refusal is thrown as ZipError so that
        // it takes the same path as a real failure, and it comes before createZip, with an
        // existing archive still untouched.
        if (schrijfcontrole() && !schrijfcontrole()(QFileInfo(zip).fileName()))
            throw ZipError(QStringLiteral("refused"));
        createZip(zip, bronnen);
    } catch (const ZipError&) {
        fout = QStringLiteral("File %1 cannot be written").arg(QDir::toNativeSeparators(zip));
        return false;
    }
    return true;
}

} // namespace pm
