#pragma once
// Qt's GStreamer media back end builds its pipelines from elements that GStreamer loads by name
// at run time, and it crashes when one of them is missing. Asking first lets music be refused
// with a message that names the Debian package to install.
#include <QString>
#include <QStringList>

namespace pm {

// The packages whose elements a music file of this kind ("wav", "mp3") needs and that are not
// installed; empty when it can be played, or when another media back end is chosen.
QStringList missingMediaPackages(const QString& extension);

// "The music cannot be played: the media plugins are not installed (…)".
QString missingMediaMessage(const QStringList& packages);

} // namespace pm
