/*
 * Turns stored names into names on this system, seen from the running program's folder or from a
 * folder the caller gives. A single process-wide string can replace the program's name. Folder and
 * help file are derived from it anew at each call, so a change takes effect at once.
 */
#include "lessonbook/programmamap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/help.h"
#include "core/taal.h"

namespace pm::lessonbook {

namespace {
QString& gezetbestand()
{
    static QString b;
    return b;
}

bool begintmetstation(const QString& naam)
{
    // The size test must come first, since the indexing needs two characters.
    return naam.size() >= 2 && naam[1] == QChar(':') && naam[0].isLetter() && naam[0].unicode() < 128;
}

bool iswebnaam(const QString& naam)
{
    // Both slash forms are tested because volledigenaam asks this about the name before its
    // backslashes are turned.
    const QString l = naam.toLower();
    return l.startsWith(QStringLiteral("http://")) || l.startsWith(QStringLiteral("https://")) ||
           l.startsWith(QStringLiteral("http:\\")) || l.startsWith(QStringLiteral("https:\\"));
}
} // namespace

QString programmabestand()
{
    if (!gezetbestand().isEmpty())
        return gezetbestand();
    return QCoreApplication::applicationFilePath();
}

void zetprogrammabestand(const QString& bestand)
{
    gezetbestand() = bestand;
}

QString programmamap()
{
    return mapvan(programmabestand());
}

QString mapvan(const QString& bestand)
{
    QString m = QFileInfo(QString(bestand).replace(QChar('\\'), QChar('/'))).absolutePath();
    // A file in the root already gives "/", which must not be doubled.
    if (!m.endsWith(QChar('/')))
        m += QChar('/');
    return m;
}

QString volledigenaam(const QString& naam, const QString& map)
{
    if (naam.isEmpty())
        return naam;
    QString n = naam;
    n.replace(QChar('\\'), QChar('/'));
    if (iswebnaam(naam) || begintmetstation(naam))
        return iswebnaam(naam) ? n : naam;
    if (QDir::isAbsolutePath(n))
        return QDir::cleanPath(n);
    // A folder that ends in "/" yields a doubled slash here, which cleanPath removes: "/b/" with
    // "x/../c.txt" becomes "/b/c.txt".
    return QDir::cleanPath(QString(map).replace(QChar('\\'), QChar('/')) + QChar('/') + n);
}

void toonboekhulp()
{
    const QFileInfo programma(programmabestand());
    const QFileInfo hulp(programmamap() + programma.completeBaseName() + QStringLiteral(".hlp"));
    if (!hulp.isFile()) {
        // Without a file, toonhulp would turn to the main program's help site.
        helpsysteem.reset();
        melding(QStringLiteral("No help is available"), QString(), mtInformation, mbOK);
        return;
    }
    helpsysteem = std::make_unique<thelpsysteem>(thelpsysteem{hulp.absoluteFilePath()});
    toonhulp(0);
}

} // namespace pm::lessonbook
