/*
 * Builds the set of files that make up a survey's web version. maakwebbestanden flattens the
 * question tree into numbered pages and exports each one's rich text to HTML, while
 * tpaginaschrijver supplies the markup of controls and table cells and notes the answer keys and
 * start-up script lines on the way. The pages are then set into a frame exported from an empty
 * document; the frame comes after them because its closing script prints the collected lines. The
 * invitation and thanks pages reuse the head and bars, and the scripts, style sheet and pictures
 * follow.
 */
#include "survey/webpaginas.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextTable>
#include <map>
#include <set>

#include "core/persoon.h"
#include "platform/random.h"
#include "platform/richtext/richhtml.h"
#include "platform/richtext/rtfreader.h"
#include "survey/enqvars.h"
#include "survey/vraagtabel/naamtekst.h"
#include "survey/vraagtabel/vraagtabel.h"
#include "survey/webbibliotheken.h"

namespace pm {

namespace {

// One arg call fills both places of %1, so the id and the number compared in the binding cannot
// differ. The binding hides each page but the current one.
const QString kDiv = QStringLiteral(
    "<div id=\"id%1\" class=\"inhoud\" data-bind=\"css:{verborgen: $root.huidigeVraag().nummer!=%1}\" > ");

// The bar appears above and below the pages. With one page there is nothing to move between, so
// only Submit is written, and that stays hidden until allesGezien() is true.
QString knoppen(bool meerdere)
{
    QString s;
    if (meerdere)
        s += QStringLiteral(
            "<button type=\"button\" class=\"knop\" data-bind=\"click: vorigeVraag, css:{verborgen: huidigeVraag().nummer < 2}\">Previous</button>\n"
            "<button type=\"button\" class=\"knop\" data-bind=\"click: volgendeVraag, css:{verborgen: huidigeVraag().nummer == vragen.length}\">Next</button>\n");
    s += QStringLiteral(
        "<button type=\"submit\" class=\"knop\" style=\"background-color: #00FF00\" data-bind=\"css:{verborgen: !allesGezien()}\">Submit</button>\n");
    return s;
}

// Every visit starts a fresh respondent (a classroom passes one computer on): the session is
// emptied under a new id, and the visit's token goes into the session and into the page, so a
// page of an earlier visit can no longer add answers to this one.
QString prologue(const QString& sessienaam)
{
    // Only the browser's own navigation to the questionnaire starts a visit: a frame, a picture
    // or a prefetch from another page of the site would end the respondent's visit unseen.
    return QStringLiteral("<?php ") + webkoppenphp() +
           QStringLiteral(
               "if (($_SERVER['HTTP_SEC_FETCH_DEST'] ?? 'document') !== 'document' "
               "|| ($_SERVER['HTTP_SEC_FETCH_MODE'] ?? 'navigate') !== 'navigate' "
               "|| stripos(($_SERVER['HTTP_SEC_PURPOSE'] ?? '') . ($_SERVER['HTTP_PURPOSE'] ?? '') . ($_SERVER['HTTP_X_MOZ'] ?? ''), 'prefetch') !== false) { "
               "header('Cache-Control: no-store'); header('Content-Type: text/plain; charset=utf-8'); http_response_code(403); "
               "echo 'The questionnaire opens only as a page of its own'; exit; } ") +
           websessiephp(QLatin1Char('\'') + sessienaam + QLatin1Char('\'')) +
           QStringLiteral(
               "session_start(); session_destroy(); session_start(); $pm_bezoek = bin2hex(random_bytes(16)); "
               "$_SESSION['_bezoek'] = $pm_bezoek; session_write_close(); ?>");
}

QString kop()
{
    // Script tags like these run in the order written, so $ and ko exist before vragenlijst.js and
    // the inline script at the end of the body.
    return QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"vragenlijst.css\">\n"
                          "<script src=\"jquery.js\"></script>\n"
                          "<script src=\"knockout.js\"></script>\n"
                          "<script src=\"vragenlijst.js\"></script>");
}

// Only the questionnaire carries the visit's token; a form without one is refused by the server.
// What a browser restores on Back belongs to a visit that has ended, so it restores nothing.
QString bodybegin(bool meerdere, bool bezoek)
{
    // $pm_bezoek is set by the prologue, which only index.php gets; the other pages pass false and
    // their form goes without the attribute.
    const QString token = bezoek ? QStringLiteral(" data-bezoek=\"<?php echo $pm_bezoek; ?>\"") : QString();
    return QStringLiteral("<div><form action=\"verwerk.php\" method=\"post\" autocomplete=\"off\"%1>\n<div class=\"kop\">\n").arg(token) +
           knoppen(meerdere) + QStringLiteral("</div>\n<div id=\"name_feedback\" class=\"error\"></div>");
}

QString bodyeinde(bool meerdere, const QStringList& klaar)
{
    QString s = QStringLiteral("<div class=\"onder\">\n") + knoppen(meerdere) +
                QStringLiteral("</div>\n</form></div>\n");
    // Submitting checks the required fields, disables the button and waits in naAntwoorden until
    // the answers are stored. The fields are checked again after that wait, as they can change
    // meanwhile. The final request carries only the visit's token, not the answers. Each way of
    // failing enables the button again, so the respondent can retry. Enter is blocked in inputs
    // and selects but still works in a textarea.
    s += QStringLiteral(
        "<script>\n"
        "var Vragenlijst = new VragenlijstViewModel();\n"
        "ko.applyBindings(Vragenlijst);\n"
        "Vragenlijst.gaNaarVraag(Vragenlijst.vragen[0]);\n"
        "</script>\n"
        "<script src=\"jfunc.js\"></script>\n"
        "<script>\n"
        "$(\"form\").on(\"keydown\", \"input, select\", function (e) { if (e.which == 13) { e.preventDefault(); return false; } });\n"
        "function vereistIngevuld() {\n"
        "    var goed = true;\n"
        "    $(\".fout\").removeClass(\"fout\");\n"
        "    $(\".moet\").each(function () {\n"
        "        var veld = $(this);\n"
        "        if (veld.is(\"select\")) {\n"
        "            if (this.selectedIndex < 0) { veld.addClass(\"fout\"); goed = false; }\n"
        "        } else if (veld.is(\":radio\")) {\n"
        "            if ($(\"input[name='\" + veld.attr(\"name\") + \"']:checked\").length == 0) { veld.parent().addClass(\"fout\"); goed = false; }\n"
        "        } else if (veld.is(\":checkbox\")) {\n"
        "        } else if ($.trim(veld.val()) == \"\") {\n"
        "            veld.addClass(\"fout\"); goed = false;\n"
        "        }\n"
        "    });\n"
        "    if (!goed)\n"
        "        alert(\"Not all required fields are filled in\");\n"
        "    return goed;\n"
        "}\n"
        "$(\"form\").on(\"submit\", function () {\n"
        "    if (!vereistIngevuld())\n"
        "        return false;\n"
        "    var bezoek = $(this).attr(\"data-bezoek\");\n"
        "    var knoppen = $(\"button[type='submit']\").prop(\"disabled\", true);\n"
        "    // An answer still on its way, or one that failed, would be missing from the record.\n"
        "    $(\"#name_feedback\").text(\"Waiting until every answer is saved...\");\n"
        "    naAntwoorden(function (allesBewaard) {\n"
        "        if (!allesBewaard) {\n"
        "            knoppen.prop(\"disabled\", false);\n"
        "            $(\"#name_feedback\").text(\"Not every answer is saved: press Submit to send them again\");\n"
        "            return;\n"
        "        }\n"
        "        if (!vereistIngevuld()) {\n"
        "            knoppen.prop(\"disabled\", false);\n"
        "            $(\"#name_feedback\").text(\"\");\n"
        "            return;\n"
        "        }\n"
        "        $(\"#name_feedback\").text(\"Sending...\");\n"
        "        // Sent from the page, so a refusal shows as the page's alert and the answers stay on screen.\n"
        "        $.ajax({url: \"verwerk.php\", type: \"POST\", timeout: 30000, dataType: \"html\", data: {bezoek: bezoek}})\n"
        "            .done(function (antwoord) { $(\"body\").html(antwoord); })\n"
        "            .fail(function (xhr, status) {\n"
        "                knoppen.prop(\"disabled\", false);\n"
        "                $(\"#name_feedback\").text(\"\");\n"
        "                alert(xhr.status != 0 && xhr.responseText ? xhr.responseText\n"
        "                      : \"The answers could not be saved. Please try again later.\");\n"
        "            });\n"
        "    });\n"
        "    return false;\n"
        "});\n"
        "$(document).ready(function () {\n");
    for (const QString& r : klaar)
        s += QStringLiteral("    ") + r + QLatin1Char('\n');
    s += QStringLiteral("});\n</script>");
    return s;
}

// A question comes before its children and those before its next sibling, and the position in this
// list becomes the page number. The root is not listed. The pointers are borrowed from the tree,
// which must outlive the list.
void diepteeerst(const tquestion& knoop, std::vector<const tquestion*>& paginas)
{
    for (const auto& kind : knoop.kinderen()) {
        paginas.push_back(kind.get());
        diepteeerst(*kind, paginas);
    }
}

int telknopen(const tquestion& knoop)
{
    int n = 1;
    for (const auto& kind : knoop.kinderen())
        n += telknopen(*kind);
    return n;
}

// The markup of one page's controls and cells, collecting the answer keys as it goes.
struct tpaginaschrijver {
    std::vector<twebsleutel>& sleutels;
    QStringList& klaar;
    std::map<QString, int> groepen; // radio group or rank row name → its cells, in first-seen order below
    std::set<QString> moetgroepen;
    QStringList groepvolgorde;

