/*
 * Generates the server half of a survey's web site: PHP pages built from fixed templates, and a
 * config.php filled from the survey. The respondent's pages are made first, because their answer
 * keys become PM_VELDEN, the table by which the PHP judges a posted field. On the server an answer
 * goes through process_naam.php into the session, can be taken out by process_leeg.php, and is
 * written to data/datafile.php by verwerk.php, which then ends the visit. answers.php hands the
 * stored records to whoever posts the right key. The templates share constants and functions by
 * name, so a rename has to reach all of them.
 */
#include "survey/webserver.h"

#include <QCryptographicHash>

#include "core/persoon.h"
#include "survey/enqvars.h"

namespace pm {

namespace {

// These names are a contract with the PHP: weigering switches on them, and verwerk.php looks for
// 'memo' and 'vinkje'. A kind whose name has no case there falls to the default and is checked as
// plain text, without any error, so a new kind needs a name here and a case in weigering.
const char* soortnaam(twebsoort s)
{
    switch (s) {
    case twebsoort::tekst: return "tekst";
    case twebsoort::geheel: return "geheel";
    case twebsoort::decimaal: return "decimaal";
    case twebsoort::memo: return "memo";
    case twebsoort::lijst: return "lijst";
    case twebsoort::vinkje: return "vinkje";
    case twebsoort::radiogroep: return "radiogroep";
    case twebsoort::vinkcel: return "vinkcel";
    case twebsoort::rangrij: return "rangrij";
    }
    // Reached only by a value outside the enumeration. It gets the plain text check, which still
    // limits length and characters.
    return "tekst";
}

// A PHP single-quoted literal: only the quote and the backslash are special there.
QString phptekst(const QString& t)
{
    QString s = t;
    // The backslash goes first. The other way round, the backslash put before a quote would itself
    // be doubled and the quote would end the literal early. In this order a\b'c becomes 'a\\b\'c'.
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// Builds the constants the PHP pages read. The text starts with the PHP opening tag and has no
// closing one, so that maakserverbestanden can append more constants. Texts that come from the
// survey pass through phptekst, since a bare quote in them would break the script for every page
// that requires it.
QString config(const QString& identificatie, const QString& sessienaam, const QString& hash,
               const std::vector<twebsleutel>& velden)
{
    QString s =
        QStringLiteral("<?php\n"
                       "// The survey this site collects answers for. Written by the program that made the site.\n");
    s += QStringLiteral("const PM_IDENTIFIER = %1;\n").arg(phptekst(identificatie));
    s += QStringLiteral("const PM_SESSIE = %1;\n").arg(phptekst(sessienaam));
    // answers.php hashes the posted key and compares it with this constant, so the site holds the
    // hash and not the key itself.
    s += QStringLiteral("const PM_SLEUTELHASH = %1;\n").arg(phptekst(hash));
    s += QStringLiteral(
        "// What the data set holds: texts up to this length, whole numbers and decimals in these bounds.\n");
    s += QStringLiteral("const PM_TEKSTLENGTE = %1;\n").arg(maxtekstlengte);
    s += QStringLiteral("const PM_GEHEEL_VAN = %1;\nconst PM_GEHEEL_TOT = %2;\n")
             .arg(webkleinstegeheel)
             .arg(webgrootstegeheel);
    // Seventeen significant digits bring a double across unchanged, so PHP compares with exactly
    // the bound used here.
    s += QStringLiteral("const PM_REEEL_GRENS = %1;\n").arg(QString::number(webreeelgrens, 'g', 17));
    s += QStringLiteral("// Every answer field of the pages: its kind, for choices the highest value, and whether the\n"
                        "// page asks for an answer.\n"
                        "const PM_VELDEN = [\n");
    for (const twebsleutel& v : velden) {
        // The server sets these two itself.
        if (v.sleutel == QLatin1String("tijd") || v.sleutel == QLatin1String("identifier"))
            continue;
        // The order in the entry is fixed, as the PHP reads it by index: 0 is the kind, 1 the
        // highest choice, 2 whether an answer is required. A required list of five options ends in
        // ['lijst', 5, true]. For kinds without choices weigering ignores the number.
        s += QStringLiteral("    %1 => ['%2', %3, %4],\n")
                 .arg(phptekst(v.sleutel), QLatin1String(soortnaam(v.soort)))
                 .arg(v.grens)
                 .arg(QLatin1String(v.moet ? "true" : "false"));
    }
    s += QStringLiteral("];\n");
    return s;
}

// The start every state-changing page shares: POST only, from the site's own pages, and the
// session of the visit whose page posted (pm_bezoek).
const char* kBegin = R"php(
header('Content-Type: text/plain; charset=utf-8');
header('Cache-Control: no-store');

function pm_weg($code, $tekst)
{
    http_response_code($code);
    echo $tekst;
    exit;
}

if ($_SERVER['REQUEST_METHOD'] !== 'POST') {
    header('Allow: POST');
    pm_weg(405, 'Only POST is accepted');
}
// Browsers that name the kind of site a request comes from say it themselves, also behind a
// proxy that rewrites Host; for the others the page's origin must be this host, as the
// browser or the proxy in front of it names it.
$soort = $_SERVER['HTTP_SEC_FETCH_SITE'] ?? null;
$herkomst = $_SERVER['HTTP_ORIGIN'] ?? null;
if ($soort !== null) {
    if ($soort !== 'same-origin')
        pm_weg(403, 'Requests from other sites are refused');
} elseif ($herkomst !== null) {
    $deel = parse_url($herkomst);
    $gastheer = is_array($deel) && isset($deel['host']) ? $deel['host'] . (isset($deel['port']) ? ':' . $deel['port'] : '') : '';
    $namen = [(string)($_SERVER['HTTP_HOST'] ?? '')];
    if (isset($_SERVER['HTTP_X_FORWARDED_HOST']))
        $namen[] = trim(explode(',', (string)$_SERVER['HTTP_X_FORWARDED_HOST'])[0]);
    $eigen = false;
    foreach ($namen as $naam)
        $eigen = $eigen || ($gastheer !== '' && strcasecmp($gastheer, $naam) === 0);
    if (!$eigen)
        pm_weg(403, 'Requests from other sites are refused');
}

// A body over post_max_size reaches PHP as no fields at all.
function pm_telgrootte($w)
{
    $w = trim((string)$w);
    $n = (int)$w;
    switch (strtolower(substr($w, -1))) {
    case 'g': $n *= 1024;
    case 'm': $n *= 1024;
    case 'k': $n *= 1024;
    }
    return $n;
}
$grens = pm_telgrootte(ini_get('post_max_size'));
if ($grens > 0 && (int)($_SERVER['CONTENT_LENGTH'] ?? 0) > $grens)
    pm_weg(413, 'The answer is too large to be sent');

// A visit whose record is stored leaves a mark beside the answers, made in the same step.
function pm_merk($bezoek)
{
    return __DIR__ . '/data/' . hash('sha256', $bezoek) . '.visit';
}

function pm_opgeslagen($bezoek)
{
    return preg_match('/^[0-9a-f]{32}$/D', $bezoek) === 1 && file_exists(pm_merk($bezoek));
}

const PM_AL_OPGESLAGEN = 'The answers of this visit are already saved';
const PM_NIET_OPEN = 'This questionnaire is no longer open: please fill it in from the start';

// Starts the session of the visit whose page posted. A page of an earlier visit, a spent
// session and an id the server never made store nothing.
function pm_bezoek()
{
    $bezoek = $_POST['bezoek'] ?? null;
    if (!is_string($bezoek)) {
        // A form a browser sent by itself is a navigation; the page's script posts without one.
        if (($_SERVER['HTTP_SEC_FETCH_MODE'] ?? '') === 'navigate')
            pm_weg(400, 'The questionnaire needs JavaScript to send its answers: please turn it on and fill it in from the start');
        pm_weg(400, 'The request does not come from the questionnaire\'s page: it names no visit');
    }
    if (pm_opgeslagen($bezoek))
        pm_weg(409, PM_AL_OPGESLAGEN);
    if (!isset($_COOKIE[PM_SESSIE]))
        pm_weg(409, PM_NIET_OPEN);
    session_start();
    $huidig = $_SESSION['_bezoek'] ?? null;
    if (!is_string($huidig)) {
        // Only index.php makes sessions; one made just now for an unknown id is not kept.
        session_destroy();
        header_remove('Set-Cookie');
        pm_weg(409, pm_opgeslagen($bezoek) ? PM_AL_OPGESLAGEN : PM_NIET_OPEN);
    }
    // Read again under the session's lock: a Submit that held it before has stored the visit,
    // and what this request read of the session is what that Submit destroyed.
    if (pm_opgeslagen($bezoek)) {
        session_abort();
        pm_weg(409, PM_AL_OPGESLAGEN);
    }
    if (!hash_equals($huidig, $bezoek))
        pm_weg(409, 'The questionnaire was opened again elsewhere: please fill it in from the start');
}
)php";

// Stores one answer in the session. Field and value are checked before pm_bezoek, so a bad value
// is refused without opening the session. Whole numbers lose leading zeros before the digits are
// counted: 007 passes as 7, while eleven significant digits are out of range. For decimals only
// the first comma becomes a point, so 1,5 passes and 1,000,5 does not; 1e-400 turns into 0
// although its mantissa is not 0, and is refused. pm_lengte counts a character above U+FFFF twice,
// and a memo's CR LF counts as one. The session keeps the value as it was posted.
const char* kProcessNaam = R"php(
// The length of a text as the data set counts it: in UTF-16 code units.
function pm_lengte($w)
{
    return preg_match_all('/./su', $w) + preg_match_all('/[\x{10000}-\x{10FFFF}]/u', $w);
}

// Why the page's own checks could not have sent this value for a field of that kind, or ''.
function weigering($w, $soort, $grens)
{
    $buiten = 'This number is outside the range that can be stored';
    $teken = 'The answer holds a character the survey cannot store';
    $lang = 'The answer is longer than ' . PM_TEKSTLENGTE . ' characters';
    // Tab stays; other control characters never come from typing.
    $text = '/[^\P{Cc}\t]/u';
    switch ($soort) {
    case 'lijst':
    case 'radiogroep':
    case 'rangrij':
        return preg_match('/^[1-9][0-9]{0,8}$/D', $w) === 1 && (int)$w <= $grens ? '' : 'This answer is not one of the choices';
    case 'vinkje':
    case 'vinkcel':
        return $w === '1' || $w === '2' ? '' : 'This answer is not one of the choices';
    case 'geheel':
        if (strlen($w) > 4096 || preg_match('/^(-?)0*([0-9]{1,10})$/D', $w, $m) !== 1)
            return preg_match('/^-?[0-9]+$/D', $w) === 1 ? $buiten : 'This answer is not a whole number';
        $x = (float)($m[1] . $m[2]);
        return $x >= PM_GEHEEL_VAN && $x <= PM_GEHEEL_TOT ? '' : $buiten;
    case 'decimaal':
        $getal = trim(preg_replace('/,/', '.', $w, 1));
        if (strlen($w) > 4096 || preg_match('//u', $w) !== 1 || preg_match($text, $w) !== 0
            || preg_match('/^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$/D', $getal) !== 1)
            return 'This answer is not a decimal number';
        // Too small to tell from 0 is as lost as too large.
        $x = (float)$getal;
        return is_finite($x) && abs($x) < PM_REEEL_GRENS && ($x != 0 || preg_match('/^[^eE]*[1-9]/', $getal) !== 1) ? '' : $buiten;
    case 'memo':
        if (strlen($w) > 4 * PM_TEKSTLENGTE)
            return $lang;
        if (preg_match('//u', $w) !== 1 || preg_match('/[^\P{Cc}\t\r\n]/u', $w) !== 0)
            return $teken;
        return pm_lengte(str_replace(["\r\n", "\r"], "\n", $w)) <= PM_TEKSTLENGTE ? '' : $lang;
    default:
        if (strlen($w) > 4 * PM_TEKSTLENGTE)
            return $lang;
        if (preg_match('//u', $w) !== 1 || preg_match($text, $w) !== 0)
            return $teken;
        return pm_lengte($w) <= PM_TEKSTLENGTE ? '' : $lang;
    }
}

$id = $_POST['currentId'] ?? null;
$waarde = $_POST['currentVal'] ?? null;
if (!is_string($id) || !array_key_exists($id, PM_VELDEN))
    pm_weg(400, 'Unknown answer field');
if (!is_string($waarde))
    pm_weg(400, 'No answer given');
$reden = weigering($waarde, PM_VELDEN[$id][0], PM_VELDEN[$id][1]);
if ($reden !== '')
    pm_weg(400, $reden);
pm_bezoek();
$_SESSION[$id] = $waarde;
echo 'Saved';
)php";

// Takes an answer out of the session altogether instead of storing an empty one. verwerk.php then
// writes no line for the field, except that a missing 'vinkje' is recorded as "2", and a missing
// required field stops the submit. Removing a field that was not there changes nothing and also
// answers 'Removed'.
const char* kProcessLeeg = R"php(
$id = $_POST['currentId'] ?? null;
if (!is_string($id) || !array_key_exists($id, PM_VELDEN))
    pm_weg(400, 'Unknown answer field');
pm_bezoek();
unset($_SESSION[$id]);
echo 'Removed';
)php";

