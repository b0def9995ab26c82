// The .efg exchange: the lines of a file into a new game, and a game into lines.
//
// The reader trusts none of the file's structure: besides the format's own faults (a header
// without "{", a quoted text or list that does not end in its line, a missing word, a word that
// is no int32 where one is expected) it refuses a player number that the header does not name,
// a tree deeper than 1,000 levels or of more than 100,000 nodes and a file beyond 16 MiB, so that
// no node is left without its player and the reading exhausts neither the stack nor the memory.
#include "decisions/efgbestand.h"

#include <map>
#include <unordered_map>
#include <utility>

#include "core/algprocs.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "platform/codepage.h"

namespace pm {

namespace {

constexpr std::int32_t maxniveaus = 1000;

// Blanks as the trimming of the lines counts them: every character up to the space.
bool blanco(QChar c)
{
    return c.unicode() <= u' ';
}

QString bijgesneden(const QString& r)
{
    qsizetype b = 0, e = r.size();
    while (b < e && blanco(r[b]))
        ++b;
    while (e > b && blanco(r[e - 1]))
        --e;
    return r.mid(b, e - b);
}

// One line, read from left to right; every fault names the line.
class tregellezer {
public:
    tregellezer(const QString& regel, std::int32_t nummer, qsizetype positie)
        : r_(regel), nummer_(nummer), pos_(positie)
    {
    }

    [[noreturn]] void fout(const QString& reden) const { throw tefgfout(nummer_, reden); }

    QString geciteerd()
    {
        overslaan();
        if (pos_ >= r_.size() || r_[pos_] != u'"')
            fout(QStringLiteral("a quoted text is missing"));
        const qsizetype eind = r_.indexOf(u'"', pos_ + 1);
        if (eind < 0)
            fout(QStringLiteral("a quoted text does not end in its line"));
        QString t = r_.mid(pos_ + 1, eind - pos_ - 1);
        pos_ = eind + 1;
        return t;
    }

    // A "}" where a word should stand closes the list before it.
    QString woord()
    {
        overslaan();
        const qsizetype b = pos_;
        while (pos_ < r_.size() && !blanco(r_[pos_]))
            ++pos_;
        QString w = r_.mid(b, pos_ - b);
        if (w.isEmpty() || w == QStringLiteral("}"))
            fout(QStringLiteral("a word is missing"));
        return w;
    }

    std::int32_t geheel()
    {
        const QString w = woord();
        bool ok = false;
        const int v = w.toInt(&ok, 10);
        if (!ok)
            fout(QStringLiteral("\"%1\" is not a whole number").arg(w));
        return v;
    }

    void lijstbegin()
    {
        const qsizetype p = r_.indexOf(u'{', pos_);
        if (p < 0)
            fout(QStringLiteral("the list \"{ ... }\" is missing"));
        pos_ = p + 1;
    }

    // The next quoted text of the list, stepping over anything else; false at its "}".
    bool lijstnaam(QString& naam)
    {
        for (;; ++pos_) {
            if (pos_ >= r_.size())
                fout(QStringLiteral("a list does not end in its line"));
            if (r_[pos_] == u'}') {
                ++pos_;
                return false;
            }
            if (r_[pos_] == u'"') {
                naam = geciteerd();
                return true;
            }
        }
    }

private:
    void overslaan()
    {
        while (pos_ < r_.size() && blanco(r_[pos_]))
            ++pos_;
    }