    // grens is the number of options for a list, the number of cells for a radio group or rank
    // row, and 0 for the other kinds.
    void sleutel(const QString& s, twebsoort soort, int grens = 0, bool moet = false)
    {
        sleutels.push_back({s, soort, grens, moet});
    }

    // A text longer than the data set holds would be cut there.
    static QString lengte() { return QStringLiteral(" maxlength=\"%1\"").arg(maxtekstlengte); }

    // nullopt means the item is no control at all; an empty string means it is a control that
    // leaves nothing on the page.
    std::optional<QString> control(const RichItem& item)
    {
        if (item.kind != RichItemKind::Control)
            return std::nullopt;
        const QString cls = item.controlClass();
        const QString tag = item.tag();
        // The tag yields both numbers of an id. With p 2 and v 7 a text field gets the id "id2f7"
        // and the name "f7", and from either form antwoordvariabele reads back variable 7 at
        // import.
        const int p = geefgetal5(tag);
        const int v = geeftekst3(tag).toInt();
        const bool moet = isvereist(tag);
        const QString breedte = item.properties.value(QStringLiteral("width"));
        const QString hoogte = item.properties.value(QStringLiteral("height"));
        if (cls == QLatin1String("TenqEdit") || cls == QLatin1String("TEdit")) {
            // The hint decides the kind of field: 1 is a whole number, 2 a decimal number,
            // anything else text. Only text gets the length limit.
            const int type = geeftype(item.properties.value(QStringLiteral("hint")));
            QStringList klassen;
            QString extra;
            twebsoort soort = twebsoort::tekst;
            if (type == 1) {
                klassen << QStringLiteral("integer");
                extra = QStringLiteral(" autocomplete=\"off\"");
                soort = twebsoort::geheel;
            } else if (type == 2) {
                klassen << QStringLiteral("kommagetal");
                soort = twebsoort::decimaal;
            } else {
                extra = lengte();
            }
            if (moet)
                klassen << QStringLiteral("moet");
            const QString id = QStringLiteral("id%1f%2").arg(p).arg(v);
            sleutel(id, soort, 0, moet);
            // The width passes through toInt, so nothing but a number reaches the style attribute;
            // a missing width becomes 0.
            return QStringLiteral("<input type=\"text\" %1 id=\"%2\" name=\"f%3\" style=\"width: %4px\"%5 >")
                .arg(klasse(klassen), id)
                .arg(v)
                .arg(breedte.toInt())
                .arg(extra);
        }
        if (cls == QLatin1String("TENQMEMO") || cls == QLatin1String("TMemo")) {
            const QString id = QStringLiteral("id%1f%2").arg(p).arg(v);
            sleutel(id, twebsoort::memo, 0, moet);
            return QStringLiteral("<textarea style=\"width: %1px;height:%2px\" id=\"%3\" name=\"f%4\" %5%6></textarea>")
                .arg(breedte.toInt())
                .arg(hoogte.toInt())
                .arg(id)
                .arg(v)
                .arg(klasse(moet ? QStringList{QStringLiteral("moet")} : QStringList{}), lengte());
        }
        if (cls == QLatin1String("Tenqcombobox") || cls == QLatin1String("TComboBox")) {
            const QString id = QStringLiteral("id%1c%2").arg(p).arg(v);
            const QString items = item.properties.value(QStringLiteral("items"));
            // Splitting an empty string would give one empty choice, so no items is handled apart.
            const QStringList keuzes = items.isEmpty() ? QStringList{} : items.split(QLatin1Char('\n'));
            QString s = QStringLiteral("<select id = \"%1\" %2 style=\"width: %3px\" > ")
                            .arg(id, klasse(moet ? QStringList{QStringLiteral("moet")} : QStringList{}))
                            .arg(breedte.toInt());
            // Options are numbered from 1, so three choices give the values 1 to 3 and a grens of
            // 3. The text is filled in last, which leaves a "%1" inside a choice as it is.
            for (int i = 0; i < keuzes.size(); ++i)
                s += QStringLiteral("<option value=\"%1\" > %2 </option>")
                         .arg(i + 1)
                         .arg(keuzes[i].trimmed().toHtmlEscaped());
            s += QStringLiteral("  </select> ");
            // A browser preselects the first option of a list like this. Clearing the selection
            // when the page loads keeps an untouched list unanswered, which is what the required
            // check tests with selectedIndex below 0.
            klaar << QStringLiteral("$(\"#%1\").prop(\"selectedIndex\",-1);").arg(id);
            sleutel(id, twebsoort::lijst, int(keuzes.size()), moet);
            return s;
        }
        if (cls == QLatin1String("TCheckBox")) {
            // An unticked box is an answer too ("no"), so the page never asks for a tick.
            sleutel(QStringLiteral("f%1").arg(v), twebsoort::vinkje);
            return QStringLiteral("<input type=\"checkbox\" %1 id=\"f%2\"  > ")
                .arg(klasse({moet ? QStringLiteral("moet check") : QStringLiteral("check")}))
                .arg(v);
        }
        return QString(); // track bars and spin edits have no web form
    }