// Turns the session into one record and appends it to the answer file. Its Content-Type replaces
// the plain text one set by the shared start. In a memo each line break is followed by "|", so
// "a", break, "[b] => c" cannot be read as a second field; the other kinds hold no line breaks, as
// weigering refuses them. An empty file first gets a line that stops PHP from serving it and a
// format line. A failed write cuts the file back to its old size, so an empty one gets both lines
// again next time. The session is destroyed only after a complete write, which leaves a failed
// submit repeatable.
const char* kVerwerk = R"php(
header('Content-Type: text/html; charset=utf-8');
pm_bezoek();

function mislukt()
{
    pm_weg(500, 'The answers could not be saved. Please try again later.');
}

// The page checks these too, but a post need not come from the page.
foreach (PM_VELDEN as $sleutel => $veld) {
    $w = $_SESSION[$sleutel] ?? null;
    if ($veld[2] && (!is_string($w) || trim($w) === ''))
        pm_weg(409, 'Not all required fields are filled in');
}

function regel($sleutel, $waarde, $memo)
{
    if ($memo)
        $waarde = str_replace("\n", "\n|", str_replace(["\r\n", "\r"], "\n", $waarde));
    return '    [' . $sleutel . '] => ' . $waarde . "\n";
}

$record = "Array\n(\n";
foreach ($_SESSION as $sleutel => $waarde) {
    $sleutel = (string)$sleutel;
    if (array_key_exists($sleutel, PM_VELDEN) && is_string($waarde))
        $record .= regel($sleutel, $waarde, PM_VELDEN[$sleutel][0] === 'memo');
}
// An unticked box never changed, so it was never posted; on screen it counts as "no".
foreach (PM_VELDEN as $sleutel => $veld) {
    if ($veld[0] === 'vinkje' && !array_key_exists($sleutel, $_SESSION))
        $record .= regel($sleutel, '2', false);
}
$record .= regel('tijd', date('d/m/Y'), false);
$record .= regel('identifier', PM_IDENTIFIER, false);
$record .= ")\n\n";
$map = __DIR__ . '/data';
if (!is_dir($map) && !@mkdir($map, 0700) && !is_dir($map))
    mislukt();