    const QString& r_;
    std::int32_t nummer_;
    qsizetype pos_;
};

// The header's first "{" outside a quoted text: the title may hold one.
qsizetype spelerlijst(const QString& kop)
{
    bool binnen = false;
    for (qsizetype i = 0; i < kop.size(); ++i) {
        if (kop[i] == u'"')
            binnen = !binnen;
        else if (kop[i] == u'{' && !binnen)
            return i;
    }
    return -1;
}

// "10.000000" as "10", "2.500" as "2.5". The zeros of an exponent ("1.5E-10") stay, and so
// does a word that would keep no digit.
QString uitbetalingswoord(const QString& w)
{
    if (!w.contains(u'.') || w.contains(u'e') || w.contains(u'E'))
        return w;
    QString s = w;
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    for (QChar c : s)
        if (c.isDigit())
            return s;
    return w;
}

// The package reads a point whatever the locale writes.
QString efggetal(long double x)
{
    QString s = geefgetal(-1, x);
    for (QChar teken : {decimaalteken, startdecimaalteken})
        if (teken != u'.')
            s.replace(teken, u'.');
    return s;
}

QString kanswoord(const tbreuk& b)
{
    if (!b.exact || b.noemer == 0)
        return efggetal(b.waarde);
    // As its fraction, a whole number as itself: it reads back as the same exact fraction.
    return terugleesbaarwoord(b);
}

// A payoff as a word that reads back as the same payoff. The value as shown is no such word:
// 5000000000.0001 shows as a whole number no int32 numerator holds, which the reader refuses,
// and 1/3 would come back as 0.3333333.
QString uitbetalingnaarwoord(const tbreuk& b)
{
    return b.exact ? kanswoord(b) : terugleesbaarwoord(b);
}

// Pre-order without recursion, into the children that volgen takes.
template <class T, class V, class F> void voorafgaand(T& wortel, V&& volgen, F&& f)
{
    std::vector<T*> stapel{&wortel};
    while (!stapel.empty()) {
        T* t = stapel.back();
        stapel.pop_back();
        f(*t);
        for (auto k = t->kinderen.rbegin(); k != t->kinderen.rend(); ++k)
            if (volgen(**k))
                stapel.push_back(k->get());
    }
}

bool allekinderen(const tgamestak&)
{
    return true;
}

// Mixed branches are a way of showing a mixed strategy, not moves of the game.
bool zet(const tgamestak& k)
{
    return !k.gemengd;
}

std::vector<const tgamestak*> takken(const tgamestak& t)
{
    std::vector<const tgamestak*> uit;
    for (const auto& k : t.kinderen)
        if (zet(*k))
            uit.push_back(k.get());
    return uit;
}

class tefgschrijver {
public:
    tefgschrijver(const tgamesboom& g, tefgverlies* verlies) : g_(g), verlies_(verlies)
    {
        for (std::size_t i = 0; i < g.spelers.size(); ++i)
            spelerindex_[g.spelers[i].get()] = static_cast<std::int32_t>(i);
    }

    QStringList regels()
    {
        const std::int32_t n = static_cast<std::int32_t>(g_.spelers.size()) - 1;
        if (n < 2)
            throw tefgfout(0, QStringLiteral("A Gambit file needs at least two players besides chance."));
        nummeren();
        QString kop = QStringLiteral("EFG 2 R \"") + tekst(g_.commentaar, "The comment") + QStringLiteral("\"  {");
        for (std::int32_t i = 1; i <= n; ++i)
            kop += q(g_.spelers[static_cast<std::size_t>(i)]->naam, "The player name");
        uit_ << kop + u'}';
        QStringList pad;
        knoop(*g_.wortel, pad);
        return uit_;
    }

private:
    // The partners of an information set share the number of the first of them in pre-order.
    void nummeren()
    {
        std::vector<const tgamestak*> volgorde;
        voorafgaand(std::as_const(*g_.wortel), zet, [&](const tgamestak& t) {
            volgorde.push_back(&t);
            nummers_[&t] = 0;
        });
        std::int32_t teller = 1;
        for (const tgamestak* t : volgorde) {
            if (nummers_[t] != 0)
                continue;
            ++teller;
            std::vector<const tgamestak*> set{t};
            nummers_[t] = teller;
            while (!set.empty()) {
                const tgamestak* s = set.back();
                set.pop_back();
                // Only links to nodes written: a removed partner may still be named.
                for (const tgamestak* m : s->infosetlinks) {
                    const auto it = nummers_.find(m);
                    if (it != nummers_.end() && it->second == 0) {
                        it->second = teller;
                        set.push_back(m);
                    }
                }
            }
        }
    }

    void knoop(const tgamestak& t, QStringList& pad)
    {
        const QString nummer = QString::number(nummers_.at(&t));
        const auto k = takken(t);
        if (k.empty()) {
            if (t.uitbetalingen.size() < g_.spelers.size())
                throw tefgfout(0, pad.isEmpty() ? QStringLiteral("The root is a final node without payoffs.")
                                                : QStringLiteral("The final node after %1 has no payoffs.")
                                                      .arg(pad.join(QStringLiteral(", "))));
            QString r = QStringLiteral("t ") + q(t.knoopnaam, "The node name") + nummer +
                        q(t.setnaam, "The outcome name") + QStringLiteral(" { ");
            for (std::size_t i = 1; i < g_.spelers.size(); ++i)
                r += QStringLiteral("  ") + uitbetalingnaarwoord(t.uitbetalingen[i]);
            uit_ << r + QStringLiteral(" }");
            return;
        }
        const auto speler = t.speler ? spelerindex_.find(t.speler) : spelerindex_.end();
        if (speler == spelerindex_.end())
            throw tefgfout(0, QStringLiteral("A node with branches has no player."));
        QString r;
        if (speler->second == 0) {
            r = QStringLiteral("c ") + q(t.knoopnaam, "The node name") + nummer + q(t.setnaam, "The set name") + u'{';
            for (const tgamestak* c : k)
                r += q(c->naam, "The branch name") + u' ' + kanswoord(c->kans);
            r += QStringLiteral(" } ");
        } else {
            r = QStringLiteral("p ") + q(t.knoopnaam, "The node name") + QString::number(speler->second) + u' ' +
                nummer + q(t.setnaam, "The set name") + QStringLiteral("{ ");
            for (const tgamestak* c : k)
                r += q(c->naam, "The branch name");
            r += QStringLiteral("} ");
        }
        uit_ << r + efggetal(0);
        for (const tgamestak* c : k) {
            pad << c->naam;
            knoop(*c, pad);
            pad.removeLast();
        }
    }

