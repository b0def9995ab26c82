/*
 * Passes addresses, documents and programs on to the desktop, and keeps file type registrations
 * and launchers as files in the user's folders. A registration has no state in memory: its two
 * file paths are derived from the type name, so registering, reading back and removing find the
 * same files. Writing goes through one helper that throws on failure, and the desktop's caches are
 * refreshed after the files have changed. Looking up a default application reads the association
 * lists first and then the .desktop files themselves.
 */
#include "platform/desktop/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace pm {

namespace {

// Written into the .desktop files of registrations and looked for before one is read back or
// deleted. Changing the text would orphan entries that are already on disk.
const QString registrationMark = QStringLiteral("X-PM-Registration=true");

// Splits a colon-separated path variable, using the fallback when it is unset or empty. Relative
// entries are dropped, as the XDG base directory rules ask: "/a::b:/c" gives /a and /c.
QStringList envPaths(const char* name, const QString& fallback)
{
    QString v = qEnvironmentVariable(name);
    if (v.isEmpty())
        v = fallback;
    QStringList out;
    for (const QString& p : v.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(p))
            out << p;
    return out;
}

QString xdgConfigHome()
{
    QString v = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (v.isEmpty() || !QDir::isAbsolutePath(v))
        v = QDir::homePath() + QStringLiteral("/.config");
    return v;
}

// The user's own folder comes first, so it is searched ahead of the system ones.
QStringList applicationFolders()
{
    QStringList out{xdgDataHome() + QStringLiteral("/applications")};
    for (const QString& d : envPaths("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        out << d + QStringLiteral("/applications");
    return out;
}

// Desktop ids are paths below an applications folder with "/" turned into "-".
bool desktopIdExists(const QString& id)
{
    for (const QString& folder : applicationFolders()) {
        // The direct hit covers entries at the top level. The walk below is for subfolders, where
        // kde/foo.desktop has the id kde-foo.desktop.
        if (QFileInfo::exists(folder + QLatin1Char('/') + id))
            return true;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString rel = QDir(folder).relativeFilePath(it.next());
            if (rel.replace(QLatin1Char('/'), QLatin1Char('-')) == id)
                return true;
        }
    }
    return false;
}

// Key=value lines of one [group] of a desktop-style file.
QStringList groupValues(const QString& file, const QString& group, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&f);
    bool inGroup = false;
    QStringList out;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The whole key must match, so a translated "Name[de]" is not taken for "Name".
        if (eq > 0 && line.left(eq).trimmed() == key)
            out << line.mid(eq + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return out;
}

// Makes the part of a type name that goes into file names and the MIME name: "PBD File" becomes
// "pbd-file". Anything but ASCII letters and digits turns into "-", so the result holds no path
// separator. It must stay stable, as existing registrations are found through it.
QString sanitizedId(const QString& typeName)
{
    QString id;
    for (QChar c : typeName.toLower())
        id += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QLatin1Char('-');
    if (id.isEmpty())
        throw std::runtime_error("A file type needs a name");
    return id;
}

QString mimePackagePath(const QString& typeName)
{
    return xdgDataHome() + QStringLiteral("/mime/packages/pm-") + sanitizedId(typeName) + QStringLiteral(".xml");
}

QString desktopEntryPath(const QString& typeName)
{
    return xdgDataHome() + QStringLiteral("/applications/pm-") + sanitizedId(typeName) + QStringLiteral(".desktop");
}

// A value of a .desktop file holds no line breaks and writes "\" doubled.
QString desktopValue(const QString& v)
{
    for (QChar c : v)
        if (c.unicode() < 0x20)
            throw std::runtime_error("A desktop entry value cannot hold control characters");
    QString out = v;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return out;
}

// Replaces the file as a whole: QSaveFile writes to a temporary file and puts it in place on
// commit, so a failed write leaves the former content. A folder that could not be created shows up
// as a failed open. Permissions are set after the commit, when the final file exists; without any
// given, the defaults stay.
void writeWhole(const QString& path, const QByteArray& bytes, QFileDevice::Permissions perms = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw std::runtime_error(QStringLiteral("Cannot write %1").arg(path).toStdString());
    if (perms)
        QFile::setPermissions(path, perms);
}

// Best effort: a missing tool or folder is skipped and the outcome is not reported, since the
// files themselves are already written or removed. The tools take the parent folders, so the MIME
// tool gets "mime" and not "mime/packages". The caller is blocked while they run.
void refreshCaches()
{
    const QString data = xdgDataHome();
    const std::pair<const char*, QString> tools[] = {
        {"update-mime-database", data + QStringLiteral("/mime")},
        {"update-desktop-database", data + QStringLiteral("/applications")},
    };
    for (const auto& [tool, folder] : tools) {
        const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (exe.isEmpty() || !QFileInfo(folder).isDir())
            continue;
        QProcess p;
        p.start(exe, {folder});
        // A tool that runs longer than 30 seconds is killed. The short wait afterwards lets the
        // process end before its QProcess object is destroyed.
        if (p.waitForStarted(5000) && !p.waitForFinished(30000))
            p.kill();
        p.waitForFinished(1000);
    }
}

} // namespace

OpenResult openAddress(const QString& address, const QStringList& trustedSchemes)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return OpenResult::Refused;
    const QString scheme = url.scheme().toLower();
    // A web address needs a host as well, so "http:" alone is refused.
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto");
    bool trusted = false;
    // The test for an empty scheme keeps a bare word from matching an empty entry in the caller's
    // list.
    for (const QString& s : trustedSchemes)
        trusted = trusted || (!scheme.isEmpty() && s.compare(scheme, Qt::CaseInsensitive) == 0);
    if (!web && !mail && !trusted)
        return OpenResult::Refused;
    return QDesktopServices::openUrl(url) ? OpenResult::Opened : OpenResult::Failed;
}