@chmod($map, 0700);
// The folder refuses every request on Apache and on IIS; the site's own pages read it.
$toegang = [
    '.htaccess' => "<IfModule mod_authz_core.c>\nRequire all denied\n</IfModule>\n<IfModule !mod_authz_core.c>\nDeny from all\n</IfModule>\n",
    'web.config' => PM_WEBCONFIG_DATA,
    'index.html' => '',
];
foreach ($toegang as $naam => $inhoud) {
    if (!file_exists($map . '/' . $naam) && @file_put_contents($map . '/' . $naam, $inhoud) === false)
        mislukt();
}

$pad = $map . '/datafile.php';
$oudmasker = umask(0077);
$f = @fopen($pad, 'c');
umask($oudmasker);
if ($f === false)
    mislukt();
if (!flock($f, LOCK_EX)) {
    fclose($f);
    mislukt();
}
// The visit's mark and its record are one step under the file's lock: of two Submits of one
// visit, the second finds the mark.
$merk = @fopen(pm_merk($_POST['bezoek']), 'x');
if ($merk === false) {
    $al = file_exists(pm_merk($_POST['bezoek']));
    flock($f, LOCK_UN);
    fclose($f);
    if ($al) {
        session_abort();
        pm_weg(409, PM_AL_OPGESLAGEN);
    }
    mislukt();
}
fclose($merk);
$grootte = fstat($f)['size'];
$tekst = $record;
if ($grootte === 0) {
    @chmod($pad, 0600);
    $tekst = "<?php http_response_code(404); exit; __halt_compiler();\n" . PM_FORMAAT . "\n" . $record;
}
fseek($f, 0, SEEK_END);
$geschreven = fwrite($f, $tekst);
$goed = $geschreven === strlen($tekst) && fflush($f);
// Half a record would spoil the next one, and a visit without its record may submit again.
if (!$goed) {
    ftruncate($f, $grootte);
    @unlink(pm_merk($_POST['bezoek']));
}
flock($f, LOCK_UN);
fclose($f);
if (!$goed)
    mislukt();