    QString q(const QString& s, const char* wat)
    {
        return QStringLiteral(" \"") + tekst(s, wat) + QStringLiteral("\" ");
    }

    // A quoted text ends at the next double quote and a line at its line break, so neither can
    // be written; what the code page lacks is counted.
    const QString& tekst(const QString& s, const char* wat)
    {
        const char* fout = s.contains(u'"')                         ? "a double quote"
                           : s.contains(u'\r') || s.contains(u'\n') ? "a line break"
                                                                    : nullptr;
        if (fout)
            throw tefgfout(0, QStringLiteral("%1 %2 holds %3, which a Gambit file cannot hold.")
                                  .arg(QLatin1String(wat), s, QLatin1String(fout)));
        bool verloren = false;
        encode1252(s, &verloren);
        if (verloren && verlies_ && verlies_->aantal++ == 0)
            verlies_->eerste = s;
        return s;
    }

    const tgamesboom& g_;
    tefgverlies* verlies_;
    std::unordered_map<const tspeler*, std::int32_t> spelerindex_;
    std::unordered_map<const tgamestak*, std::int32_t> nummers_;
    QStringList uit_;
};

} // namespace

tefgfout::tefgfout(std::int32_t r, const QString& t) : std::runtime_error(t.toStdString()), regel(r), reden(t) {}

QStringList efgregels(const QByteArray& bytes)
{
    const QString t = decode1252(bytes);
    QStringList regels;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'\r' && t[i] != u'\n')
            continue;
        regels << t.mid(begin, i - begin);
        if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
            ++i;
        begin = i + 1;
    }
    regels << t.mid(begin);
    return regels;
}

namespace {

// The nodes of one tree read, counted so that a small file of empty branch names cannot make
// millions of nodes (each some hundreds of bytes) and exhaust the memory.
constexpr std::int64_t maxknopen = 100000;

void leesknoop(tgamestak& knoop, const QStringList& regels, qsizetype& index, std::int32_t n, std::int32_t niveau,
               std::int64_t& knopen);

} // namespace

void efgknoop(tgamestak& knoop, const QStringList& regels, qsizetype& index, std::int32_t n, std::int32_t niveau)
{
    std::int64_t knopen = 1;
    leesknoop(knoop, regels, index, n, niveau, knopen);
}

namespace {

void leesknoop(tgamestak& knoop, const QStringList& regels, qsizetype& index, std::int32_t n, std::int32_t niveau,
               std::int64_t& knopen)
{
    QString regel;
    std::int32_t nummer = 0;
    while (index < regels.size() && regel.isEmpty()) {
        QString r = bijgesneden(regels[index]);
        ++index;
        if (r.size() > 3) {
            regel = std::move(r);
            nummer = static_cast<std::int32_t>(index);
        }
    }
    if (regel.isEmpty())
        return;
    if (niveau > maxniveaus)
        throw tefgfout(nummer, QStringLiteral("the tree is nested deeper than 1,000 levels"));
    const QChar soort = regel[0];
    if (soort != u'p' && soort != u'c' && soort != u't')
        return;

    tregellezer l(regel, nummer, 1);
    knoop.knoopnaam = l.geciteerd();
    knoop.spelerindex = 0;
    if (soort == u'p') {
        const std::int32_t s = l.geheel();
        if (s < 1 || s > n)
            l.fout(n == 1 ? QStringLiteral("player %1 is not the one player of the header").arg(s)
                          : QStringLiteral("player %1 is not one of the %2 players of the header").arg(s).arg(n));
        knoop.spelerindex = s;
    }
    const std::int32_t setnummer = l.geheel();
    if (soort != u't')
        knoop.infosetnummer = setnummer;
    knoop.setnaam = l.geciteerd();
    l.lijstbegin();

    QString naam;
    if (soort == u't') {
        knoop.uitbetalingen.assign(1, tbreuk{});
        for (std::int32_t i = 0; i < n; ++i) {
            tbreuk b;
            b.zettekst(uitbetalingswoord(l.woord()));
            knoop.uitbetalingen.push_back(std::move(b));
        }
        return;
    }
    while (l.lijstnaam(naam)) {
        if (++knopen > maxknopen)
            l.fout(QStringLiteral("the tree holds more than 100,000 nodes"));
        auto kind = tgamestak::create();
        kind->naam = naam;
        kind->ouder = &knoop;
        if (soort == u'c') {
            tbreuk b;
            b.zettekst(l.woord());
            kind->kans = std::move(b);
        }
        knoop.kinderen.push_back(std::move(kind));
    }
    for (auto& kind : knoop.kinderen)
        leesknoop(*kind, regels, index, n, niveau + 1, knopen);
}

} // namespace

