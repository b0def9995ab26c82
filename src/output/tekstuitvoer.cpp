#include "output/tekstuitvoer.h"

#include <QDate>
#include <QFile>
#include <QLocale>

#include "core/taal.h"
#include "core/vars.h"
#include "platform/codepage.h"

namespace pm {

tpaginamaten paginamaten(int dpix, int dpiy, int hoogteX, int paginahoogte, std::function<int(const QString&)> breedte)
{
    tpaginamaten m;
    m.regelafstand = dpiy / 10;
    m.tabbreedte = std::max(1, dpix / 2);
    m.regelhoogte = hoogteX + m.regelafstand;
    m.paginahoogte = paginahoogte;
    m.breedte = std::move(breedte);
    return m;
}

namespace {
constexpr int linkermarge = 10;
constexpr qsizetype stukmax = 255;

void drukregel(QString tekst, int y, const tpaginamaten& m, tpagina& pagina)
{
    int x = linkermarge;
    for (qsizetype tab = tekst.indexOf(QChar('\t')); tab >= 0; tab = tekst.indexOf(QChar('\t'))) {
        const QString deel = tekst.left(tab);
        if (!deel.isEmpty())
            pagina.push_back({x, y, deel});
        x += m.breedte ? m.breedte(deel) : 0;
        x = (x / m.tabbreedte + 1) * m.tabbreedte;
        tekst = tekst.mid(tab + 1, stukmax);
    }
    if (!tekst.isEmpty())
        pagina.push_back({x, y, tekst});
}
} // namespace

std::vector<tpagina> paginaopmaak(const QStringList& regels, const tpaginamaten& m, const QString& kop)
{
    std::vector<tpagina> paginas;
    int y = 0;
    const auto nieuwepagina = [&] {
        paginas.emplace_back();
        if (!kop.isEmpty())
            paginas.back().push_back({linkermarge, m.regelhoogte, kop});
        y = 2 * m.regelhoogte;
    };
    nieuwepagina();
    for (QString regel : regels) {
        if (y + 2 * m.regelhoogte > m.paginahoogte)
            nieuwepagina();
        for (qsizetype cr = regel.indexOf(QChar('\r')); cr >= 0; cr = regel.indexOf(QChar('\r'))) {
            drukregel(regel.left(cr), y, m, paginas.back());
            y += m.regelhoogte;
            regel = regel.mid(cr + 1, stukmax);
        }
        drukregel(regel, y, m, paginas.back());
        y += m.regelhoogte;
    }
    return paginas;
}

QString paginakop()
{
    return QStringLiteral(" Output from Quorvel ") + gebruikersnaam + QStringLiteral("    ") +
           QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

bool openuitvoerbestand(const QString& naam)
{
    if (uitvoerbestand && uitvoerbestand->isOpen())
        uitvoerbestand->close();
    uitvoerbestand = std::make_unique<QFile>(naam);
    if (!uitvoerbestand->open(QIODevice::WriteOnly | QIODevice::Append)) {
        melding(QStringLiteral("The output file ") + naam + QStringLiteral(" could not be opened: ") +
                    uitvoerbestand->errorString(),
                QString(), mtError, mbOK);
        uitvoerbestand.reset();
        return false;
    }
    return true;
}

bool schrijfuitvoer(const QStringList& regels, bool sluiten)
{
    if (!uitvoerbestand || !uitvoerbestand->isOpen()) {
        if (uitvoerbestandsnaam.isEmpty() || !openuitvoerbestand(uitvoerbestandsnaam))
            return false;
    }
    QFile& f = *uitvoerbestand;
    const QByteArray eind("\r\n");
    bool goed = f.write(eind) == eind.size();
    for (qsizetype i = 0; goed && i < regels.size(); ++i)
        goed = f.write(encode1252(regels[i]) + eind) >= 0;
    goed = goed && f.write(eind) == eind.size() && f.flush();
    if (!goed) {
        melding(QStringLiteral("Writing to ") + f.fileName() + QStringLiteral(" failed: ") + f.errorString(), QString(),
                mtError, mbOK);
        f.close();
        return false;
    }
    if (sluiten) {
        f.close();
        if (f.error() != QFileDevice::NoError) {
            melding(QStringLiteral("Closing ") + f.fileName() + QStringLiteral(" failed: ") + f.errorString(),
                    QString(), mtError, mbOK);
            return false;
        }
    }
    return true;
}

} // namespace pm
