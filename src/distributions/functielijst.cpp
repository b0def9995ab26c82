/*
 * Moves the list of plots to and from a binary stream and turns what goes wrong into messages.
 * Both directions share one layout: lees takes the fields in the order in which schrijf puts them.
 * Loading runs through laadvanurl, which picks a source and hands it to lees; saving runs through
 * bewaar, which calls schrijf. These report by return value or outcome, and the free functions at
 * the end pass that on to melding.
 */
#include "distributions/functielijst.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include "core/algprocs.h"
#include "core/mynet.h"
#include "core/taal.h"
#include "core/vars.h"

namespace pm {

std::function<void(int)> tfunctielijst::naitem;

std::unique_ptr<tfunctielijst> tfunctielijst::create()
{
    auto l = std::make_unique<tfunctielijst>();
    l->afstandstrepen = ongedefinieerd;
    l->eerstestreep = ongedefinieerd;
    l->xvan = -3;
    l->xtot = 3;
    l->yvan = 0;
    l->ytot = ongedefinieerd;
    return l;
}

// Sets *uitkomst on each of its paths when the pointer is given, and returns a list in every case,
// so callers must test the outcome and not the pointer.
std::unique_ptr<tfunctielijst> tfunctielijst::laadvanurl(const QString& naam, tleesuitkomst* uitkomst)
{
    auto zet = [&](tleesuitkomst u) {
        if (uitkomst)
            *uitkomst = u;
    };
    if (naam.isEmpty()) {
        zet(tleesuitkomst::gelezen);
        return std::make_unique<tfunctielijst>();
    }
    std::unique_ptr<QIODevice> bron;
    if (isurl(naam)) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::ReadWrite);
        if (laadnetbestand(naam, *buffer))
            bron = std::move(buffer);
    } else {
        auto f = std::make_unique<QFile>(naam);
        if (f->open(QIODevice::ReadOnly))
            bron = std::move(f);
    }
    if (!bron) {
        // The chart must never see an x range of zero width.
        zet(tleesuitkomst::nietgeopend);
        return create();
    }
    auto l = std::make_unique<tfunctielijst>();
    BinaryStream s(*bron);
    zet(l->lees(s));
    return l;
}

tleesuitkomst tfunctielijst::lees(BinaryStream& s)
{
    try {
        long double* velden[] = {&afstandstrepen, &eerstestreep, &xvan, &xtot, &yvan, &ytot};
        for (long double* v : velden)
            *v = s.readExtended();
        const std::int32_t aantal = s.readI32();
        if (aantal <= 0)
            return tleesuitkomst::gelezen;
        // Never trust the count for memory: only whole items the data holds are read.
        const qint64 passend = s.bytesLeft() / tverdeling::recordgrootte;
        // With 120 bytes left and a count of 5, 120 / 51 gives 2 whole items: two are read and the
        // result is beschadigd.
        const qint64 telezen = std::min<qint64>(aantal, passend);
        for (qint64 i = 0; i < telezen; ++i)
            items_.push_back(std::make_unique<tverdeling>(tverdeling::leesvanstroom(s)));
        return telezen == aantal ? tleesuitkomst::gelezen : tleesuitkomst::beschadigd;
    } catch (const StreamError&) {
        // A stream that breaks off midway leaves the fields and items read so far in the list.
        return tleesuitkomst::beschadigd;
    }
}

void tfunctielijst::schrijf(BinaryStream& s) const
{
    for (long double v : {afstandstrepen, eerstestreep, xvan, xtot, yvan, ytot})
        s.writeExtended(v);
    s.writeI32(count());
    for (int i = 0; i < count(); ++i) {
        items_[static_cast<std::size_t>(i)]->schrijfnaarstroom(s);
        // The hook runs inside bewaar's try block, so a StreamError thrown here ends the save like
        // a real write error.
        if (naitem)
            naitem(i);
    }
}

bool tfunctielijst::bewaar(const QString& naam) const
{
    if (naam.isEmpty())
        return false;
    QSaveFile f(naam);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    try {
        BinaryStream s(f);
        schrijf(s);
    } catch (const StreamError&) {
        f.cancelWriting();
        return false;
    }
    // Only commit puts the new data in the target's place; false means that the rename or an
    // earlier write failed.
    return f.commit();
}

} // namespace pm

namespace pm {

namespace {

void meldnietgeopend(const QString& naam, bool start)
{
    melding(QStringLiteral("Cannot read \"%1\". ").arg(naam) + (start ? QStringLiteral("The default plots are shown.")
                                                                      : QStringLiteral("The current plots are kept.")),
            QString(), mtError, mbOK);
}

void meldbeschadigd(const QString& naam)
{
    melding(QStringLiteral("The file \"%1\" is damaged. Only the plots that could be read are shown.").arg(naam),
            QString(), mtError, mbOK);
}

} // namespace

bool openfunctielijst(std::unique_ptr<tfunctielijst>& lijst, const QString& naam)
{
    // No start value is needed: laadvanurl fills it before returning.
    tleesuitkomst u;
    auto nieuw = tfunctielijst::laadvanurl(naam, &u);
    if (u == tleesuitkomst::nietgeopend) {
        meldnietgeopend(naam, false);
        return false;
    }
    if (u == tleesuitkomst::beschadigd)
        meldbeschadigd(naam);
    // The old list is destroyed here, so references to its items must not be used after a
    // successful open.
    lijst = std::move(nieuw);
    return true;
}

// No fallback is chosen here: for nietgeopend, laadvanurl has already returned the defaults of
// create.
std::unique_ptr<tfunctielijst> startfunctielijst(const QString& naam)
{
    tleesuitkomst u;
    auto l = tfunctielijst::laadvanurl(naam, &u);
    if (u == tleesuitkomst::nietgeopend)
        meldnietgeopend(naam, true);
    else if (u == tleesuitkomst::beschadigd)
        meldbeschadigd(naam);
    return l;
}

bool bewaarfunctielijst(const tfunctielijst& lijst, const QString& naam)
{
    if (lijst.bewaar(naam))
        return true;
    melding(QStringLiteral("Cannot save the file \"%1\". The plots are not saved.").arg(naam), QString(), mtError,
            mbOK);
    return false;
}

} // namespace pm