void efginformatiesets(tgamestak& wortel)
{
    std::vector<tgamestak*> volgorde;
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<tgamestak*>> sets;
    voorafgaand(wortel, allekinderen, [&](tgamestak& t) {
        volgorde.push_back(&t);
        if (!t.kinderen.empty())
            sets[{t.spelerindex, t.infosetnummer}].push_back(&t);
    });
    for (tgamestak* a : volgorde) {
        if (!a->bezocht || a->kinderen.empty())
            continue;
        a->bezocht = false;
        for (tgamestak* b : sets[{a->spelerindex, a->infosetnummer}])
            if (b != a && b->bezocht) {
                a->infosetlinks.push_back(b);
                b->infosetlinks.push_back(a);
                b->bezocht = false;
            }
    }
}

std::unique_ptr<tgamesboom> tgamesboom::uitefg(const QStringList& regels, const QImage* bitmap)
{
    auto g = create(true, bitmap);
    const QString kop = regels.isEmpty() ? QString() : regels.front();
    const qsizetype begin = spelerlijst(kop);
    if (begin < 0)
        throw tefgfout(1, QStringLiteral("the header has no \"{\""));
    tregellezer l(kop, 1, begin + 1);
    g->spelers.resize(1);
    QString naam;
    while (l.lijstnaam(naam)) {
        auto p = tspeler::create();
        p->naam = naam;
        p->index = static_cast<std::int32_t>(g->spelers.size());
        p->kleur = static_cast<std::int32_t>(kleuren[static_cast<std::size_t>(p->index - 1) % kleuren.size()]);
        g->spelers.push_back(std::move(p));
    }
    auto wortel = tgamestak::create();
    qsizetype index = 1;
    efgknoop(*wortel, regels, index, static_cast<std::int32_t>(g->spelers.size()) - 1);
    g->wortel = std::move(wortel);
    g->wortel->spelkoppelen(g.get());
    g->wortel->koppelen();
    g->wortel->spelerskoppelen();
    efginformatiesets(*g->wortel);
    return g;
}

void tgamesboom::naarefg(QStringList& regels, tefgverlies* verlies) const
{
    tefgverlies geteld;
    QStringList uit = tefgschrijver(*this, &geteld).regels();
    regels = std::move(uit);
    if (verlies)
        *verlies = geteld;
}

std::unique_ptr<tgamesboom> leesefgbestand(const QString& naam, const QImage* bitmap, tleesuitkomst& uitkomst,
                                           QString& melding)
{
    melding.clear();
    uitkomst = tleesuitkomst::beschadigd;
    auto bron = openmodelbron(naam);
    if (!bron) {
        uitkomst = tleesuitkomst::nietgeopend;
        melding = QStringLiteral("Cannot open ") + naam;
        return nullptr;
    }
    const QString groot = QStringLiteral("Cannot read ") + naam + QStringLiteral(": the file is larger than 16 MiB");
    if (bron->size() > efggrens) {
        melding = groot;
        return nullptr;
    }
    // A device without a size, a pipe, is held to the limit as well.
    const QByteArray bytes = bron->read(efggrens + 1);
    if (bytes.size() > efggrens) {
        melding = groot;
        return nullptr;
    }
    std::unique_ptr<tgamesboom> g;
    try {
        g = tgamesboom::uitefg(efgregels(bytes), bitmap);
    } catch (const tefgfout& f) {
        melding = QStringLiteral("Cannot read ") + naam + QStringLiteral(" at line %1: ").arg(f.regel) + f.reden;
        return nullptr;
    }
    const QString deel = laatstedeel(naam);
    g->naam = deel.left(deel.indexOf(u'.'));
    uitkomst = tleesuitkomst::gelezen;
    return g;
}

} // namespace pm