    static QString klasse(const QStringList& klassen)
    {
        return klassen.isEmpty() ? QString() : QStringLiteral("class=\"%1\"").arg(klassen.join(QLatin1Char(' ')));
    }

    // The inputs already stand as markup in the cell's hint, which is returned unchanged. The keys
    // are read back out of that same markup, so they match what the page holds. A check input is a
    // key of its own. Radio inputs with one name form a single key: three inputs named "r7" count
    // as one group of three, and one of them with the class moet makes the whole group required.
    QString cel(const HtmlCell& c)
    {
        if (!c.table)
            return {};
        const QString hint = celhint(c.table->cellAt(c.row, c.column));
        static const QRegularExpression invoer(QStringLiteral("<input\\b[^>]*>"));
        static const QRegularExpression naam(QStringLiteral("\\bname=\"([^\"]*)\""));
        static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]*)\""));
        static const QRegularExpression radio(QStringLiteral("type\\s*=\\s*\"radio\""));
        static const QRegularExpression moet(QStringLiteral("\\bclass=\"[^\"]*\\bmoet\\b"));
        auto it = invoer.globalMatch(hint);
        while (it.hasNext()) {
            const QString el = it.next().captured(0);
            if (radio.match(el).hasMatch()) {
                const QString n = naam.match(el).captured(1);
                // Must be tested before the count below creates the entry. The separate list keeps
                // page order, where the map would sort "r10" before "r2".
                if (!groepen.count(n))
                    groepvolgorde << n;
                ++groepen[n];
                if (moet.match(el).hasMatch())
                    moetgroepen.insert(n);
            } else {
                sleutel(id.match(el).captured(1), twebsoort::vinkcel);
            }
        }
        return hint;
    }

    // Call this after each page's export: only then is the number of cells in a group known. A
    // page's group keys therefore follow its other keys. Emptying the three collections keeps
    // counts and required marks from running on into the next page. Names starting with "r" are
    // radio groups, the others rank rows.
    void sluitgroepen()
    {
        for (const QString& n : groepvolgorde)
            sleutel(n, n.startsWith(QLatin1Char('r')) ? twebsoort::radiogroep : twebsoort::rangrij, groepen[n],
                    moetgroepen.count(n) > 0);
        groepen.clear();
        moetgroepen.clear();
        groepvolgorde.clear();
    }
};