// One record per visit: the visit's token goes with its session.
$_SESSION = [];
session_destroy();
echo "Thank you for filling<br />\n";
echo "Data is saved<br />\n";
)php";

// Gives the stored records to the import. Its statuses steer webvervolg: 403 makes the program ask
// for a key, and 200 means the body can be imported. A site without answers therefore still
// replies 200 with just the format line, also when the file exists but is empty. The shared lock
// waits for verwerk.php's exclusive one, so a record is not read half written. The fgets must
// match the single guard line verwerk.php puts first; a second guard line would end up in the
// import.
const char* kAntwoorden = R"php(
header('Content-Type: text/plain; charset=utf-8');
header('Cache-Control: no-store');
if ($_SERVER['REQUEST_METHOD'] !== 'POST') {
    http_response_code(405);
    header('Allow: POST');
    exit;
}
$sleutel = $_POST['key'] ?? null;
if (!is_string($sleutel) || !hash_equals(PM_SLEUTELHASH, hash('sha256', $sleutel))) {
    http_response_code(403);
    exit;
}
$pad = __DIR__ . '/data/datafile.php';
if (!file_exists($pad)) {
    echo PM_FORMAAT, "\n";
    exit;
}
$f = @fopen($pad, 'r');
if ($f === false || !flock($f, LOCK_SH)) {
    http_response_code(500);
    echo 'The answers cannot be read';
    exit;
}
fgets($f); // the line that keeps the file from being served
$rest = stream_get_contents($f);
flock($f, LOCK_UN);
fclose($f);
if ($rest === false) {
    http_response_code(500);
    echo 'The answers cannot be read';
    exit;
}
echo $rest === '' ? PM_FORMAAT . "\n" : $rest;
)php";

