/*
 * Decides what happens to a followed link and reports the result as a LinkOutcome. openLink sorts
 * the target into web or mail address, local file or refusal; the file route then tests existence
 * and type and asks the user before anything starts. Calls to the desktop go through one
 * process-wide LinkDesktop, which setLinkDesktop can replace. Outcomes other than an opened target
 * or a No from the user come with a warning.
 */
#include "core/linkopener.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include "core/mynet.h"
#include "core/taal.h"

namespace pm {

namespace {

// The local static is built on first use, so setLinkDesktop works at any moment, even before the
// first link is followed.
LinkDesktop& desktop()
{
    static LinkDesktop d;
    return d;
}

OpenResult viaAddress(const QString& address)
{
    return desktop().openAddress ? desktop().openAddress(address) : pm::openAddress(address);
}

OpenResult viaDocument(const QString& path)
{
    return desktop().openDocument ? desktop().openDocument(path) : pm::openDocument(path);
}

// Types a desktop would run rather than show. A type counts when it is one of these or
// derives from one (a Python script from text/x-python, a login shell script from the shell's).
const char* const kProgramTypes[] = {
    "application/x-executable",
    "application/x-pie-executable",
    "application/x-sharedlib",
    "application/x-elf",
    "application/x-shellscript",
    "application/x-sh",
    "application/x-csh",
    "application/x-desktop",
    "application/x-ms-dos-executable",
    "application/x-msdownload",
    "application/x-msi",
    "application/vnd.microsoft.portable-executable",
    "application/x-ms-shortcut",
    "application/x-bat",
    "application/x-java-archive",
    "application/x-java-jnlp-file",
    "application/x-perl",
    "text/x-perl",
    "text/x-python",
    "text/x-python3",
    "application/x-ruby",
    "text/x-tcl",
    "application/x-php",
    "application/javascript",
    "text/javascript",
    "application/x-appimage",
    "application/vnd.appimage",
    "application/x-flatpak",
    "application/x-flatpakref",
};

// The lookup goes by file name alone; the contents are not read. Aliases are compared as well,
// because the database may know a listed type under another main name.
bool isProgramType(const QString& fileName)
{
    const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForName(mimeTypeForFileName(fileName));
    if (!type.isValid())
        return false;
    for (const char* p : kProgramTypes) {
        const QString name = QString::fromLatin1(p);
        if (type.name() == name || type.inherits(name) || type.aliases().contains(name))
            return true;
    }
    return false;
}

bool isWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

LinkOutcome refuse(const QString& shown)
{
    melding(QStringLiteral("The link \"%1\" cannot be opened.").arg(shown), QString(), mtWarning);
    return LinkOutcome::Refused;
}

LinkOutcome openAsAddress(const QString& address)
{
    // A refusal by the desktop layer gets the same message as a refused target; Failed leaves the
    // switch for the message below.
    switch (viaAddress(address)) {
    case OpenResult::Opened: return LinkOutcome::OpenedAddress;
    case OpenResult::Refused: return refuse(address);
    case OpenResult::Failed: break;
    }
    melding(QStringLiteral("No program could open \"%1\".").arg(address), QString(), mtWarning);
    return LinkOutcome::Failed;
}

// The checks come before the question, so the user is not asked about a file that would be refused
// anyway.
LinkOutcome openAsFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        melding(QStringLiteral("The file \"%1\" cannot be found.").arg(path), QString(), mtWarning);
        return LinkOutcome::Refused;
    }
    if (!isOpenableDocument(path)) {
        melding(QStringLiteral("The file \"%1\" is not opened: it is no document.").arg(path), QString(), mtWarning);
        return LinkOutcome::Refused;
    }
    if (melding(QStringLiteral("Open the file \"%1\"?").arg(path), QString(), mtConfirmation, mbYesNo) != mrYes)
        return LinkOutcome::Declined;
    // Results other than Opened, a refusal by the desktop layer included, count as Failed here.
    if (viaDocument(path) == OpenResult::Opened)
        return LinkOutcome::OpenedDocument;
    melding(QStringLiteral("No program could open \"%1\".").arg(path), QString(), mtWarning);
    return LinkOutcome::Failed;
}

} // namespace

LinkDesktop setLinkDesktop(LinkDesktop d)
{
    // After the swap d holds the former calls; passing the returned value back in restores them.
    std::swap(desktop(), d);
    return d;
}

bool isOpenableDocument(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return false;
    // A link may point at a harmless name that stands for a program: judge what it resolves to too.
    const QFileInfo real(info.canonicalFilePath());
    // The executable bit is tested on the link and on its destination; either one is enough to
    // turn the file down.
    if (!real.isFile() || real.isExecutable() || info.isExecutable())
        return false;
    return !isProgramType(info.fileName()) && !isProgramType(real.fileName());
}

LinkOutcome openLink(const QString& target, const QString& base)
{
    const QString t = target.trimmed();
    if (t.isEmpty())
        return refuse(target);

    // isnetadres turns backslashes into slashes in its argument, so base and target are tested
    // through copies, and these copies are used further on.
    QString webBase = base;
    const bool baseIsAddress = isnetadres(webBase);
    QString webTarget = t;
    if (isnetadres(webTarget))
        return openAsAddress(webTarget);

    const QUrl url(t);
    const QString scheme = url.scheme().toLower();
    // One letter before a colon is a drive of another system, not a scheme.
    if (scheme.size() > 1) {
        if (scheme == QLatin1String("mailto"))
            return openAsAddress(t);
        if (scheme == QLatin1String("file")) {
            // A file address that names a host points to another machine and is refused; only
            // paths on this one go on.
            if (!url.isLocalFile() || !url.host().isEmpty())
                return refuse(t);
            // cleanPath resolves "." and ".." in the text, so the question shows the plain path:
            // /a/b/../c.pdf is asked as /a/c.pdf.
            return openAsFile(QDir::cleanPath(url.toLocalFile()));
        }
        return refuse(t);
    }
    if (scheme.size() == 1)
        return refuse(t);

    // No scheme: a relative or absolute reference, written with either slash, percent-encoded
    // as the documents' own links are.
    QString path = QUrl::fromPercentEncoding(t.toUtf8());
    // With base folder /docs, the target img\a%20b.pdf becomes img/a b.pdf here and /docs/img/a
    // b.pdf at the end.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (baseIsAddress) {
        const QUrl resolved = QUrl(webBase).resolved(QUrl(path));
        // Decoding can bring out a scheme that the first test did not see: mailto%3Ax has none,
        // but mailto:x does, and resolving keeps it. Only web results go on.
        if (!isWebScheme(resolved.scheme().toLower()))
            return refuse(t);
        return openAsAddress(resolved.toString());
    }
    if (QDir::isAbsolutePath(path))
        return openAsFile(QDir::cleanPath(path));
    // Without a base a relative path would be taken from the program's working folder, which has
    // nothing to do with the document.
    if (base.isEmpty())
        return refuse(t);
    return openAsFile(QDir::cleanPath(QDir(base).absoluteFilePath(path)));
}

} // namespace pm
