/*
 * Loads assignment texts from an address or a file and moves them to and from their stream form.
 * The slot huidigeopdracht and the two rvf flags are shared by the whole run. Reading and writing
 * must keep the same header split, or streams written earlier no longer load.
 */
#include "output/opdracht.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>

#include "core/mynet.h"
#include "core/setup.h"
#include "core/taal.h"
#include "platform/binstream.h"
#include "platform/richtext/richblock.h"

namespace pm {

std::unique_ptr<topdracht> huidigeopdracht;
bool opdracht1rvf = false;
bool opdracht2rvf = false;

namespace {
// The sizes of kop1, kop2 and kop3 together, 40 bytes.
constexpr int kKopgrootte = 16 + 8 + 16;
} // namespace

// Never returns null, so a caller recognises a failure by the empty inhoud.
std::unique_ptr<trtf> trtf::laadvanurl(const QString& naam)
{
    auto t = create();
    t->naam = naam;
    QString adres = naam;
    if (isnetadres(adres)) {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        if (laadnetbestand(adres, b))
            t->inhoud = b.data();
        else
            melding(QStringLiteral("The address ") + naam + QStringLiteral(" cannot be read"), QString(), mtError);
    } else {
        QFile f(naam);
        if (f.open(QIODevice::ReadOnly))
            t->inhoud = f.readAll();
        else
            melding(QStringLiteral("Cannot open file \"%1\". %2").arg(naam, f.errorString()), QString(), mtError);
    }
    return t;
}

void trtf::laadvanbestand(const QString& naam)
{
    // If the read throws, the old contents stay.
    inhoud = leesbestandgeheel(naam);
}

std::unique_ptr<trtf> trtf::leesvanstroom(BinaryStream& in)
{
    const RichBlock b = readRichBlock(in, kKopgrootte);
    auto t = create();
    // The header is cut at offsets 0, 16 and 24.
    std::copy_n(b.header.constData(), 16, t->kop1.data());
    std::copy_n(b.header.constData() + 16, 8, t->kop2.data());
    std::copy_n(b.header.constData() + 24, 16, t->kop3.data());
    t->inhoud = b.document;
    return t;
}

// naam, linkbasis and getoondfout are not written.
void trtf::schrijfnaarstroom(BinaryStream& out) const
{
    RichBlock b;
    b.header.reserve(kKopgrootte);
    b.header.append(kop1.data(), kop1.size());
    b.header.append(kop2.data(), kop2.size());
    b.header.append(kop3.data(), kop3.size());
    b.document = inhoud;
    writeRichBlock(out, b, kKopgrootte);
}

} // namespace pm
