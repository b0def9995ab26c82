#pragma once
// The desktop's own services: opening addresses and documents with the default program,
// starting programs, registering a file type for the current user and placing a shortcut on the
// desktop. Programs are always started with an argument list, never through a shell.
#include <QString>
#include <QStringList>
#include <optional>

namespace pm {

enum class OpenResult { Opened, Refused, Failed };

// Only http, https and mailto addresses, and those of the schemes the caller names, are handed
// on; anything else (file:, javascript:, a bare word) is Refused.
OpenResult openAddress(const QString& address, const QStringList& trustedSchemes = {});
// A local file, with the program the desktop has for its type; Failed when it does not exist or
// nothing could open it.
OpenResult openDocument(const QString& path);

struct StartResult {
    bool started = false;
    qint64 pid = 0;
    QString error; // for the user, when not started
};

// Starts program (a path, or a name found on PATH) with exactly these arguments in
// workingFolder (the current folder when empty), without waiting for it.
StartResult startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = {});

// True when a desktop program is known for the type (XDG mimeapps.list and .desktop files).
bool hasDefaultApplication(const QString& mimeType);
// The type the desktop gives a file name, from its extension.
QString mimeTypeForFileName(const QString& fileName);

QString xdgDataHome();

struct FileTypeRegistration {
    QString typeName;       // our name for the type, e.g. "PBDfile"
    QString description;    // shown by file managers; typeName when empty
    QStringList extensions; // ".pbd" and the like
    QString program;        // started with the file as its one argument
    QString icon;           // optional
};

// The type's MIME name under which it is registered.
QString registeredMimeType(const QString& typeName);
// Writes a shared-mime-info package and a .desktop file under the XDG data folder and refreshes
// the desktop's caches; returns the files written. Throws std::runtime_error on a bad value or
// a failed write.
QStringList registerFileType(const FileTypeRegistration& registration);
// What registerFileType wrote for the type: its extensions (".pbd") and the command its files
// open with (the program as quoted there); nothing when the type is not registered by us.
std::optional<FileTypeRegistration> registeredFileType(const QString& typeName);
// Removes what registerFileType wrote for the type, and nothing else; false when it was absent.
bool unregisterFileType(const QString& typeName);

// A launcher "<name>.desktop" in desktopFolder (the XDG desktop folder when empty) that opens
// target with program. Returns the file written, or an empty text when it could not be written.
QString writeDesktopShortcut(const QString& name, const QString& target, const QString& program,
                             const QString& icon = {}, const QString& desktopFolder = {});

// One argument in the quoting of a .desktop Exec line (before the file's own escaping).
QString desktopExecArgument(const QString& argument);

} // namespace pm
