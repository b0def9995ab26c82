/*
 * Derives a coded variable from the texts of another variable, either as one code per distinct
 * text or as a yes/no code for a search. Both ways read a case's text through tekstvan, store the
 * code with zetwaarde and end by clearing samenvattinggeldig of the target, whose values have
 * changed.
 */
#include "datawindow/tekstomzetting.h"

#include <QStringList>
#include <algorithm>

namespace pm {

namespace {

QString tekstvan(const tsetup& dataset, const tvariabele& v, const tpersoon& p)
{
    QString t;
    bool numeriek = false;
    bool vast = false;
    dataset.geeftekst(&v, p, t, numeriek, vast);
    return t;
}

// The one ordering for inserting and searching: the binary search only works on a list sorted by
// this same comparison.
bool voor(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// Index of t in the sorted list, or -1.
int zoek(const QStringList& lijst, const QString& t)
{
    const auto it = std::lower_bound(lijst.begin(), lijst.end(), t, voor);
    return it != lijst.end() && QString::compare(*it, t, Qt::CaseInsensitive) == 0
               ? static_cast<int>(it - lijst.begin())
               : -1;
}

} // namespace

void tekstnaarlabels(tsetup& dataset, const tvariabele& bron, tvariabele& doel)
{
    doel.indeling().labels.Clear();
    QStringList teksten;
    // First pass, collecting before any code is given, because a later text can still shift the
    // positions. The texts "b", "A", "a" leave the list A, b and so get the codes 2, 1, 1.
    for (const tpersoon& p : dataset.personen()) {
        const QString t = tekstvan(dataset, bron, p);
        if (zoek(teksten, t) < 0)
            teksten.insert(std::lower_bound(teksten.begin(), teksten.end(), t, voor), t);
    }
    for (int i = 0; i < teksten.size(); ++i)
        doel.indeling().labels.voegtoe(i + 1, teksten[i]);
    doel.toonlabels = 1;
    tgegrecord w;
    for (tpersoon& p : dataset.personen()) {
        w.intwaarde = zoek(teksten, tekstvan(dataset, bron, p)) + 1;
        dataset.zetwaarde(doel, p, w);
    }
    doel.samenvattinggeldig = 0;
}

void zoektekst(tsetup& dataset, const tvariabele& bron, tvariabele& doel, const QString& tekst, bool hoofdletters)
{
    const tlabellist& labels = doel.indeling().labels;
    // A target from nieuwzoekdoel gives 0 and 1 here, the values of its labels and not their
    // positions.
    const std::int32_t nee = labels.Count() >= 2 ? labels[0].waarde : 1;
    const std::int32_t ja = labels.Count() >= 2 ? labels[1].waarde : 2;
    const Qt::CaseSensitivity cs = hoofdletters ? Qt::CaseSensitive : Qt::CaseInsensitive;
    tgegrecord w;
    for (tpersoon& p : dataset.personen()) {
        // An empty tekst is contained in any text, so it gives each case ja.
        w.intwaarde = tekstvan(dataset, bron, p).contains(tekst, cs) ? ja : nee;
        dataset.zetwaarde(doel, p, w);
    }
    doel.samenvattinggeldig = 0;
}

std::unique_ptr<tvariabele> nieuwzoekdoel()
{
    auto v = std::make_unique<tvariabele>();
    v->soort = soortLabel;
    v->ndecimalen = 0;
    v->indeling().labels.voegtoe(0, QStringLiteral("No"));
    v->indeling().labels.voegtoe(1, QStringLiteral("Yes"));
    return v;
}

} // namespace pm