// The lines between <body> and </body> of an exported page.
QStringList lichaam(const QString& html)
{
    // The body lines themselves are left out. Without an opening one, the start lies beyond the
    // end and the result is empty.
    QStringList regels = html.split(QLatin1Char('\n'));
    qsizetype begin = 0;
    while (begin < regels.size() && !regels[begin].startsWith(QLatin1String("<body")))
        ++begin;
    qsizetype eind = regels.size() - 1;
    while (eind > begin && regels[eind] != QLatin1String("</body>"))
        --eind;
    return regels.mid(begin + 1, eind - begin - 1);
}

// A cell's input moves behind the opening tag of the cell's first paragraph.
void verplaatscelinvoer(QStringList& regels)
{
    // Works on pairs of lines, a cell's opening tag with its input and then its first paragraph.
    // The input trades places with the paragraph's opening tag, which moves up to the cell's line,
    // so the input stands on one line with the text. The number of lines stays the same. A cell
    // whose next line is no paragraph is left alone.
    for (qsizetype i = 0; i + 1 < regels.size(); ++i) {
        QString& r = regels[i];
        const qsizetype in = r.indexOf(QLatin1String("<input type"));
        const qsizetype in2 = r.indexOf(QLatin1String("<input  type"));
        const qsizetype pos = in < 0 ? in2 : in2 < 0 ? in : std::min(in, in2);
        if (!r.startsWith(QLatin1String("<td")) || pos < 0 || !regels[i + 1].startsWith(QLatin1String("<p")))
            continue;
        QString& volgende = regels[i + 1];
        const qsizetype sluit = volgende.indexOf(QLatin1Char('>'));
        if (sluit < 0)
            continue;
        const QString invoerdeel = r.mid(pos);
        r = r.left(pos) + volgende.left(sluit + 1);
        volgende = invoerdeel + volgende.mid(sluit + 1);
    }
}

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

} // namespace

