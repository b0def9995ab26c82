#pragma once
// The command line once the settings are read: the documents it names are opened as if the
// user had chosen them, the start code and the lesson pane's place are taken, and this edition
// keeps only the survey designer's and fill-in's start codes, opening every other start on the
// survey group.
#include <QString>
#include <functional>

namespace pm {

// Readers of the model files that are read at once into a program-wide slot. Their windows'
// subsystems install them at start; a type without a reader is passed over. adres tells an
// http(s) address (slashes already turned) from an existing local file.
struct tstartmodellen {
    std::function<void(const QString& naam, bool adres)> simulatie; // ".sim"
    std::function<void(const QString& naam, bool adres)> sampling;  // ".sample"
    std::function<void(const QString& naam, bool adres)> sampling2; // ".sample2"
    std::function<void(const QString& naam)> enquete;               // ".poll", local files only
};
tstartmodellen& startmodellen();

// The folder the program lies in.
QString programmamap();

// Works through `parameters`. A document that exists but cannot be read is reported and the
// next argument follows; nothing is thrown.
void leesparameters();

} // namespace pm