OpenResult openDocument(const QString& path)
{
    QFileInfo fi(path);
    if (!fi.exists())
        return OpenResult::Failed;
    // The path is made absolute because a file URL carries no current folder to resolve against.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath())) ? OpenResult::Opened
                                                                                 : OpenResult::Failed;
}

StartResult startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    StartResult r;
    QString exe = program;
    // A bare name is looked up on PATH, while anything with a slash is taken as a path. An empty
    // program finds nothing and ends in the "not found" error below.
    if (!program.contains(QLatin1Char('/')))
        exe = QStandardPaths::findExecutable(program);
    QFileInfo fi(exe);
    if (exe.isEmpty() || !fi.isFile()) {
        r.error = QStringLiteral("Program %1 not found").arg(program);
        return r;
    }
    if (!fi.isExecutable()) {
        r.error = QStringLiteral("%1 is not a program that can be started").arg(program);
        return r;
    }
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir()) {
        r.error = QStringLiteral("Folder %1 not found").arg(workingFolder);
        return r;
    }
    QProcess proc;
    // Absolute, because a relative path was checked against our current folder and the child may
    // start in another one.
    proc.setProgram(fi.absoluteFilePath());
    proc.setArguments(arguments);
    proc.setWorkingDirectory(workingFolder);
    // Keeps the child from reading the terminal or inheriting our output.
    proc.setStandardInputFile(QProcess::nullDevice());
    proc.setStandardOutputFile(QProcess::nullDevice());
    proc.setStandardErrorFile(QProcess::nullDevice());
    // Detached, so the program keeps running after this object and the application are gone.
    r.started = proc.startDetached(&r.pid);
    if (!r.started)
        r.error = QStringLiteral("Cannot start %1: %2").arg(program, proc.errorString());
    return r;
}

QString mimeTypeForFileName(const QString& fileName)
{
    // The types of our own output, also where the desktop's type database is missing.
    static const std::pair<const char*, const char*> known[] = {
        {"odt", "application/vnd.oasis.opendocument.text"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    };
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto& [ext, type] : known)
        if (suffix == QLatin1String(ext))
            return QString::fromLatin1(type);
    // Matches by name alone, so the file need not exist. An unknown extension gives Qt's default
    // type, application/octet-stream.
    return QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name();
}