QString webkoppenphp()
{
    // The pages' inline scripts, style attributes and bindings evaluated by knockout need the
    // three exceptions; all else comes from the site itself.
    return QStringLiteral(
        "header('X-Content-Type-Options: nosniff'); header('X-Frame-Options: DENY'); "
        "header(\"Content-Security-Policy: default-src 'self'; script-src 'self' 'unsafe-inline' 'unsafe-eval'; "
        "style-src 'self' 'unsafe-inline'; frame-ancestors 'none'; form-action 'self'; base-uri 'self'\"); ");
}

QString websessiephp(const QString& naam)
{
    // naam is put in as a PHP expression, so a fixed name has to bring its own quotes. The
    // settings work only ahead of session_start. The cookie is marked secure when the request came
    // over HTTPS, directly or according to the first entry of the forwarded protocol: "https,
    // http" counts as https.
    return QStringLiteral(
               "ini_set('session.use_strict_mode', '1'); session_name(%1); session_set_cookie_params(['path' => '/', "
               "'httponly' => true, 'samesite' => 'Strict', 'secure' => ((!empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off') "
               "|| strcasecmp(trim(explode(',', (string)($_SERVER['HTTP_X_FORWARDED_PROTO'] ?? ''))[0]), 'https') === 0)]); ")
        .arg(naam);
}

QString maaksessienaam()
{
    // Letters and digits only, so the prologue can put it between PHP quotes as it is; PHP also
    // wants at least one letter in a session name.
    return QStringLiteral("SESSIE") + QString::number(programRandom().below(10000));
}