// For Apache and IIS, beside the pages: no file of the site is taken for another type than it
// is sent as. IIS also serves nothing of the data folder, by whatever name Windows folds a
// request to (a trailing dot or blank, a stream name); on Apache the folder's own file does.
const char* kHtaccess = R"conf(<IfModule mod_headers.c>
Header always set X-Content-Type-Options "nosniff"
</IfModule>
)conf";

// A hidden segment matches a whole part of the path, but a denied sequence matches anywhere in the
// URL. On IIS a page or script whose name contains "data." would therefore be refused too, so the
// site's own files must not be named that way. PHP opens the answer file from disk and is not
// affected by these filters.
const char* kWebconfig = R"conf(<?xml version="1.0" encoding="UTF-8"?>
<configuration>
  <system.webServer>
    <httpProtocol>
      <customHeaders>
        <add name="X-Content-Type-Options" value="nosniff" />
      </customHeaders>
    </httpProtocol>
    <security>
      <requestFiltering>
        <hiddenSegments>
          <add segment="data" />
        </hiddenSegments>
        <denyUrlSequences>
          <add sequence="::" />
          <add sequence="data." />
          <add sequence="data " />
        </denyUrlSequences>
      </requestFiltering>
    </security>
  </system.webServer>
</configuration>
)conf";