bool hasDefaultApplication(const QString& mimeType)
{
    if (mimeType.isEmpty())
        return false;
    // The lists are read from the user's configuration to the system's, then those beside the
    // applications. Order matters, because a removal counts for its own list and the later ones,
    // not for those already read.
    QStringList lists{xdgConfigHome() + QStringLiteral("/mimeapps.list")};
    for (const QString& d : envPaths("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        lists << d + QStringLiteral("/mimeapps.list");
    QSet<QString> removed;
    for (const QString& folder : applicationFolders())
        lists << folder + QStringLiteral("/mimeapps.list");
    for (const QString& file : lists) {
        // Removals are collected before this file's associations are checked, so an id that stands
        // in both does not count.
        for (const QString& id : groupValues(file, QStringLiteral("Removed Associations"), mimeType))
            removed.insert(id);
        // An association whose .desktop file is gone is passed over and the search goes on.
        for (const QString& group : {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")})
            for (const QString& id : groupValues(file, group, mimeType))
                if (!removed.contains(id) && desktopIdExists(id))
                    return true;
    }
    // No list named an installed program, so look for an entry that declares the type itself.
    // Removals from all the lists apply here.
    for (const QString& folder : applicationFolders()) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QString id = QDir(folder).relativeFilePath(file);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (removed.contains(id))
                continue;
            if (groupValues(file, QStringLiteral("Desktop Entry"), QStringLiteral("MimeType")).contains(mimeType))
                return true;
        }
    }
    return false;
}

QString xdgDataHome()
{
    QString v = qEnvironmentVariable("XDG_DATA_HOME");
    if (v.isEmpty() || !QDir::isAbsolutePath(v))
        v = QDir::homePath() + QStringLiteral("/.local/share");
    return v;
}

// Quotes when the argument is empty or holds a reserved character: "/opt/my app/50%" comes out in
// double quotes as /opt/my app/50%%. The four characters that get a backslash are all in the
// reserved list, so an escaped text is always quoted too.
QString desktopExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString escaped;
    bool quote = argument.isEmpty();
    for (QChar c : argument) {
        if (reserved.contains(c))
            quote = true;
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    // A field code in a path would be expanded by the launcher.
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quote ? QLatin1Char('"') + escaped + QLatin1Char('"') : escaped;
}

QString registeredMimeType(const QString& typeName)
{
    return QStringLiteral("application/x-pm-") + sanitizedId(typeName);
}

// Checks and builds everything before the first write, so a bad value throws with the disk
// unchanged. Registering the same name again replaces its two files.
QStringList registerFileType(const FileTypeRegistration& reg)
{
    const QString mime = registeredMimeType(reg.typeName);
    QStringList globs;
    for (QString ext : reg.extensions) {
        // Extensions may come with or without the dot: ".PBD" and "pbd" both give "*.pbd".
        if (ext.startsWith(QLatin1Char('.')))
            ext.remove(0, 1);
        if (ext.isEmpty())
            throw std::runtime_error("Empty file extension");
        for (QChar c : ext)
            if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-'))
                throw std::runtime_error(QStringLiteral("Invalid file extension .%1").arg(ext).toStdString());
        globs << QStringLiteral("*.") + ext.toLower();
    }
    if (globs.isEmpty())
        throw std::runtime_error("A file type needs at least one extension");
    if (reg.program.isEmpty())
        throw std::runtime_error("A file type needs a program");
    const QString description = reg.description.isEmpty() ? reg.typeName : reg.description;

    QByteArray xml;
    {
        // The writer escapes the description, so characters such as "&" and "<" may stand in it.
        QXmlStreamWriter w(&xml);
        w.setAutoFormatting(true);
        w.writeStartDocument();
        w.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
        w.writeStartElement(QStringLiteral("mime-info"));
        w.writeStartElement(QStringLiteral("mime-type"));
        w.writeAttribute(QStringLiteral("type"), mime);
        w.writeTextElement(QStringLiteral("comment"), description);
        for (const QString& g : globs) {
            w.writeEmptyElement(QStringLiteral("glob"));
            w.writeAttribute(QStringLiteral("pattern"), g);
        }
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
    }

    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\n");
    entry += QStringLiteral("Name=") + desktopValue(description) + QLatin1Char('\n');
    // Two layers of escaping, in this order: first the Exec quoting, then the file's own. A "$" in
    // the program becomes "\$" and is stored as "\\$". The field code %f is added afterwards, so
    // it stays unescaped and the launcher puts the file there.
    entry += QStringLiteral("Exec=") + desktopValue(desktopExecArgument(reg.program)) + QStringLiteral(" %f\n");
    if (!reg.icon.isEmpty())
        entry += QStringLiteral("Icon=") + desktopValue(reg.icon) + QLatin1Char('\n');
    // NoDisplay keeps the entry out of the menus while it still serves as a handler for the type.
    entry += QStringLiteral("MimeType=") + mime + QStringLiteral(";\nNoDisplay=true\nTerminal=false\n");
    entry += registrationMark + QLatin1Char('\n');

    const QString mimeFile = mimePackagePath(reg.typeName);
    const QString desktopFile = desktopEntryPath(reg.typeName);
    writeWhole(mimeFile, xml);
    writeWhole(desktopFile, entry.toUtf8());
    refreshCaches();
    return {mimeFile, desktopFile};
}

std::optional<FileTypeRegistration> registeredFileType(const QString& typeName)
{
    const QString desktopFile = desktopEntryPath(typeName);
    QFile d(desktopFile);
    // An entry without our mark counts as not registered, even under the expected name.
    if (!d.open(QIODevice::ReadOnly) || !d.readAll().contains(registrationMark.toUtf8()))
        return std::nullopt;
    FileTypeRegistration r;
    r.typeName = typeName;
    // groupValues splits at semicolons, so the pieces are joined again. The escaping of the Exec
    // line is kept; just the " %f" added on registering is cut off.
    r.program =
        groupValues(desktopFile, QStringLiteral("Desktop Entry"), QStringLiteral("Exec")).join(QLatin1Char(';'));
    if (r.program.endsWith(QLatin1String(" %f")))
        r.program.chop(3);
    r.description =
        groupValues(desktopFile, QStringLiteral("Desktop Entry"), QStringLiteral("Name")).join(QLatin1Char(';'));
    // Without a readable package the result is still returned, with no extensions.
    QFile m(mimePackagePath(typeName));
    if (m.open(QIODevice::ReadOnly)) {
        QXmlStreamReader x(&m);
        // The pattern "*.pbd" loses its star and gives ".pbd". On malformed XML the reader reports
        // its end, so the loop stops with what it has read.
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("glob"))
                r.extensions << x.attributes().value(QStringLiteral("pattern")).toString().mid(1);
    }
    return r;
}

bool unregisterFileType(const QString& typeName)
{
    const QString mime = registeredMimeType(typeName);
    const QString mimeFile = mimePackagePath(typeName);
    const QString desktopFile = desktopEntryPath(typeName);
    bool removed = false;
    // Only files that carry our marks: a same-named file of someone else stays.
    QFile m(mimeFile);
    // The package has no mark line; its own MIME name in the type attribute identifies it.
    if (m.open(QIODevice::ReadOnly) && m.readAll().contains(QStringLiteral("type=\"%1\"").arg(mime).toUtf8())) {
        m.close();
        removed = QFile::remove(mimeFile) || removed;
    }
    QFile d(desktopFile);
    if (d.open(QIODevice::ReadOnly) && d.readAll().contains(registrationMark.toUtf8())) {
        d.close();
        // The removal stands left of "||", so it runs even when the first file is already gone.
        removed = QFile::remove(desktopFile) || removed;
    }
    if (removed)
        refreshCaches();
    return removed;
}

QString writeDesktopShortcut(const QString& name, const QString& target, const QString& program, const QString& icon,
                             const QString& desktopFolder)
{
    QString folder = desktopFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QString fileName = name;
    // A slash would point into another folder. "A/B" is saved as A_B.desktop, while the Name line
    // keeps "A/B".
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    // A leading dot would make the launcher a hidden file.
    if (folder.isEmpty() || fileName.isEmpty() || fileName.startsWith(QLatin1Char('.')))
        return {};
    try {
        QString entry = QStringLiteral("[Desktop Entry]\nType=Application\n");
        entry += QStringLiteral("Name=") + desktopValue(name) + QLatin1Char('\n');
        // Program and target are quoted separately, so spaces in either do not split it. The
        // target is a fixed argument here, not a field code.
        entry += QStringLiteral("Exec=") +
                 desktopValue(desktopExecArgument(program) + QLatin1Char(' ') + desktopExecArgument(target)) +
                 QLatin1Char('\n');
        entry += QStringLiteral("Icon=") + desktopValue(icon.isEmpty() ? program : icon) + QLatin1Char('\n');
        entry += QStringLiteral("Terminal=false\n");
        const QString path = QDir(folder).filePath(fileName + QStringLiteral(".desktop"));
        // Desktops only start launchers that are executable.
        writeWhole(path, entry.toUtf8(),
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                       QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        return path;
    } catch (const std::exception&) {
        // Bad values and failed writes both end here, as callers are told of failure by an empty
        // text.
        return {};
    }
}

} // namespace pm
