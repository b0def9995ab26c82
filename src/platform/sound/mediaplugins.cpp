/*
 * Finds out which Debian packages a music file needs and the machine lacks, by asking GStreamer
 * for the elements by name. The elements common to all music are looked up first, then those of
 * the file's extension, and the names of missing packages gather in one list without repeats. A
 * second function turns that list into the text for the user. GStreamer has to be initialised
 * before the lookups, so a failure there ends the check early.
 */
#include "platform/sound/mediaplugins.h"

#include <QtGlobal>
#include <gst/gst.h>

namespace pm {

namespace {

constexpr const char* basePackage = "gstreamer1.0-plugins-base";
constexpr const char* goodPackage = "gstreamer1.0-plugins-good";

struct Element {
    const char* name;
    const char* package;
};

// What the player and its audio output are built from, whatever they play: the player makes a
// video output too, even for sound alone.
constexpr Element playerElements[] = {
    {"queue", "libgstreamer1.0-0"}, {"input-selector", "libgstreamer1.0-0"},
    {"uridecodebin", basePackage},  {"audioconvert", basePackage},
    {"audioresample", basePackage}, {"volume", basePackage},
    {"videoconvert", basePackage},  {"videoscale", basePackage},
    {"autoaudiosink", goodPackage},
};

constexpr Element waveElements[] = {{"wavparse", goodPackage}};
constexpr Element mp3Elements[] = {{"mpegaudioparse", goodPackage}, {"mpg123audiodec", goodPackage}};

bool gstreamerBackEnd()
{
    const QByteArray chosen = qgetenv("QT_MEDIA_BACKEND");
    return chosen.isEmpty() || chosen == "gstreamer";
}

// The array length is deduced, so the tables need no end marker. With both mp3 elements absent,
// their shared package is still listed once.
template <std::size_t N> void addMissing(const Element (&elements)[N], QStringList& packages)
{
    for (const Element& e : elements) {
        // A factory that is found comes with a reference, which has to be given back.
        GstElementFactory* f = gst_element_factory_find(e.name);
        if (f)
            gst_object_unref(f);
        else if (!packages.contains(QLatin1String(e.package)))
            packages << QLatin1String(e.package);
    }
}

} // namespace

QStringList missingMediaPackages(const QString& extension)
{
    if (!gstreamerBackEnd())
        return {};
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        if (error)
            g_error_free(error);
        return {QStringLiteral("libgstreamer1.0-0")};
    }
    QStringList packages;
    addMissing(playerElements, packages);
    // An extension other than wav or mp3 gets just the common elements checked.
    const QString ext = extension.toLower();
    if (ext == QLatin1String("wav"))
        addMissing(waveElements, packages);
    else if (ext == QLatin1String("mp3"))
        addMissing(mp3Elements, packages);
    return packages;
}

QString missingMediaMessage(const QStringList& packages)
{
    return QStringLiteral("The music cannot be played: the media plugins are not installed (%1)")
        .arg(packages.join(QStringLiteral(", ")));
}

} // namespace pm