// The data folder's own: no file and no method is served from it.
const char* kWebconfigData = R"conf(<?xml version="1.0" encoding="UTF-8"?>
<configuration>
  <system.webServer>
    <security>
      <requestFiltering>
        <fileExtensions allowUnlisted="false" />
        <verbs allowUnlisted="false" />
      </requestFiltering>
    </security>
  </system.webServer>
</configuration>
)conf";

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

} // namespace

// Gives lower-case hex, the form PHP's hash() returns; hash_equals compares exactly, so upper case
// would never match. The key is hashed as it comes. Since haalwebantwoorden trims and lower-cases
// what the user types, a key with capitals or outer blanks could not be entered there.
QString websleutelhash(const QString& sleutel)
{
    return QString::fromLatin1(QCryptographicHash::hash(sleutel.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Assembles each PHP page from a common head and its own template. config.php has to be among the
// files, because the head of the other pages requires it. The identifier given here is also the
// one verwerk.php writes into each record.
std::vector<twebbestand> maakserverbestanden(const QString& identificatie, const QString& sessienaam,
                                             const QString& sleutelhash, const std::vector<twebsleutel>& velden)
{
    QString cfg = config(identificatie, sessienaam, sleutelhash, velden);
    cfg += QStringLiteral("const PM_FORMAAT = %1;\n").arg(phptekst(QLatin1String(kAntwoordformaat)));
    // Travels as a constant because verwerk.php creates the data folder itself at the first submit
    // and writes this file into it if it is not there yet.
    cfg += QStringLiteral("const PM_WEBCONFIG_DATA = %1;\n").arg(phptekst(QLatin1String(kWebconfigData)));
    const QString kop = QStringLiteral("<?php\nrequire_once __DIR__ . '/config.php';\n") + webkoppenphp() +
                        QLatin1Char('\n');
    // The order counts: the method and origin checks run first, then the session is set up, and
    // only after that does the page's own template call pm_bezoek, which starts it. PM_SESSIE is
    // passed as an expression, so the name is read from config.php when the page runs.
    // QLatin1String takes the templates byte by byte, so they must stay ASCII; an accented letter
    // saved as UTF-8 would come out as two characters.
    const QString begin = kop + QLatin1String(kBegin) + websessiephp(QStringLiteral("PM_SESSIE")) + QLatin1Char('\n');
    // File names are fixed by their users: eersteverzoek asks for answers.php and the head
    // requires config.php. answers.php gets the head alone, since the import has no visit or
    // session, and checks for POST itself.
    return {
        {QStringLiteral("config.php"), utf8(cfg)},
        {QStringLiteral("verwerk.php"), utf8(begin + QLatin1String(kVerwerk))},
        {QStringLiteral("process_naam.php"), utf8(begin + QLatin1String(kProcessNaam))},
        {QStringLiteral("process_leeg.php"), utf8(begin + QLatin1String(kProcessLeeg))},
        {QStringLiteral("answers.php"), utf8(kop + QLatin1String(kAntwoorden))},
        {QStringLiteral(".htaccess"), QByteArray(kHtaccess)},
        {QStringLiteral("web.config"), QByteArray(kWebconfig)},
    };
}

// The session name goes to both halves and has to be the same in each. Otherwise pm_bezoek would
// not find the respondent's cookie under PM_SESSIE and would refuse every answer as no longer
// open.
twebuitvoer maakwebsite(const tenquete& enquete, const QString& sessienaam, const QString& sleutelhash)
{
    twebuitvoer uit = maakwebbestanden(enquete, sessienaam);
    // uit.sleutels is filled by the call above, so the two steps cannot be swapped: with an empty
    // table the server would reject each post as an unknown field. The server files come after the
    // pages in the list.
    for (twebbestand& b : maakserverbestanden(enquete.identificatie, sessienaam, sleutelhash, uit.sleutels))
        uit.bestanden.push_back(std::move(b));
    return uit;
}

} // namespace pm