twebuitvoer maakwebbestanden(const tenquete& e, const QString& sessienaam)
{
    twebuitvoer uit;
    const QString titel = QFileInfo(e.bestandsnaam).fileName();
    // The count includes the root: a root with one question gives 2, a single page, and with two
    // questions 3.
    const bool meerdere = telknopen(*e.wortel) > 2;
    std::vector<const tquestion*> paginas;
    diepteeerst(*e.wortel, paginas);

    QStringList klaar;
    // The writer holds references to uit.sleutels and klaar, so both fill up while the pages are
    // exported below.
    tpaginaschrijver schrijver{uit.sleutels, klaar, {}, {}};
    HtmlExportHooks paginahaken;
    paginahaken.control = [&](const RichItem& item) { return schrijver.control(item); };
    paginahaken.cellStart = [&](const HtmlCell& c) { return schrijver.cel(c); };

    QStringList inhoud;
    std::vector<twebbestand> plaatjes;
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        const tquestion& q = *paginas[i];
        // Every question gets its div, also when it is empty or unreadable, so the page numbers
        // keep matching the questions.
        inhoud << kDiv.arg(i + 1);
        if (!q.inhoud.leeg()) {
            QTextDocument doc;
            if (readRtf(q.inhoud.bytes, doc).ok) {
                // The page number in the prefix keeps pictures of different pages apart, as in
                // "img1_" and "img2_".
                const HtmlExport h = richHtml(doc, titel, QStringLiteral("img%1_").arg(i + 1), paginahaken);
                schrijver.sluitgroepen();
                QStringList regels = lichaam(h.html);
                verplaatscelinvoer(regels);
                inhoud << regels;
                for (const HtmlPicture& p : h.pictures)
                    plaatjes.push_back({p.fileName, p.bytes});
            } else {
                uit.onleesbaar << q.titel;
            }
        }
        inhoud << QStringLiteral("</div>");
    }

    // The frame: head, form and bars around the pages, through the same export.
    HtmlExportHooks raam;
    raam.head = kop;
    const QString begin = bodybegin(meerdere, true);
    raam.bodyStart = [&] { return begin; };
    raam.bodyEnd = [&] { return bodyeinde(meerdere, klaar); };
    QTextDocument leeg;
    QString index = richHtml(leeg, titel, QStringLiteral("img"), raam).html;
    // begin was kept as a string so that it can be found again here; the extra 1 steps over the
    // line break behind it.
    const qsizetype na = index.indexOf(begin) + begin.size() + 1;
    // An empty document still writes one empty paragraph; the pages take its place.
    const qsizetype eindp = index.indexOf(QLatin1String("</p>\n"), na);
    // The paragraph is cut only when it ends on the very line where the body starts; the 5 covers
    // its closing tag and line break. Otherwise tot equals na and nothing is removed.
    const qsizetype tot = eindp >= 0 && !index.mid(na, eindp - na).contains(QLatin1Char('\n')) ? eindp + 5 : na;
    // The prologue goes first because starting the session sends a cookie header, which must
    // precede the HTML.
    index = prologue(sessienaam) + QLatin1Char('\n') + index.left(na) + inhoud.join(QLatin1Char('\n')) +
            QLatin1Char('\n') + index.mid(tot);

    uit.bestanden.push_back({QStringLiteral("index.php"), utf8(index)});

    // A text that is absent or empty gives no file, and one that cannot be read is reported under
    // its file name. No control hook is set here, so these pages add no answer keys and need no
    // start-up lines.
    auto tekstpagina = [&](const std::optional<tRVF>& tekst, const QString& naam) {
        if (!tekst || tekst->leeg())
            return;
        QTextDocument doc;
        if (!readRtf(tekst->bytes, doc).ok) {
            uit.onleesbaar << naam;
            return;
        }
        HtmlExportHooks h;
        h.head = kop;
        h.bodyStart = [&] { return bodybegin(meerdere, false); };
        h.bodyEnd = [&] { return bodyeinde(meerdere, {}); };
        // The base name goes into the picture prefix, giving "imginvitation_" and "imgthanks_",
        // apart from the numbered ones of the question pages.
        const HtmlExport x = richHtml(doc, titel, QStringLiteral("img") + QFileInfo(naam).completeBaseName() + '_', h);
        uit.bestanden.push_back(
            {naam, utf8(QStringLiteral("<?php ") + webkoppenphp() + QStringLiteral("?>\n") + x.html)});
        for (const HtmlPicture& p : x.pictures)
            plaatjes.push_back({p.fileName, p.bytes});
    };
    tekstpagina(e.openingstekst, QStringLiteral("invitation.php"));
    tekstpagina(e.slottekst, QStringLiteral("thanks.php"));

    uit.bestanden.push_back({QStringLiteral("jfunc.js"), utf8(jfuncjs())});
    uit.bestanden.push_back({QStringLiteral("vragenlijst.js"), utf8(vragenlijstjs(*e.wortel))});
    uit.bestanden.push_back({QStringLiteral("vragenlijst.css"), utf8(vragenlijstcss())});
    for (const QString& b : webbibliotheeknamen())
        uit.bestanden.push_back({b, webbibliotheek(b)});
    // Moved out last, once the question pages and both text pages have added theirs.
    for (twebbestand& p : plaatjes)
        uit.bestanden.push_back(std::move(p));
    return uit;
}

} // namespace pm
